/*
 * Shows or hides an object and records in ObjectSaveManager which of the two has happened, so that
 * without `alwaysTween` only the first change in each direction fades.
 */
#include "game/world/machines/actions/ObjectStatusSave.h"

#include "engine/audio/AudioSource.h"
#include "game/world/machines/actions/FadeDisplayParts.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

bool ObjectStatusSave::HasActive(bool isActive, bool setStatus) {
    return ObjectSaveManager::Instance().HasActiveStatus(*gameObject(), isActive, setStatus);
}

void ObjectStatusSave::SetActive(bool isActive, bool alwaysTween) {
    GameObject* go = gameObject();
    // This query also records the call, so it belongs here once, before the branches; asked again,
    // it would report the state as already seen.
    const bool seen = HasActive(isActive, true);
    if (isActive) {
        if (!seen || alwaysTween) FadeDisplayParts(*go, 0, 1, FadeSeconds, false, *this);
        go->SetActive(true);
        return;
    }
    // For example, the first hide has seen = false and fades from 1 to 0 over 1 s; the second has
    // seen = true and switches off at once.
    if (seen && !alwaysTween) {
        go->SetActive(false);
        return;
    }
    // An object with nothing to fade would otherwise stay shown.
    if (!FadeDisplayParts(*go, 1, 0, FadeSeconds, true, *this)) go->SetActive(false);
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::ObjectStatusSave) {}
