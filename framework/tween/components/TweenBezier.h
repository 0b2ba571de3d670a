#pragma once
// TweenBezier: moves the tweener's target transform (its own by default) along a cubic Bezier
// whose middle points are the handles of the start and of the end.

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenBezier : public KeshTweener {
    KESH_OBJECT(TweenBezier, KeshTweener)
public:
    // Drawing the curve is an authoring aid; this engine has no editor to draw it in.
    bool gizmosSelect = true;
    bool worldSpace = false;
    Vector3 start;
    Vector3 middle1;
    Vector3 middle2;
    Vector3 end;
    Bezier bezier;

    Transform* cachedTarget() {
        if (!target) target = Ptr<Transform>(transform());
        return target.get();
    }
    Vector3 Value() { return worldSpace ? cachedTarget()->position() : cachedTarget()->localPosition(); }
    void SetValue(Vector3 v) {
        if (worldSpace)
            cachedTarget()->SetPosition(v);
        else
            cachedTarget()->SetLocalPosition(v);
    }
    // The point of the curve at a factor.
    Vector3 PointAt(float factor) {
        bezier.p0 = start;
        bezier.p1 = middle1;
        bezier.p2 = middle2;
        bezier.p3 = end;
        return bezier.GetPointAtTime(factor);
    }

protected:
    void OnUpdate(float factor, bool) override { SetValue(PointAt(factor)); }
};

}  // namespace kesh
