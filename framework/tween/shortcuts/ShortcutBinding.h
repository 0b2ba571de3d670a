/*
 * Turns one table row into one or more static functions that start a tween. Each of them rejects a
 * null target, finds the owning game object with ObjectOf, wraps the row's setter with Bind so
 * that it checks the target at each write, and hands both to KeshTweenPro with the row's slot.
 * Options such as snapping, axis or alpha-only are written on the tweener that comes back, since
 * they are not arguments of To. The macros pass pieces to one another by plain names (target,
 * duration, startValue, t, v), so renaming a parameter in one place breaks the others. An
 * including file that uses SpriteFade must also declare ColourOf first.
 */
#pragma once
// Inside the shortcut classes: what a member keeps of its target, and the definitions of the
// member shapes. KESH_SHORTCUT_DEFINE_<shape>(Class, member, Target, Value, slot, axis, get, set)
// defines Class::member; `get` reads the property from `t`, `set` writes `v` to `t` (see the
// member tables for what `v` is per shape). Included by the .cpp files of the shortcut classes only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/tween/typed/KeshTweenPro.h"

namespace kesh::KeshGame::Tween::shortcut {

// A handle, so that a tween outliving its target writes nothing. Works for interface targets
// too, through the component that implements them.
template <class T>
class TargetRef {
public:
    // For an interface target the dynamic_cast crosses over to the Component side of the same
    // object, which works only because such an interface is polymorphic. A target that is not a
    // Component gives a null handle, and get() then returns null on every call.
    explicit TargetRef(T* target) : component(dynamic_cast<Component*>(target)), raw(target) {}
    // The handle alone decides whether the target can still be used. The raw pointer must not be
    // read without this test, because nothing else tells that the object is gone.
    T* get() const { return component ? raw : nullptr; }

private:
    Ptr<Component> component;
    // Kept beside the handle because the Component pointer may differ in type and address from T.
    // Storing it spares a second cast at every update.
    T* raw;
};

// The game object under which KeshTweenPro files the tween. Two targets on one object, for
// instance a graphic and an outline, therefore give the same owner, and the slot and the kind of
// tweener have to keep their tweens apart.
template <class T>
GameObject* ObjectOf(T* target) {
    // The callers have ruled out a null target already, so a null result here means that the
    // target is no Component. The null is then passed on to KeshTweenPro as the owner.
    auto* component = dynamic_cast<Component*>(target);
    return component ? component->gameObject() : nullptr;
}

// The setter handed to the tweener: `write` (target, value) while the target lives.
template <class V, class T, class Write>
DOSetter<V> Bind(T* target, Write write) {
    // Both captures are held by value because the setter runs long after the shortcut has
    // returned. A reference to `target` or `write` would point at a parameter that no longer
    // exists.
    return [ref = TargetRef<T>(target), write](V v) {
        // The target is looked up again for each value, so one destroyed halfway through a tween
        // turns the remaining updates into no-ops.
        if (T* t = ref.get()) write(t, v);
    };
}

// Places a single number on one axis of a vector so that the vector tweeners can carry it: 5 on Y
// becomes (0, 5, 0). Whatever is neither X nor Y lands on z, so a row with the axis None must not
// use an axis shape.
inline Vector3 OnAxis(float value, AxisConstraint axis) {
    return axis == AxisConstraint::X ? Vector3(value, 0, 0) : axis == AxisConstraint::Y ? Vector3(0, value, 0) : Vector3(0, 0, value);
}
// The inverse of OnAxis for the same axis: (0, 5, 0) on Y gives back 5. Both functions must be
// given the same axis, or the setter would receive one of the zeros.
inline float AxisOf(Vector3 v, AxisConstraint axis) { return axis == AxisConstraint::X ? v.x : axis == AxisConstraint::Y ? v.y : v.z; }
// The 2D counterpart, in which everything but X counts as Y. The zero in the other component is
// only filler: PivotAxis going to 1 on X ends at (1, 0), and it is the axisConstraint set
// afterwards that marks x as the component to move.
inline Vector2 OnAxis2(float value, AxisConstraint axis) { return axis == AxisConstraint::X ? Vector2(value, 0) : Vector2(0, value); }
// Must pick the component that OnAxis2 filled, with the same fallback to y.
inline float AxisOf2(Vector2 v, AxisConstraint axis) { return axis == AxisConstraint::X ? v.x : v.y; }

// Keeps the concrete tweener type, since plugOptions is reached through it and not through the
// KeshTweener pointer that the shortcuts return. The members convert to the base pointer only in
// their return statement.
template <class Tweener>
Tweener* WithSnapping(Tweener* tweener, bool snapping) {
    // Written for false as well as for true, so that the argument of this call decides and not a
    // value the tweener already held. A null tweener is passed through untouched.
    if (tweener) tweener->plugOptions.snapping = snapping;
    return tweener;
}

// A recycled colour tweener keeps the options of its last use, so colour members say which
// they want: a fade left alphaOnly set, and a colour change after it would only fade.
inline ColorTweener* WithAlphaOnly(ColorTweener* tweener, bool alphaOnly) {
    // Has to come after KeshTweenPro::To, which supplies the tweener. The Colour shape passes
    // false, while Fade and SpriteFade pass true.
    if (tweener) tweener->plugOptions.alphaOnly = alphaOnly;
    return tweener;
}

// A negative punch duration means the short default; 0 stays 0 (finished at the first update).
inline float PunchDuration(float duration) { return duration < 0 ? 0.1f : duration; }

}  // namespace kesh::KeshGame::Tween::shortcut

