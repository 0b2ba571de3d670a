#pragma once
// GoalGame: one piece dragged freely over a picture onto a goal point. A drop strictly within the
// tolerance of the goal on both axes sets the piece exactly on it and reports with Unlock; the
// put sound plays on every drop. A solved game takes no more drags.

#include <string>

#include "engine/core/Math.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg25/GoalPiece.h"
#include "game/minigames/placement/gg25/Gg25Rules.h"

namespace kesh::gg25 {

class GoalGame : public BaseMiniGame {
    KESH_OBJECT(GoalGame, BaseMiniGame)
public:
    Ptr<GoalPiece> piece;
    // The goal, in this object's units.
    Vector2 goalPos;
    float tolerance = Gg25Rules::defaultTolerance;
    std::string putAudioId;

    void InitGame() override;
    bool IsUnlock() override { return solved_; }

    bool Solved() const { return solved_; }

private:
    void OnDropped(mgview::FreeDragPiece* dropped);

    bool solved_ = false;
};

}  // namespace kesh::gg25
