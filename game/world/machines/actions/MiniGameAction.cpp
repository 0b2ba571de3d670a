/*
 * Asks the window service to show the mini-game with the configured id, passing on a target that
 * may be null, and runs over as soon as that request returns.
 */
#include "game/world/machines/actions/MiniGameAction.h"

#include "engine/core/Transform.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void MiniGameAction::RunningLogic() {
    InvokeBound();
    if (IWindowOpener* windows = WorldServices::Windows()) windows->ShowMiniGameWindow(miniGameID, target.get(), isUI, playAudio);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::MiniGameAction) { KESH_FIELDS(MiniGameAction, miniGameID, target, isUI, playAudio); }