// The lambda captures nothing, so `set` can use only `t`, `v` and names visible without a capture,
// such as the helpers of the including file. The tables put each setter in parentheses, which lets
// one with a comma, such as the write of flexibleWidth and flexibleHeight, arrive as a single
// macro argument and run as one expression.
#define KESH_SHORTCUT_SETTER(Target, V, set) [](Target* t, V v) { set; }
// Lets the rows name a slot by its bare enumerator. The slot is part of what a later start takes
// over, so rows that share one affect each other: TweenValue and TweenSize of a Scrollbar both use
// scrollValue with a float, and on the same object the second start replaces the first.
#define KESH_SHORTCUT_SLOT(slot) TweenClassType::slot

// The plain shape, and the pattern for the others. Value does double duty: it selects the overload
// of KeshTweenPro::To and fixes the type of `v` in the setter. The null test comes first, so a
// missing target yields a null tweener and no tween is started.
#define KESH_SHORTCUT_DEFINE_Value(Class, member, Target, Value, slot, axis, get, set)                                              \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                                  \
        if (!target) return nullptr;                                                                                                \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, startValue, endValue,                                         \
                                shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// Adds a second overload that leaves out the start. It reads the property once, at the call, and
// forwards to the four-argument form, so both share slot and setter. Changes made to the property
// after the call do not move the start. The local `t` exists because the getter text refers to the
// target by that name, and the null test must precede the read.
#define KESH_SHORTCUT_DEFINE_ValueOrCurrent(Class, member, Target, Value, slot, axis, get, set)                \
    KESH_SHORTCUT_DEFINE_Value(Class, member, Target, Value, slot, axis, get, set) KeshTweener* Class::member( \
        Target* target, float duration, Value endValue) {                                                      \
        if (!target) return nullptr;                                                                           \
        Target* t = target;                                                                                    \
        return member(target, duration, get, endValue);                                                        \
    }
// As Value, with whole-number stepping left to the tweener's snapping option. Value must be a type
// whose tweener has that option in its plugOptions, otherwise WithSnapping does not compile.
#define KESH_SHORTCUT_DEFINE_Snap(Class, member, Target, Value, slot, axis, get, set)                                            \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue, bool snapping) {                \
        if (!target) return nullptr;                                                                                             \
        return shortcut::WithSnapping(                                                                                           \
            KeshTweenPro::To(shortcut::ObjectOf(target), duration, startValue, endValue,                                         \
                             shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)), \
            snapping);                                                                                                           \
    }
