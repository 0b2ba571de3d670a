/*
 * Drives the player each frame: life events first, then input, the ground probe and the mover's
 * step, whose result is applied to body, picture, capsule and camera. The rule objects built in
 * Awake keep the movement, life and camera state between frames. A hurt goes through TakeDamage to
 * Die, and a later Reborn event from life_.Advance ends that state. Seats and platform speed come
 * in through SetSitPoint and Ride.
 */
#include "game/minigames/skill/gb31/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/minigames/skill/gb31/Controls.h"

namespace kesh::gb31 {
namespace {

Gb31Key Gb31ReadKey(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKeyUp(key), Input::GetKey(key)}; }

// Letter keys arrive as their lower-case character codes.
constexpr KeyCode kGb31KeyA = static_cast<KeyCode>('a');
constexpr KeyCode kGb31KeyD = static_cast<KeyCode>('d');
constexpr KeyCode kGb31KeyS = static_cast<KeyCode>('s');
constexpr KeyCode kGb31KeyW = static_cast<KeyCode>('w');

bool Gb31Held(KeyCode letter, KeyCode arrow) { return Input::GetKey(letter) || Input::GetKey(arrow); }

}  // namespace

// The mover takes its numbers here, so later changes to vx, vy or jumpTime do not reach it.
void Character::Awake() {
    mover_ = Gb31Mover({vx, vy, jumpTime});
    life_ = Gb31Life(health, startPoint);
    camera_ = Gb31Camera(minX, maxX, follower ? follower->position().x : 0);
    body_ = Ptr<Rigidbody2D>(GetComponent<Rigidbody2D>());
    capsule_ = Ptr<CapsuleCollider2D>(GetComponent<CapsuleCollider2D>());
    picture_ = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>());
    // Remembered because Update replaces the sprite while crouching and needs the original to put
    // back.
    if (picture_) standPicture_ = picture_->sprite;
    if (body_) body_->gravityScale = gravity;
}

void Character::Start() {
    ShowHearts();
    Invoke("CloseSmoke", 0.5f);
}

void Character::CloseSmoke() { KeshEventCenter::PostEvent("Smoke64BClose"); }

bool Character::ProbeGround() const {
    const Vector3 at = transform()->position();
    for (float dx : feet) {
        // With the default feet, a character at (2, 5) casts from (1.6, 3.5) and (2.4, 3.5) down
        // to y = 3.2. One hit is enough, so standing half over an edge still counts as ground.
        const Vector2 origin{at.x + dx, at.y + footY};
        if (Physics2D::Raycast(origin, {0, -1}, 0.3f, 1 << GroundLayer)) return true;
    }
    return false;
}

void Character::Update() {
    const float dt = Time::deltaTime();
    // Runs before the dialogue check, so a pending rebirth still completes while dialogMode is on.
    for (const Gb31Life::Event& e : life_.Advance(dt)) {
        if (e.kind == Gb31Life::Event::GameOver) ShowHearts();
        if (e.kind == Gb31Life::Event::Reborn) Reborn(e.point);
    }
    if (dialogMode || !body_) return;

    Gb31Keys keys;
    keys.jump = Gb31ReadKey(KeyCode::Space);
    // No keyboard key feeds this record; the on-screen crouch button arrives separately through
    // Fill.
    keys.crouch = {};
    keys.horizontal = Gb31Axis(Gb31Held(kGb31KeyA, KeyCode::LeftArrow), Gb31Held(kGb31KeyD, KeyCode::RightArrow));
    keys.vertical = Gb31Axis(Gb31Held(kGb31KeyS, KeyCode::DownArrow), Gb31Held(kGb31KeyW, KeyCode::UpArrow));
    if (controls) controls->Fill(keys);
    input_.Read(keys, !mover_.Died());

    onGround_ = ProbeGround();
    const Gb31Mover::Frame f = mover_.Step(input_, dt, onGround_, seat_.get() != nullptr, body_->velocity().y);
    // A facing of 0 keeps the last direction.
    if (f.facing != 0) transform()->SetLocalScale({static_cast<float>(f.facing), 1, 1});
    if (f.seated && seat_) {
        const Vector3 p = seat_->position();
        transform()->SetPosition({p.x, p.y, transform()->position().z});
        body_->SetPosition({p.x, p.y});
    }
    // The ride speed lasts one frame: run 6 plus ride 2 gives 8, then 6 again unless the platform
    // calls Ride once more.
    body_->SetVelocity({f.velocity.x + rideVx_, f.velocity.y});
    rideVx_ = 0;
    if (picture_ && crouchPicture) {
        const bool low = f.status == Gb31Status::Crouch || f.status == Gb31Status::CrouchRun;
        picture_->sprite = low ? crouchPicture : standPicture_;
    }
    if (capsule_) {
        const Gb31Shape shape = Gb31ShapeOf(f.status);
        // When the shape keeps the collider, the capsule stays as an earlier status left it.
        if (!shape.keepsCollider) {
            capsule_->offset = {shape.offset.x, shape.offset.y};
            capsule_->size = {shape.size.x, shape.size.y};
        }
    }
    if (follower) {
        Vector3 cam = follower->position();
        cam.x = camera_.Follow(transform()->position().x + followOffset);
        follower->SetPosition(cam);
    }
}

void Character::TakeDamage(int damage, Gb31Hurt type, const std::string& respawn) {
    // An ignored hit changes nothing here; any other result kills, whatever health remains.
    if (life_.TakeDamage(damage, type, respawn) != Gb31Life::Taken::Ignored) Die();
}

void Character::Die() {
    mover_.SetDied(true);
    if (body_) {
        // Gravity stays off until Reborn restores it from the field.
        body_->gravityScale = 0;
        body_->SetVelocity({0, 0});
    }
    ShowHearts();
}

void Character::Reborn(const std::string& point) {
    mover_.SetDied(false);
    if (body_) body_->gravityScale = gravity;
    // Looked up only after the died flag and gravity are restored, so an empty or unknown name
    // still revives the character.
    GameObject* at = point.empty() ? nullptr : GameObject::Find(point);
    if (!at) return;  // stays where it died
    const Vector3 p = at->transform()->position();
    transform()->SetPosition({p.x, p.y, transform()->position().z});
    if (body_) body_->SetVelocity({0, 0});
    if (follower) {
        Vector3 cam = follower->position();
        // Moves the camera here as well, since Update returns before its own camera step in
        // dialogue mode.
        cam.x = camera_.SetX(p.x + followOffset);
        follower->SetPosition(cam);
    }
}

void Character::ShowHearts() {
    // With 2 health left, hearts 0 and 1 show and the rest are hidden.
    for (size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->SetActive(static_cast<int>(i) < life_.Health());
}

void Character::SetSitPoint(Transform* seat) { seat_ = Ptr<Transform>(seat); }

void Character::PlayRun() {
    // Meant for dialogMode, because otherwise Update sets the velocity anew. The default speed
    // gives 3.6, and the vertical speed is kept.
    if (body_) body_->SetVelocity({vx * 0.6f, body_->velocity().y});
}

void Character::PlayLookUp() {
    if (body_) body_->SetVelocity({0, 0});
}

}  // namespace kesh::gb31

KESH_TYPE(kesh::gb31::Character) {
    KESH_FIELDS(kesh::gb31::Character, vx, vy, jumpTime, gravity, health, startPoint, feet, footY, follower, minX, maxX,
                followOffset, hearts, controls, crouchPicture);
    // Start invokes this method by name, so the two strings must match.
    t.Method("CloseSmoke", &kesh::gb31::Character::CloseSmoke);
}
