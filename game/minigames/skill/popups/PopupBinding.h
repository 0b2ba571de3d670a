#pragma once
// PopupBinding: at every run's start, hands the rooms' pop-ups to the game's pop-up list, so the
// openers of the room show them and cleaning the UI cache destroys them, in the list's order.

namespace kesh::popups {

struct PopupBinding {
    PopupBinding();
};

}  // namespace kesh::popups
