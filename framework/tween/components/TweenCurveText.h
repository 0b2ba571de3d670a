#pragma once
// TweenCurveText: tweens the strength of a text's curve effect (the mesh effect that bends text
// along a curve), which content assigns to `curveEffect`.

#include "engine/ui/Graphic.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

// Implemented by text curve effects.
class ICurveStrength {
public:
    virtual ~ICurveStrength() = default;
    virtual float CurveStrength() const = 0;
    virtual void SetCurveStrength(float value) = 0;
};

// A UI mesh effect that bends its text along an arc: each character quad rises by
// strength x (1 - (x / half width)^2) canvas units, x measured from the rectangle's centre, and
// turns with the arc's slope. 0 leaves the text straight; a negative strength bends it down.
class TextCurveEffect : public BaseMeshEffect, public ICurveStrength {
    KESH_OBJECT(TextCurveEffect, BaseMeshEffect)
public:
    float strength = 0;

    float CurveStrength() const override { return strength; }
    // Changes the strength and has the text's mesh built again.
    void SetCurveStrength(float value) override;
    void ModifyMesh(VertexHelper& vh) override;
};

class TweenCurveText : public ValueTween<TweenCurveText, float> {
    KESH_OBJECT(TweenCurveText, KeshTweener)
public:
    TweenCurveText() : ValueTween(0, 1) {}
    // A component implementing ICurveStrength.
    Ptr<Component> curveEffect;

    ICurveStrength* effect() const { return dynamic_cast<ICurveStrength*>(curveEffect.get()); }
    float value() const { return effect() ? effect()->CurveStrength() : 0.0f; }
    void SetValue(float v) {
        if (ICurveStrength* e = effect()) e->SetCurveStrength(v);
    }
};

}  // namespace kesh
