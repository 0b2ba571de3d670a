/*
 * Builds ready-made tweens for transforms and rect transforms. Each shortcut wraps a property in
 * getter and setter lambdas, passes them to Tweens::To with the end value and duration, and
 * attaches the object as the tween's target. Nothing is read from the object here: the getter runs
 * when the tween starts, so changes made to the object before then still count. Punch, shake and
 * path tweens begin as plain vector tweens and then switch their motion, which makes Tweener
 * sample a swing or a route in place of a straight line. The lambdas hold raw object pointers, so
 * every tween made here needs its target set.
 */
#include "engine/tweenlib/Shortcuts.h"

namespace kesh::tweenlib {

namespace {
// Tween::SetTarget returns the base Tween*, so this helper sets the target and hands the typed
// pointer back, which lets a shortcut return Tweener<T>* in one expression.
template <class T>
Tweener<T>* Targeted(Tweener<T>* tween, const Object* target) {
    tween->SetTarget(target);
    return tween;
}

// Returns a reference, so the same helper serves for reading and writing an axis. An axis other
// than 0 or 1 means z.
float& Component(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The Vector3 properties whose single axes tween; small captures keep the setters off the heap.
enum class Property : uint8_t { Position, LocalPosition, LocalScale };

// Read and Write must cover the same properties: a new Property value needs a case in both.
Vector3 Read(const Transform* t, Property p) {
    switch (p) {
    case Property::Position: return t->position();
    case Property::LocalPosition: return t->localPosition();
    case Property::LocalScale: return t->localScale();
    }
    // Reached only by a value outside the enum; the three named properties return above.
    return {};
}

// A property without a case here would be dropped silently, and its tween would run without moving
// anything.
void Write(Transform* t, Property p, Vector3 v) {
    switch (p) {
    case Property::Position: t->SetPosition(v); break;
    case Property::LocalPosition: t->SetLocalPosition(v); break;
    case Property::LocalScale: t->SetLocalScale(v); break;
    }
}

// Tweens one component of a vector property that can only be set as a whole. The property is
// captured as a small enum value and looked up at each call, so one pair of lambdas serves nine
// shortcuts.
Tweener<float>* Axis(Transform* t, Property p, uint8_t axis, float end, float duration) {
    return Targeted(Tweens::To<float>(
                        [t, p, axis] {
                            Vector3 value = Read(t, p);
                            return Component(value, axis);
                        },
                        [t, p, axis](float v) {
                            // The vector is read again at each step, not remembered from the
                            // start, so the other two axes keep what other tweens or code gave
                            // them meanwhile. With the object at (3, 7, 2), axis 1 and v = 5, it
                            // writes (3, 5, 2). This is what lets an x and a y tween run together
                            // on one transform.
                            Vector3 value = Read(t, p);
                            Component(value, axis) = v;
                            Write(t, p, value);
                        },
                        end, duration),
                    t);
}

// Turns a straight vector tween into a punch or a shake. It must run before the tween starts,
// because Startup builds the shake's points from these fields.
Tweener<Vector3>* Motion(Tweener<Vector3>* tw, VectorMotion motion, Vector3 strength, int vibrato, float elasticity,
                         float randomness, bool fadeOut) {
    tw->motion = motion;
    tw->strength = strength;
    // A punch multiplies its sine angle by vibrato, so 0 would leave it motionless.
    tw->vibrato = std::max(1, vibrato);
    // Scales only the negative half of a punch: 0 never swings past the start to the far side, 1
    // swings equally both ways.
    tw->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    tw->randomness = randomness;
    tw->fadeOut = fadeOut;
    // The points of a shake are spread evenly over the eased fraction, so a linear ease keeps its
    // swings equally long. A punch keeps the default ease it was given when it was made.
    if (motion == VectorMotion::Shake) tw->SetEase(Ease::Linear);
    return tw;
}

// Shared by the world move and the world path, which differ only in the motion set afterwards.
Tweener<Vector3>* Position(Transform* t, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end,
                                        duration),
                    t);
}
// Shared by the local move, the local path and the position punch and shake.
Tweener<Vector3>* LocalPosition(Transform* t, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return t->localPosition(); },
                                        [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration),
                    t);
}
// Leaves the motion straight, so callers that want the short way round must set ShortestAngles
// themselves.
Tweener<Vector3>* LocalEuler(Transform* t, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return t->localEulerAngles(); },
                                        [t](Vector3 v) { t->SetLocalEulerAngles(v); }, end, duration),
                    t);
}
Tweener<Vector3>* LocalScale(Transform* t, Vector3 end, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                        end, duration),
                    t);
}
// Punch and shake exist only for Vector3 tweeners, so the 2D position is widened for the tween and
// cut back to two components on writing. The end is left empty because both motions swing about
// the start value by their strength.
Tweener<Vector3>* AnchorPos3(RectTransform* t, float duration) {
    return Targeted(Tweens::To<Vector3>([t] { return Vector3(t->anchoredPosition); },
                                        [t](Vector3 v) { t->anchoredPosition = Vector2(v); }, {}, duration),
                    t);
}
}  // namespace

