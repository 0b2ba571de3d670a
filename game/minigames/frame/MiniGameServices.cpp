/*
 * Lets other layers solve the open mini-game through the IMiniGameTools interface. The registered
 * run state binds a new tools object in its constructor, so the binding is renewed with each
 * engine run.
 */
#include "game/minigames/frame/MiniGameServices.h"

#include <memory>

#include "framework/core/screens/GUIControl.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/frame/UI_MiniGameWindow.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/StatusSaveManagers.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

class MiniGameTools : public IMiniGameTools {
public:
    void UnlockOpenMiniGame() override {
        if (!GUIControl::IsWindowShow(ScreenName::MiniGame)) return;
        auto* window = dynamic_cast<UI_MiniGameWindow*>(GUIControl::GetWindow(ScreenName::MiniGame));
        if (!window || !window->IsOpened() || window->id().empty() || !window->child) return;
        // A game already recorded as unlocked is left alone, so its solve is not replayed.
        if (MiniGameStatusSaveManager::Instance().IsMiniGameUnlock(window->id())) return;
        GameObject* content = window->child.get();
        for (BaseMiniGame* game : content->GetComponentsInChildren<BaseMiniGame>(true)) game->Unlock();
        // Forms are called as well as games, so a template that has forms but no BaseMiniGame
        // still gets its statuses.
        for (SetStatusForm* form : content->GetComponentsInChildren<SetStatusForm>(true)) form->CallToAdd();
    }
};

// Made at every engine start after the lower layers' state: binds the frame's services for the run.
struct MiniGameServicesState {
    MiniGameServicesState() { BindMiniGameServices(); }
};

}  // namespace

void BindMiniGameServices() { WorldServices::BindMiniGames(std::make_unique<MiniGameTools>()); }

void RegisterMiniGameServicesRun() { RunState::Register<MiniGameServicesState>(); }

}  // namespace kesh
