/*
 * Filters contact messages and runs the callback list that matches each one. Every handler first
 * asks Counts, which turns away messages for an inactive component, a null collider or an object
 * without the wanted tag.
 */
#include "engine/physics/CollisionEvents2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace kesh {

bool CollisionEvents2D::Counts(const Collider2D* other) const {
    // Contact messages reach disabled components too; this one stays quiet then.
    if (!isActiveAndEnabled() || !other) return false;
    return filterTag.empty() || other->gameObject()->CompareTag(filterTag);
}

void CollisionEvents2D::OnCollisionEnter2D(const Collision2D& collision) {
    if (!Counts(collision.collider)) return;
    // Speed gates this handler alone: with minImpactSpeed 2, a hit at speed 1 skips
    // onCollisionEnter, yet the later separation still runs onCollisionExit.
    if (collision.relativeVelocity.Magnitude() < minImpactSpeed) return;
    onCollisionEnter.Invoke();
}

void CollisionEvents2D::OnCollisionExit2D(const Collision2D& collision) {
    if (Counts(collision.collider)) onCollisionExit.Invoke();
}

void CollisionEvents2D::OnTriggerEnter2D(Collider2D* other) {
    if (Counts(other)) onTriggerEnter.Invoke();
}

void CollisionEvents2D::OnTriggerExit2D(Collider2D* other) {
    if (Counts(other)) onTriggerExit.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::CollisionEvents2D) {
    using C = kesh::CollisionEvents2D;
    KESH_FIELDS(C, filterTag, minImpactSpeed, onCollisionEnter, onCollisionExit, onTriggerEnter, onTriggerExit);
}
