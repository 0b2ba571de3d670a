/*
 * Decides what becomes of a piece let go between board and tray. InitGame hooks OnLetGo into the
 * board; there the side of `centerPos`, the model's Check and whether the piece already has cells
 * pick one of three outcomes. OnLetGo answers true after each of them, so the piece's own drag end
 * does not drop it again.
 */
#include "game/minigames/placement/TrayGame.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/placement/GridPiece.h"

namespace kesh::gridkit {

void TrayGame::InitGame() {
    if (!board || !tray) {
        Debug::LogError("TrayGame: needs its board and tray");
        return;
    }
    board->onLetGo = Delegate<bool(GridPiece*)>(this, &TrayGame::OnLetGo);
}

void TrayGame::OnDestroyed() {
    // The board may outlive this game; without the hook its pieces are judged by the board alone.
    if (board) board->onLetGo = {};
    BaseMiniGame::OnDestroyed();
}

bool TrayGame::OnLetGo(GridPiece* piece) {
    if (!board || !tray) return false;
    Vector3 at = piece->transform()->position();
    bool traySide = centerPos && (trayBelow ? at.y < centerPos->position().y : at.x < centerPos->position().x);
    kit::ColRow cell = board->CellAt(at);
    kit::TrayDrop drop = kit::JudgeTrayDrop(traySide, board->Model().Check(piece->Id(), cell), piece->Anchor().has_value());
    switch (drop) {
        case kit::TrayDrop::ToTray:
            board->Model().Remove(piece->Id());
            tray->Insert(piece->transform());
            break;
        case kit::TrayDrop::BackToCells: piece->ResetPos(); break;
        case kit::TrayDrop::Placed: {
            // Report may end in this game being destroyed; `self` is null then, and the tray and
            // preOwner_ must not be touched.
            Ptr<TrayGame> self(this);
            piece->DropOn(cell);
            if (IsClear()) {
                ++reports_;
                Report();
                if (!self) return true;
            }
            tray->StepBackIfPast();
            tray->Layout();
            if (piece->Anchor() != preOwner_) {
                preOwner_ = piece->Anchor();
                if (!putAudioId.empty())
                    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(putAudioId);
            }
            break;
        }
    }
    tray->Refresh();
    return true;
}

}  // namespace kesh::gridkit

KESH_TYPE(kesh::gridkit::TrayGame) {
    KESH_FIELDS(kesh::gridkit::TrayGame, board, tray, centerPos, trayBelow, putAudioId);
}
