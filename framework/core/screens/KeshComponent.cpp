/*
 * Moves a pooled UI part under a new parent, doing nothing when it is already there.
 */
#include "framework/core/screens/KeshComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

void KeshComponent::SetParent(Transform* parent) {
    if (transform()->parent() != parent) transform()->SetParent(parent, true);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshComponent) {}
