#pragma once
// KeyGame: the key puzzle. Pieces slide cell by cell on the board, never diagonally and never
// past the centre of their cell towards a blocked side. The key, once in the exit lane at the
// right, follows the pointer sideways (up to the lane's end, with no lower bound until it leaves
// the lane); a drag of any piece that ends with the key near the goal puts the key on the goal
// and the game reports with Unlock. Distances are in the board's own units.

#include <optional>
#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb23/Gb23Rules.h"
#include "game/minigames/placement/gb23/SlidePiece.h"
#include "game/minigames/views/GridView.h"

namespace kesh::gb23 {

class KeyGame : public BaseMiniGame {
    KESH_OBJECT(KeyGame, BaseMiniGame)
public:
    // The board's cells (at least 11 x 7, no gaps); this object's GridView when none.
    Ptr<mgview::GridView> grid;
    // Row by row from the top left: non-zero for a wall.
    std::vector<int> typeList;
    std::vector<Ptr<SlidePiece>> pieces;
    // Points of the exit lane: the goal, where the lane starts, and its bounds (all on the board's plane).
    Ptr<Transform> goal;
    Ptr<Transform> exitPoint;
    Ptr<Transform> minSidePos;
    Ptr<Transform> maxSidePos;
    float goalReach = 160;
    float laneReach = 20;

    void InitGame() override;

    const Gb23Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }
    // Where a piece's reference point lies, in the board's local units.
    Vector2 ReferenceOf(const SlidePiece& piece) const;
    bool InExit(const SlidePiece& piece) const;

private:
    mgview::GridView* Grid() const;
    int IndexOf(const SlidePiece* piece) const;
    Vector2 Local(Vector3 world) const;
    Vector2 Local(const Transform* t) const { return t ? Local(t->position()) : Vector2(); }
    kit::ColRow CellOf(Vector2 local) const;
    Vector2 CentreOf(kit::ColRow cell) const;
    void PutReference(SlidePiece& piece, Vector2 local);
    void Register(SlidePiece& piece);
    void OnPressed(SlidePiece* piece, Vector2 finger);
    void OnMoved(SlidePiece* piece, Vector2 finger);
    void OnReleased(SlidePiece* piece);

    Gb23Rules rules_;
    std::vector<std::optional<kit::ColRow>> preOwner_;
    Vector2 grab_, lastFinger_;
    bool solved_ = false;
};

}  // namespace kesh::gb23
