/*
 * Registers the node fields that GB28Mgr copies into its rules.
 */
#include "game/minigames/board/gb28/GB28Grid.h"

KESH_TYPE(kesh::gb28::GB28Grid) { KESH_FIELDS(kesh::gb28::GB28Grid, value, linkIds, empty); }
