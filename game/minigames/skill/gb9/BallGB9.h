#pragma once
// BallGB9: the slingshot's ball. It rests at the slingshot with no gravity; a release gives it a
// velocity and a gravity scale (the distance of gravityPos from its parent) and it falls along
// the path the aim line showed. The flight is stepped here, in the canvas's own units, on the
// fixed physics step: the physics world's speed limit per step is made for world units, and the
// canvas counts in pixels.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb9 {

class BallGB9 : public BaseObject {
    KESH_OBJECT(BallGB9, BaseObject)
public:
    Ptr<Transform> gravityPos;

    void OnStart() override;
    void FixedUpdate() override;

    void BegineDrag();
    void DragEndSetData(Vector2 velocity);
    void CleanGravaty() { gravityScale_ = 0; }
    void InitGravaty() { gravityScale_ = GetGravity(); }
    float GetGravity() const;
    void ResetPos();
    // Stops the ball's flight forwards (and upwards); it falls from there.
    void Stop() { velocity_ = {0, velocity_.y < 0 ? velocity_.y : 0.f}; }

    Vector2 Velocity() const { return velocity_; }
    float GravityScale() const { return gravityScale_; }
    bool RotationFrozen() const { return freezeRotation_; }
    bool Flying() const { return velocity_.x != 0.f || velocity_.y != 0.f || gravityScale_ != 0.f; }

private:
    Vector2 velocity_{0, 0};
    float gravityScale_ = 0;
    bool freezeRotation_ = true;
};

}  // namespace kesh::gb9
