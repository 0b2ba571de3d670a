#pragma once
// ShortcutExtensions: one-call tweens of the properties of cameras, audio sources, lights, line and
// trail renderers, transforms and renderer or canvas groups. Each member starts one typed tween
// through KeshTweenPro in the member's value slot and returns it, so that the caller can go on
// setting it up (ease, delay, loops, finished callbacks) before its first update writes anything.
// A second member of the same slot and value kind on the same object takes over the running
// tween. The members come from the table in ShortcutMembers.h.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/tween/KeshTweenPro.h"
#include "framework/tween/ShortcutMembers.h"
#include "framework/tween/TweenAlpha.h"

namespace kesh::KeshGame::Tween {

// One row of the member table, as data.
struct ShortcutMember {
    const char* name;
    const char* shape;
    const char* target;
    const char* property;
    const char* valueType;
    TweenClassType slot;
    AxisConstraint axis;
};

#define KESH_SHORTCUT_DECLARE_Value(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Value endValue);
#define KESH_SHORTCUT_DECLARE_ValueOrCurrent(member, Target, Value) \
    KESH_SHORTCUT_DECLARE_Value(member, Target, Value) static KeshTweener* member(Target* target, float duration, Value endValue);
#define KESH_SHORTCUT_DECLARE_Snap(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, Value startValue, Value endValue, bool snapping = false);
#define KESH_SHORTCUT_DECLARE_AxisSnap(member, Target, Value) KESH_SHORTCUT_DECLARE_Snap(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Axis(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Uniform(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_Euler(member, Target, Value) KESH_SHORTCUT_DECLARE_Value(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_LookAt(member, Target, Value) static KeshTweener* member(Target* target, float duration, Value towards);
#define KESH_SHORTCUT_DECLARE_Resize(member, Target, Value) \
    static KeshTweener* member(Target* target, float duration, float toStartWidth, float toEndWidth);
#define KESH_SHORTCUT_DECLARE_Material(member, Target, Value) \
    static KeshTweener* member(Target* target, const std::string& name, float duration, Value startValue, Value endValue);
#define KESH_SHORTCUT_DECLARE_Shake(member, Target, Value)                                                           \
    static KeshTweener* member(Target* target, float duration, Value startValue, Vector3 strength, int vibrato = 10, \
                               float randomness = 90, bool fadeOut = true);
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

#define KESH_SHORTCUT_DECLARE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DECLARE_##shape(member, Target, Value)
#define KESH_SHORTCUT_DECLARE_VALUE(Value, slot) \
    static KeshTweener* TweenTo(Value startValue, GameObject* go, float duration, Value toValue, DOSetter<Value> setter);
#define KESH_SHORTCUT_DECLARE_VERB(member, operation) static void member(Transform* target);

class ShortcutExtensions {
public:
    KESH_SHORTCUT_MEMBERS(KESH_SHORTCUT_DECLARE)
    // The value itself is the start; the tween lives on `go`, one per value type there.
    KESH_SHORTCUT_VALUE_MEMBERS(KESH_SHORTCUT_DECLARE_VALUE)

    // The control verbs act on the typed tweens of the transform's own object.
    KESH_SHORTCUT_VERBS(KESH_SHORTCUT_DECLARE_VERB)
    static void TweenStop(Transform* target, bool resetToBegining);
    static void TweenGoto(Transform* target, float factor);

    // The member table as data, in table order.
    static const std::vector<ShortcutMember>& Members();
};

}  // namespace kesh::KeshGame::Tween
