/*
 * Registers the pond's cell size, origin and spacing as fields.
 */
#include "game/minigames/board/gb16/GB16Data.h"

KESH_TYPE(kesh::gb16::GB16Data) { KESH_FIELDS(kesh::gb16::GB16Data, gridSize, originPoint, space); }
