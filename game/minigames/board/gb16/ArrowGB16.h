#pragma once
// ArrowGB16: one arrow button of the fishing hook. A click of the left button or the first finger,
// while the game is controllable, moves the hook along `direction` (row, column).

#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb16 {

class FishhookGB16;

class ArrowGB16 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ArrowGB16, BaseObject)
public:
    Ptr<FishhookGB16> hook;
    Vector2 direction;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb16
