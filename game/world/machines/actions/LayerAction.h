#pragma once
// LayerAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class LayerAction : public BaseAction {
    KESH_OBJECT(LayerAction, BaseAction)
public:
    Ptr<Transform> target;
    bool isSetLayer = false, isSetOrder = false;
    std::string layerName;
    int orderIndex = 0;
    void RunningLogic() override;
};

}  // namespace kesh::world
