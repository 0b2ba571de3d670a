/*
 * Clears, adds and uses one prop item, as the flags ask, in that fixed order, then runs over.
 */
#include "game/world/machines/actions/PropItemAction.h"

#include "game/world/status/PropItemSaveManager.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void PropItemAction::RunningLogic() {
    InvokeBound();
    auto& props = PropItemSaveManager::Instance();
    if (isClear) props.ClearPropItem(propItemId);
    // With isShowWindow set, the item goes to the window service instead of being added here;
    // without that service this step does nothing.
    if (addPropItem) {
        if (!isShowWindow)
            props.AddPropItem(propItemId);
        else if (IWindowOpener* windows = WorldServices::Windows())
            windows->ShowPropItemWindow(propItemId, nullptr, false);
    }
    // Use comes after the add, so a single action can add an item directly and then use it.
    if (isUse) props.UsePropItem(propItemId);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::PropItemAction) { KESH_FIELDS(PropItemAction, propItemId, isClear, isUse, addPropItem, isShowWindow); }
