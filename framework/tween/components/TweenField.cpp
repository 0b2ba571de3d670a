/*
 * Starts tweens of plain numbers and registers their fields. Each Begin gets the component first,
 * gives up with null if there is none, then sets the range, and only then finishes at once for a
 * duration of zero or less.
 */
#include "framework/tween/components/TweenField.h"

namespace kesh {

TweenField* TweenField::Begin(GameObject* go, float duration, float tar) {
    TweenField* comp = KeshTweener::Begin<TweenField>(go, duration);
    if (!comp) return nullptr;
    // A callback left on the component would otherwise receive this tween's values.
    comp->fieldCB = nullptr;
    comp->from = comp->internalValue;
    comp->to = tar;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

TweenField* TweenField::Begin(GameObject* go, float duration, float tar, std::function<void(float)> callBack, float from) {
    TweenField* comp = Begin(go, duration, tar);
    if (!comp) return nullptr;
    // Must follow the shorter Begin, which overwrites `from` with the kept value and clears the
    // callback.
    comp->from = from;
    comp->fieldCB = std::move(callBack);
    return comp;
}

TweenValue* TweenValue::Begin(GameObject* go, float duration, float fromValue, float toValue) {
    TweenValue* comp = KeshTweener::Begin<TweenValue>(go, duration);
    if (!comp) return nullptr;
    comp->from = fromValue;
    comp->to = toValue;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenField) {
    kesh::DescribeValueTween(t);
    KESH_FIELDS(kesh::TweenField, internalValue);
}
KESH_TYPE(kesh::TweenValue) {
    KESH_FIELDS(kesh::TweenValue, from, to);
    t.Method("UpdateValue", &kesh::TweenValue::UpdateValue);
}
