#pragma once
// TweenCurveText: tweens the strength of a text's curve effect (the mesh effect that bends text
// along a curve), which content assigns to `curveEffect`.

#include "framework/tween/ComponentTween.h"

namespace kesh {

// Implemented by the text curve effect.
class ICurveStrength {
public:
    virtual ~ICurveStrength() = default;
    virtual float CurveStrength() const = 0;
    virtual void SetCurveStrength(float value) = 0;
};

class TweenCurveText : public KeshTweener {
    KESH_OBJECT(TweenCurveText, KeshTweener)
public:
    float from = 0;
    float to = 1;
    // A component implementing ICurveStrength.
    Ptr<Component> curveEffect;

    ICurveStrength* effect() const { return dynamic_cast<ICurveStrength*>(curveEffect.get()); }
    float value() const { return effect() ? effect()->CurveStrength() : 0.0f; }
    void SetValue(float v) {
        if (ICurveStrength* e = effect()) e->SetCurveStrength(v);
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

}  // namespace kesh
