#pragma once
// WorldDemo: the sample content's room statuses. At start it reads the game's tables and logs
// their sizes, logs in (the working save file with the game's save managers), then applies the
// status form beside it and logs what each status now tests as. The autosave writes the changes
// to the working file 5 s later.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class WorldDemo : public MonoBehaviour {
    KESH_OBJECT(WorldDemo, MonoBehaviour)
public:
    void Start() override;

private:
    void ApplyForm();
    bool applied = false;
};

}  // namespace kesh::demo
