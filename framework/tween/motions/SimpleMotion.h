#pragma once
// SimpleMotion and the component motions built on it: each adds position, scale or alpha tweens
// to its target when bound, all taking the motion's curve, delay and duration unless the motion
// says otherwise. In the tables below x, y and z are the target's local position at binding, H
// the height of the target's root canvas (the screen height without one) and SW, SH the screen's
// size in pixels; MoveIn shows, MoveOut closes.

#include "engine/core/AnimationCurve.h"
#include "framework/core/util/KeshTool.h"
#include "framework/tween/motions/BaseTweenMotion.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenScale.h"

namespace kesh {

class SimpleMotion : public BaseTweenMotion {
    KESH_OBJECT(SimpleMotion, BaseTweenMotion)
public:
    AnimationCurve animationCurve = KeshTweener::DefaultCurve();
    float duration = 1;  // seconds
    float delay = 0;     // seconds

protected:
    void OnAddEffectHandle(KeshTweener* tweener) override;
    // The height H of the tables.
    float CanvasHeight() const;
    Vector3 TargetLocalPosition() const;
    // A tween of `from` to `to` for MoveIn, the reverse for MoveOut.
    template <class T, class V>
    T* AddEffect(MotionType type, V from, V to) {
        T* tweener = BaseTweenMotion::AddEffect<T>();
        if (!tweener) return nullptr;
        tweener->from = type == MotionType::MoveIn ? from : to;
        tweener->to = type == MotionType::MoveIn ? to : from;
        return tweener;
    }
};

// Slides in from 1.5 H above (x, 1.5 H, z) to (x, y, z) in 1.5 s at a tenth of its scale, then
// snaps to its scale 1 at 1.5 s; plays once per binding (it forgets its player and run-time
// listeners after each play).
class AlphaMoveMotion : public SimpleMotion {
    KESH_OBJECT(AlphaMoveMotion, SimpleMotion)
public:
    MotionType motionType = MotionType::MoveIn;
    Ptr<TweenPosition> tweenPos;
    Ptr<TweenScale> tweenScale;

protected:
    void OnInitEffectHandle() override;
    void OnSetupMotion() override;
};

// Alpha `from` to `to`.
class FadeMotion : public SimpleMotion {
    KESH_OBJECT(FadeMotion, SimpleMotion)
public:
    float from = 1;
    float to = 1;

protected:
    void OnInitEffectHandle() override;
};

// Position (x, SH, 0) to (x, y, 0), alpha 0 to 1 with its own duration and curve.
class FallMotion : public SimpleMotion {
    KESH_OBJECT(FallMotion, SimpleMotion)
public:
    MotionType motionType = MotionType::MoveIn;
    AnimationCurve alphaAnimationCurve = KeshTweener::DefaultCurve();
    float alphaDuration = 0.4f;

protected:
    void OnInitEffectHandle() override;
};

// Position (x, H, z) to (x, y, z), scale (targetScale, targetScale, sz) to (1, 1, sz).
class JumpMotion : public SimpleMotion {
    KESH_OBJECT(JumpMotion, SimpleMotion)
public:
    MotionType motionType = MotionType::MoveIn;
    float targetScale = 1.5f;

protected:
    void OnInitEffectHandle() override;
};

// Scale (0, 0, 0) to (1, 1, 0), alpha 0 to 1 with its own duration and curve.
class PopupMotion : public SimpleMotion {
    KESH_OBJECT(PopupMotion, SimpleMotion)
public:
    MotionType motionType = MotionType::MoveIn;
    AnimationCurve alphaAnimationCurve = KeshTweener::DefaultCurve();
    float alphaDuration = 0.4f;

protected:
    void OnInitEffectHandle() override;
};

// Position fromPos to toPos, alpha alphaFrom to alphaTo with its own duration and curve.
class PositionMotion : public SimpleMotion {
    KESH_OBJECT(PositionMotion, SimpleMotion)
public:
    Vector3 fromPos;
    Vector3 toPos;
    float alphaFrom = 0;
    float alphaTo = 1;
    AnimationCurve alphaAnimationCurve = KeshTweener::DefaultCurve();
    float alphaDuration = 0.4f;

protected:
    void OnInitEffectHandle() override;
};

// Position from a side of the screen to (x, y, 0), x scale 1.5 to 1.
class PullMotion : public SimpleMotion {
    KESH_OBJECT(PullMotion, SimpleMotion)
public:
    MotionType motionType = MotionType::MoveIn;
    KeshDirection fromDirection = KeshDirection::left;

protected:
    void OnInitEffectHandle() override;
};

// Scale fromScale to toScale.
class ScaleMotion : public SimpleMotion {
    KESH_OBJECT(ScaleMotion, SimpleMotion)
public:
    Vector3 fromScale{1, 1, 1};
    Vector3 toScale{1, 1, 1};

protected:
    void OnInitEffectHandle() override;
};

}  // namespace kesh