Tweener<Vector3>* DOMove(Transform* t, Vector3 end, float duration) { return Position(t, end, duration); }
Tweener<float>* DOMoveX(Transform* t, float end, float duration) {
    return Axis(t, Property::Position, 0, end, duration);
}
Tweener<float>* DOMoveY(Transform* t, float end, float duration) {
    return Axis(t, Property::Position, 1, end, duration);
}
Tweener<float>* DOMoveZ(Transform* t, float end, float duration) {
    return Axis(t, Property::Position, 2, end, duration);
}
Tweener<Vector3>* DOLocalMove(Transform* t, Vector3 end, float duration) { return LocalPosition(t, end, duration); }
Tweener<float>* DOLocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalPosition, 0, end, duration);
}
Tweener<float>* DOLocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalPosition, 1, end, duration);
}
Tweener<float>* DOLocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalPosition, 2, end, duration);
}

// Fast goes the short way round on each axis; in other modes the Euler angles run straight to the
// given numbers. From 350 to 10 degrees, Fast turns forward by 20 to reach 370, while the others
// turn back by 340.
Tweener<Vector3>* DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    auto* tw = Targeted(Tweens::To<Vector3>([t] { return t->eulerAngles(); },
                                            [t](Vector3 v) { t->SetEulerAngles(v); }, endEuler, duration),
                        t);
    if (mode == RotateMode::Fast) tw->motion = VectorMotion::ShortestAngles;
    return tw;
}

Tweener<Vector3>* DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    auto* tw = LocalEuler(t, endEuler, duration);
    if (mode == RotateMode::Fast) tw->motion = VectorMotion::ShortestAngles;
    return tw;
}

// Quaternion tweens interpolate by slerp, so they turn about a single axis and do not depend on
// Euler angles.
Tweener<Quaternion>* DORotateQuaternion(Transform* t, Quaternion end, float duration) {
    return Targeted(Tweens::To<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                           end, duration),
                    t);
}

Tweener<Quaternion>* DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return Targeted(Tweens::To<Quaternion>([t] { return t->localRotation(); },
                                           [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration),
                    t);
}

Tweener<Vector3>* DOScale(Transform* t, Vector3 end, float duration) { return LocalScale(t, end, duration); }
Tweener<Vector3>* DOScale(Transform* t, float end, float duration) {
    return LocalScale(t, {end, end, end}, duration);
}
Tweener<float>* DOScaleX(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalScale, 0, end, duration);
}
Tweener<float>* DOScaleY(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalScale, 1, end, duration);
}
Tweener<float>* DOScaleZ(Transform* t, float end, float duration) {
    return Axis(t, Property::LocalScale, 2, end, duration);
}

