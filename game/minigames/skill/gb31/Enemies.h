#pragma once
// The platformer's moving hazards and enemies. Jaws: two parts that open, wait, bite shut and wait
// again (each part carries a Hazard of its own). Biter: a plant that bites at close range. Spitter:
// a plant that spits bubbles to the left while the character is in range and lets it pass once it
// is more than 1 unit to its right. Bubble: the spitter's shot, flying through other bubbles and
// stopping on anything else. Thorn: a thorn bush pulsing in scale. The plants hurt on contact like
// a trap box; the poses stand in for animations (the pose of the current action is shown).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "game/minigames/skill/gb31/Gb31Rules.h"

namespace kesh {
class AudioSource;
class Transform;
class Rigidbody2D;
}  // namespace kesh

namespace kesh::gb31 {

class Jaws : public MonoBehaviour {
    KESH_OBJECT(Jaws, MonoBehaviour)
public:
    Ptr<Transform> partA, partB;
    Vector2 startPosA, endPosA, startPosB, endPosB;  // local positions
    float inTime = 1, outTime = 3, waitTime = 2;
    Ptr<AudioSource> au;

    void Awake() override;
    void Update() override;
    bool Biting() const { return jaws_.Biting(); }

private:
    Gb31Jaws jaws_{{}, {}};
};

// What the plants share: the target, the pause between hurts while the contact lasts, the poses.
class Plant : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(Plant, MonoBehaviour)
public:
    int damage = 1;
    Gb31Hurt hurtType = Gb31Hurt::Normal;
    std::string resetPos;
    Ptr<Transform> attackTarget;
    float attackRange = 10, damageInterval = 1;
    Ptr<GameObject> idlePose, attackPose, defendPose;
    Ptr<AudioSource> au;  // plays when an attack begins

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& c) override { Touch(c.collider.get(), true); }
    void OnCollisionStay2D(const Collision2D& c) override { Touch(c.collider.get(), false); }
    void OnCollisionExit2D(const Collision2D&) override { gate_.Exit(); }

    Gb31Plant Action() const { return action_; }

protected:
    // The action for a target at `target`.
    virtual Gb31Plant Choose(Vector2 self, Vector2 target) const;
    virtual void Attacking(float /*dt*/) {}
    virtual void Changed(Gb31Plant /*action*/) {}
    void Show(Gb31Plant action);

private:
    void Touch(Collider2D* other, bool enter);
    Gb31Gate gate_;
    Gb31Plant action_ = Gb31Plant::Idle;
    bool shown_ = false;
};

class Biter : public Plant {
    KESH_OBJECT(Biter, Plant)
};

class Spitter : public Plant {
    KESH_OBJECT(Spitter, Plant)
public:
    float listenRange = 15, bulletSpeed = -6;
    float fireEvery = 1.5f;         // the attack's beat: one bubble at its start and one each beat
    Ptr<GameObject> bullet;         // an inactive template of the bubble
    Ptr<Transform> bulletSpawnPos;  // where bubbles appear
    int Fired() const { return fired_; }

protected:
    Gb31Plant Choose(Vector2 self, Vector2 target) const override;
    void Attacking(float dt) override;
    void Changed(Gb31Plant action) override;

private:
    void Fire();
    float beat_ = 0;
    int fired_ = 0;
};

class Bubble : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(Bubble, MonoBehaviour)
public:
    int damage = 1;
    Gb31Hurt hurtType = Gb31Hurt::Normal;
    std::string resetPos;
    float autoDestroyTime = 10;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& c) override { OnTriggerEnter2D(c.collider.get()); }
    void SetSpeed(Vector2 velocity);
    bool Stopped() const { return life_.Stopped(); }

private:
    Gb31Bubble life_;
    Ptr<Rigidbody2D> body_;
};

class Thorn : public MonoBehaviour {
    KESH_OBJECT(Thorn, MonoBehaviour)
public:
    float vx = 1, vy = 1, duration = 0.2f;
    void Start() override;
};

}  // namespace kesh::gb31