// The shared body of the 3D axis shapes. It is a run of statements, not an expression: it may
// return null by itself, and otherwise it leaves a local `tweener` for the member to return. For a
// row on Y, a tween from 10 to 50 runs from (0, 10, 0) to (0, 50, 0); when the moving vector is
// (0, 30, 0) the setter sees v = 30. The setter never sees the zeros on the other axes, so it must
// write only the component the row is about.
#define KESH_SHORTCUT_AXIS_TWEEN(Target, slot, axis, set)                                                                              \
    if (!target) return nullptr;                                                                                                       \
    constexpr AxisConstraint moved = AxisConstraint::axis;                                                                             \
    Vector3Tweener* tweener =                                                                                                          \
        KeshTweenPro::To(shortcut::ObjectOf(target), duration, shortcut::OnAxis(startValue, moved), shortcut::OnAxis(endValue, moved), \
                         shortcut::Bind<Vector3>(target,                                                                               \
                                                 [](Target* t, Vector3 moving) {                                                       \
                                                     float v = shortcut::AxisOf(moving, AxisConstraint::axis);                         \
                                                     set;                                                                              \
                                                 }),                                                                                   \
                         KESH_SHORTCUT_SLOT(slot));                                                                                    \
    if (tweener) tweener->plugOptions.axisConstraint = moved;
// The early return for a null target sits inside the shared body, so nothing may touch `target`
// ahead of it. `tweener` can still be null afterwards, which WithSnapping accepts.
#define KESH_SHORTCUT_DEFINE_AxisSnap(Class, member, Target, Value, slot, axis, get, set)                         \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue, bool snapping) { \
        KESH_SHORTCUT_AXIS_TWEEN(Target, slot, axis, set)                                                         \
        return shortcut::WithSnapping(tweener, snapping);                                                         \
    }
// The same axis tween without a snapping argument; here the snapping option is left as it came
// from KeshTweenPro::To.
#define KESH_SHORTCUT_DEFINE_Axis(Class, member, Target, Value, slot, axis, get, set)              \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) { \
        KESH_SHORTCUT_AXIS_TWEEN(Target, slot, axis, set)                                          \
        return tweener;                                                                            \
    }
// One number drives all three components: 1 to 2 runs from (1, 1, 1) to (2, 2, 2). The setter is
// built for Vector3 and not for the row's Value, so `v` is the whole vector and can be assigned
// directly. A row of this shape needs a Value that fits as a single component.
#define KESH_SHORTCUT_DEFINE_Uniform(Class, member, Target, Value, slot, axis, get, set)                                                \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                                      \
        if (!target) return nullptr;                                                                                                    \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, Vector3(startValue, startValue, startValue),                      \
                                Vector3(endValue, endValue, endValue),                                                                  \
                                shortcut::Bind<Vector3>(target, KESH_SHORTCUT_SETTER(Target, Vector3, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// The angles are turned into quaternions before the tween starts, and `v` is a Quaternion. The
// tween therefore knows two orientations and not the angles between them: a start and an end that
// are a full turn apart describe the same orientation, so this shape cannot be used to ask for
// whole spins.
#define KESH_SHORTCUT_DEFINE_Euler(Class, member, Target, Value, slot, axis, get, set)                                            \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                                \
        if (!target) return nullptr;                                                                                              \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, Quaternion::Euler(startValue), Quaternion::Euler(endValue), \
                                shortcut::Bind<Quaternion>(target, KESH_SHORTCUT_SETTER(Target, Quaternion, set)),                \
                                KESH_SHORTCUT_SLOT(slot));                                                                        \
    }
