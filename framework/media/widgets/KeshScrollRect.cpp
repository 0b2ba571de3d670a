/*
 * Sets both scrollbar handles to size 0 after each late update of the base.
 */
#include "framework/media/widgets/KeshScrollRect.h"

#include "engine/ui/Selectable.h"

namespace kesh {

void KeshScrollRect::LateUpdate() {
    // Goes first, so that a size it sets is overwritten in the same frame.
    ScrollRect::LateUpdate();
    FixScrollBar();
}

void KeshScrollRect::FixScrollBar() {
    for (Scrollbar* bar : {horizontalScrollbar.get(), verticalScrollbar.get()})
        if (bar && bar->size() != 0) bar->SetSize(0);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshScrollRect) { t.Method("FixScrollBar", &kesh::KeshScrollRect::FixScrollBar); }
