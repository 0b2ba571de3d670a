/*
 * Hands a released connector to the board as indices and shows the outcome: it goes home if no
 * hole took it, otherwise the hole appears and the connector disappears.
 */
#include "game/minigames/placement/gg12/LinkBlock.h"

namespace kesh::gg12 {

void LinkBlock::Released(int index) {
    std::vector<int> holeIds, blockIds;
    // List order is kept, as the board picks the block to join by the hole's position in this
    // list.
    for (const auto& h : holes) holeIds.push_back(gameManager->IndexOf(h.get()));
    for (const auto& b : holesBlock) blockIds.push_back(gameManager->IndexOf(b.get()));
    std::optional<int> hole = gameManager->Board().ReleaseConnector(index, holeIds, blockIds);
    if (!hole) {
        GlideHome(index);
        return;
    }
    if (Block* shown = gameManager->BlockAt(*hole)) shown->gameObject()->SetActive(true);
    gameManager->Sync();
    gameObject()->SetActive(false);
}

}  // namespace kesh::gg12

KESH_TYPE(kesh::gg12::LinkBlock) { KESH_FIELDS(kesh::gg12::LinkBlock, holes, holesBlock); }
