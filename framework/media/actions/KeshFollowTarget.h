#pragma once
// KeshFollowTarget: eases its object after a target (plus an offset) in each physics step, on
// the axes whose follow flag is set.

#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshFollowTarget : public BaseObject {
    KESH_OBJECT(KeshFollowTarget, BaseObject)
public:
    Ptr<GameObject> target;
    float tweenSpeed = 10;
    Vector3 offset;
    bool followX = true;
    bool followY = true;
    bool followZ = true;

    float GetDistance() const;
    void FixedUpdate() override;
};

}  // namespace kesh
