#pragma once
// The game mode back to free play with its flags cleared, and the screens' hooks bound again as
// the game's registration binds them.

#include "game/progression/VellicorGameManager.h"
#include "game/screens/GameModeScreens.h"

namespace kesh::test {

inline void ResetGameMode() {
    VellicorGameManager::Internal_Reset();
    BindGameModeScreens();
}

}  // namespace kesh::test
