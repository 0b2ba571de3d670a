#pragma once
// PotionGame: the potion-measuring puzzle on the screen. A click on a potion lifts it as the
// choice; a click on a container then fills it and covers the shelf (pouring mode); a click lifts
// a container and a click on another pours into it. After each pour every container holding the
// goal amount empties into the flask and the potion's lamp lights; with every lamp lit the game
// reports with Unlock. `cover` is shown (and every click ignored) while a pour or an emptying
// runs; clicks count only while the game is controllable, with the left button or the first finger.

#include <vector>

#include "engine/ui/Graphic.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg14/Gg14Pieces.h"
#include "game/minigames/skill/gg14/Gg14Rules.h"

namespace kesh::gg14 {

class PotionGame : public BaseMiniGame {
    KESH_OBJECT(PotionGame, BaseMiniGame)
public:
    std::vector<Ptr<Potion>> potions;
    // The containers, whose `maxCount`s are the capacities of the rules.
    std::vector<Ptr<Container>> containers;
    Ptr<GoalPanel> goalPanel;
    Ptr<Flask> flask;
    Ptr<GameObject> cover;
    Ptr<GameObject> coverDown;
    // Potion n's liquid is entry n-1; any other number is drawn in `plainColor`.
    std::vector<Color> medicineColors;
    Color plainColor{0.8f, 0.8f, 0.8f, 1};
    float fillSeconds = 0.2f;
    float pourSeconds = 0.6f;
    float emptySeconds = 0.6f;

    void InitGame() override;
    void OnStart() override;
    bool IsUnlock() override { return rules_.IsWon(); }

    void OnPotionClicked(Potion* potion);
    void OnContainerClicked(Container* container);
    // Bound to the shelf's button: in pouring mode, empties every container without a lamp.
    void CleanPotion();

    const Gg14Rules& Rules() const { return rules_; }
    bool Busy() const { return busy_; }
    bool Solved() const { return solved_; }

private:
    bool Accepts() const;
    Color ColourOf(int potion) const;
    void Refresh(float seconds);
    void SetCover(bool on);
    void AfterPour();
    void AfterEmpty();

    Gg14Rules rules_;
    bool busy_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gg14
