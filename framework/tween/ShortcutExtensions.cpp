/*
 * Generates the bodies of the ShortcutExtensions members from the tables in ShortcutMembers.h.
 * Each row names a shape, and the shape picks the macro that turns the row's get and set
 * expressions into a function. Such a function returns null for a null target, then passes the
 * target's GameObject, the start and end values and a setter to KeshTweenPro. The setter comes
 * from Bind, which looks the target up again on each write, so the tween may outlive it. The
 * control verbs skip the setter and forward to KeshTweenPro with the transform's GameObject.
 */
#include "framework/tween/ShortcutExtensions.h"

#include "framework/core/util/TransformExtension.h"

namespace kesh::KeshGame::Tween {

namespace {

// What a setter keeps of its target: a handle, so that a tween outliving the target writes nothing.
// Works for interface targets too, through the component that implements them.
template <class T>
class TargetRef {
public:
    // The cast goes sideways from an interface to the component that implements it, so T must be
    // polymorphic. A target that is no Component leaves the handle empty, and get() then returns
    // null from the start.
    explicit TargetRef(T* target) : component(dynamic_cast<Component*>(target)), raw(target) {}
    // The handle is tested before the raw pointer is handed out, because raw alone cannot tell
    // that its object is gone.
    T* get() const { return component ? raw : nullptr; }

private:
    // Tracks the lifetime; raw keeps the pointer in its original type T, so that no cast back from
    // Component is needed on each write.
    Ptr<Component> component;
    T* raw;
};

// Finds the object the tween will live on. The result is null both for a null target and for one
// that is not a Component.
template <class T>
GameObject* ObjectOf(T* target) {
    auto* component = dynamic_cast<Component*>(target);
    return component ? component->gameObject() : nullptr;
}

// The setter handed to the tweener: `write` (target, value) while the target lives.
template <class V, class T, class Write>
DOSetter<V> Bind(T* target, Write write) {
    // Both the reference and the write function are captured by value, since the setter is called
    // long after Bind has returned.
    return [ref = TargetRef<T>(target), write](V v) {
        // The lookup happens on each call, so a target destroyed between two updates just turns
        // the later writes into no-ops.
        if (T* t = ref.get()) write(t, v);
    };
}

// Puts a scalar on one axis and zero on the other two: 5 on Y gives (0, 5, 0). Anything other than
// X or Y falls through to Z.
Vector3 OnAxis(float value, AxisConstraint axis) {
    return axis == AxisConstraint::X ? Vector3(value, 0, 0) : axis == AxisConstraint::Y ? Vector3(0, value, 0) : Vector3(0, 0, value);
}
// The inverse of OnAxis for the same axis: reading Y from (0, 5, 0) gives 5 back. It has the same
// fall-through to Z, and the two must stay matched.
float AxisOf(Vector3 v, AxisConstraint axis) { return axis == AxisConstraint::X ? v.x : axis == AxisConstraint::Y ? v.y : v.z; }

// Being a template, it reaches plugOptions on the concrete tweener type, which is why it has to
// wrap the call before the result is converted to KeshTweener. A null tweener passes straight
// through.
template <class Tweener>
Tweener* WithSnapping(Tweener* tweener, bool snapping) {
    if (tweener) tweener->plugOptions.snapping = snapping;
    return tweener;
}

// A negative punch duration means the short default; 0 stays 0 (finished at the first update).
float PunchDuration(float duration) { return duration < 0 ? 0.1f : duration; }

}  // namespace

// The set text is pasted into the lambda, so table rows must call the target t and the new value
// v. V is the type being tweened, which for some shapes differs from the Value type the caller
// passes. The lambda captures nothing, so set cannot use the member's other parameters.
#define KESH_SHORTCUT_SETTER(Target, V, set) [](Target* t, V v) { set; }
// Rows hold the bare enumerator name, and this adds the scope.
#define KESH_SHORTCUT_SLOT(slot) TweenClassType::slot

// The basic shape, with the caller giving both ends. The target is checked first because the
// macros for the other shapes repeat this pattern and some of them read from it before starting
// the tween.
#define KESH_SHORTCUT_DEFINE_Value(member, Target, Value, slot, axis, get, set)                                           \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue) {           \
        if (!target) return nullptr;                                                                                      \
        return KeshTweenPro::To(ObjectOf(target), duration, startValue, endValue,                                         \
                                Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// Adds an overload without a start value. The local t exists because the row's get expression
// refers to it by that name. The property is read once, at the call, so a change made to it before
// the first update does not move the start.
#define KESH_SHORTCUT_DEFINE_ValueOrCurrent(member, Target, Value, slot, axis, get, set)                             \
    KESH_SHORTCUT_DEFINE_Value(member, Target, Value, slot, axis, get, set) KeshTweener* ShortcutExtensions::member( \
        Target* target, float duration, Value endValue) {                                                            \
        if (!target) return nullptr;                                                                                 \
        Target* t = target;                                                                                          \
        return member(target, duration, get, endValue);                                                              \
    }
// Same as the Value shape, but To must return a tweener whose plugOptions has a snapping field, so
// only value types with that option fit here.
#define KESH_SHORTCUT_DEFINE_Snap(member, Target, Value, slot, axis, get, set)                                                         \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue, bool snapping) {         \
        if (!target) return nullptr;                                                                                                   \
        return WithSnapping(KeshTweenPro::To(ObjectOf(target), duration, startValue, endValue,                                         \
                                             Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)), \
                            snapping);                                                                                                 \
    }
