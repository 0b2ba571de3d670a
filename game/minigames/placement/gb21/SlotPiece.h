#pragma once
// SlotPiece: a piece of the slot-filling game (a free-drag piece); the game fills a slot with it
// or sends it back.

#include <vector>

#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb21 {

class SlotPiece : public mgview::FreeDragPiece {
    KESH_OBJECT(SlotPiece, mgview::FreeDragPiece)
public:
    // The slots this piece may fill, in the order they are tried.
    std::vector<int> ids;
};

}  // namespace kesh::gb21
