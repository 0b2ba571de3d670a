/*
 * Shows the bait count and passes the clear on to Unlock.
 */
#include "game/minigames/board/gb16/GameGB16.h"

#include <string>

#include "game/minigames/board/gb16/Gb16Rules.h"

namespace kesh::gb16 {

void GameGB16::OnStart() {
    BaseMiniGame::OnStart();
    ShowCount(Gb16Rules::kBaits);
}

void GameGB16::ShowCount(int count) {
    if (baitText) baitText->SetText(std::to_string(count));
}

void GameGB16::OnClearGame() {
    // The flag lets Unlock run once, and the hook reads it to refuse further moves.
    if (cleared_) return;
    cleared_ = true;
    Unlock();
}

}  // namespace kesh::gb16

KESH_TYPE(kesh::gb16::GameGB16) { KESH_FIELDS(kesh::gb16::GameGB16, baitText); }
