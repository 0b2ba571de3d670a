/*
 * Sets the local position only when Lerped yields a value.
 */
#include "game/world/events/scene/PosSliderEvent.h"

namespace kesh {

void PosSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalPosition(v);
}

}  // namespace kesh

KESH_TYPE(kesh::PosSliderEvent) {}
