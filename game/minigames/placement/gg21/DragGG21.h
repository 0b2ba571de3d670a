#pragma once
// DragGG21: a piece of the boxes game. Off the board it rests where it was let go, tilted by
// `eulerZ` degrees; a drag straightens it. It registers with its game's data when it starts, and
// the game then judges it once where the template put it (on free cells it takes them, anywhere
// else it tilts). It counts as clear while its position lies strictly inside its own box, from
// `minTarget` (lower left) to `maxTarget` (upper right). `au_put` plays after every drop.

#include <string>

#include "game/minigames/placement/GridPiece.h"

namespace kesh::gg21 {

class GameGG21;

class DragGG21 : public gridkit::GridPiece {
    KESH_OBJECT(DragGG21, gridkit::GridPiece)
public:
    Ptr<GameGG21> instance;
    float eulerZ = 30;
    Ptr<Transform> minTarget;
    Ptr<Transform> maxTarget;
    std::string au_put;

    // Leaves its cells and turns to its resting tilt where it lies.
    void MoveOut();
    // On its anchor cell; off the board, MoveOut.
    void ResetOrTilt();
    bool IsClear() const;

    void OnStart() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;

    static constexpr float kTurnSeconds = 0.2f;
};

}  // namespace kesh::gg21
