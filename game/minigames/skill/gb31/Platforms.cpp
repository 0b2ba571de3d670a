#include "game/minigames/skill/gb31/Platforms.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/LevelPieces.h"

namespace kesh::gb31 {

void MovingPlatform::Awake() {
    platform_ = Gb31Platform({startPos.x, startPos.y}, {endPos.x, endPos.y}, speed, horizontal);
    body_ = Ptr<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

void MovingPlatform::Update() {
    if (!body_) return;
    const Vector2 at = body_->position();
    const Gb31Vec v = platform_.Velocity({at.x, at.y});
    body_->SetVelocity({v.x, v.y});
}

void MovingPlatform::LateUpdate() {
    if (!body_) return;
    const float vx = platform_.Carry(1);  // the platform's speed along x; 0 when vertical
    if (vx == 0.f) return;
    // Only riders move with it, at its speed: the character, whose own speed is set each frame,
    // takes the platform's on top of its own; any other body standing on it is taken along by
    // the contact's friction, which never drives it faster than the platform.
    std::vector<ContactPoint2D> contacts;
    body_->GetContacts(ContactFilter2D{}, contacts, 10);
    const float top = body_->position().y;
    for (const ContactPoint2D& c : contacts) {
        Collider2D* other = c.collider.get();
        if (!other || c.point.y < top) continue;
        if (Character* rider = Gb31CharacterOf(other); rider && rider->transform()->position().y > top) rider->Ride(vx);
    }
}

void Wheel::Update() { transform()->Rotate({0, 0, speed * Time::deltaTime()}); }

void Cabin::LateUpdate() {
    if (!target) return;
    const Vector3 p = target->position();
    transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void Cabin::OnTriggerEnter2D(Collider2D* other) {
    if (Character* c = Gb31CharacterOf(other)) c->SetSitPoint(sitPoint.get());
}

void Cabin::OnTriggerExit2D(Collider2D* other) {
    Character* c = Gb31CharacterOf(other);
    if (c && c->SitPoint() == sitPoint.get()) c->SetSitPoint(nullptr);
}

void Cloud::Awake() { baseX_ = transform()->localPosition().x; }

void Cloud::Update() {
    const float before = clock_;
    clock_ += Time::deltaTime();
    if (rumbleEvery > 0 && std::floor(clock_ / rumbleEvery) > std::floor(before / rumbleEvery)) {
        ++rumbles_;
        if (au) au->Play();
    }
    Vector3 p = transform()->localPosition();
    p.x = baseX_ + drift * std::sin(clock_ * 2 * std::numbers::pi_v<float> / (2 * rumbleEvery));
    transform()->SetLocalPosition(p);
}

}  // namespace kesh::gb31

KESH_TYPE(kesh::gb31::MovingPlatform) { KESH_FIELDS(kesh::gb31::MovingPlatform, startPos, endPos, speed, horizontal); }
KESH_TYPE(kesh::gb31::Wheel) { KESH_FIELDS(kesh::gb31::Wheel, speed); }
KESH_TYPE(kesh::gb31::Cabin) { KESH_FIELDS(kesh::gb31::Cabin, target, sitPoint); }
KESH_TYPE(kesh::gb31::Cloud) { KESH_FIELDS(kesh::gb31::Cloud, au, rumbleEvery, drift); }
