#pragma once
// ActiveAction: an action or fade on what a room shows and sounds like (see BaseAction).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class ActiveSceneObj : public Record {
    KESH_OBJECT(ActiveSceneObj, Record)
public:
    Ptr<GameObject> sceneObject;
    bool isActive = false;
    bool useTween = false;
    bool alwaysTween = false;
};

// Shows or hides objects, with the first-time fade for entries that use it. Enabled under a year
// trigger whose statuses already hold, it puts the objects back in their reached state at once.
class ActiveAction : public BaseAction {
    KESH_OBJECT(ActiveAction, BaseAction)
public:
    std::vector<ActiveSceneObj> activeSceneObjs;

    void OnEnable() override;
    void RunningLogic() override;
    void SetObjsActive(bool setStatus);
};

}  // namespace kesh::world
