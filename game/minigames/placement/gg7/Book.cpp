/*
 * Puts clicks on books and shelves through one shared test and sends the accepted ones on as
 * events carrying the clicked piece. Neither class changes its own state on a click.
 */
#include "game/minigames/placement/gg7/Book.h"

#include "framework/media/drag/KeshDragInput.h"

namespace kesh::gg7 {
namespace {

bool Gg7Takes(const PointerEventData& data) {
    // Other ids, such as a second finger's, are refused.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    return firstPointer && KeshUIInput::IsLeftMouse(data) && KeshDragInput::Controllable();
}

}  // namespace

void Book::OnPointerClick(PointerEventData& data) {
    if (Gg7Takes(data)) onClicked.Invoke(this);
}

void Shelf::OnPointerClick(PointerEventData& data) {
    if (Gg7Takes(data)) onClicked.Invoke(this);
}

}  // namespace kesh::gg7

KESH_TYPE(kesh::gg7::Book) { KESH_FIELDS(kesh::gg7::Book, width, height, colour, setSize); }
KESH_TYPE(kesh::gg7::Shelf) { KESH_FIELDS(kesh::gg7::Shelf, width, tallWidth, space, putAnchor); }
