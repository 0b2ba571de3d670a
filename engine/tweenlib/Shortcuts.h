/*
 * Gives one-call tweens for common properties; the templates for colours and alpha are defined
 * here because they work on any type with a fitting field. Each call returns a tween already
 * registered with the manager, so settings can be chained on the pointer, and they should be made
 * before the tween starts. The manager owns the tween and reuses it after it is killed, so callers
 * must not delete it, nor rely on a kept pointer once the tween has ended.
 */
#pragma once
// Shortcut tweens of transforms, rect transforms and colours. Each tween targets its object: it
// ends when the object is destroyed and Tweens::Kill(object) finds it.

#include <concepts>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/Tween.h"

namespace kesh::tweenlib {

// ---- transforms: world and local position, rotation (Euler degrees or quaternion), scale -----------
Tweener<Vector3>* DOMove(Transform* t, Vector3 end, float duration);
// Single-axis tweens leave the other axes alone, so several of them can run on one transform at
// once.
Tweener<float>* DOMoveX(Transform* t, float end, float duration);
Tweener<float>* DOMoveY(Transform* t, float end, float duration);
Tweener<float>* DOMoveZ(Transform* t, float end, float duration);
Tweener<Vector3>* DOLocalMove(Transform* t, Vector3 end, float duration);
Tweener<float>* DOLocalMoveX(Transform* t, float end, float duration);
Tweener<float>* DOLocalMoveY(Transform* t, float end, float duration);
Tweener<float>* DOLocalMoveZ(Transform* t, float end, float duration);
// With Fast each axis turns by less than a full half circle either way; use another mode to keep
// the given angles, such as a full 360 degree spin.
Tweener<Vector3>* DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener<Vector3>* DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener<Quaternion>* DORotateQuaternion(Transform* t, Quaternion end, float duration);
Tweener<Quaternion>* DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);
Tweener<Vector3>* DOScale(Transform* t, Vector3 end, float duration);
// Scales all three axes to the same value.
Tweener<Vector3>* DOScale(Transform* t, float end, float duration);
Tweener<float>* DOScaleX(Transform* t, float end, float duration);
Tweener<float>* DOScaleY(Transform* t, float end, float duration);
Tweener<float>* DOScaleZ(Transform* t, float end, float duration);

// ---- rect transforms ---------------------------------------------------------------------------------
Tweener<Vector2>* DOAnchorPos(RectTransform* t, Vector2 end, float duration);
Tweener<float>* DOAnchorPosX(RectTransform* t, float end, float duration);
Tweener<float>* DOAnchorPosY(RectTransform* t, float end, float duration);
Tweener<Vector2>* DOSizeDelta(RectTransform* t, Vector2 end, float duration);

// ---- punch (swings about the start and settles back) and shake (random swings that fade) ---------
Tweener<Vector3>* DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
// For a punch, vibrato counts half swings over the whole tween: 10 gives five to one side and five
// to the other. Elasticity is limited to 0..1.
Tweener<Vector3>* DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
Tweener<Vector3>* DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tweener<Vector3>* DOPunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato = 10,
                                   float elasticity = 1);
// For a shake, vibrato counts swings per second, so 10 over 0.5 seconds gives 5 legs. Randomness
// is in degrees and widens the turn between one swing and the next.
Tweener<Vector3>* DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
// Chosen when no strength is given, since only this overload has a default for it.
Tweener<Vector3>* DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
Tweener<Vector3>* DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
Tweener<Vector3>* DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
Tweener<Vector3>* DOShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato = 10,
                                   float randomness = 90, bool fadeOut = true);

// ---- paths: from the current position through every point, at constant speed --------------------
Tweener<Vector3>* DOPath(Transform* t, std::vector<Vector3> points, float duration,
                         PathType type = PathType::Linear);
// The points are positions relative to the parent.
Tweener<Vector3>* DOLocalPath(Transform* t, std::vector<Vector3> points, float duration,
                              PathType type = PathType::Linear);

// ---- colours: anything with a `color` field (images, texts, sprites) or an `alpha` field (groups) --
template <class T>
concept HasColor = std::derived_from<T, Object> && requires(T& t) {
    { t.color } -> std::convertible_to<Color>;
};
// Meets types that expose a plain alpha, which DOFade can then write directly.
template <class T>
concept HasAlpha = std::derived_from<T, Object> && requires(T& t) {
    { t.alpha } -> std::convertible_to<float>;
};

// Writes the whole colour, alpha included, so a DOFade running on the same object competes with it
// for the alpha.
template <HasColor T>
Tweener<Color>* DOColor(T* target, Color end, float duration) {
    // The stated return type converts a field that is only convertible to Color, which is all the
    // concept asks.
    auto* tw = Tweens::To<Color>([target]() -> Color { return target->color; }, [target](Color c) { target->color = c; }, end,
                                 duration);
    // The lambdas hold a raw pointer, so the target is what ends the tween with the object.
    tw->SetTarget(target);
    return tw;
}

// Writes only the alpha, leaving red, green and blue free to change during the fade.
template <HasColor T>
Tweener<float>* DOFade(T* target, float endAlpha, float duration) {
    auto* tw = Tweens::To<float>([target]() -> float { return target->color.a; }, [target](float a) { target->color.a = a; },
                                 endAlpha, duration);
    tw->SetTarget(target);
    return tw;
}

// The exclusion of HasColor keeps the two DOFade overloads from clashing: a type with both fields
// fades through color.a.
template <HasAlpha T>
    requires(!HasColor<T>)
Tweener<float>* DOFade(T* target, float endAlpha, float duration) {
    auto* tw = Tweens::To<float>([target] { return target->alpha; }, [target](float a) { target->alpha = a; },
                                 endAlpha, duration);
    tw->SetTarget(target);
    return tw;
}

}  // namespace kesh::tweenlib
