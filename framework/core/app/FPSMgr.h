#pragma once
// FPSMgr: before its first frame, turns vertical sync off and sets the target frame rate to the
// refresh rate of the screen's current resolution.

#include "engine/core/GameObject.h"

namespace kesh {

class FPSMgr : public MonoBehaviour {
    KESH_OBJECT(FPSMgr, MonoBehaviour)
public:
    void Start() override;
};

}  // namespace kesh
