/*
 * Changes the sorting layer, the sorting order or both on the target's Renderer, then runs over.
 */
#include "game/world/machines/actions/LayerAction.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace kesh::world {

void LayerAction::RunningLogic() {
    InvokeBound();
    // Without a target, or without a renderer on it, nothing changes, but the action still runs
    // over.
    if (Renderer* renderer = target ? target->GetComponent<Renderer>() : nullptr) {
        if (isSetLayer) renderer->sortingLayerName = layerName;
        if (isSetOrder) renderer->sortingOrder = orderIndex;
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::LayerAction) { KESH_FIELDS(LayerAction, target, isSetLayer, isSetOrder, layerName, orderIndex); }
