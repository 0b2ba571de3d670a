/*
 * Filters clicks on a tile's area and passes them to the manager, with the parent rectangle found
 * in OnStart as the tile to turn.
 */
#include "game/minigames/board/gg20/GG20Obj.h"

#include "game/progression/VellicorGameManager.h"

namespace kesh::gg20 {

void GG20Obj::OnStart() {
    BaseObject::OnStart();
    pRect_ = dynamic_cast<RectTransform*>(transform()->parent());
}

void GG20Obj::OnPointerClick(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable()) return;
    // Looked up on the first accepted click and then kept.
    if (!manager) manager = GetComponentInParent<GG20Mgr>();
    if (manager && pRect_) manager->OnClick(this);
}

}  // namespace kesh::gg20

KESH_TYPE(kesh::gg20::GG20Obj) { KESH_FIELDS(kesh::gg20::GG20Obj, manager); }
