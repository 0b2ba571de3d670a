/*
 * Builds the tweens of a set of ready-made motions for one game object. Each motion's
 * OnInitEffectHandle works out a start and an end from its settings, the object's transform or the
 * screen or canvas size, and passes them to AddEffect. OnAddEffectHandle copies the shared curve,
 * delay and duration to a tweener, and a motion that needs other timing for one tween writes it
 * through the pointer AddEffect returns. Motions that read TargetLocalPosition take the object's
 * place at that moment as their resting place, so it must already stand there.
 */
#include "framework/tween/SimpleMotion.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kesh {

void SimpleMotion::OnAddEffectHandle(KeshTweener* tweener) {
    // The ease stays linear, so that the curve shapes the tween.
    tweener->animationCurve = animationCurve;
    tweener->delay = delay;
    tweener->duration = duration;
}

// Height of the root canvas above the target, not of a nested one. Without a canvas or its
// rectangle it falls back to the screen height.
float SimpleMotion::CanvasHeight() const {
    GameObject* target = EffectObject();
    Canvas* canvas = target->GetComponentInParent<Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();
    RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    return rect ? rect->rect().height : static_cast<float>(Screen::height());
}

Vector3 SimpleMotion::TargetLocalPosition() const { return EffectObject()->transform()->localPosition(); }

void AlphaMoveMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    // Starts 1.5 canvas heights up: with a canvas 1000 high and p.y at 40, the ends are y 1500 and
    // y 40. The result is tested because AddEffect may give no tween.
    if (auto* move = AddEffect<TweenPosition>(motionType, Vector3(p.x, 1.5f * CanvasHeight(), p.z), p)) {
        move->delay = 0;
        move->duration = 1.5f;
        tweenPos = Ptr<TweenPosition>(move);
    }
    if (auto* scale = AddEffect<TweenScale>(motionType, Vector3(0.1f, 0.1f, 0.1f), Vector3(1, 1, 1))) {
        // Equals the move's delay plus its duration (0 + 1.5), so the scale acts as the move
        // lands. Its duration of 0 makes the first step after the delay jump straight to the end;
        // change these numbers together.
        scale->delay = 1.5f;
        scale->duration = 0;
        tweenScale = Ptr<TweenScale>(scale);
    }
}

void AlphaMoveMotion::OnSetupMotion() {
    ClearPlayTween();
    RemoveAllOnFinished();
}

void FadeMotion::OnInitEffectHandle() { AddEffect<TweenAlpha>(MotionType::MoveIn, from, to); }

void FallMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    // Only y differs between the ends; x is held and z is written as 0 throughout.
    AddEffect<TweenPosition>(motionType, Vector3(p.x, static_cast<float>(Screen::height()), 0), Vector3(p.x, p.y, 0));
    if (auto* alpha = AddEffect<TweenAlpha>(motionType, 0.0f, 1.0f)) {
        // Replaces the timing of the fade alone, so it can finish before or after the fall.
        alpha->duration = alphaDuration;
        alpha->animationCurve = alphaAnimationCurve;
    }
}

void JumpMotion::OnInitEffectHandle() {
    Vector3 p = TargetLocalPosition();
    float sz = EffectObject()->transform()->localScale().z;
    AddEffect<TweenPosition>(motionType, Vector3(p.x, CanvasHeight(), p.z), p);
    // Scales x and y from targetScale to 1, while the object's own z scale stands at both ends and
    // so stays unchanged.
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
    // The direction is fixed to MoveIn, and both ends come from settings, so the object's current
    // place plays no part.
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
    // Remains the start for KeshDirection::none: the position tween then runs between two equal
    // points and only the scale is seen to change.
    Vector3 side = place;
    switch (fromDirection) {
        // The screen size replaces one coordinate and is not added to it. On a screen 1920 wide,
        // left starts at x -1920 and right at x 1920, both at the object's own y.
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
    // Squeezes x from 1.5 to 1 during the slide; y keeps the scale it has now.
    AddEffect<TweenScale>(motionType, Vector3(1.5f, sy, 0), Vector3(1, sy, 0));
}

void ScaleMotion::OnInitEffectHandle() { AddEffect<TweenScale>(MotionType::MoveIn, fromScale, toScale); }

}  // namespace kesh

// The settings shared by the motions are registered here on the base, so the blocks below list
// only what each motion adds.
KESH_TYPE(kesh::SimpleMotion) {
    using kesh::SimpleMotion;
    t.Field("animationCurve", &SimpleMotion::animationCurve);
    t.Field("duration", &SimpleMotion::duration);
    t.Field("delay", &SimpleMotion::delay);
}

KESH_TYPE(kesh::AlphaMoveMotion) { t.Field("motionType", &kesh::AlphaMoveMotion::motionType); }

// Has no motionType entry, since FadeMotion passes MoveIn itself; PositionMotion and ScaleMotion
// do the same.
KESH_TYPE(kesh::FadeMotion) {
    t.Field("from", &kesh::FadeMotion::from);
    t.Field("to", &kesh::FadeMotion::to);
}

KESH_TYPE(kesh::FallMotion) {
    using kesh::FallMotion;
    t.Field("motionType", &FallMotion::motionType);
    t.Field("alphaAnimationCurve", &FallMotion::alphaAnimationCurve);
    t.Field("alphaDuration", &FallMotion::alphaDuration);
}

KESH_TYPE(kesh::JumpMotion) {
    t.Field("motionType", &kesh::JumpMotion::motionType);
    t.Field("targetScale", &kesh::JumpMotion::targetScale);
}

KESH_TYPE(kesh::PopupMotion) {
    using kesh::PopupMotion;
    t.Field("motionType", &PopupMotion::motionType);
    t.Field("alphaAnimationCurve", &PopupMotion::alphaAnimationCurve);
    t.Field("alphaDuration", &PopupMotion::alphaDuration);
}

KESH_TYPE(kesh::PositionMotion) {
    using kesh::PositionMotion;
    t.Field("fromPos", &PositionMotion::fromPos);
    t.Field("toPos", &PositionMotion::toPos);
    t.Field("alphaFrom", &PositionMotion::alphaFrom);
    t.Field("alphaTo", &PositionMotion::alphaTo);
    t.Field("alphaAnimationCurve", &PositionMotion::alphaAnimationCurve);
    t.Field("alphaDuration", &PositionMotion::alphaDuration);
}

KESH_TYPE(kesh::PullMotion) {
    t.Field("motionType", &kesh::PullMotion::motionType);
    t.Field("fromDirection", &kesh::PullMotion::fromDirection);
}

KESH_TYPE(kesh::ScaleMotion) {
    t.Field("fromScale", &kesh::ScaleMotion::fromScale);
    t.Field("toScale", &kesh::ScaleMotion::toScale);
}
