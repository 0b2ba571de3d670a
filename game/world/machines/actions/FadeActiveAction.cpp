/*
 * Hands each listed object to its ObjectActive component, which does the fade, and runs over
 * without waiting for it.
 */
#include "game/world/machines/actions/FadeActiveAction.h"

#include "engine/audio/AudioClip.h"
#include "game/world/machines/actions/ObjectActive.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::world {

void FadeActiveAction::RunningLogic() {
    InvokeBound();
    for (const FadeObj& entry : activeSceneObjs) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        auto* fader = go->GetComponent<ObjectActive>();
        // The component is added on first use and found again on later runs, so repeated fades of
        // one object go through the same ObjectActive.
        if (!fader) fader = go->AddComponent<ObjectActive>();
        fader->SetActive(entry.isActive, duration);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::FadeObj) { KESH_FIELDS(FadeObj, sceneObject, isActive); }
KESH_TYPE(kesh::world::FadeActiveAction) { KESH_FIELDS(FadeActiveAction, duration, activeSceneObjs); }
