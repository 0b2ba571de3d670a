/*
 * Judges drops on the light board and applies the statuses once a placing drop has lit the lights.
 * OnAwake sets up the board and hooks in OnLetGo, which moves the piece first and checks the
 * lights after, so they are judged on the new cells. It answers true for an ItemGB11, so the board
 * does not judge the drop again; another kind of piece gets false and is left to the board.
 */
#include "game/minigames/placement/gb11/GameManagerGB11.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/placement/gb11/ItemGB11.h"

namespace kesh::gb11 {

void GameManagerGB11::OnAwake() {
    BaseObject::OnAwake();
    // An assigned form wins; otherwise the one on this object is used, if it has one.
    if (!status) status = Ptr<SetStatusForm>(GetComponent<SetStatusForm>());
    if (!board) {
        Debug::LogError("GameManagerGB11: needs its board");
        return;
    }
    board->markAnchor = true;
    board->AddWalls(LightBoardWalls());
    board->onLetGo = Delegate<bool(gridkit::GridPiece*)>(this, &GameManagerGB11::OnLetGo);
}

void GameManagerGB11::OnDestroyed() {
    if (board) board->onLetGo = {};
    BaseObject::OnDestroyed();
}

bool GameManagerGB11::OnLetGo(gridkit::GridPiece* piece) {
    auto* item = dynamic_cast<ItemGB11*>(piece);
    if (!item || !board) return false;
    Vector3 at = item->transform()->position();
    // A piece exactly on the centre line counts as right of it; with no `center` set, none does.
    bool rightOfCenter = center && at.x >= center->position().x;
    kit::ColRow cell = board->CellAt(at);
    int id = item->Id();
    Gb11Drop drop = JudgeDrop(rightOfCenter, board->Model().Check(id, cell), item->Anchor().has_value());
    switch (drop) {
        case Gb11Drop::BackToStart: item->ResetToGrid(); break;
        case Gb11Drop::BackToCell: item->ResetPos(); break;
        case Gb11Drop::Placed:
            item->DropOn(cell);
            if (item->Anchor() != preOwner_) {
                preOwner_ = item->Anchor();
                if (!moveAudioId.empty())
                    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(moveAudioId);
            }
            break;
    }
    // Every drop judges the lights (one goes dark as soon as a piece leaves); only a placing one
    // can complete them.
    bool allLit = InRightPos();
    if (AppliesStatuses(drop, allLit) && status) {
        ++applied_;
        status->CallToAdd();
    }
    return true;
}

bool GameManagerGB11::InRightPos() {
    bool all = true;
    // No early return at the first dark light: Check also updates the light itself, so it has to
    // run on each one.
    for (const Ptr<LightGB11>& light : lightList)
        if (light && !light->Check()) all = false;
    return all;
}

void GameManagerGB11::OnGameUnlock() {
    for (const Ptr<LightGB11>& light : lightList)
        if (light) light->OnUnlock();
}

}  // namespace kesh::gb11

KESH_TYPE(kesh::gb11::GameManagerGB11) {
    KESH_FIELDS(kesh::gb11::GameManagerGB11, board, center, lightList, status, moveAudioId);
    t.Method("OnGameUnlock", &kesh::gb11::GameManagerGB11::OnGameUnlock);
}
