/*
 * Works on local scales; initPos and tarPos serve as scale vectors where no transform is given.
 */
#include "game/world/events/scene/ScaleMoveEvent.h"

#include "framework/tween/components/TweenScale.h"

namespace kesh {

void ScaleMoveEvent::MoveTrans() {
    if (!trans) return;
    trans->SetLocalScale(initTrans ? initTrans->localScale() : initPos);
    TweenScale::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localScale() : tarPos);
}

}  // namespace kesh

KESH_TYPE(kesh::ScaleMoveEvent) {}
