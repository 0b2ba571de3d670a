#pragma once
// SnapPiece: a piece of the snapping game (a free-drag piece); the game snaps it onto a target in
// reach.

#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb30 {

class SnapPiece : public mgview::FreeDragPiece {
    KESH_OBJECT(SnapPiece, mgview::FreeDragPiece)
};

}  // namespace kesh::gb30
