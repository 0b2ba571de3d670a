#pragma once
// CakeGame: the cake and its poisonous fruits on the screen. A sideways drag over the drag area
// turns the cake (its plate rotates with the turn) and lowers every lifted fruit; a click on a good
// fruit lifts it to look under it; a click on a poisonous fruit takes it away, and once the last is
// gone the game reports with Unlock. Input counts only while the game is controllable, with the left
// button or the first finger.

#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg11/Gg11Pieces.h"
#include "game/minigames/skill/gg11/Gg11Rules.h"

namespace kesh::gg11 {

class CakeGame : public BaseMiniGame {
    KESH_OBJECT(CakeGame, BaseMiniGame)
public:
    // The plate that turns: a whole turn is 360 degrees.
    Ptr<Transform> cake;
    // Their distance is how far a fruit lifts.
    Ptr<Transform> obj1;
    Ptr<Transform> obj2;
    std::vector<Ptr<Fruit>> fruits;
    std::vector<Ptr<PoisonousFruit>> poisonousFruit;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsWon(); }
    void Update() override;

    void Turn(float dx, float width, float speed);
    void OnFruitClicked(Fruit* fruit);
    void OnPoisonClicked(PoisonousFruit* poison);
    void OnPoisonGone(PoisonousFruit* poison);

    const Gg11Rules& Rules() const { return rules_; }
    float Percent() const { return rules_.Percent(); }
    bool Solved() const { return solved_; }

private:
    static bool Accepts();
    void LowerAll();

    Gg11Rules rules_;
    bool solved_ = false;
};

}  // namespace kesh::gg11
