#pragma once
// DartThrowButton: the throw button; a click throws the dart in hand.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::drt {

class DartsGameController;

class DartThrowButton : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(DartThrowButton, BaseObject)
public:
    Ptr<DartsGameController> game;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::drt
