#pragma once
// MGBackButton: the way out of the replay scene, for a button of the mini-game view to call.

#include "engine/core/Component.h"

namespace kesh {

class MGBackButton : public MonoBehaviour {
    KESH_OBJECT(MGBackButton, MonoBehaviour)
public:
    void Back();
};

}  // namespace kesh
