/*
 * Turns the shortcut tables into function bodies. Each member row goes to the definition macro
 * chosen by its shape, while value rows become TweenTo overloads that pass their arguments on to
 * KeshTweenPro::To. Verb rows forward the target's game object to one KeshTweenPro operation and
 * do nothing for a null transform.
 */
#include "framework/tween/shortcuts/ShortcutExtensions.h"

#include "framework/core/util/TransformExtension.h"
#include "framework/tween/shortcuts/ShortcutBinding.h"

namespace kesh::KeshGame::Tween {

// The property text is dropped here. Rows wrap get and set in parentheses because the bare comma
// in Color2{a, b} would split one macro argument into two.
#define KESH_SHORTCUT_DEFINE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DEFINE_##shape(ShortcutExtensions, member, Target, Value, slot, axis, get, set)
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
    if (target) KeshTweenPro::Stop(target->gameObject(), resetToBegining);
}

void ShortcutExtensions::TweenGoto(Transform* target, float factor) {
    if (target) KeshTweenPro::Goto(target->gameObject(), factor);
}

const std::vector<ShortcutMember>& ShortcutExtensions::Members() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<ShortcutMember> members{KESH_SHORTCUT_MEMBERS(KESH_SHORTCUT_MEMBER_ROW)};
    return members;
}

}  // namespace kesh::KeshGame::Tween
