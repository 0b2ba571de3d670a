/*
 * The handler is not a registered field; while empty, firing does nothing.
 */
#include "game/world/events/scene/HandlerEvent.h"

namespace kesh {

}  // namespace kesh

KESH_TYPE(kesh::HandlerEvent) {}