// Starts from the orientation at the call. Both the getter's result and `towards` go through
// Quaternion::Euler, so each is taken as a set of angles, and `towards` is not a point in space. A
// row of this shape therefore needs a getter that gives angles and a setter that takes a
// Quaternion.
#define KESH_SHORTCUT_DEFINE_LookAt(Class, member, Target, Value, slot, axis, get, set)                                   \
    KeshTweener* Class::member(Target* target, float duration, Value towards) {                                           \
        if (!target) return nullptr;                                                                                      \
        Target* t = target;                                                                                               \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, Quaternion::Euler(get), Quaternion::Euler(towards), \
                                shortcut::Bind<Quaternion>(target, KESH_SHORTCUT_SETTER(Target, Quaternion, set)),        \
                                KESH_SHORTCUT_SLOT(slot));                                                                \
    }
// The two floats together form the end value and are not a start and an end: 0.1 and 0.5 end at
// Value(0.1, 0.5). The start is whatever the getter reads at the call. Value needs a constructor
// from two floats, as Vector2 has.
#define KESH_SHORTCUT_DEFINE_Resize(Class, member, Target, Value, slot, axis, get, set)                                             \
    KeshTweener* Class::member(Target* target, float duration, float toStartWidth, float toEndWidth) {                              \
        if (!target) return nullptr;                                                                                                \
        Target* t = target;                                                                                                         \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, Value(get), Value(toStartWidth, toEndWidth),                  \
                                shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// The setter needs the property name at every update, so the lambda holds its own copy; the
// caller's string may be gone by then. This capture is why the shape writes its own lambda in
// place of KESH_SHORTCUT_SETTER. KeshTweenPro::To is not given the name: for two different names
// on one target it gets the same object and slot.
#define KESH_SHORTCUT_DEFINE_Material(Class, member, Target, Value, slot, axis, get, set)                                      \
    KeshTweener* Class::member(Target* target, const std::string& name, float duration, Value startValue, Value endValue) {    \
        if (!target) return nullptr;                                                                                           \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, startValue, endValue,                                    \
                                shortcut::Bind<Value>(target, [name](Target* t, Value v) { set; }), KESH_SHORTCUT_SLOT(slot)); \
    }
// Shakes are vector based, so the z-axis switch keeps its default (ignored).
#define KESH_SHORTCUT_SHAKE(Target, Value, slot, set)                                                                                \
    KeshTweenPro::Shake(shortcut::ObjectOf(target), duration, startValue,                                                            \
                        shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot), strength, \
                        vibrato, randomness, true, true, fadeOut)
// The parameter names are part of the contract with KESH_SHORTCUT_SHAKE, which picks up duration,
// startValue, strength, vibrato, randomness and fadeOut from the surrounding function. strength is
// a Vector3 whatever the row's Value is, so it is given per axis.
#define KESH_SHORTCUT_DEFINE_Shake(Class, member, Target, Value, slot, axis, get, set)                                            \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato, float randomness, \
                               bool fadeOut) {                                                                                    \
        if (!target) return nullptr;                                                                                              \
        return KESH_SHORTCUT_SHAKE(Target, Value, slot, set);                                                                     \
    }
// snapping stands before fadeOut in the parameter list, and both are bool, so swapped arguments
// compile without complaint. fadeOut goes into the shake call itself, while snapping is written on
// the tweener that the call returns.
#define KESH_SHORTCUT_DEFINE_ShakeSnap(Class, member, Target, Value, slot, axis, get, set)                                        \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato, float randomness, \
                               bool snapping, bool fadeOut) {                                                                     \
        if (!target) return nullptr;                                                                                              \
        return shortcut::WithSnapping(KESH_SHORTCUT_SHAKE(Target, Value, slot, set), snapping);                                   \
    }
// An expression and not a statement, so PunchSnap can wrap it in WithSnapping. It takes duration,
// startValue, punch, vibrato and elasticity from the surrounding function. The duration is mapped
// on the way: -1 becomes 0.1, while 0 and 0.5 go through unchanged.
#define KESH_SHORTCUT_PUNCH(Target, Value, slot, set)                                                                                      \
    KeshTweenPro::Punch(shortcut::ObjectOf(target), shortcut::PunchDuration(duration), startValue,                                         \
                        shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot), punch, vibrato, \
                        elasticity)
