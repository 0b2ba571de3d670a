#include "game/world/machines/actions/GameModeAction.h"

#include "engine/time/Routine.h"
#include "framework/core/screens/GUIControl.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void GameModeAction::RunningLogic() {
    InvokeBound();
    // The switch may call back at once (no curtain) or later; a destroyed action is not called.
    Ptr<GameModeAction> self(this);
    auto done = [self] {
        if (self) self->RunOver();
    };
    // Without a game mode bound the switch counts as done at once.
    IGameModeGate* gates = WorldServices::Gates();
    std::function<void()> then = waitForTween ? std::function<void()>(done) : nullptr;
    if (storyModel) {
        if (!ui) Scheduler::DelayFrames(3, nullptr, [] { GUIControl::CloseAllWindows(); });
        if (gates)
            gates->InStoryModel(std::move(then));
        else if (then)
            then();
    } else if (playModel) {
        if (gates)
            gates->InPlayModel(std::move(then));
        else if (then)
            then();
    }
    if (!waitForTween || (!storyModel && !playModel)) RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::GameModeAction) { KESH_FIELDS(GameModeAction, ui, storyModel, playModel, waitForTween); }
