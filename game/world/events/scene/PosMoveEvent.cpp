/*
 * A start or target transform, when set, takes precedence over the matching fixed vector. Both
 * ends are read in the space worldSpace selects, and the object is placed before the tween begins.
 */
#include "game/world/events/scene/PosMoveEvent.h"

#include "framework/tween/components/TweenPosition.h"

namespace kesh {

void PosMoveEvent::MoveTrans() {
    if (!trans) return;
    Vector3 start = initTrans ? (worldSpace ? initTrans->position() : initTrans->localPosition()) : initPos;
    Vector3 target = tarTrans ? (worldSpace ? tarTrans->position() : tarTrans->localPosition()) : tarPos;
    if (worldSpace)
        trans->SetPosition(start);
    else
        trans->SetLocalPosition(start);
    TweenPosition::Begin(trans->gameObject(), totalTime, target, worldSpace);
}

}  // namespace kesh

KESH_TYPE(kesh::PosMoveEvent) { KESH_FIELDS(kesh::PosMoveEvent, worldSpace); }
