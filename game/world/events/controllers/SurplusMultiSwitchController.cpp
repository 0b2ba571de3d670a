/*
 * Recounts an entry's switches whenever one of them reports, and acts once at least maxOnNum are
 * on. Init wires both switch lists to the same Count routine, which gathers the switches, waits a
 * frame and then reports success or failure.
 */
#include "game/world/events/controllers/SurplusMultiSwitchController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void SurplusMultiSwitchController::Init() {
    MultiSwitchController::Init();
    for (size_t i = 0; i < surplusEvents.size(); ++i) {
        SurplusSwitchEventInfo& entry = surplusEvents[i];
        // Captures the index rather than the entry, since a resize of the vector would invalidate
        // a reference; Count checks the index again after each wait.
        auto count = [this, i] { StartCoroutine(Count(i)); };
        BindSwitches(entry.switchs, count);
        BindSwitches(entry.surplusSwitchs, count);
        AppendGroup(entry.onSwitchAll, entry.eventInfo.get());
    }
}

Routine SurplusMultiSwitchController::Count(size_t entry) {
    co_await NextFrame{};
    if (entry >= surplusEvents.size()) co_return;
    std::vector<Ptr<SwitchEvent>> collected;
    bool surplus = false;
    for (const auto& s : surplusEvents[entry].surplusSwitchs)
        if (s && s->switchOn) {
            collected.push_back(s);
            surplus = true;
        }
    for (const auto& s : surplusEvents[entry].switchs)
        if (s && s->switchOn) collected.push_back(s);
    if (static_cast<int>(collected.size()) < surplusEvents[entry].maxOnNum) co_return;
    co_await NextFrame{};
    if (entry >= surplusEvents.size()) co_return;
    SurplusSwitchEventInfo& info = surplusEvents[entry];
    info.onNumOn.Invoke(collected);
    // With maxOnNum 2, two normal switches succeed, while one normal and one surplus fail and are
    // both fired again.
    if (!surplus) {
        info.onSwitchAll.Invoke();
        co_return;
    }
    info.onSwitchFalse.Invoke();
    // The callbacks above may already have turned a switch off, so the state is read again before
    // firing.
    for (const auto& s : collected)
        if (s && s->switchOn) s->EventOn();
}

}  // namespace kesh

KESH_TYPE(kesh::SurplusSwitchEventInfo) { KESH_FIELDS(kesh::SurplusSwitchEventInfo, maxOnNum, onSwitchFalse, surplusSwitchs, onNumOn); }
KESH_TYPE(kesh::SurplusMultiSwitchController) { KESH_FIELDS(kesh::SurplusMultiSwitchController, surplusEvents); }
