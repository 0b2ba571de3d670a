/*
 * Joins parent and object names without a separator, so siblings of the same name share one key.
 */
#include "game/world/status/StatusSaveManagers.h"

#include "engine/core/GameObject.h"

namespace kesh {

std::string ParentAndName(const GameObject& obj) {
    Transform* parent = obj.transform()->parent();
    return (parent ? parent->gameObject()->name : std::string()) + obj.name;
}

}  // namespace kesh
