/*
 * Moves a transform under another parent when turned on.
 */
#include "framework/media/triggers/ChangeParentTrigger.h"

#include "engine/render/Renderer.h"

namespace kesh {

void ChangeParentTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // With setPositionZero false this passes true, keeping the world placement.
    if (target) target->SetParent(newParent.get(), !setPositionZero);
}

}  // namespace kesh

KESH_TYPE(kesh::ChangeParentTrigger) {
    using T = kesh::ChangeParentTrigger;
    KESH_FIELDS(T, target, newParent, setPositionZero);
}
