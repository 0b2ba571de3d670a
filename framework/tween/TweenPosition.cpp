/*
 * Starts a position tween in a chosen space and registers the type's fields and calls.
 */
#include "framework/tween/TweenPosition.h"

namespace kesh {

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    TweenPosition* comp = KeshTweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    // Must precede value(), which reads the world or the local position by this flag; otherwise
    // the start could be in the wrong space.
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenPosition) {
    t.Field("from", &kesh::TweenPosition::from);
    t.Field("to", &kesh::TweenPosition::to);
    t.Field("worldSpace", &kesh::TweenPosition::worldSpace);
    t.Method("SetCurrentValueToStart", &kesh::TweenPosition::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenPosition::SetCurrentValueToEnd);
}
