#include "game/progression/GameStart.h"

#include "framework/core/app/StartFlow.h"
#include "game/progression/Flows.h"
#include "game/screens/SceneTool.h"
#include "game/progression/SocialManager.h"
#include "game/screens/VellicorKeshManager.h"

namespace kesh {

void GameStart::Awake() { StartFlow::Install(&GameStart::Enter); }

void GameStart::Enter() {
    VellicorKeshManager::Internal_BindWorld();
    SocialManager::Internal_BindWorld();
    SceneTool::Internal_BindWorld();
    EnterGameStart();
}

}  // namespace kesh

KESH_TYPE(kesh::GameStart) {}
