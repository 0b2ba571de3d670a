/*
 * Turning on sets every non-null script to enable and turning off to its opposite, so the default
 * false disables on turn-on and enables on turn-off.
 */
#include "framework/media/triggers/EnableTrigger.h"

#include "engine/render/Renderer.h"

namespace kesh {

void EnableTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    Apply(enable);
}
void EnableTrigger::TurnOffHandle() { Apply(!enable); }
void EnableTrigger::Apply(bool value) {
    for (auto& script : scripts)
        if (script) script->SetEnabled(value);
}

}  // namespace kesh

KESH_TYPE(kesh::EnableTrigger) { KESH_FIELDS(kesh::EnableTrigger, scripts, enable); }
