/*
 * Moves the pieces of a sliding puzzle over a grid view and keeps the cell rules in step with
 * where they lie. A press registers the piece and stores the grab offset; each move updates the
 * owner cell, then places the piece by the finger within its open sides; a release centres it and
 * tests the goal. In the exit lane the key follows the finger's sideways change instead of the
 * cells. An index means the same piece in pieces, rules_ and preOwner_, so their order must match.
 */
#include "game/minigames/placement/gb23/KeyGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gb23 {

mgview::GridView* KeyGame::Grid() const { return grid ? grid.get() : GetComponent<mgview::GridView>(); }

void KeyGame::InitGame() {
    mgview::GridView* view = Grid();
    // When the board fails this test, no handler is attached to the pieces.
    if (!view || view->cols < Gb23Rules::MinCols || view->rows < Gb23Rules::MinRows || !view->Area()) {
        Debug::LogError("KeyGame: needs a board of at least 11 x 7 cells");
        return;
    }
    rules_ = Gb23Rules(view->cols, view->rows, typeList);
    preOwner_.assign(pieces.size(), std::nullopt);
    for (const auto& piece : pieces) {
        std::vector<kit::ColRow> offsets;
        if (piece)
            for (Vector2 f : piece->posList) offsets.push_back({static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y))});
        // A missing piece is added too, to keep the numbers aligned; it is never registered and so
        // blocks no cell.
        rules_.AddPiece(std::move(offsets));
        if (!piece) continue;
        piece->busy = Delegate<bool()>(this, "busy", [this] { return solved_; });
        piece->onPressed.Add(Delegate<void(SlidePiece*, Vector2)>(this, &KeyGame::OnPressed));
        piece->onMoved.Add(Delegate<void(SlidePiece*, Vector2)>(this, &KeyGame::OnMoved));
        piece->onReleased.Add(Delegate<void(SlidePiece*)>(this, &KeyGame::OnReleased));
        // Pieces register in list order, so one whose cells are taken or walled gets no owner, and
        // its moves are ignored until a press registers it.
        Register(*piece);
    }
}

int KeyGame::IndexOf(const SlidePiece* piece) const {
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].get() == piece) return static_cast<int>(i);
    return -1;
}

Vector2 KeyGame::Local(Vector3 world) const { return Grid()->LocalPointOf(world); }

kit::ColRow KeyGame::CellOf(Vector2 local) const { return Grid()->ColRowOfLocal(local); }

Vector2 KeyGame::CentreOf(kit::ColRow cell) const { return Grid()->LocalPositionOf(cell); }

Vector2 KeyGame::ReferenceOf(const SlidePiece& piece) const { return Local(piece.Anchor()); }

void KeyGame::PutReference(SlidePiece& piece, Vector2 local) {
    Vector3 to = Grid()->Area()->TransformPoint(Vector3(local.x, local.y, 0));
    Vector3 from = piece.Anchor()->position();
    Vector3 at = piece.transform()->position();
    // Shifts the whole piece by the gap between anchor and goal point, keeping its depth: piece at
    // 50, anchor at 60 and target 100 put the piece at 90.
    piece.transform()->SetPosition({at.x + to.x - from.x, at.y + to.y - from.y, at.z});
}

bool KeyGame::InExit(const SlidePiece& piece) const {
    if (!piece.isKey || !exitPoint) return false;
    Vector2 key = ReferenceOf(piece), exit = Local(exitPoint.get());
    return key.x > exit.x && std::fabs(key.y - exit.y) < laneReach;
}

void KeyGame::Register(SlidePiece& piece) {
    int index = IndexOf(&piece);
    // If the rules refuse the cell, the earlier owner stays in force.
    if (index >= 0) rules_.Register(index, CellOf(ReferenceOf(piece)));
}

void KeyGame::OnPressed(SlidePiece* piece, Vector2 finger) {
    if (!Grid() || !Grid()->Area()) return;
    Register(*piece);
    Vector2 at = Local(piece->GetWorldPos(finger));
    // Keeps the piece from jumping to the finger: reference 100 and finger 90 give 10, so a finger
    // at 95 later aims at 105.
    grab_ = ReferenceOf(*piece) - at;
    lastFinger_ = at;
}

void KeyGame::OnMoved(SlidePiece* piece, Vector2 finger) {
    int index = IndexOf(piece);
    // An unknown piece has index -1, for which OwnerOf gives no owner.
    std::optional<kit::ColRow> owner = rules_.OwnerOf(index);
    if (!owner) return;
    // The cell under the reference point now: taken when it is a free neighbour.
    if (rules_.MoveTo(index, CellOf(ReferenceOf(*piece)))) owner = rules_.OwnerOf(index);
    Vector2 pointer = Local(piece->GetWorldPos(finger));
    Vector2 delta = pointer - lastFinger_;
    // Updated on every move, in the lane or not, so the key enters the lane with the change of one
    // move and not of the whole drag.
    lastFinger_ = pointer;
    if (InExit(*piece)) {
        Vector2 key = ReferenceOf(*piece) + Vector2(delta.x, 0);
        if (maxSidePos) key.x = std::min(key.x, Local(maxSidePos.get()).x);
        // std::clamp requires that minSidePos lies no higher in y than maxSidePos.
        if (minSidePos && maxSidePos) key.y = std::clamp(key.y, Local(minSidePos.get()).y, Local(maxSidePos.get()).y);
        PutReference(*piece, key);
        return;
    }
    // Held back on a blocked side at the owner cell's centre; taken only onto the owner cell or
    // one of its four neighbours.
    Vector2 target = pointer + grab_;
    Vector2 centre = CentreOf(*owner);
    kit::HoldOnFreeSides(kit::SidesOpenTo([&](kit::ColRow step) { return rules_.CanStep(index, step); }), centre.x, centre.y, target.x,
                         target.y);
    // A target farther off, after a quick finger move, is dropped and the piece stays where it is.
    if (kit::WithinOneStep(CellOf(target), *owner)) PutReference(*piece, target);
}

void KeyGame::OnReleased(SlidePiece* piece) {
    int index = IndexOf(piece);
    std::optional<kit::ColRow> owner = rules_.OwnerOf(index);
    if (!owner) return;
    // In the lane the key stays where it was let go, unless the goal test below takes it.
    if (!InExit(*piece)) PutReference(*piece, CentreOf(*owner));
    // Any piece's drag end tests the key.
    for (const auto& p : pieces) {
        if (!p || !p->isKey || !goal || solved_) continue;
        Vector2 key = ReferenceOf(*p), at = Local(goal.get());
        // The reach is a square, not a circle: at 160, a key 159 off on both axes still counts.
        if (std::fabs(key.x - at.x) < goalReach && std::fabs(key.y - at.y) < goalReach) {
            PutReference(*p, at);
            // Set before Unlock, so that whatever Unlock sets off already finds the game solved.
            solved_ = true;
            Unlock();
        }
    }
    // An owner exists only for a valid index, so the lookup is in range. preOwner_ starts empty,
    // so a piece's first release sounds even on its starting cell.
    if (preOwner_[static_cast<size_t>(index)] != owner) {
        preOwner_[static_cast<size_t>(index)] = owner;
        if (!piece->au_move.empty())
            if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(piece->au_move);
    }
}

}  // namespace kesh::gb23

KESH_TYPE(kesh::gb23::KeyGame) {
    KESH_FIELDS(kesh::gb23::KeyGame, grid, typeList, pieces, goal, exitPoint, minSidePos, maxSidePos, goalReach, laneReach);
}
