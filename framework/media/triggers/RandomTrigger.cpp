/*
 * Turning on draws one index and turns that entry on. An empty list returns before the draw, and
 * drawing a null entry turns nothing on.
 */
#include "framework/media/triggers/RandomTrigger.h"

#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"

namespace kesh {

void RandomTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (triggers.empty()) return;
    int index = Random::Shared().Range(0, static_cast<int>(triggers.size()));
    if (auto& picked = triggers[static_cast<size_t>(index)]) picked->TurnOn();
}

}  // namespace kesh

KESH_TYPE(kesh::RandomTrigger) { KESH_FIELDS(kesh::RandomTrigger, triggers); }
