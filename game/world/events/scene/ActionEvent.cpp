/*
 * Registers ActionEventOn by name; calling it invokes the same action as firing.
 */
#include "game/world/events/scene/ActionEvent.h"

namespace kesh {

}  // namespace kesh

KESH_TYPE(kesh::ActionEvent) {
    KESH_FIELDS(kesh::ActionEvent, action);
    t.Method("ActionEventOn", &kesh::ActionEvent::ActionEventOn);
}
