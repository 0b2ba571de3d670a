#pragma once
// Button effects: components that tween a target's local position, rotation or scale when the
// pointer hovers or presses their object. They hear a button on the same object (OnPress,
// OnHover) and their own pointer events (any button); both act only while the effect is enabled.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

class BaseKeshButtonEffect : public MonoBehaviour, public IPointerPressHandlers {
    KESH_OBJECT(BaseKeshButtonEffect, MonoBehaviour)
public:
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    virtual void OnPressHandle(bool /*isPressed*/, bool /*isHover*/) {}
    virtual void OnHoverHandle(bool /*isOver*/) {}

    // Called by a button on the same object.
    void OnPress(bool isPressed, bool isHover);
    void OnHover(bool isOver);
};

// The shared layout of the three transform effects: a target (own transform when unset), the
// hover and pressed vectors, the tween time and the rest value read once at start.
class KeshTransformButtonEffect : public BaseKeshButtonEffect {
    KESH_OBJECT(KeshTransformButtonEffect, BaseKeshButtonEffect)
public:
    Ptr<Transform> tweenTarget;
    Vector3 hover;
    Vector3 pressed;
    float duration = 0.2f;
    bool mStarted = false;

    void Start() override { EnsureStarted(); }
    void OnDisable() override;
    void OnPressHandle(bool isPressed, bool isHover) override;
    void OnHoverHandle(bool isOver) override;

protected:
    // Reads the rest value once: before the first frame or at the first effect call.
    void EnsureStarted();
    virtual void ReadRest() = 0;
    // The target value for a vector (hover or pressed), or the rest value when null.
    virtual void TweenTo(const Vector3* v) = 0;
    // Sets the target's tween of this kind to the rest value and switches it off.
    virtual void ResetTween() = 0;
};

}  // namespace kesh
