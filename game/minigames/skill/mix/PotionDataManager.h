#pragma once
// PotionDataManager: the potion mixing game. It counts the doses left in each bottle twice: at the
// click (the "current" counts, which stop the clicks once they read the goal) and when the dose
// reaches the potion (which decide the potion's animation, the win and the spoilt potion). The
// win reports with Unlock.

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/mix/MixRules.h"

namespace kesh::mix {

enum class PostionComponent { Yellow, Blue, Red };

class PotionDataManager : public BaseMiniGame {
    KESH_OBJECT(PotionDataManager, BaseMiniGame)
public:
    int Item1Count = 5, Item2Count = 5, Item3Count = 5;
    int Item1Count_Current = 5, Item2Count_Current = 5, Item3Count_Current = 5;

    void OnStart() override;
    void UseItem(PostionComponent id);
    void UseItem_Current(PostionComponent id);
    int GetItemCountById(PostionComponent id) const { return Arrived().Get(static_cast<int>(id)); }
    int GetItemCountById_Current(PostionComponent id) const { return Clicked().Get(static_cast<int>(id)); }
    bool JudgeToWin() const { return MixRules::Won(Arrived()); }
    bool JudgeToWin_Current() const { return MixRules::Won(Clicked()); }
    bool JudgeToFaild() const { return MixRules::Spoilt(Arrived()); }
    void GetPropItem() { Unlock(); }
    MixCounts Arrived() const { return {{Item1Count, Item2Count, Item3Count}}; }
    MixCounts Clicked() const { return {{Item1Count_Current, Item2Count_Current, Item3Count_Current}}; }

private:
    void SetArrived(const MixCounts& c);
    void SetClicked(const MixCounts& c);
};

}  // namespace kesh::mix

KESH_ENUM_NAMES(kesh::mix::PostionComponent, "Yellow", "Blue", "Red")
