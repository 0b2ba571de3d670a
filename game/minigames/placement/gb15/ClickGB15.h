#pragma once
// ClickGB15: a click area of the game's pieces. A left click (or a tap of the first finger) runs
// onClick while the game is controllable; other buttons and fingers are ignored.

#include "engine/core/CallbackList.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb15 {

class ClickGB15 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ClickGB15, BaseObject)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb15
