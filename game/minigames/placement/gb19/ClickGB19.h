#pragma once
// ClickGB19: a click area of the story's pieces (props, butterfly, mucus, feather). A left click (or a tap of the first finger) runs
// onClick while the game is controllable; other buttons and fingers are ignored.

#include "engine/core/CallbackList.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb19 {

class ClickGB19 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ClickGB19, BaseObject)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb19
