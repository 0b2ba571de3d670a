/*
 * Turns screen points into board heights and keeps the line, the mark and the dart in hand at the
 * same one. Clicks and drags both pass through ToBoard, and the last accepted height stays in the
 * height field. The game's Busy state blocks every change of the aim.
 */
#include "game/minigames/skill/drt/DartTargetPanel.h"

#include "engine/ui/RectTransformUtility.h"
#include "game/minigames/skill/drt/DartsGameController.h"

namespace kesh::drt {

RectTransform* DartTargetPanel::Board() {
    if (!board) board = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()->parent()));
    return board.get();
}

Dart* DartTargetPanel::DartAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Darts.size())) return nullptr;
    return Darts[static_cast<size_t>(index)].get();
}

bool DartTargetPanel::ToBoard(Vector2 screenPoint, Vector2& local) {
    RectTransform* frame = Board();
    return frame && RectTransformUtility::ScreenPointToLocalPointInRectangle(frame, screenPoint, local);
}

void DartTargetPanel::LineTo(float y) {
    if (Line) Line->anchoredPosition.y = y;
}

void DartTargetPanel::HideSight() {
    if (frontSight) frontSight->gameObject()->SetActive(false);
}

void DartTargetPanel::OnPointerClick(PointerEventData& data) {
    // The game must be set, since its rules say which dart is in hand.
    if (!DartsGameController::Accepts(data) || !game || game->Busy()) return;
    Vector2 local;
    if (!ToBoard(data.position, local)) return;
    height = local.y;
    LineTo(height);
    if (frontSight) {
        frontSight->anchoredPosition = local;
        frontSight->gameObject()->SetActive(true);
    }
    if (Dart* dart = DartAt(game->Rules().CurrentDart())) dart->SetHeight(height);
    // Called last, once the new height is stored and the dart has moved.
    game->SetCorrectPowerPos();
}

void DartTargetPanel::OnDartDragged(Dart* dart, Vector2 screenPoint) {
    Vector2 local;
    if (!dart || !ToBoard(screenPoint, local)) return;
    // A pointer beyond a limit is ignored, not clamped: the dart stays at its last accepted
    // height, which may be short of the limit. An unset limit does not bind.
    if ((dart->upPos && local.y > dart->upPos->anchoredPosition.y) || (dart->downPos && local.y < dart->downPos->anchoredPosition.y)) return;
    dart->SetHeight(local.y);
    // While the game is busy the dart still follows the pointer, but the aim stays where it was.
    if (game && game->Busy()) return;
    height = local.y;
    LineTo(height);
    // Only the height follows the drag; the mark keeps the x of the last click and is not brought
    // up if hidden.
    if (frontSight && frontSight->gameObject()->activeSelf()) frontSight->anchoredPosition.y = height;
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::DartTargetPanel) { KESH_FIELDS(kesh::drt::DartTargetPanel, game, board, Line, frontSight, Darts, ReadyPos, height); }
