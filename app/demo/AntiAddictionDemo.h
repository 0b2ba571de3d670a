#pragma once
// AntiAddictionDemo: the sample content's kit demo. It makes the anti-addiction kit's own canvas
// under its object, starts the kit's window manager on it and opens a modal notice (on the dark
// modal) and a draggable panel above it. The kit's state goes with the scene: the manager takes
// the next canvas when the tour comes round again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class AntiAddictionDemo : public MonoBehaviour {
    KESH_OBJECT(AntiAddictionDemo, MonoBehaviour)
public:
    void Start() override;
};

}  // namespace kesh::demo
