/*
 * Draws one cell's piece and forwards accepted clicks to the game, which alone decides whether a
 * move is legal. Show records the colour even when a picture is missing.
 */
#include "game/minigames/board/gb5/ChessArea.h"

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/board/gb5/ChessGameInstance.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb5 {

void ChessArea::Show(Gb5Color colour, bool pulse) {
    shown_ = colour;
    if (white) white->SetActive(colour == Gb5Color::White);
    if (black) black->SetActive(colour == Gb5Color::Black);
    // Empty also picks black here, so the next line has to turn it away.
    const Ptr<GameObject>& piece = colour == Gb5Color::White ? white : black;
    if (!piece || colour == Gb5Color::Empty) return;
    // Stops a pulse still running and restores full size, so a piece turned again soon does not
    // start from a half-scaled state.
    tweenlib::Tweens::Kill(piece->transform());
    piece->transform()->SetLocalScale({1, 1, 1});
    if (pulse) tweenlib::DOPunchScale(piece->transform(), {0.25f, 0.25f, 0}, 0.4f, 3);
}

void ChessArea::OnPointerClick(PointerEventData& data) {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || data.button != InputButton::Left || !VellicorGameManager::Controllable() || !game) return;
    game->OnCellClick(Cell());
}

}  // namespace kesh::gb5

KESH_TYPE(kesh::gb5::ChessArea) { KESH_FIELDS(kesh::gb5::ChessArea, cell, aType, white, black, game); }
