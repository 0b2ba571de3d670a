/*
 * Applies the interpolated vector as local scale when Lerped succeeds.
 */
#include "game/world/events/scene/ScaleSliderEvent.h"

namespace kesh {

void ScaleSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalScale(v);
}

}  // namespace kesh

KESH_TYPE(kesh::ScaleSliderEvent) {}
