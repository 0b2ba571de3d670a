/*
 * Fades a UI subtree by writing one alpha into the colour of each skeleton graphic it finds and
 * into one canvas group.
 */
#include "framework/media/groups/KeshCanvasGroup.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"

namespace kesh {

void KeshCanvasGroup::SetAlpha(float value) {
    currentAlpha = value;
    for (SkeletonGraphic* graphic : gameObject()->GetComponentsInChildren<SkeletonGraphic>()) {
        GameObject* go = graphic->gameObject();
        auto* own = go->GetComponent<CanvasGroup>();
        // An existing group is reused, so repeated calls, such as those of a running tween, add at
        // most one to each object.
        if (!own) own = go->AddComponent<CanvasGroup>();
        own->ignoreParentGroups = true;
        own->interactable = true;
        graphic->color.a = value;
    }
    // The object itself first, then its active descendants depth-first.
    if (auto* group = gameObject()->GetComponentInChildren<CanvasGroup>()) group->alpha = value;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshCanvasGroup) {
    KESH_FIELDS(kesh::KeshCanvasGroup, alpha, currentAlpha);
    t.Method("SetAlpha", &kesh::KeshCanvasGroup::SetAlpha);
}
