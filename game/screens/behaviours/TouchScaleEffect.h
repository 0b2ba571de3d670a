#pragma once
// TouchScaleEffect: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

// Hover and press feedback: the target grows to enterScale on hover and clickScale on a primary
// press while the game is controllable, and always returns to 1 on exit and release.
class TouchScaleEffect : public MonoBehaviour, public IPointerPressHandlers {
    KESH_OBJECT(TouchScaleEffect, MonoBehaviour)
public:
    float fade_Time = 0.1f;
    bool enableEnter = true;
    float enterScale = 1.1f;
    bool enableClick = true;
    float clickScale = 1.2f;
    Ptr<Transform> tarTrans;
    Transform* TarTrans() { return tarTrans ? tarTrans.get() : transform(); }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void ScaleTo(float scale);
};

}  // namespace kesh
