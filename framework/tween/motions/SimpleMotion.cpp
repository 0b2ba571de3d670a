/*
 * Builds the tweens of the component motions when they are bound. OnInitEffectHandle calls
 * AddEffect, which adds a tween, passes it through OnAddEffectHandle for the shared curve, delay
 * and duration, and then sets its two ends. Values that differ for one tween have to be written
 * after that call, or the shared ones would replace them. Positions and sizes are read once at
 * binding, so later changes to the target or screen are not followed.
 */
#include "framework/tween/motions/SimpleMotion.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kesh {

void SimpleMotion::OnAddEffectHandle(KeshTweener* tweener) {
    // The ease stays linear, so that the curve shapes the tween.
    tweener->animationCurve = animationCurve;
    tweener->delay = delay;
    tweener->duration = duration;
}

float SimpleMotion::CanvasHeight() const {
    GameObject* target = EffectObject();
    Canvas* canvas = target->GetComponentInParent<Canvas>(true);
    // The canvas found may be nested inside another, so the height is taken from its root.
    if (canvas) canvas = canvas->rootCanvas();
    RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    return rect ? rect->rect().height : static_cast<float>(Screen::height());
}

Vector3 SimpleMotion::TargetLocalPosition() const { return EffectObject()->transform()->localPosition(); }

void AlphaMoveMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    // With a canvas height of 1000 and the target at y 100, MoveIn runs from y 1500 to 100 and
    // MoveOut from 100 to 1500.
    if (auto* move = AddEffect<TweenPosition>(motionType, Vector3(p.x, 1.5f * CanvasHeight(), p.z), p)) {
        move->delay = 0;
        move->duration = 1.5f;
        tweenPos = Ptr<TweenPosition>(move);
    }
    if (auto* scale = AddEffect<TweenScale>(motionType, Vector3(0.1f, 0.1f, 0.1f), Vector3(1, 1, 1))) {
        // Equal to the duration of the move above. Changing one without the other would part the
        // scale snap from the end of the move.
        scale->delay = 1.5f;
        scale->duration = 0;
        tweenScale = Ptr<TweenScale>(scale);
    }
}

void AlphaMoveMotion::OnSetupMotion() {
    // Runs after the finished events, so this play's listeners have been called before they are
    // removed. The target stays bound, so a new player and new tweens need ClearTweenTarget and
    // then InitTarget.
    ClearPlayTween();
    RemoveAllOnFinished();
}

// MoveIn is passed so that AddEffect takes `from` and `to` as given instead of swapping them.
void FadeMotion::OnInitEffectHandle() { AddEffect<TweenAlpha>(MotionType::MoveIn, from, to); }

void FallMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    // Both ends have z 0, so the target's own z is not kept.
    AddEffect<TweenPosition>(motionType, Vector3(p.x, static_cast<float>(Screen::height()), 0), Vector3(p.x, p.y, 0));
    if (auto* alpha = AddEffect<TweenAlpha>(motionType, 0.0f, 1.0f)) {
        // The delay is still the motion's, so both tweens start together; with the default
        // durations the fade ends after 0.4 s and the fall after 1 s.
        alpha->duration = alphaDuration;
        alpha->animationCurve = alphaAnimationCurve;
    }
}

void JumpMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    float sz = EffectObject()->transform()->localScale().z;
    AddEffect<TweenPosition>(motionType, Vector3(p.x, CanvasHeight(), p.z), p);
    // The z scale is the same at both ends, so x and y alone change, by default from 1.5 to 1.
    AddEffect<TweenScale>(motionType, Vector3(targetScale, targetScale, sz), Vector3(1, 1, sz));
}

void PopupMotion::OnInitEffectHandle() {
    AddEffect<TweenScale>(motionType, Vector3(0, 0, 0), Vector3(1, 1, 0));
    if (auto* alpha = AddEffect<TweenAlpha>(motionType, 0.0f, 1.0f)) {
        alpha->duration = alphaDuration;
        alpha->animationCurve = alphaAnimationCurve;
    }
}

void PositionMotion::OnInitEffectHandle() {
    AddEffect<TweenPosition>(MotionType::MoveIn, fromPos, toPos);
    if (auto* alpha = AddEffect<TweenAlpha>(MotionType::MoveIn, alphaFrom, alphaTo)) {
        alpha->duration = alphaDuration;
        alpha->animationCurve = alphaAnimationCurve;
    }
}

void PullMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    float sw = static_cast<float>(Screen::width());
    float sh = static_cast<float>(Screen::height());
    Vector3 place(p.x, p.y, 0);
    // Starts equal to the place, so that none leaves the position still and just the x scale
    // changes. With the target at x 30 and a screen 1920 wide, left slides from -1920 to 30.
    Vector3 side = place;
    switch (fromDirection) {
        case KeshDirection::left:
            side = {-sw, p.y, 0};
            break;
        case KeshDirection::right:
            side = {sw, p.y, 0};
            break;
        case KeshDirection::up:
            side = {p.x, sh, 0};
            break;
        case KeshDirection::down:
            side = {p.x, -sh, 0};
            break;
        case KeshDirection::none:
            break;
    }
    AddEffect<TweenPosition>(motionType, side, place);
    float sy = EffectObject()->transform()->localScale().y;
    AddEffect<TweenScale>(motionType, Vector3(1.5f, sy, 0), Vector3(1, sy, 0));
}

void ScaleMotion::OnInitEffectHandle() { AddEffect<TweenScale>(MotionType::MoveIn, fromScale, toScale); }

}  // namespace kesh

KESH_TYPE(kesh::SimpleMotion) {
    using kesh::SimpleMotion;
    KESH_FIELDS(SimpleMotion, animationCurve, duration, delay);
}

// The two tween pointers are not listed, as binding fills them.
KESH_TYPE(kesh::AlphaMoveMotion) { KESH_FIELDS(kesh::AlphaMoveMotion, motionType); }

KESH_TYPE(kesh::FadeMotion) { KESH_FIELDS(kesh::FadeMotion, from, to); }

KESH_TYPE(kesh::FallMotion) {
    using kesh::FallMotion;
    KESH_FIELDS(FallMotion, motionType, alphaAnimationCurve, alphaDuration);
}

KESH_TYPE(kesh::JumpMotion) { KESH_FIELDS(kesh::JumpMotion, motionType, targetScale); }

KESH_TYPE(kesh::PopupMotion) {
    using kesh::PopupMotion;
    KESH_FIELDS(PopupMotion, motionType, alphaAnimationCurve, alphaDuration);
}

KESH_TYPE(kesh::PositionMotion) {
    using kesh::PositionMotion;
    KESH_FIELDS(PositionMotion, fromPos, toPos, alphaFrom, alphaTo, alphaAnimationCurve, alphaDuration);
}

KESH_TYPE(kesh::PullMotion) { KESH_FIELDS(kesh::PullMotion, motionType, fromDirection); }

KESH_TYPE(kesh::ScaleMotion) { KESH_FIELDS(kesh::ScaleMotion, fromScale, toScale); }
