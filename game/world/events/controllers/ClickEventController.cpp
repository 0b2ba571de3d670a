/*
 * Routes clicks, presses and releases of areas to event groups: Init picks the area's list by type
 * and binds one listener for each event of the group.
 */
#include "game/world/events/controllers/ClickEventController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/world/events/controllers/ControllerHelpers.h"

namespace kesh {

using controllers::OwnerName;

void ClickEventController::Init() {
    for (const ClickEventInfo& entry : events) {
        if (!entry.area || !entry.eventInfo) {
            Debug::Log(OwnerName(this) + "有未设置好的点击事件", this);
            continue;
        }
        ClickArea* area = entry.area.get();
        // A type other than PressDown or PressUp falls through to the click list.
        CallbackList<>& list = entry.type == ClickType::PressDown ? area->pressHandles
                               : entry.type == ClickType::PressUp ? area->releaseHandles
                                                                  : area->clickHandles;
        // The group is read once, here, so an event added to its object later is not bound.
        for (const auto& e : GroupOf(entry.eventInfo.get()))
            Bind(area, list, [e] {
                if (e) e->EventOn();
            });
    }
}

}  // namespace kesh

KESH_TYPE(kesh::ClickEventInfo) { KESH_FIELDS(kesh::ClickEventInfo, type, area, eventInfo); }
KESH_TYPE(kesh::ClickEventController) { KESH_FIELDS(kesh::ClickEventController, events); }
