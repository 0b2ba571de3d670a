#include "game/screens/GameModeScreens.h"

#include <utility>

#include "game/screens/PropItems.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/FilmCurtain.h"
#include "game/screens/UI_GameView.h"
#include "game/screens/UI_Scroll.h"

namespace kesh {

void BindGameModeScreens() {
    auto& hooks = VellicorGameManager::Hooks();
    hooks.filmCurtain = [](bool open, GameModeHooks::Done done) { FilmCurtain::Move(open, 0.4f, std::move(done)); };
    hooks.darkModal = &DarkModalPro::SetStoryLock;
    hooks.scrollRaycasts = [](bool raycasts) {
        if (UI_Scroll* strip = UI_Scroll::Instance()) strip->ScrollRaycasts(raycasts);
    };
    hooks.propBar = [](bool open) {
        UI_PropItemManager* bar = UI_PropItemManager::Current();
        if (!bar) return;
        if (open)
            bar->OpenGroup();
        else
            bar->CloseGroup();
    };
    hooks.gameView = [](bool open) {
        UI_GameView* view = UI_GameView::gameViewController();
        if (!view) return;
        if (open)
            view->OpenGroup();
        else
            view->CloseGroup();
    };
}

}  // namespace kesh
