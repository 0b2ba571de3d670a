#pragma once
// StatusValueView: a room's answer to one game status that takes several values: each entry's
// object is shown while the status has one of the entry's values and hidden otherwise, at start
// and at each change. Its listener goes with the view.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "game/world/status/StatusParam.h"

namespace kesh::scn {

class ScnValueObject : public Record {
    KESH_OBJECT(ScnValueObject, Record)
public:
    Ptr<GameObject> sceneObject;
    std::vector<int> values;
};

class StatusValueView : public MonoBehaviour {
    KESH_OBJECT(StatusValueView, MonoBehaviour)
public:
    std::string statusId;
    std::vector<ScnValueObject> entries;

    void Start() override;
    void OnDestroy() override;
    void Refresh();

private:
    StatusParam Param() const { return StatusParam(SaveType::GameStatus, statusId); }
    bool listening_ = false;
};

}  // namespace kesh::scn
