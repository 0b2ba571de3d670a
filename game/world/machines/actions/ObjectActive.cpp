/*
 * Fades the object's display parts in or out over the caller's duration, keeping no record of
 * earlier calls.
 */
#include "game/world/machines/actions/ObjectActive.h"

#include "engine/audio/AudioSource.h"
#include "game/world/machines/actions/FadeDisplayParts.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

void ObjectActive::SetActive(bool isActive, float duration) {
    GameObject* go = gameObject();
    if (isActive) {
        FadeDisplayParts(*go, 0, 1, duration, false, *this);
        go->SetActive(true);
        return;
    }
    // A false result means there was nothing to fade, so the object is switched off here at once.
    if (!FadeDisplayParts(*go, 1, 0, duration, true, *this)) go->SetActive(false);
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::ObjectActive) {}
