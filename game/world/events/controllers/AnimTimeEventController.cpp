/*
 * Runs one endless coroutine per entry, which invokes the entry's onEvent list, to which Init has
 * added the events of its group, and then waits deltaTime.
 */
#include "game/world/events/controllers/AnimTimeEventController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void AnimTimeEventController::Init() {
    // Ends timers of an earlier Init, which would otherwise run beside the new ones.
    StopAllCoroutines();
    for (size_t i = 0; i < events.size(); ++i) {
        AnimTimeEvent& entry = events[i];
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            entry.onEvent.AddListener(Delegate<void()>(e.get(), static_cast<void (EventAbstract::*)()>(&EventAbstract::EventOn)));
        StartCoroutine(Timer(i));
    }
}

Routine AnimTimeEventController::Timer(size_t entry) {
    for (;;) {
        if (entry >= events.size()) co_return;
        events[entry].onEvent.Invoke();
        // The index is checked again because a listener may have changed the list during Invoke.
        float wait = entry < events.size() ? events[entry].deltaTime : 0;
        // A zero period still gives the frame back.
        if (wait > 0)
            co_await WaitForSeconds{wait};
        else
            co_await NextFrame{};
    }
}

}  // namespace kesh

KESH_TYPE(kesh::AnimTimeEvent) { KESH_FIELDS(kesh::AnimTimeEvent, deltaTime, hasNone, eventInfo, onEvent); }
KESH_TYPE(kesh::AnimTimeEventController) { KESH_FIELDS(kesh::AnimTimeEventController, events); }