Tweener<Vector2>* DOAnchorPos(RectTransform* t, Vector2 end, float duration) {
    return Targeted(Tweens::To<Vector2>([t] { return t->anchoredPosition; },
                                        [t](Vector2 v) { t->anchoredPosition = v; }, end, duration),
                    t);
}
// The field can be written in place, so no read of the whole vector is needed and y stays free for
// another tween.
Tweener<float>* DOAnchorPosX(RectTransform* t, float end, float duration) {
    return Targeted(Tweens::To<float>([t] { return t->anchoredPosition.x; },
                                      [t](float v) { t->anchoredPosition.x = v; }, end, duration),
                    t);
}
Tweener<float>* DOAnchorPosY(RectTransform* t, float end, float duration) {
    return Targeted(Tweens::To<float>([t] { return t->anchoredPosition.y; },
                                      [t](float v) { t->anchoredPosition.y = v; }, end, duration),
                    t);
}
Tweener<Vector2>* DOSizeDelta(RectTransform* t, Vector2 end, float duration) {
    return Targeted(Tweens::To<Vector2>([t] { return t->sizeDelta; }, [t](Vector2 v) { t->sizeDelta = v; }, end,
                                        duration),
                    t);
}

// The last two arguments of Motion, randomness and fadeOut, matter only to shakes; a punch always
// loses its strength towards the end.
Tweener<Vector3>* DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Motion(LocalPosition(t, {}, duration), VectorMotion::Punch, punch, vibrato, elasticity, 0, true);
}
Tweener<Vector3>* DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Motion(LocalEuler(t, {}, duration), VectorMotion::Punch, punch, vibrato, elasticity, 0, true);
}
Tweener<Vector3>* DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Motion(LocalScale(t, {}, duration), VectorMotion::Punch, punch, vibrato, elasticity, 0, true);
}
Tweener<Vector3>* DOPunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Motion(AnchorPos3(t, duration), VectorMotion::Punch, punch, vibrato, elasticity, 0, true);
}

// The elasticity of 1 passed here is not used by a shake, which draws its swings from strength,
// vibrato and randomness.
Tweener<Vector3>* DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Motion(LocalPosition(t, {}, duration), VectorMotion::Shake, strength, vibrato, 1, randomness, fadeOut);
}
Tweener<Vector3>* DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // A single strength shakes x and y only, so the object keeps its depth.
    return DOShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
Tweener<Vector3>* DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Motion(LocalEuler(t, {}, duration), VectorMotion::Shake, strength, vibrato, 1, randomness, fadeOut);
}
Tweener<Vector3>* DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return Motion(LocalScale(t, {}, duration), VectorMotion::Shake, strength, vibrato, 1, randomness, fadeOut);
}
Tweener<Vector3>* DOShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    return Motion(AnchorPos3(t, duration), VectorMotion::Shake, strength, vibrato, 1, randomness, fadeOut);
}

Tweener<Vector3>* DOPath(Transform* t, std::vector<Vector3> points, float duration, PathType type) {
    // The last point must be read before the vector is moved into the tween below. With no points
    // the end is only a placeholder: the route then holds just the start position and the object
    // stays there.
    auto* tw = Position(t, points.empty() ? Vector3{} : points.back(), duration);
    tw->motion = VectorMotion::Path;
    tw->points = std::move(points);
    tw->pathType = type;
    // Progress along a path is measured by distance, so a linear ease gives an even speed. A
    // SetEase on the returned tween replaces it.
    tw->SetEase(Ease::Linear);
    return tw;
}

Tweener<Vector3>* DOLocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type) {
    // Takes the same steps as DOPath, but the points are in the parent's space.
    auto* tw = LocalPosition(t, points.empty() ? Vector3{} : points.back(), duration);
    tw->motion = VectorMotion::Path;
    tw->points = std::move(points);
    tw->pathType = type;
    tw->SetEase(Ease::Linear);
    return tw;
}

}  // namespace kesh::tweenlib
