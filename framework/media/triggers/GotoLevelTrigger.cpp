/*
 * Turning on changes level at once, or fades to dark first and changes level from the fade's
 * callback. The static hooks, when set, are used in place of the KeshManager calls.
 */
#include "framework/media/triggers/GotoLevelTrigger.h"

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"

namespace kesh {

void GotoLevelTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // Without a level the fade still runs, and nothing lifts it: worth a line in the log.
    if (level.empty()) Debug::LogError("GotoLevelTrigger: 关卡名为空 " + ObjectText(this));
    if (!useEffect) {
        OnChangeHandle();
        return;
    }
    // The fade may finish much later, so the callback holds a Ptr and tests it, then tests it
    // again because TurnOff can run handlers that destroy this trigger.
    Ptr<GotoLevelTrigger> self(this);
    auto faded = [self] {
        if (!self) return;
        self->TurnOff();
        if (self) self->OnChangeHandle();
    };
    if (lightToDark())
        lightToDark()(effectDuration, faded);
    else if (KeshManager* root = KeshManager::Current())
        root->LightToDark(effectDuration, faded);
    else
        faded();
}
void GotoLevelTrigger::OnChangeHandle() {
    if (level.empty()) return;
    if (gotoLevel())
        gotoLevel()(level);
    else if (KeshManager* root = KeshManager::Current())
        root->GotoLevel(level);
}

}  // namespace kesh

KESH_TYPE(kesh::GotoLevelTrigger) {
    using T = kesh::GotoLevelTrigger;
    KESH_FIELDS(T, level, useEffect, effectDuration);
    t.Method("Change", &T::Change);
}
