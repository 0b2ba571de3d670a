#pragma once
// ArrowGG18: one arrow button of the crab beach. A click of the left button or the first finger,
// while the game is controllable, sends the red crab along `direction` (row, column).

#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg18 {

class RedCrabGG18;

class ArrowGG18 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(ArrowGG18, BaseObject)
public:
    Ptr<RedCrabGG18> crab;
    Vector2 direction;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gg18
