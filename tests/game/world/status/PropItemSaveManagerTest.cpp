/*
 * Checks the list of items the player owns: adding, using and clearing them, the events raised for
 * each, and the positions given to unused items. Adding comes first, since an item that is not
 * owned can be neither used nor cleared. A used item stays in the list with its mark, while a
 * cleared one leaves it. Changes that have no effect raise no event.
 */
#include "game/world/status/PropItemSaveManager.h"

#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using PropItemSaveManagerTest = WorldTest;

TEST_F(PropItemSaveManagerTest, AddAndUseAnnounceTheItemOnce) {
    int got = 0, used = 0, keyedGot = 0, keyedUse = 0;
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<std::string>(this, "got", [&](std::string id) {
                                     EXPECT_EQ(id, "key");
                                     ++got;
                                 }));
    GameEventCenter::AddListener(EventId::PropItemUse, EventHandle<std::string>(this, "used", [&](std::string) { ++used; }));
    GameEventCenter::AddConfigListener(EventId::PropItemGet, "key", Counter(keyedGot, "kg"));
    GameEventCenter::AddConfigListener(EventId::PropItemUse, "key", Counter(keyedUse, "ku"));
    auto& props = PropItemSaveManager::Instance();

    props.UsePropItem("key");  // not owned: nothing
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(props.IsDirty());

    props.AddPropItem("key");
    // A repeated add is logged but not announced, so both counters stay at 1.
    props.AddPropItem("key");
    EXPECT_EQ(got, 1);
    EXPECT_EQ(keyedGot, 1);
    EXPECT_EQ(log.Count("已经获得该道具！"), 1);
    EXPECT_TRUE(props.IsDirty());

    props.UsePropItem("key");
    props.UsePropItem("key");
    EXPECT_EQ(used, 1);
    EXPECT_EQ(keyedUse, 1);
    EXPECT_EQ(log.Count("道具：key 已经被使用"), 1);
    EXPECT_TRUE(props.IsPropItemUsed("key"));
    // Using marks the item and does not take it away, so it still counts as owned.
    EXPECT_TRUE(props.IsGetPropItem("key"));
}

}  // namespace
}  // namespace kesh::test

namespace kesh::test {
namespace {

class PropOrderTest : public WorldTest {
protected:
    // Writes each item as id, position and a u when used, so B1u is item B at position 1, already
    // used.
    std::vector<std::string> Order() const {
        std::vector<std::string> items;
        for (const auto& [id, item] : PropItemSaveManager::Instance().Data()->propItemDatas)
            items.push_back(id + std::to_string(item.currentIndex) + (item.isUsed ? "u" : ""));
        return items;
    }
};

TEST_F(PropOrderTest, UnusedItemsAreNumberedInDisplayOrderAndUsedOnesKeepTheirPlace) {
    auto& props = PropItemSaveManager::Instance();
    for (const char* id : {"A", "B", "C"}) props.AddPropItem(id);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A0", "B1", "C2"}));
    props.UsePropItem("B");
    // With B used, the unused items are numbered again from 0 and C moves from 2 to 1. B keeps its
    // old 1, so a position is unique among unused items only.
    EXPECT_EQ(Order(), (std::vector<std::string>{"A0", "B1u", "C1"}));
    EXPECT_EQ(props.GetRemainPropCount(), 2);
    EXPECT_EQ(props.GetGainedPropsCount(), 3);
    props.AddPropItem("D");
    // A and C hold 0 and 1, so the new item gets 2; the used B is not counted.
    EXPECT_EQ(Order(), (std::vector<std::string>{"A0", "B1u", "C1", "D2"}));
    props.ClearPropItem("A");
    // Sorted by the old positions first (B 1 before C 1), then numbered.
    EXPECT_EQ(Order(), (std::vector<std::string>{"B1u", "C0", "D1"}));
    props.UseAllRemainProp();
    EXPECT_EQ(props.GetRemainPropCount(), 0);
    EXPECT_EQ(log.Count("道具：B 已经被使用"), 1);
}

TEST_F(PropOrderTest, ClearingIsAnnouncedAsAUse) {
    auto& props = PropItemSaveManager::Instance();
    props.AddPropItem("key");
    // The listeners come after the add, so the counts below are of the clearing alone.
    int got = 0, used = 0, keyedUse = 0, saved = 0;
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<std::string>(this, "got", [&](std::string) { ++got; }));
    GameEventCenter::AddListener(EventId::PropItemUse, EventHandle<std::string>(this, "used", [&](std::string) { ++used; }));
    GameEventCenter::AddConfigListener(EventId::PropItemUse, "key", Counter(keyedUse, "ku"));
    KeshEventCenter::AddListener("SaveDataChenged", Counter(saved, "saved"));
    props.ClearPropItem("key");
    props.ClearPropItem("key");  // not owned any more: nothing
    EXPECT_EQ(got, 0);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(keyedUse, 1);
    // Two calls but one change, so the save event is raised once.
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(props.IsGetPropItem("key"));
    EXPECT_EQ(log.Count("清除道具key"), 1);
}

TEST_F(PropOrderTest, NothingIsKeptBeforeTheFirstLoad) {
    // Takes away the loaded data, so the add below has nowhere to go: it is dropped, nothing is
    // marked for saving, and the queries answer as for an empty list.
    ForgetWorld();
    auto& props = PropItemSaveManager::Instance();
    props.AddPropItem("key");
    EXPECT_TRUE(props.CheckIsNull());
    EXPECT_FALSE(props.IsPropItemExist("key"));
    EXPECT_EQ(props.GetPropItemNums(), 0);
    EXPECT_FALSE(props.IsDirty());
}

}  // namespace
}  // namespace kesh::test
