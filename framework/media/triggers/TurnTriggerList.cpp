/*
 * Applies one turn to a list of triggers, skipping empty entries.
 */
#include "framework/media/triggers/TurnTriggerList.h"

#include "engine/render/Renderer.h"

namespace kesh {

void TurnTriggerList(const std::vector<Ptr<TriggerObject>>& triggers, bool on) {
    // A copy, so a handling that edits the source list cannot invalidate this loop.
    auto snapshot = triggers;
    for (auto& trigger : snapshot) {
        if (!trigger) continue;
        if (on)
            trigger->TurnOn();
        else
            trigger->TurnOff();
    }
}

}  // namespace kesh
