#pragma once
// ButtonGB22: one of the eight arrow buttons around the kid. A click of the left button or the
// first finger, while the game is controllable, presses its slot.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb22 {

class GB22Mgr;

class ButtonGB22 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ButtonGB22, BaseObject)
public:
    Ptr<GB22Mgr> mgr;
    int slot = 0;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb22
