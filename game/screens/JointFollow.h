#pragma once
// A pair of objects that pull each other along: JointFollow moves its partner (or itself) towards
// the kept offset with a critically damped smoothing every frame; JointChange lets a static pair
// come apart into a following one once it is pulled further than a limit.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

enum class FollowType { Normal = 0, Reverse = 1, AllStatic = 2 };

// One step of a critically damped approach of `current` to `target` (no speed limit).
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);

class JointFollow : public MonoBehaviour {
    KESH_OBJECT(JointFollow, MonoBehaviour)
public:
    // Offsets and distances scale with the object's world scale along x.
    bool withScale = true;
    float smoothTime = 0.15f;
    Ptr<Transform> relaTrans;
    // Partner position minus own position, in unscaled units.
    Vector2 offset;
    FollowType type = FollowType::Normal;
    Vector2 currentVelocity;

    FollowType Type() const { return type; }
    void Type(FollowType value) { type = value; }
    void TypeToNormal() { type = FollowType::Normal; }
    void TypeToReverse() { type = FollowType::Reverse; }
    void TypeToStatic() { type = FollowType::AllStatic; }
    void SetOffsetInCurrentPos();
    float Scale() const;

    void Update() override;
};

class JointChange : public MonoBehaviour {
    KESH_OBJECT(JointChange, MonoBehaviour)
public:
    bool enableFollowCheck = false;
    Ptr<JointFollow> follow;
    float followDis = 200;
    CallbackList<> onFollowAction;

    bool EnableFollowCheck() const { return enableFollowCheck; }
    void EnableFollowCheck(bool value) { enableFollowCheck = value; }

    void Update() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::FollowType, "Normal", "Reverse", "AllStatic")
