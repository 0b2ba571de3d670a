#include "game/screens/GameModeScreens.h"

#include <utility>

#include "game/progression/VellicorGameManager.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/FilmCurtain.h"

namespace kesh {

void BindGameModeScreens() {
    auto& hooks = VellicorGameManager::Hooks();
    hooks.filmCurtain = [](bool open, GameModeHooks::Done done) { FilmCurtain::Move(open, 0.4f, std::move(done)); };
    hooks.darkModal = &DarkModalPro::SetStoryLock;
}

}  // namespace kesh
