#pragma once
// TouchEffect: places a pooled copy of an effect template under every finger that goes down
// while it is enabled, and fires the copy's scene events.

#include "engine/core/GameObject.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class TouchEffect : public BaseObject {
    KESH_OBJECT(TouchEffect, BaseObject)
public:
    // The effect template; copies come from the scene object pool under its name.
    Ptr<GameObject> instance;
    // Where copies are placed.
    Ptr<Transform> parent;

    // Places one copy at the finger's screen position, used directly as world coordinates.
    void OnFingerDown(int fingerIndex, Vector2 fingerPos);

    // Finger downs are read while the component is enabled: mouse buttons 0 to 2, then new touches.
    void Update() override;
};

}  // namespace kesh
