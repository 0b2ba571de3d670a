/*
 * Keeps characters drawn in order of their height. ReStartControl gathers the items below the
 * controller and sets their layer, then Update rewrites their order each frame; items added later
 * are not seen until it runs again.
 */
#include "game/world/views/CharacterSortOrder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace kesh {

void CharacterSortOrderItem::OnStart() { Render(); }

Renderer* CharacterSortOrderItem::Render() {
    // A kept renderer that is hidden or disabled triggers a new search. If that finds nothing, the
    // old one stays in `render` and is used again once shown.
    if (render && render->gameObject()->activeInHierarchy() && render->enabled()) return render.get();
    for (Renderer* candidate : GetComponentsInChildren<Renderer>())
        if (candidate->isActiveAndEnabled()) {
            render = candidate;
            return candidate;
        }
    return nullptr;
}

void CharacterSortOrderController::OnStart() {
    sort = SortingLayers::Value(sortName);
    if (isEnable) ReStartControl();
}

void CharacterSortOrderController::ReStartControl() {
    isEnable = true;
    items.clear();
    for (CharacterSortOrderItem* item : GetComponentsInChildren<CharacterSortOrderItem>()) {
        items.emplace_back(item);
        if (Renderer* renderer = item->Render()) renderer->sortingLayerName = sortName;
    }
}

int CharacterSortOrderController::OrderFor(float y, float originY) {
    // With the origin at 1, y 1.5 gives -50 and y 0.5 gives 50, so the lower one is in front. With
    // the origin at 0, y 0.125 gives -12.5, rounded to -12.
    return static_cast<int>(std::nearbyint((y - originY) * OrderPerUnit));
}

void CharacterSortOrderController::Update() {
    if (!isEnable) return;
    const float originY = originPos ? originPos->position().y : 0;
    for (const Ptr<CharacterSortOrderItem>& item : items) {
        // An item switched off keeps the last order it was given.
        if (!item || !item->isEnable) continue;
        if (Renderer* renderer = item->Render()) renderer->sortingOrder = OrderFor(item->transform()->position().y, originY);
    }
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::CharacterSortOrderItem) { KESH_FIELDS(CharacterSortOrderItem, isEnable, render); }
KESH_TYPE(kesh::CharacterSortOrderController) {
    KESH_FIELDS(CharacterSortOrderController, isEnable, sortName, originPos, items);
    t.Method("ReStartControl", &CharacterSortOrderController::ReStartControl);
}
