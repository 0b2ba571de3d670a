/*
 * Closes the configured window if GUIControl returns one for its name, and runs over in either
 * case.
 */
#include "game/world/machines/actions/WindowAction.h"

#include "framework/core/screens/GUIControl.h"

namespace kesh::world {

void WindowAction::RunningLogic() {
    InvokeBound();
    if (GUIControl::GetWindow(screenName)) GUIControl::CloseWindow(screenName);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::WindowAction) { KESH_FIELDS(WindowAction, screenName); }
