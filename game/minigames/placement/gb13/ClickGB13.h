#pragma once
// ClickGB13: a click area of the dial's pieces. A left click (or a tap of the first finger) runs
// onClick while the game is controllable; other buttons and fingers are ignored.

#include "engine/core/CallbackList.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb13 {

class ClickGB13 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ClickGB13, BaseObject)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb13