// Splices in statements rather than an expression: it may return from the enclosing member, and it
// leaves a local named tweener for the lines after it. The scalar runs as a Vector3 tween. For X
// from 2 to 8 the ends are (2, 0, 0) and (8, 0, 0), and a written value of (5, 0, 0) reaches set
// as v = 5. Thus set touches one component and leaves the others to whatever else moves them.
#define KESH_SHORTCUT_AXIS_TWEEN(member, Target, slot, axis, set)                                                              \
    if (!target) return nullptr;                                                                                               \
    constexpr AxisConstraint moved = AxisConstraint::axis;                                                                     \
    Vector3Tweener* tweener = KeshTweenPro::To(ObjectOf(target), duration, OnAxis(startValue, moved), OnAxis(endValue, moved), \
                                               Bind<Vector3>(target,                                                           \
                                                             [](Target* t, Vector3 moving) {                                   \
                                                                 float v = AxisOf(moving, AxisConstraint::axis);               \
                                                                 set;                                                          \
                                                             }),                                                               \
                                               KESH_SHORTCUT_SLOT(slot));                                                      \
    if (tweener) tweener->plugOptions.axisConstraint = moved;
// Relies on the tweener local declared by the spliced statements, which still has its concrete
// type here, as WithSnapping needs.
#define KESH_SHORTCUT_DEFINE_AxisSnap(member, Target, Value, slot, axis, get, set)                                             \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue, bool snapping) { \
        KESH_SHORTCUT_AXIS_TWEEN(member, Target, slot, axis, set)                                                              \
        return WithSnapping(tweener, snapping);                                                                                \
    }
// Here the conversion to KeshTweener happens at the return, after the axis option has been set.
#define KESH_SHORTCUT_DEFINE_Axis(member, Target, Value, slot, axis, get, set)                                  \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue) { \
        KESH_SHORTCUT_AXIS_TWEEN(member, Target, slot, axis, set)                                               \
        return tweener;                                                                                         \
    }
// Spreads one number over three components, so 1.5 becomes (1.5, 1.5, 1.5). The set expression
// receives the whole Vector3 in v, not the scalar.
#define KESH_SHORTCUT_DEFINE_Uniform(member, Target, Value, slot, axis, get, set)                                                         \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue) {                           \
        if (!target) return nullptr;                                                                                                      \
        return KeshTweenPro::To(ObjectOf(target), duration, Vector3(startValue, startValue, startValue),                                  \
                                Vector3(endValue, endValue, endValue), Bind<Vector3>(target, KESH_SHORTCUT_SETTER(Target, Vector3, set)), \
                                KESH_SHORTCUT_SLOT(slot));                                                                                \
    }
