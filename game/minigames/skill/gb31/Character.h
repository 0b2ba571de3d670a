#pragma once
// Character: the platformer's player. Reads A/D/S/W (or the arrows), space and the on-screen
// controls each frame, finds the ground
// by short rays on the ground layer, sets the body's velocity, status and capsule from the rules,
// keeps the camera's x inside its zone, and dies on every hurt: back at the hazard's named point
// 1 s later, or at the start with full hearts after the last one. The goal's dialogue takes it
// over with `dialogMode`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigames/skill/gb31/Gb31Rules.h"

namespace kesh {
class Sprite;
class SpriteRenderer;
class Rigidbody2D;
class CapsuleCollider2D;
class Transform;
}  // namespace kesh

namespace kesh::gb31 {

class Controls;

class Character : public MonoBehaviour {
    KESH_OBJECT(Character, MonoBehaviour)
public:
    static constexpr int GroundLayer = 15;

    float vx = 6, vy = 10, jumpTime = 0.2f, gravity = 5;
    int health = 3;
    std::string startPoint;               // the object where the last heart starts over
    std::vector<float> feet{-0.4f, 0.4f};  // x offsets of the ground rays
    float footY = -1.5f;                  // their height below the centre
    Ptr<Transform> follower;              // the camera
    float minX = 0, maxX = 0;             // the camera's zone
    float followOffset = 0;
    std::vector<Ptr<GameObject>> hearts;  // shown while the heart is left
    Ptr<Controls> controls;               // the on-screen buttons, when the level has them
    Ptr<Sprite> crouchPicture;            // shown while crouching, in place of its own picture
    bool dialogMode = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A hazard's hit; ignored while damage is off.
    void TakeDamage(int damage, Gb31Hurt type, const std::string& respawn);
    // The dialogue's run on at 0.6 of the run speed, and its stop.
    void PlayRun();
    void PlayLookUp();
    void CloseSmoke();
    // A cabin's seat while the character is inside the cabin; null clears it.
    void SetSitPoint(Transform* seat);
    Transform* SitPoint() const { return seat_.get(); }
    // A moving platform under the character: its speed is added to the next frame's run.
    void Ride(float platformVx) { rideVx_ = platformVx; }

    const Gb31Mover& Mover() const { return mover_; }
    const Gb31Life& Life() const { return life_; }
    bool OnGround() const { return onGround_; }

private:
    void Die();
    void Reborn(const std::string& point);
    void ShowHearts();
    bool ProbeGround() const;

    Gb31Mover mover_;
    Gb31Life life_{3, ""};
    Gb31Camera camera_{0, 0, 0};
    Gb31Input input_;
    bool onGround_ = false;
    Ptr<Rigidbody2D> body_;
    Ptr<CapsuleCollider2D> capsule_;
    Ptr<Transform> seat_;
    Ptr<SpriteRenderer> picture_;
    Ptr<Sprite> standPicture_;
    float rideVx_ = 0;
};

}  // namespace kesh::gb31
