#pragma once
// CollisionEvents2D: runs callback lists bound in content when its object's colliders start or
// stop touching others, optionally only for one tag and for hits above a speed.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace kesh {

class CollisionEvents2D : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(CollisionEvents2D, MonoBehaviour)
public:
    // Empty: every other object counts.
    std::string filterTag;
    // Collisions slower than this (relative speed, units per second) do not run onCollisionEnter.
    float minImpactSpeed = 0;
    CallbackList<> onCollisionEnter;
    CallbackList<> onCollisionExit;
    CallbackList<> onTriggerEnter;
    CallbackList<> onTriggerExit;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    bool Counts(const Collider2D* other) const;
};

}  // namespace kesh
