// TypewriterSpineUtility: keys following letters.

#include "framework/core/display/TypewriterSpineUtility.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/WorldSkeleton.h"

KESH_TYPE(kesh::TypewriterSpineUtility) { KESH_FIELDS(kesh::TypewriterSpineUtility, writeTransform, target, Mask, daziji); }

namespace kesh {

void TypewriterSpineUtility::OnStart() {
    // The function is tested before it is called, because calling an empty std::function throws.
    if (IsStatusDone() && IsStatusDone()("0005") && daziji) {
        auto* skeleton = daziji->gameObject()->GetComponent<WorldSkeleton>();
        if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, "loop2", false);
    }
    // Drops whatever the list held before; without a Mask it stays empty and Update moves nothing.
    target.clear();
    if (!Mask) return;
    for (Transform* t : Mask->gameObject()->GetComponentsInChildren<Transform>(false)) target.emplace_back(t);
}

// Letter i drives target i + 1, and the shorter list ends the loop: three letters with three
// targets move two keys.
void TypewriterSpineUtility::Update() {
    // Element 0 is the mask itself and never moves.
    for (size_t i = 0; i < writeTransform.size() && i + 1 < target.size(); ++i)
        if (writeTransform[i] && target[i + 1]) target[i + 1]->SetPosition(writeTransform[i]->position());
}

}  // namespace kesh
