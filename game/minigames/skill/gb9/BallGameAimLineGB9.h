#pragma once
// BallGameAimLineGB9: the dotted aim line of the slingshot. Dot i stands where the ball would be
// `time` x i seconds after a release at this moment.

#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb9 {

class BallGameGB9;

class BallGameAimLineGB9 : public BaseObject {
    KESH_OBJECT(BallGameAimLineGB9, BaseObject)
public:
    // The dots, all under one parent object.
    std::vector<Ptr<Transform>> linePoint;
    Ptr<Transform> startingPoint;
    Ptr<BallGameGB9> game;
    float time = 0.1f;

    void SetAnimLinePoint();
    void HideLine();
    float GetHDistance(float t) const;
    float GetVDistance(float t) const;

private:
    GameObject* Dots() const;
};

}  // namespace kesh::gb9
