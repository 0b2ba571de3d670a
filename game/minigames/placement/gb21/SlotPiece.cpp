/*
 * Registers the piece's slot ids as a field of its type.
 */
#include "game/minigames/placement/gb21/SlotPiece.h"

KESH_TYPE(kesh::gb21::SlotPiece) { KESH_FIELDS(kesh::gb21::SlotPiece, ids); }
