/*
 * Hands key numbers to the rules, whose true result triggers Unlock.
 */
#include "game/minigames/skill/gb20/GameGB20.h"

namespace kesh::gb20 {

void GameGB20::AddValue(int id) {
    if (rules_.AddValue(id)) Unlock();
}

}  // namespace kesh::gb20

KESH_TYPE(kesh::gb20::GameGB20) {}
