/*
 * Moves a picture with the pointer, turning screen movement into canvas units by a factor read in
 * OnStart.
 */
#include "game/minigames/placement/gb13/BgDragGB13.h"

#include "engine/ui/Canvas.h"
#include "game/minigames/placement/gb13/Gb13Rules.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb13 {

void BgDragGB13::OnStart() {
    if (auto* canvas = GetComponentInParent<Canvas>()) {
        // Replaces the `factor` set on the object; without a root canvas that value stays in use.
        if (Canvas* root = canvas->rootCanvas()) factor = root->scaleFactor();
    }
}

void BgDragGB13::OnDrag(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || !goRoot) return;
    Vector2 at = goRoot->anchoredPosition;
    // At factor 2 a pointer movement of 10 shifts the picture by 5. With both limits left at zero
    // it is held at 0.
    Gb13Point to = Gb13Rules::DragTo({at.x, at.y}, {data.delta.x, data.delta.y}, factor, {minPos.x, minPos.y}, {maxPos.x, maxPos.y});
    goRoot->anchoredPosition = {to.x, to.y};
}

}  // namespace kesh::gb13

KESH_TYPE(kesh::gb13::BgDragGB13) { KESH_FIELDS(kesh::gb13::BgDragGB13, goRoot, maxPos, minPos, factor); }
