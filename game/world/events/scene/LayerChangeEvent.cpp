/*
 * Writes layer and order to whichever targets are set; either may be missing.
 */
#include "game/world/events/scene/LayerChangeEvent.h"

namespace kesh {

void LayerChangeEvent::ChangeOrderSort(const std::string& layer, int order) {
    if (sprite) {
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
    }
    // The skeleton's renderer is looked up on each call, and a skeleton object without one is
    // skipped.
    if (anim) {
        if (auto* renderer = anim->GetComponent<Renderer>()) {
            renderer->sortingLayerName = layer;
            renderer->sortingOrder = order;
        }
    }
}

}  // namespace kesh

KESH_TYPE(kesh::LayerChangeEvent) { KESH_FIELDS(kesh::LayerChangeEvent, sprite, anim, layerName, layerOrder); }
