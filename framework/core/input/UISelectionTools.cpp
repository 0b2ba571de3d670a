/*
 * Reads and changes the selected object of the current event system; when there is none, reading
 * gives null and setting does nothing.
 */
#include "framework/core/input/UISelectionTools.h"

#include "engine/input/EventSystem.h"

namespace kesh {

GameObject* UISelectionTools::CurrentSelectedObject() {
    EventSystem* system = EventSystem::current();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void UISelectionTools::SetSelectedObject(GameObject* go, BaseEventData* eventData) {
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(go, eventData);
}

}  // namespace kesh
