/*
 * Registers the action's one field, `test`, and adds no behaviour.
 */
#include "game/world/machines/actions/HintAction.h"

namespace kesh::world {

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::HintAction) { KESH_FIELDS(HintAction, test); }
