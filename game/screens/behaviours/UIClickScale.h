#pragma once
// UIClickScale: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

// Any button: the scale grows to 1.2 times the one taken at start while pressed.
class UIClickScale : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    KESH_OBJECT(UIClickScale, MonoBehaviour)
public:
    Vector3 originScale;
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace kesh
