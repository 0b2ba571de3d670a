#include "game/world/status/StatusSaveManagers.h"

#include "engine/core/GameObject.h"

namespace kesh {

namespace {
// An object at the top of its scene has no parent name.
std::string ParentAndName(const GameObject& obj) {
    Transform* parent = obj.transform()->parent();
    return (parent ? parent->gameObject()->name : std::string()) + obj.name;
}
}  // namespace

std::string ObjectSaveManager::ActiveKey(const GameObject& obj, bool isActive) {
    return ParentAndName(obj) + (isActive ? "True" : "False");
}

bool ObjectSaveManager::HasActiveStatus(const GameObject& obj, bool isActive, bool setStatus) {
    if (GetStatus(ActiveKey(obj, isActive)) == 1) return true;
    if (setStatus) SaveActiveStatus(obj, isActive);
    return false;
}

std::string HintEffectSaveManager::CloseKey(const GameObject& obj) { return ParentAndName(obj); }

}  // namespace kesh
