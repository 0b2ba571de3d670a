#pragma once
// The platformer's carriers and scenery. MovingPlatform: a kinematic platform going back and forth
// between two points, carrying what stands on it. Wheel: a wheel turning about its centre.
// Cabin: a seat hanging at a point of the wheel; the character sits in it while inside. Cloud: a
// dark cloud that rumbles (its sound) on every beat.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "game/minigames/skill/gb31/Gb31Rules.h"

namespace kesh {
class AudioSource;
class Rigidbody2D;
class Transform;
}  // namespace kesh

namespace kesh::gb31 {

class MovingPlatform : public MonoBehaviour {
    KESH_OBJECT(MovingPlatform, MonoBehaviour)
public:
    Vector2 startPos, endPos;
    float speed = 2;
    bool horizontal = true;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    bool ToEnd() const { return platform_.ToEnd(); }

private:
    Gb31Platform platform_{{}, {}};
    Ptr<Rigidbody2D> body_;
};

class Wheel : public MonoBehaviour {
    KESH_OBJECT(Wheel, MonoBehaviour)
public:
    float speed = -16;  // degrees a second, clockwise when negative
    void Update() override;
};

class Cabin : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(Cabin, MonoBehaviour)
public:
    Ptr<Transform> target;   // the point on the wheel that the cabin hangs from
    Ptr<Transform> sitPoint; // the seat

    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

class Cloud : public MonoBehaviour {
    KESH_OBJECT(Cloud, MonoBehaviour)
public:
    Ptr<AudioSource> au;
    float rumbleEvery = 4;
    float drift = 0.5f;  // how far it sways each way

    void Awake() override;
    void Update() override;
    int Rumbles() const { return rumbles_; }

private:
    float clock_ = 0, baseX_ = 0;
    int rumbles_ = 0;
};

}  // namespace kesh::gb31