// Angles are converted before the tween starts, so it runs between two orientations and v is a
// Quaternion. Angles a full turn apart describe the same orientation, so this shape cannot express
// extra spins.
#define KESH_SHORTCUT_DEFINE_Euler(member, Target, Value, slot, axis, get, set)                                                     \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Value endValue) {                     \
        if (!target) return nullptr;                                                                                                \
        return KeshTweenPro::To(ObjectOf(target), duration, Quaternion::Euler(startValue), Quaternion::Euler(endValue),             \
                                Bind<Quaternion>(target, KESH_SHORTCUT_SETTER(Target, Quaternion, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// Here towards is a set of Euler angles, the final rotation, and not a point in space to face. The
// start comes from get, also read as Euler angles, once at the call.
#define KESH_SHORTCUT_DEFINE_LookAt(member, Target, Value, slot, axis, get, set)                                                    \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value towards) {                                        \
        if (!target) return nullptr;                                                                                                \
        Target* t = target;                                                                                                         \
        return KeshTweenPro::To(ObjectOf(target), duration, Quaternion::Euler(get), Quaternion::Euler(towards),                     \
                                Bind<Quaternion>(target, KESH_SHORTCUT_SETTER(Target, Quaternion, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// The two width parameters are the two components of the end value, not the start and end of the
// tween. With current widths of 1 and 1 and arguments 0.2 and 0, the tween runs from Value(1, 1)
// to Value(0.2, 0).
#define KESH_SHORTCUT_DEFINE_Resize(member, Target, Value, slot, axis, get, set)                                          \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, float toStartWidth, float toEndWidth) {       \
        if (!target) return nullptr;                                                                                      \
        Target* t = target;                                                                                               \
        return KeshTweenPro::To(ObjectOf(target), duration, Value(get), Value(toStartWidth, toEndWidth),                  \
                                Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }
// Writes its own lambda because the setter must carry the property name. The name is captured by
// copy, since the caller's string may be gone when the setter runs.
#define KESH_SHORTCUT_DEFINE_Material(member, Target, Value, slot, axis, get, set)                                                       \
    KeshTweener* ShortcutExtensions::member(Target* target, const std::string& name, float duration, Value startValue, Value endValue) { \
        if (!target) return nullptr;                                                                                                     \
        return KeshTweenPro::To(ObjectOf(target), duration, startValue, endValue,                                                        \
                                Bind<Value>(target, [name](Target* t, Value v) { set; }), KESH_SHORTCUT_SLOT(slot));                     \
    }
// Shakes are vector based, so the z-axis switch keeps its default (ignored).
#define KESH_SHORTCUT_SHAKE(Target, Value, slot, set)                                                                          \
    KeshTweenPro::Shake(ObjectOf(target), duration, startValue, Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), \
                        KESH_SHORTCUT_SLOT(slot), strength, vibrato, randomness, true, true, fadeOut)
// The shake macro picks up duration, startValue, strength, vibrato, randomness and fadeOut by name
// from this signature, so renaming a parameter breaks it.
#define KESH_SHORTCUT_DEFINE_Shake(member, Target, Value, slot, axis, get, set)                                              \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato, \
                                            float randomness, bool fadeOut) {                                                \
        if (!target) return nullptr;                                                                                         \
        return KESH_SHORTCUT_SHAKE(Target, Value, slot, set);                                                                \
    }
// The seventh argument is snapping here but fadeOut in the Shake shape. Moving a row between the
// two shapes silently changes what a positional false means to its callers.
#define KESH_SHORTCUT_DEFINE_ShakeSnap(member, Target, Value, slot, axis, get, set)                                          \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato, \
                                            float randomness, bool snapping, bool fadeOut) {                                 \
        if (!target) return nullptr;                                                                                         \
        return WithSnapping(KESH_SHORTCUT_SHAKE(Target, Value, slot, set), snapping);                                        \
    }
// There is no end value, only the start and the punch vector. The duration goes through
// PunchDuration, so -1 runs for 0.1 while 0.5 is kept.
#define KESH_SHORTCUT_PUNCH(Target, Value, slot, set)                                                                            \
    KeshTweenPro::Punch(ObjectOf(target), PunchDuration(duration), startValue,                                                   \
                        Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot), punch, vibrato, \
                        elasticity)
// Takes elasticity where the shake shapes take randomness, and has no fade switch.
#define KESH_SHORTCUT_DEFINE_Punch(member, Target, Value, slot, axis, get, set)                                           \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato, \
                                            float elasticity) {                                                           \
        if (!target) return nullptr;                                                                                      \
        return KESH_SHORTCUT_PUNCH(Target, Value, slot, set);                                                             \
    }
// Snapping comes last, after elasticity, so calls written for the Punch shape keep their meaning
// if a row moves here.
#define KESH_SHORTCUT_DEFINE_PunchSnap(member, Target, Value, slot, axis, get, set)                                       \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato, \
                                            float elasticity, bool snapping) {                                            \
        if (!target) return nullptr;                                                                                      \
        return WithSnapping(KESH_SHORTCUT_PUNCH(Target, Value, slot, set), snapping);                                     \
    }
