/*
 * Maps a shape name to a static member declaration, so one table row can be expanded inside a
 * class body without spelling out its parameters. KESH_SHORTCUT_DECLARE picks the shape macro by
 * token pasting, and several shapes reuse another's signature because they differ only in how they
 * are defined. The same row can also be expanded into a ShortcutMember, which keeps the declared
 * members and their listing in step.
 */
#pragma once
// The declarations of the shortcut member shapes, shared by every shortcut class that expands a
// member table (ShortcutMembers.h, KeshTweenModuleMembers.h). A shape fixes what a member takes
// after its target; KESH_SHORTCUT_DECLARE_<shape>(member, Target, Value) declares it.

#include <string>

#include "framework/tween/typed/TweenClassType.h"

#define KESH_SHORTCUT_DECLARE_Value(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Value endValue);
// Declares two overloads told apart by argument count: with two values the first is the start,
// with one it is the end.
#define KESH_SHORTCUT_DECLARE_ValueOrCurrent(member, Target, Value) \
    KESH_SHORTCUT_DECLARE_Value(member, Target, Value) static KeshTweener* member(Target* target, float duration, Value endValue);
#define KESH_SHORTCUT_DECLARE_Snap(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Value endValue, bool snapping = false);
#define KESH_SHORTCUT_DECLARE_AxisSnap(member, Target, Value) KESH_SHORTCUT_DECLARE_Snap(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Axis(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
// Value is float in the TweenScale row of this shape, which keeps it a separate overload from the
// Vector3 TweenScale on the same Transform.
#define KESH_SHORTCUT_DECLARE_Uniform(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Euler(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_LookAt(member, Target, Value) static KeshTweener* member(Target* target, float duration, Value towards);
// Value is not used in the signature: the TweenResize row names Vector2, yet callers pass two
// floats.
#define KESH_SHORTCUT_DECLARE_Resize(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, float toStartWidth, float toEndWidth);
#define KESH_SHORTCUT_DECLARE_Material(member, Target, Value) \
    static KeshTweener* member(Target* target, const std::string& name, float duration, Value startValue, Value endValue);
#define KESH_SHORTCUT_DECLARE_Shake(member, Target, Value)                                                           \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato = 10, \
                               float randomness = 90, bool fadeOut = true);
// Snapping sits before fadeOut, so a lone bool after randomness sets snapping here but fadeOut in
// the Shake shape.
#define KESH_SHORTCUT_DECLARE_ShakeSnap(member, Target, Value)                                                       \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato = 10, \
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
#define KESH_SHORTCUT_DECLARE_Punch(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato = 10, float elasticity = 1);
#define KESH_SHORTCUT_DECLARE_PunchSnap(member, Target, Value)                                                                          \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 punch, int vibrato = 10, float elasticity = 1, \
                               bool snapping = false);
#define KESH_SHORTCUT_DECLARE_Bezier(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 middle1, Vector3 middle2, Vector3 endValue);

// Shapes of the sprite and UI modules.
#define KESH_SHORTCUT_DECLARE_Colour(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_ColourOrCurrent(member, Target, Value) KESH_SHORTCUT_DECLARE_ValueOrCurrent(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_SpriteFade(member, Target, Value) KESH_SHORTCUT_DECLARE_ValueOrCurrent(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Fade(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_ClampEnd(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_AxisSnap2(member, Target, Value) KESH_SHORTCUT_DECLARE_Snap(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Pivot(member, Target, Value) static KeshTweener* member(Target* target, float duration, Value endValue);
// Takes a float whatever value type the row names.
#define KESH_SHORTCUT_DECLARE_PivotAxis(member, Target, Value) static KeshTweener* member(Target* target, float duration, float endValue);

// The shape is pasted onto the macro name, so a row with a new shape compiles only once a matching
// KESH_SHORTCUT_DECLARE_ macro exists. Each expansion ends in its own semicolon, so rows need no
// separator.
#define KESH_SHORTCUT_DECLARE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DECLARE_##shape(member, Target, Value)

// One row of a member table, as data.
namespace kesh::KeshGame::Tween {
// The name alone is no key, since overloads share it: TweenColor appears for several targets, and
// TweenScale appears twice on Transform with different shapes and value types.
struct ShortcutMember {
    const char* name;
    const char* shape;
    const char* target;
    // Can name two properties separated by a space, as in "startColor endColor".
    const char* property;
    const char* valueType;
    TweenClassType slot;
    // None does not prove that the whole vector is tweened: TweenRotateX has None and carries its
    // axis only in the property text.
    AxisConstraint axis;
};
}  // namespace kesh::KeshGame::Tween

// The field order must match ShortcutMember. TweenMoveX, for example, gives "TweenMoveX",
// "AxisSnap", "Transform", "position.x", "float", then slot positionX and axis X. Property is
// already a string literal and is not stringized again, and the trailing comma separates the rows
// in a braced list.
#define KESH_SHORTCUT_MEMBER_ROW(shape, member, Target, property, Value, slot, axis, get, set) \
    ::kesh::KeshGame::Tween::ShortcutMember{#member, #shape, #Target, property, #Value, TweenClassType::slot, AxisConstraint::axis},
