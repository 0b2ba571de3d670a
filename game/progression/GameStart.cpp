/*
 * Installs a static start function on waking; the switch to login happens when it runs.
 */
#include "game/progression/GameStart.h"

#include "framework/core/app/StartFlow.h"
#include "game/progression/Flows.h"

namespace kesh {

void GameStart::Awake() { StartFlow::Install(&GameStart::Enter); }

void GameStart::Enter() {
    EnterGameStart();
}

}  // namespace kesh

KESH_TYPE(kesh::GameStart) {}
