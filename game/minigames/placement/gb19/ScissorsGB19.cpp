/*
 * Passes two scissors events, the feather prop's use and the end of a drag, to the shared rules
 * object and acts out the cut or the return.
 */
#include "game/minigames/placement/gb19/ScissorsGB19.h"

namespace kesh::gb19 {

void ScissorsGB19::OnFeatherUsed() {
    if (Gb19Rules* story = Story()) story->FeatherPropUsed();
}

void ScissorsGB19::EndDragHook() {
    Dragable = false;
    Gb19Rules* story = Story();
    // With no rules object the drop counts as a miss too.
    if (!story || story->DropScissors(NearTo(target01.get(), Gb19Rules::scissorsLimit)) != Gb19Act::Cut) {
        SnapBack();
        return;
    }
    if (featherClick) featherClick->SetActive(false);
    if (featherGB19) featherGB19->OnShow();
    gameObject()->SetActive(false);
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::ScissorsGB19) {
    using T = kesh::gb19::ScissorsGB19;
    KESH_FIELDS(T, featherGB19, target01, featherClick);
    t.Method("OnFeatherUsed", &T::OnFeatherUsed);
}