// The null test has to stand here because KESH_SHORTCUT_PUNCH has none of its own and uses the
// target straight away. punch is a Vector3 for every Value.
#define KESH_SHORTCUT_DEFINE_Punch(Class, member, Target, Value, slot, axis, get, set)                                           \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato, float elasticity) { \
        if (!target) return nullptr;                                                                                             \
        return KESH_SHORTCUT_PUNCH(Target, Value, slot, set);                                                                    \
    }
// Differs from Punch only in the option set after the start; a negative duration gets the same
// default through the shared macro.
#define KESH_SHORTCUT_DEFINE_PunchSnap(Class, member, Target, Value, slot, axis, get, set)                                     \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato, float elasticity, \
                               bool snapping) {                                                                                \
        if (!target) return nullptr;                                                                                           \
        return shortcut::WithSnapping(KESH_SHORTCUT_PUNCH(Target, Value, slot, set), snapping);                                \
    }
// Only the start has the row's Value type; both middle points and the end are Vector3. The middle
// points are passed on in the order given, between start and end, so swapping them changes the
// path. The setter still receives a Value, as in the plain shape.
#define KESH_SHORTCUT_DEFINE_Bezier(Class, member, Target, Value, slot, axis, get, set)                                                   \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Vector3 middle1, Vector3 middle2, Vector3 endValue) {    \
        if (!target) return nullptr;                                                                                                      \
        return KeshTweenPro::BezierTo(shortcut::ObjectOf(target), duration, startValue, middle1, middle2, endValue,                       \
                                      shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }

// Shapes of the sprite and UI modules.

// A colour, with the alpha-only option cleared.
#define KESH_SHORTCUT_DEFINE_Colour(Class, member, Target, Value, slot, axis, get, set)                                          \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                               \
        if (!target) return nullptr;                                                                                             \
        return shortcut::WithAlphaOnly(                                                                                          \
            KeshTweenPro::To(shortcut::ObjectOf(target), duration, startValue, endValue,                                         \
                             shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)), \
            false);                                                                                                              \
    }
// The short overload takes the whole current colour, alpha included, as its start: a sprite at (1,
// 1, 1, 0) sent to (1, 0, 0, 1) changes hue and fades in together. It forwards to the
// four-argument overload defined just before it, and so also gets alphaOnly cleared.
#define KESH_SHORTCUT_DEFINE_ColourOrCurrent(Class, member, Target, Value, slot, axis, get, set)                \
    KESH_SHORTCUT_DEFINE_Colour(Class, member, Target, Value, slot, axis, get, set) KeshTweener* Class::member( \
        Target* target, float duration, Value endValue) {                                                       \
        if (!target) return nullptr;                                                                            \
        Target* t = target;                                                                                     \
        return member(target, duration, get, endValue);                                                         \
    }
// The alpha of a colour written whole (`v` is the colour): the red, green and blue are those of
// the call. The one-value form fades from the current alpha in the alpha slot, the two-value form
// from fromValue in the row's slot. ColourOf (t) is the target's current colour.
#define KESH_SHORTCUT_DEFINE_SpriteFade(Class, member, Target, Value, slot, axis, get, set)                                      \
    KeshTweener* Class::member(Target* target, float duration, Value endValue) {                                                 \
        if (!target) return nullptr;                                                                                             \
        return shortcut::WithAlphaOnly(                                                                                          \
            KeshTweenPro::To(shortcut::ObjectOf(target), duration, ColourOf(target), endValue,                                   \
                             shortcut::Bind<Color>(target, KESH_SHORTCUT_SETTER(Target, Color, set)), TweenClassType::alpha),    \
            true);                                                                                                               \
    }                                                                                                                            \
    KeshTweener* Class::member(Target* target, float duration, Value fromValue, Value endValue) {                                \
        if (!target) return nullptr;                                                                                             \
        Color start = ColourOf(target);                                                                                          \
        start.a = fromValue;                                                                                                     \
        return shortcut::WithAlphaOnly(                                                                                          \
            KeshTweenPro::To(shortcut::ObjectOf(target), duration, start, endValue,                                              \
                             shortcut::Bind<Color>(target, KESH_SHORTCUT_SETTER(Target, Color, set)), KESH_SHORTCUT_SLOT(slot)), \
            true);                                                                                                               \
    }
