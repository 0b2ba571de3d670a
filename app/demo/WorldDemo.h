#pragma once
// WorldDemo: the sample content's room statuses. At start it reads the game's tables and logs
// their sizes, then applies the status form beside it and logs what each status now tests as.

#include "engine/core/Component.h"

namespace kesh::demo {

class WorldDemo : public MonoBehaviour {
    KESH_OBJECT(WorldDemo, MonoBehaviour)
public:
    void Start() override;
};

}  // namespace kesh::demo
