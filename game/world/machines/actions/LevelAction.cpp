/*
 * Hands the configured next scene and chapter names to the coin service; without that service it
 * just runs over.
 */
#include "game/world/machines/actions/LevelAction.h"

#include "game/world/WorldServices.h"

namespace kesh::world {

void LevelAction::RunningLogic() {
    InvokeBound();
    if (ICoinFigure* coin = WorldServices::Coin()) coin->SetNextScene(nextSceneName, nextChapterName);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::LevelAction) { KESH_FIELDS(LevelAction, nextSceneName, nextChapterName); }
