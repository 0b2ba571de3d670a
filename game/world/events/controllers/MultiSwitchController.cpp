/*
 * Watches sets of switches: a switch turning on starts CheckAll, which looks at the whole entry a
 * frame later and invokes onSwitchAll, to which Init has added the group's events.
 */
#include "game/world/events/controllers/MultiSwitchController.h"

#include "engine/core/GameObject.h"

namespace kesh {

bool SwitchEventInfo::AllOn() const {
    // A missing switch counts as off. An empty list gives true, but it binds no switch that could
    // start the check.
    for (const auto& s : switchs)
        if (!s || !s->switchOn) return false;
    return true;
}

void MultiSwitchController::BindSwitches(const std::vector<Ptr<SwitchEvent>>& switchs, const std::function<void()>& onOn) {
    for (const auto& s : switchs) {
        if (!s) continue;
        Bind(s.get(), s->onSwitchChange, [onOn](bool on) {
            if (on) onOn();
        });
    }
}

void MultiSwitchController::AppendGroup(CallbackList<>& list, EventAbstract* eventInfo) {
    for (const auto& e : GroupOf(eventInfo))
        list.AddListener(Delegate<void()>(e.get(), static_cast<void (EventAbstract::*)()>(&EventAbstract::EventOn)));
}

void MultiSwitchController::Init() {
    for (size_t i = 0; i < events.size(); ++i) {
        // The index is captured, not a reference to the entry, and CheckAll tests it against the
        // list's size after its wait.
        BindSwitches(events[i].switchs, [this, i] { StartCoroutine(CheckAll(i)); });
        AppendGroup(events[i].onSwitchAll, events[i].eventInfo.get());
    }
}

Routine MultiSwitchController::CheckAll(size_t entry) {
    co_await NextFrame{};
    if (entry < events.size() && events[entry].AllOn()) events[entry].onSwitchAll.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::SwitchEventInfo) { KESH_FIELDS(kesh::SwitchEventInfo, onSwitchAll, switchs, eventInfo); }
KESH_TYPE(kesh::MultiSwitchController) { KESH_FIELDS(kesh::MultiSwitchController, events); }
