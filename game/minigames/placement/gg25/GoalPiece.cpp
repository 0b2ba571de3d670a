/*
 * Registers the piece with an empty body, adding no fields.
 */
#include "game/minigames/placement/gg25/GoalPiece.h"

KESH_TYPE(kesh::gg25::GoalPiece) {}
