/*
 * Sets a fixed alpha on a list of objects in one pass and runs over in the same call, with no
 * tween involved. Each kind of display part is looked up on its own, so an object with both a
 * sprite and a renderer group gets the value on both. Entries whose object is gone are skipped.
 */
#include "game/world/machines/actions/AlphaFadeAction.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "game/world/machines/actions/ObjectFadeHelpers.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::world {

using object_fades::SetSkeletonAlpha;

void AlphaFadeAction::RunningLogic() {
    InvokeBound();
    for (const AlphaSceneObj& entry : alphaSceneObjs) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        const float a = entry.alpha;
        if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->color.a = a;
        if (auto* graphic = go->GetComponent<Graphic>()) {
            graphic->color.a = a;
            // The new color has to reach the graphic's vertices, so they are marked for a rebuild.
            graphic->SetVerticesDirty();
        }
        if (auto* skeleton = go->GetComponent<WorldSkeleton>()) SetSkeletonAlpha(*skeleton, a);
        if (auto* group = go->GetComponent<CanvasGroup>()) group->alpha = a;
        if (auto* group = go->GetComponent<KeshRendererGroup>()) group->SetAlpha(a);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::AlphaSceneObj) { KESH_FIELDS(AlphaSceneObj, sceneObject, alpha); }
KESH_TYPE(kesh::world::AlphaFadeAction) { KESH_FIELDS(AlphaFadeAction, alphaSceneObjs); }
