#pragma once
// UISelectionTools: helpers around the UI event system's current selection.

#include "engine/core/GameObject.h"
#include "engine/input/EventData.h"

namespace kesh {

class UISelectionTools {
public:
    // Null without an event system or a selection.
    static GameObject* CurrentSelectedObject();
    static void SetSelectedObject(GameObject* go, BaseEventData* eventData = nullptr);
};

}  // namespace kesh
