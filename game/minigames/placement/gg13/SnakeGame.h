#pragma once
// SnakeGame: the snake puzzle. Snakes and obstacles slide cell by cell on the board, never
// diagonally and never past the centre of their cell towards a blocked side; obstacles stop at
// the bag, the three leftmost columns. A snake whose drag ends with a cell in the bag is caught:
// it slides away to the left and hides, the bag flashes, and the second catch reports with Unlock.

#include <optional>
#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg13/Gg13Rules.h"
#include "game/minigames/placement/gg13/Snake.h"
#include "game/minigames/views/GridView.h"
#include "game/minigames/views/ResultFlash.h"

namespace kesh::gg13 {

class SnakeGame : public BaseMiniGame {
    KESH_OBJECT(SnakeGame, BaseMiniGame)
public:
    // The board's cells (no gaps); this object's GridView when none.
    Ptr<mgview::GridView> grid;
    // Row by row from the top left: non-zero for a wall.
    std::vector<int> typeList;
    std::vector<Ptr<Snake>> snakeList;
    // Flashed on every catch (optional).
    Ptr<mgview::ResultFlash> bag;
    float caughtSlide = 400;
    float caughtSeconds = 0.3f;
    std::string moveAudioId;
    std::string inBagAudioId;

    void InitGame() override;

    const Gg13Rules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }
    int InBagCount() const { return rules_.CaughtCount(); }

private:
    mgview::GridView* Grid() const;
    int IndexOf(const Snake* piece) const;
    Vector2 Local(Vector3 world) const;
    kit::ColRow CellOf(Vector2 local) const;
    Vector2 CentreOf(kit::ColRow cell) const;
    Vector2 ReferenceOf(const Snake& piece) const { return Local(piece.transform()->position()); }
    void PutReference(Snake& piece, Vector2 local);
    void Register(Snake& piece);
    void Caught(Snake& piece);
    void OnPressed(Snake* piece, Vector2 finger);
    void OnMoved(Snake* piece, Vector2 finger);
    void OnReleased(Snake* piece);

    Gg13Rules rules_;
    std::optional<kit::ColRow> preOwner_;
    Vector2 grab_;
    bool solved_ = false;
};

}  // namespace kesh::gg13
