#pragma once
// SpineChangeSkinAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <memory>
#include <string>

#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class SpineChangeSkinAction : public BaseAction {
    KESH_OBJECT(SpineChangeSkinAction, BaseAction)
public:
    Ptr<Transform> target;
    std::string skinName;
    void Awake() override;
    void RunningLogic() override;

private:
    std::unique_ptr<SpineEntity> _spineEntity;
};

}  // namespace kesh::world
