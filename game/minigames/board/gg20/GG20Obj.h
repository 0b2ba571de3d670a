#pragma once
// GG20Obj: the click area of one turning tile (its parent). A click of the left button or the
// first finger, while the game is controllable, goes to the manager.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg20/GG20Mgr.h"

namespace kesh::gg20 {

class GG20Obj : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(GG20Obj, BaseObject)
public:
    // The manager; the nearest one above the tile when unset.
    Ptr<GG20Mgr> manager;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;

    // The tile that turns: the parent's rectangle.
    RectTransform* PRect() const { return pRect_.get(); }

private:
    Ptr<RectTransform> pRect_;
};

}  // namespace kesh::gg20
