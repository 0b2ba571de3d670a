/*
 * Overrides a renderer's sorting layer and order while the trigger is on, and puts the saved
 * values back when it turns off.
 */
#include "framework/media/triggers/ChangeSortingTrigger.h"

#include "engine/render/Renderer.h"

namespace kesh {

void ChangeSortingTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!targetRender) return;
    if (!sortingLayer.empty()) {
        // The old value must be saved before the next line overwrites it.
        oldSortingName = targetRender->sortingLayerName;
        targetRender->sortingLayerName = sortingLayer;
    }
    if (overrideOrder) {
        oldSortingOrder = targetRender->sortingOrder;
        targetRender->sortingOrder = sortingOrder;
    }
}
void ChangeSortingTrigger::TurnOffHandle() {
    if (!targetRender) return;
    // An empty name means no layer was saved, so the current one stays.
    if (!oldSortingName.empty()) targetRender->sortingLayerName = oldSortingName;
    if (overrideOrder) targetRender->sortingOrder = oldSortingOrder;
}

}  // namespace kesh

KESH_TYPE(kesh::ChangeSortingTrigger) {
    using T = kesh::ChangeSortingTrigger;
    KESH_FIELDS(T, targetRender, sortingLayer, overrideOrder, sortingOrder, oldSortingName, oldSortingOrder);
}
