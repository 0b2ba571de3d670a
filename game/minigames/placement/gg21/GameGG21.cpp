/*
 * Judges each piece let go and carries out the verdict. The board calls OnLetGo, which tilts a
 * piece outside the area and sends the others to DropStep; pieces also call DropStep directly when
 * they start. DropStep asks the board model about the cell, and only a successful placement leads
 * to the win test.
 */
#include "game/minigames/placement/gg21/GameGG21.h"

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg21/DragGG21.h"
#include "game/minigames/placement/gg21/Gg21Rules.h"

namespace kesh::gg21 {

void GameGG21::OnAwake() {
    BaseObject::OnAwake();
    if (!board || !data) {
        Debug::LogError("GameGG21: needs its board and data");
        return;
    }
    board->AddWalls(Walls());
    board->onLetGo = Delegate<bool(gridkit::GridPiece*)>(this, &GameGG21::OnLetGo);
    Invoke("ShowBg", 0.3f);
}

void GameGG21::OnDestroyed() {
    // The delegate is bound to this object, so it is taken off the board before the object goes.
    if (board) board->onLetGo = {};
    BaseObject::OnDestroyed();
}

void GameGG21::ShowBg() {
    if (bg) tweenlib::DOFade(bg.get(), 1.f, 0.2f);
}

void GameGG21::HideBg() {
    if (bg) bg->gameObject()->SetActive(false);
}

bool GameGG21::OnLetGo(gridkit::GridPiece* piece) {
    auto* drag = dynamic_cast<DragGG21*>(piece);
    if (!drag || !data) return false;
    // A drop can end in Unlock, so the piece is held by Ptr and checked again before its sound is
    // played.
    Ptr<DragGG21> alive(drag);
    if (data->OutOfGrid(drag->transform()->position()))
        drag->MoveOut();
    else
        DropStep(drag);
    if (alive && !alive->au_put.empty()) AudioSystem::PlayAudioWith(alive->au_put);
    return true;
}

void GameGG21::DropStep(DragGG21* piece) {
    if (!board || !piece) return;
    kit::ColRow cell = board->CellAt(piece->transform()->position());
    int id = piece->Id();
    if (id < 0) return;
    // The area test belongs to OnLetGo, hence the fixed false. A starting piece skips that test
    // and is judged by its cell alone.
    switch (JudgeDrop(false, board->Model().Check(id, cell), piece->Anchor().has_value())) {
        case Gg21Drop::Tilt: piece->MoveOut(); break;
        case Gg21Drop::BackToCells: piece->ResetPos(); break;
        case Gg21Drop::Placed:
            piece->DropOn(cell);
            // Runs after DropOn because the test reads the pieces' positions.
            if (data && data->IsClearGame()) {
                // Counts every placement that leaves the game solved, so it can go above 1.
                ++reports_;
                if (bg) tweenlib::DOFade(bg.get(), 0.f, 0.5f);
                if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
            }
            break;
    }
}

}  // namespace kesh::gg21

KESH_TYPE(kesh::gg21::GameGG21) {
    using T = kesh::gg21::GameGG21;
    KESH_FIELDS(T, board, data, bg);
    // OnAwake invokes ShowBg by this name, so the two strings must match.
    t.Method("ShowBg", &T::ShowBg);
    t.Method("HideBg", &T::HideBg);
}
