/*
 * Handles the moment a piece is let go on the board. OnAwake hooks OnLetGo into the board and
 * OnDestroyed unhooks it. In between, OnLetGo gathers the facts, JudgeDrop picks the outcome, and
 * the piece carries it out.
 */
#include "game/minigames/placement/gb17/GameGB17.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb17/DragGB17.h"
#include "game/minigames/placement/gb17/Gb17Rules.h"

namespace kesh::gb17 {

void GameGB17::OnAwake() {
    BaseObject::OnAwake();
    if (!board || !data) {
        Debug::LogError("GameGB17: needs its board and data");
        return;
    }
    board->onLetGo = Delegate<bool(gridkit::GridPiece*)>(this, &GameGB17::OnLetGo);
}

void GameGB17::OnDestroyed() {
    // The delegate is bound to this object, so the board must not keep it afterwards.
    if (board) board->onLetGo = {};
    BaseObject::OnDestroyed();
}

bool GameGB17::OnLetGo(gridkit::GridPiece* piece) {
    auto* drag = dynamic_cast<DragGB17*>(piece);
    // False means the piece was not handled here; a refused drop that was sent back still returns
    // true.
    if (!drag || !board) return false;
    Vector3 at = drag->transform()->position();
    bool leftOfSide = leftSidePoint && at.x < leftSidePoint->position().x;
    kit::ColRow cell = board->CellAt(at);
    int id = drag->Id();
    if (id < 0) return false;
    switch (JudgeDrop(leftOfSide, board->Model().Check(id, cell), drag->Anchor().has_value())) {
        case Gb17Drop::BackToStart: drag->ResetToScroll(); break;
        case Gb17Drop::BackToCells: drag->ResetPos(); break;
        case Gb17Drop::Placed: {
            // Unlock may destroy this object, so self is tested after it and before putAudioId is
            // read.
            Ptr<GameGB17> self(this);
            // The piece has to be dropped first, because the win test reads the pieces' current
            // positions.
            drag->DropOn(cell);
            if (data && data->IsClearGame()) {
                ++reports_;
                if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
                if (!self) return true;
            }
            if (!putAudioId.empty()) AudioSystem::PlayAudioWith(putAudioId);
            break;
        }
    }
    return true;
}

}  // namespace kesh::gb17

KESH_TYPE(kesh::gb17::GameGB17) { KESH_FIELDS(kesh::gb17::GameGB17, board, data, leftSidePoint, putAudioId); }
