/*
 * Turns the level's hazards into engine behaviour: the components feed frame time and positions
 * into rule objects and copy the results onto transforms, poses, sounds and bodies. A plant's
 * Update advances its damage gate, chooses an action, shows the matching pose and then lets the
 * subclass act, while contact callbacks go through Touch to the character. A spitter's shot is a
 * separate Bubble with its own damage and lifetime, so it no longer depends on the plant once
 * fired. Thorn keeps no rule state and only starts two endless tweens.
 */
#include "game/minigames/skill/gb31/Enemies.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ContentReader.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/LevelPieces.h"

namespace kesh::gb31 {
namespace {

Gb31Vec Gb31V(Vector2 v) { return {v.x, v.y}; }
Vector2 Gb31Xy(const Transform& t) { return {t.position().x, t.position().y}; }

// Keeps the part's own z, so moving a jaw never changes its depth.
void Gb31Place(Transform* part, Gb31Vec at) {
    if (!part) return;
    part->SetLocalPosition({at.x, at.y, part->localPosition().z});
}

}  // namespace

void Jaws::Awake() {
    // The member starts with zero positions, so the real cycle is built here from the fields. The
    // third value of each part stays empty because the constructor sets it to the start.
    jaws_ = Gb31Jaws({Gb31V(startPosA), Gb31V(endPosA), {}}, {Gb31V(startPosB), Gb31V(endPosB), {}}, inTime, outTime,
                     waitTime);
    Gb31Place(partA.get(), jaws_.A().at);
    Gb31Place(partB.get(), jaws_.B().at);
}

void Jaws::Update() {
    const bool shut = jaws_.Step(Time::deltaTime());
    Gb31Place(partA.get(), jaws_.A().at);
    Gb31Place(partB.get(), jaws_.B().at);
    if (shut && au) au->Play();
}

void Plant::Awake() {
    gate_ = Gb31Gate(damageInterval);
    Show(Gb31Plant::Idle);
}

Gb31Plant Plant::Choose(Vector2 self, Vector2 target) const {
    const float dx = target.x - self.x, dy = target.y - self.y;
    return Gb31Biter(std::sqrt(dx * dx + dy * dy), attackRange);
}

void Plant::Update() {
    const float dt = Time::deltaTime();
    // Runs before the target check so that the pause between hurts also ends for a plant without a
    // target.
    gate_.Advance(dt);
    if (!attackTarget) return;
    const Gb31Plant next = Choose(Gb31Xy(*transform()), Gb31Xy(*attackTarget));
    if (next != action_) {
        // Show stores the new action before Changed runs, so Attacking below already acts on it in
        // this same frame.
        Show(next);
        Changed(next);
        if (next == Gb31Plant::Attack && au) au->Play();
    }
    if (action_ == Gb31Plant::Attack) Attacking(dt);
}

void Plant::Show(Gb31Plant action) {
    // shown_ lets the first call from Awake through: action_ is already Idle then, and the poses
    // would otherwise stay as they were.
    if (shown_ && action == action_) return;
    action_ = action;
    shown_ = true;
    GameObject* pose = action == Gb31Plant::Attack ? attackPose.get() : action == Gb31Plant::Defend ? defendPose.get() : nullptr;
    // A missing pose falls back: Defend without its own pose uses the attack pose, and without
    // that the idle one.
    if (!pose) pose = action == Gb31Plant::Idle || !attackPose ? idlePose.get() : attackPose.get();
    for (GameObject* p : {idlePose.get(), attackPose.get(), defendPose.get()})
        if (p) p->SetActive(p == pose);
}

void Plant::Touch(Collider2D* other, bool enter) {
    Character* c = Gb31CharacterOf(other);
    if (!c) return;
    // The gate is asked only after a character is found, so touching other objects never starts
    // the pause.
    if (!(enter ? gate_.Enter() : gate_.Stay())) return;
    c->TakeDamage(damage, hurtType, resetPos);
}

Gb31Plant Spitter::Choose(Vector2 self, Vector2 target) const {
    return Gb31Spitter({self.x, self.y}, {target.x, target.y}, attackRange, listenRange);
}

void Spitter::Changed(Gb31Plant action) {
    // Starting with a full beat makes the first bubble leave in the frame the attack begins; with
    // 1.5 the next follows 1.5 s later.
    if (action == Gb31Plant::Attack) beat_ = fireEvery;
}

void Spitter::Attacking(float dt) {
    beat_ += dt;
    if (beat_ + 1e-5f < fireEvery) return;
    beat_ = 0;
    Fire();
}

void Spitter::Fire() {
    if (!bullet) return;
    GameObject* shot = InstantiateInactive(bullet.get());
    if (!shot) return;
    const Vector3 at = bulletSpawnPos ? bulletSpawnPos->position() : transform()->position();
    // Placed while still inactive, so the bubble never appears at the template's position. Its
    // speed comes last because SetSpeed needs the body that Awake looks up.
    shot->transform()->SetPosition(at);
    shot->SetActive(true);
    if (auto* b = shot->GetComponent<Bubble>()) b->SetSpeed({bulletSpeed, 0});
    ++fired_;
}

void Bubble::Awake() { body_ = Ptr<Rigidbody2D>(GetComponent<Rigidbody2D>()); life_ = Gb31Bubble(autoDestroyTime); }

void Bubble::Update() {
    if (life_.Advance(Time::deltaTime())) Destroy(gameObject());
}

void Bubble::SetSpeed(Vector2 velocity) {
    if (body_) body_->SetVelocity(velocity);
}

void Bubble::OnTriggerEnter2D(Collider2D* other) {
    // Areas (checkpoints, cabins, the goal) are not something a bubble hits.
    if (!other || (other->isTrigger && !other->gameObject()->CompareTag("Player"))) return;
    // Hit refuses a bubble that has already stopped, so one shot damages at most once.
    if (!life_.Hit(other->gameObject()->CompareTag("Bullet"))) return;
    if (Character* c = Gb31CharacterOf(other)) c->TakeDamage(damage, hurtType, resetPos);
    // The stopped bubble stays visible for its last moment, so it must neither move nor touch
    // anything until Update destroys it.
    SetSpeed({0, 0});
    if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
}

void Thorn::Start() {
    namespace tw = tweenlib;
    // vx and vy are target scales, not speeds. The duration covers one direction, so 0.2 gives a
    // full pulse of 0.4 s.
    tw::DOScaleY(transform(), vy, duration)->SetEase(tw::Ease::OutQuad)->SetLoops(-1, tw::LoopType::Yoyo)->SetTarget(this);
    tw::DOScaleX(transform(), vx, duration)->SetEase(tw::Ease::OutQuad)->SetLoops(-1, tw::LoopType::Yoyo)->SetTarget(this);
}

}  // namespace kesh::gb31

KESH_TYPE(kesh::gb31::Jaws) {
    KESH_FIELDS(kesh::gb31::Jaws, partA, partB, startPosA, endPosA, startPosB, endPosB, inTime, outTime, waitTime, au);
}
KESH_TYPE(kesh::gb31::Plant) {
    KESH_FIELDS(kesh::gb31::Plant, damage, hurtType, resetPos, attackTarget, attackRange, damageInterval, idlePose,
                attackPose, defendPose, au);
}
KESH_TYPE(kesh::gb31::Biter) {}
KESH_TYPE(kesh::gb31::Spitter) {
    KESH_FIELDS(kesh::gb31::Spitter, listenRange, bulletSpeed, fireEvery, bullet, bulletSpawnPos);
}
KESH_TYPE(kesh::gb31::Bubble) { KESH_FIELDS(kesh::gb31::Bubble, damage, hurtType, resetPos, autoDestroyTime); }
KESH_TYPE(kesh::gb31::Thorn) { KESH_FIELDS(kesh::gb31::Thorn, vx, vy, duration); }
