/*
 * Keeps two tallies of doses as plain int fields, the form in which they are registered, and packs
 * each trio into a MixCounts whenever a rule is applied. OnStart refills both tallies.
 */
#include "game/minigames/skill/mix/PotionDataManager.h"

namespace kesh::mix {

void PotionDataManager::OnStart() {
    BaseMiniGame::OnStart();
    SetArrived(MixCounts{});
    SetClicked(MixCounts{});
}

void PotionDataManager::SetArrived(const MixCounts& c) {
    Item1Count = c.left[0];
    Item2Count = c.left[1];
    Item3Count = c.left[2];
}

void PotionDataManager::SetClicked(const MixCounts& c) {
    Item1Count_Current = c.left[0];
    Item2Count_Current = c.left[1];
    Item3Count_Current = c.left[2];
}

void PotionDataManager::UseItem(PostionComponent id) {
    // Arrived returns a copy, so the lowered count must be written back through SetArrived or the
    // dose is lost.
    MixCounts c = Arrived();
    c.Use(static_cast<int>(id));
    SetArrived(c);
}

void PotionDataManager::UseItem_Current(PostionComponent id) {
    MixCounts c = Clicked();
    c.Use(static_cast<int>(id));
    SetClicked(c);
}

}  // namespace kesh::mix

KESH_TYPE(kesh::mix::PotionDataManager) {
    using T = kesh::mix::PotionDataManager;
    KESH_FIELDS(T, Item1Count, Item2Count, Item3Count, Item1Count_Current, Item2Count_Current, Item3Count_Current);
    t.Method("GetPropItem", &T::GetPropItem);
}
