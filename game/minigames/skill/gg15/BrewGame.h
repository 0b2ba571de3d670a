#pragma once
// BrewGame: the pot of five ingredients in the mini-game window. It listens to the prop uses of the
// bag from before its first frame until it goes: a use of an ingredient's item plays that
// ingredient's motion, and the ingredient counts when the motion ends (its mark lights). Items used
// before the window opened count at once. With all five in, the game applies the statuses of its
// form itself (no Unlock) and stirs the spoon 1 s and 5 s later. While it is open the bag is lifted
// over the window, so its props can be dragged onto the pot.

#include <array>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg15/Gg15Rules.h"

namespace kesh {
class UI_PropItemManager;
}

namespace kesh::gg15 {

class BrewGame : public BaseMiniGame {
    KESH_OBJECT(BrewGame, BaseMiniGame)
public:
    // The five ingredients in the order of the table: herbs, honey, powder, snow water, lucky potion.
    Ptr<Transform> Herbs;
    Ptr<Transform> Honey;
    Ptr<Transform> Powder;
    Ptr<Transform> SnowWater;
    Ptr<Transform> LuckyPotion;
    // Lit once an ingredient is in, by ingredient.
    std::vector<Ptr<GameObject>> marks;
    Ptr<Transform> spoon;
    float actSeconds = 0.8f;
    // A shown ingredient drops into the pot from this far above.
    float dropHeight = 220;

    void OnStart() override;
    void OnDestroyed() override;

    void OnUseProp(const std::string& id);
    void PlaySpoonAudio();

    const Gg15Rules& Rules() const { return rules_; }
    int Playing(int index) const { return index >= 0 && index < Gg15Rules::Count ? playing_[static_cast<size_t>(index)] : 0; }
    int Stirs() const { return stirs_; }

private:
    Transform* IngredientAt(int index) const;
    void Refresh();
    void Clear();

    Gg15Rules rules_;
    Ptr<UI_PropItemManager> raisedBar_;
    std::array<int, Gg15Rules::Count> playing_{};
    int stirs_ = 0;
};

}  // namespace kesh::gg15
