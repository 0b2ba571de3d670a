/*
 * Starts a position tween from where the object stands now and registers its fields.
 */
#include "framework/tween/components/TweenPosition.h"

namespace kesh {

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    TweenPosition* comp = KeshTweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    // value() chooses world or local by this flag, so it must be set before `from` is read.
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenPosition) {
    kesh::DescribeValueTween(t);
    KESH_FIELDS(kesh::TweenPosition, worldSpace);
}
