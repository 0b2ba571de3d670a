/*
 * Applies the interpolated vector as local Euler angles when Lerped succeeds.
 */
#include "game/world/events/scene/RotateSliderEvent.h"

namespace kesh {

void RotateSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalEulerAngles(v);
}

}  // namespace kesh

KESH_TYPE(kesh::RotateSliderEvent) {}
