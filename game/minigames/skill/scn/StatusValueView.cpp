/*
 * Shows or hides a list of scene objects by the current value of one saved status. Start applies
 * the value first and then subscribes Refresh to changes, so the room is right before any event
 * comes. OnDestroy unsubscribes with an equal parameter and handler, so statusId must not change
 * in between.
 */
#include "game/minigames/skill/scn/StatusValueView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::scn {

void StatusValueView::Start() {
    Refresh();
    // Without an id Refresh has used 0, and nothing is subscribed.
    if (statusId.empty()) return;
    GameStatusExtension::AddConfigEvent(Param(), EventHandle<>(this, &StatusValueView::Refresh));
    listening_ = true;
}

void StatusValueView::OnDestroy() {
    if (listening_) GameStatusExtension::RemoveConfigEvent(Param(), EventHandle<>(this, &StatusValueView::Refresh));
    listening_ = false;
}

void StatusValueView::Refresh() {
    const int value = statusId.empty() ? 0 : GameStatusSaveManager::Instance().GetStatus(statusId);
    // Entries apply in order: an object listed twice keeps the later answer.
    for (const ScnValueObject& entry : entries)
        if (entry.sceneObject)
            entry.sceneObject->SetActive(std::find(entry.values.begin(), entry.values.end(), value) != entry.values.end());
}

}  // namespace kesh::scn

KESH_TYPE(kesh::scn::ScnValueObject) { KESH_FIELDS(kesh::scn::ScnValueObject, sceneObject, values); }

KESH_TYPE(kesh::scn::StatusValueView) { KESH_FIELDS(kesh::scn::StatusValueView, statusId, entries); }