// Passes four points in path order: start, two middle points, end. Only the start has the row's
// Value type; the others are Vector3.
#define KESH_SHORTCUT_DEFINE_Bezier(member, Target, Value, slot, axis, get, set)                                                \
    KeshTweener* ShortcutExtensions::member(Target* target, float duration, Value startValue, Vector3 middle1, Vector3 middle2, \
                                            Vector3 endValue) {                                                                 \
        if (!target) return nullptr;                                                                                            \
        return KeshTweenPro::BezierTo(ObjectOf(target), duration, startValue, middle1, middle2, endValue,                       \
                                      Bind<Value>(target, KESH_SHORTCUT_SETTER(Target, Value, set)), KESH_SHORTCUT_SLOT(slot)); \
    }

// Pastes the shape name onto the macro prefix, so a new shape needs a definition here and a
// matching declaration macro in the header. The property text is dropped, as only Members() uses
// it.
#define KESH_SHORTCUT_DEFINE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DEFINE_##shape(member, Target, Value, slot, axis, get, set)
// Expands the whole table into function bodies, so the shape macros must be defined above it. A
// mistake in a row's get or set expression shows up as a compile error here.
KESH_SHORTCUT_MEMBERS(KESH_SHORTCUT_DEFINE)

#define KESH_SHORTCUT_DEFINE_VALUE(Value, slot)                                                                                         \
    KeshTweener* ShortcutExtensions::TweenTo(Value startValue, GameObject* go, float duration, Value toValue, DOSetter<Value> setter) { \
        return KeshTweenPro::To(go, duration, startValue, toValue, std::move(setter), TweenClassType::slot);                            \
    }
KESH_SHORTCUT_VALUE_MEMBERS(KESH_SHORTCUT_DEFINE_VALUE)

#define KESH_SHORTCUT_DEFINE_VERB(member, operation)               \
    void ShortcutExtensions::member(Transform* target) {           \
        if (target) KeshTweenPro::operation(target->gameObject()); \
    }
KESH_SHORTCUT_VERBS(KESH_SHORTCUT_DEFINE_VERB)

void ShortcutExtensions::TweenStop(Transform* target, bool resetToBegining) {
    // A null transform is ignored, as with the other verbs, so callers need no check of their own.
    if (target) KeshTweenPro::Stop(target->gameObject(), resetToBegining);
}

// The factor is passed on as given, with no clamping at this level.
void ShortcutExtensions::TweenGoto(Transform* target, float factor) {
    if (target) KeshTweenPro::Goto(target->gameObject(), factor);
}

// The list is built on the first call and shared by later ones. Its text fields point at string
// literals, so copied rows stay valid.
const std::vector<ShortcutMember>& ShortcutExtensions::Members() {
// The values must follow the field order of ShortcutMember, because the row is filled by position.
// Names and types are turned into text as spelled in the table, while property is used as it
// stands and so must already be a string. The trailing comma joins the rows into one initializer
// list.
#define KESH_SHORTCUT_ROW(shape, member, Target, property, Value, slot, axis, get, set) \
    ShortcutMember{#member, #shape, #Target, property, #Value, TweenClassType::slot, AxisConstraint::axis},
    // Uses the same table as the function bodies, so a row added there appears in both without
    // further edits.
    static const std::vector<ShortcutMember> members{KESH_SHORTCUT_MEMBERS(KESH_SHORTCUT_ROW)};
#undef KESH_SHORTCUT_ROW
    return members;
}

}  // namespace kesh::KeshGame::Tween
