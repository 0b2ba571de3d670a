/*
 * Registers the type with no fields or methods to expose.
 */
#include "game/minigames/placement/gb19/GameGB19.h"

KESH_TYPE(kesh::gb19::GameGB19) {}
