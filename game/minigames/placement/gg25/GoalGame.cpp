/*
 * Listens for drops of its one piece and compares each with the goal in this object's local units.
 * The first hit sets `solved_`, which blocks further drags through `busy` and makes OnDropped
 * ignore later calls.
 */
#include "game/minigames/placement/gg25/GoalGame.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gg25 {

void GoalGame::InitGame() {
    if (!piece) {
        Debug::LogError("GoalGame: needs its piece");
        return;
    }
    piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
    piece->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &GoalGame::OnDropped));
}

void GoalGame::OnDropped(mgview::FreeDragPiece* dropped) {
    if (!dropped || solved_) return;
    Vector3 at = transform()->InverseTransformPoint(dropped->transform()->position());
    if (Gg25Rules::AtGoal({at.x, at.y}, {goalPos.x, goalPos.y}, tolerance)) {
        // Set before CheckUnlock, since IsUnlock reports this flag.
        solved_ = true;
        // The piece's own local z is kept, so snapping to the goal doesn't change its depth.
        Vector3 goal = transform()->TransformPoint({goalPos.x, goalPos.y, at.z});
        dropped->transform()->SetPosition(goal);
        CheckUnlock();
    }
    if (!putAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(putAudioId);
}

}  // namespace kesh::gg25

KESH_TYPE(kesh::gg25::GoalGame) { KESH_FIELDS(kesh::gg25::GoalGame, piece, goalPos, tolerance, putAudioId); }
