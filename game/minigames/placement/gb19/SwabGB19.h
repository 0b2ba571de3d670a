#pragma once
// SwabGB19: the cotton swab. Once the mucus prop has been used (OnMucousUsed), dropped on the
// mucus it takes some (and can be dragged again after its animations); dropped on the butterfly
// with the mucus taken it puts it there, plays its last animation and goes. Every other drop
// glides it back. A click on the swab, or on the mucus, plays a small animation.

#include <memory>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gb19/DragGB19.h"
#include "game/minigames/placement/gb19/FeatherGB19.h"

namespace kesh::gb19 {

class SwabGB19 : public DragGB19 {
    KESH_OBJECT(SwabGB19, DragGB19)
public:
    Ptr<FeatherGB19> featherGB19;
    // The mucus and the butterfly.
    Ptr<Transform> target01;
    Ptr<Transform> target02;
    Ptr<SkeletonGraphic> budT;
    Ptr<SkeletonGraphic> mucusT;
    bool isTouchable = true;
    bool isMucousTouchable = true;

    void OnDestroyed() override;
    void OnPointerClick(PointerEventData& data) override;

    void OnMucousUsed();
    void OnMucusTouch();

protected:
    void StartHook() override;
    void BeginDragHook() override;
    void EndDragHook() override;

private:
    void EnterTarget01();
    void EnterTarget02();

    std::unique_ptr<SpineEntity> seMucus_;
    std::unique_ptr<SpineEntity> seBud_;
};

}  // namespace kesh::gb19
