/*
 * Registers the piece type, which adds no fields to the free-drag piece.
 */
#include "game/minigames/placement/gb30/SnapPiece.h"

KESH_TYPE(kesh::gb30::SnapPiece) {}
