/*
 * Applies a list of show or hide entries, either from a run or when the action is enabled under a
 * year trigger whose statuses hold. Both paths share SetObjsActive, and its flag tells a fresh
 * change from a restore. Entries without a tween are switched directly in both cases, while the
 * others go through an ObjectStatusSave on the object.
 */
#include "game/world/machines/actions/ActiveAction.h"

#include "game/world/machines/actions/ObjectStatusSave.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::world {

void ActiveAction::OnEnable() {
    // The cast gives null for a missing parent or another kind of trigger, so nothing is restored
    // then.
    auto* year = dynamic_cast<YearTrigger*>(parentState.get());
    if (year && GameStatusExtension::TypeToAllBool(year->statusParams)) SetObjsActive(false);
}

void ActiveAction::RunningLogic() {
    InvokeBound();
    SetObjsActive(true);
    RunOver();
}

void ActiveAction::SetObjsActive(bool setStatus) {
    // Showing an object may destroy this action (its listeners run inside); go on from a copy.
    const std::vector<ActiveSceneObj> list = activeSceneObjs;
    for (const ActiveSceneObj& entry : list) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        if (!entry.useTween) {
            go->SetActive(entry.isActive);
            continue;
        }
        auto* save = go->GetComponent<ObjectStatusSave>();
        if (!save) save = go->AddComponent<ObjectStatusSave>();
        if (setStatus)
            save->SetActive(entry.isActive, entry.alwaysTween);
        else if (save->HasActive(entry.isActive, false))
            save->SetActive(entry.isActive, false);
    }
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::ActiveSceneObj) { KESH_FIELDS(ActiveSceneObj, sceneObject, isActive, useTween, alwaysTween); }
KESH_TYPE(kesh::world::ActiveAction) { KESH_FIELDS(ActiveAction, activeSceneObjs); }
