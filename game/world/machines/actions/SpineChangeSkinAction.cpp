/*
 * Changes the skin of a Spine skeleton through an entity built once in Awake, then runs over.
 */
#include "game/world/machines/actions/SpineChangeSkinAction.h"

#include "engine/core/Transform.h"

namespace kesh::world {

void SpineChangeSkinAction::Awake() {
    BaseAction::Awake();
    // A target assigned after Awake has no effect, since RunningLogic uses only the entity built
    // here.
    if (target) _spineEntity = std::make_unique<SpineEntity>(target.get());
}

void SpineChangeSkinAction::RunningLogic() {
    InvokeBound();
    if (_spineEntity) _spineEntity->ChangeSkin(skinName);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SpineChangeSkinAction) { KESH_FIELDS(SpineChangeSkinAction, target, skinName); }
