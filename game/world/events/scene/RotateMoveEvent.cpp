/*
 * Works on local rotations; where no transform is given, initPos and tarPos are read as Euler
 * angles instead of positions.
 */
#include "game/world/events/scene/RotateMoveEvent.h"

#include "framework/tween/components/TweenRotation.h"

namespace kesh {

void RotateMoveEvent::MoveTrans() {
    if (!trans) return;
    trans->SetLocalRotation(initTrans ? initTrans->localRotation() : Quaternion::Euler(initPos));
    TweenRotation::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localRotation() : Quaternion::Euler(tarPos));
}

}  // namespace kesh

KESH_TYPE(kesh::RotateMoveEvent) { KESH_FIELDS(kesh::RotateMoveEvent, isQuaternion); }