// The alpha alone (`v` is the alpha): from black with the start alpha, alpha only; the setter
// replaces the alpha of the colour the target has at that update.
#define KESH_SHORTCUT_DEFINE_Fade(Class, member, Target, Value, slot, axis, get, set)                                               \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                                  \
        if (!target) return nullptr;                                                                                                \
        return shortcut::WithAlphaOnly(KeshTweenPro::To(shortcut::ObjectOf(target), duration, Color(0, 0, 0, startValue), endValue, \
                                                        shortcut::Bind<Color>(target,                                               \
                                                                              [](Target* t, Color faded) {                          \
                                                                                  float v = faded.a;                                \
                                                                                  set;                                              \
                                                                              }),                                                   \
                                                        KESH_SHORTCUT_SLOT(slot)),                                                  \
                                       true);                                                                                       \
    }
// A value whose end is kept within 0..1; the start is taken as given.
#define KESH_SHORTCUT_DEFINE_ClampEnd(Class, member, Target, Value, slot, axis, get, set)                                           \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue) {                                  \
        if (!target) return nullptr;                                                                                                \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, startValue, Mathf::Clamp01(endValue),                         \
                                shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// One axis of a 2D vector (`v` is that component).
#define KESH_SHORTCUT_DEFINE_AxisSnap2(Class, member, Target, Value, slot, axis, get, set)                                     \
    KeshTweener* Class::member(Target* target, float duration, Value startValue, Value endValue, bool snapping) {              \
        if (!target) return nullptr;                                                                                           \
        constexpr AxisConstraint moved = AxisConstraint::axis;                                                                 \
        Vector2Tweener* tweener = KeshTweenPro::To(shortcut::ObjectOf(target), duration, shortcut::OnAxis2(startValue, moved), \
                                                   shortcut::OnAxis2(endValue, moved),                                         \
                                                   shortcut::Bind<Vector2>(target,                                             \
                                                                           [](Target* t, Vector2 moving) {                     \
                                                                               float v = shortcut::AxisOf2(moving, moved);     \
                                                                               set;                                            \
                                                                           }),                                                 \
                                                   KESH_SHORTCUT_SLOT(slot));                                                  \
        if (tweener) tweener->plugOptions.axisConstraint = moved;                                                              \
        return shortcut::WithSnapping(tweener, snapping);                                                                      \
    }
// From the current value to endValue.
#define KESH_SHORTCUT_DEFINE_Pivot(Class, member, Target, Value, slot, axis, get, set)                                              \
    KeshTweener* Class::member(Target* target, float duration, Value endValue) {                                                    \
        if (!target) return nullptr;                                                                                                \
        Target* t = target;                                                                                                         \
        return KeshTweenPro::To(shortcut::ObjectOf(target), duration, Value(get), endValue,                                         \
                                shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// From the whole current 2D value towards endValue on one axis; the other component stays as it
// was at the call, and the setter writes the whole value.
#define KESH_SHORTCUT_DEFINE_PivotAxis(Class, member, Target, Value, slot, axis, get, set)                                       \
    KeshTweener* Class::member(Target* target, float duration, float endValue) {                                                 \
        if (!target) return nullptr;                                                                                             \
        Target* t = target;                                                                                                      \
        constexpr AxisConstraint moved = AxisConstraint::axis;                                                                   \
        Vector2Tweener* tweener =                                                                                                \
            KeshTweenPro::To(shortcut::ObjectOf(target), duration, Value(get), shortcut::OnAxis2(endValue, moved),               \
                             shortcut::Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
        if (tweener) tweener->plugOptions.axisConstraint = moved;                                                                \
        return tweener;                                                                                                          \
    }
