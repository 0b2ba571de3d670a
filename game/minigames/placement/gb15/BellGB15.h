#pragma once
// BellGB15: one bell and its click area. A left click (or a first finger's tap) while the game is
// controllable rings it ("act1", then "loop1") with the game's click sound; when the ring ends
// the bell's id reaches the game. A click during its own ring is ignored; other bells may ring
// meanwhile.

#include <memory>

#include "engine/input/EventHandlers.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/placement/gb15/GameGB15.h"

namespace kesh::gb15 {

class BellGB15 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(BellGB15, BaseObject)
public:
    Ptr<GameGB15> game;
    Ptr<SkeletonGraphic> target;
    int id = 1;

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnClick();

    bool Locked() const { return lock_; }

private:
    std::unique_ptr<SpineEntity> seBell_;
    bool lock_ = false;
};

}  // namespace kesh::gb15
