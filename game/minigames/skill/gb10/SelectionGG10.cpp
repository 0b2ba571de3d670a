/*
 * Forwards accepted clicks to the game while the button is open, and shows the closed state by
 * fading its picture.
 */
#include "game/minigames/skill/gb10/SelectionGG10.h"

#include "game/minigames/skill/gb10/GameGG10.h"

namespace kesh::gb10 {

void SelectionGG10::SetClosed(bool closed) {
    closed_ = closed;
    // Looked up once and kept; with no Image the button still closes, only unseen.
    if (!image) image = Ptr<Image>(GetComponent<Image>());
    if (image) image->color = closed ? Color{1, 1, 1, 0.4f} : Color{1, 1, 1, 1};
}

void SelectionGG10::OnPointerClick(PointerEventData& data) {
    if (closed_ || !game || !GameGG10::Accepts(data)) return;
    game->ClickActByToolState(this);
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::SelectionGG10) { KESH_FIELDS(kesh::gb10::SelectionGG10, index, game, image); }
