/*
 * Follows one item from refused use through pick-up to use, counting the announcements on two
 * routes: listeners for the event as a whole and listeners keyed to the item's id. Each step is
 * done twice to show that the repeat only logs a line.
 */
#include "game/world/PropItemSaveManager.h"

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
    // A refused use must not mark the save as changed.
    EXPECT_FALSE(props.IsDirty());

    props.AddPropItem("key");
    props.AddPropItem("key");
    EXPECT_EQ(got, 1);
    EXPECT_EQ(keyedGot, 1);
    EXPECT_EQ(log.Count("已经获得该道具！"), 1);
    EXPECT_TRUE(props.IsDirty());

    // The item is owned now, so the first call announces the use and the second only logs.
    props.UsePropItem("key");
    props.UsePropItem("key");
    EXPECT_EQ(used, 1);
    EXPECT_EQ(keyedUse, 1);
    EXPECT_EQ(log.Count("道具：key 已经被使用"), 1);
    EXPECT_TRUE(props.IsPropItemUsed("key"));
    // Using an item does not take away its record of having been obtained.
    EXPECT_TRUE(props.IsGetPropItem("key"));
}

}  // namespace
}  // namespace kesh::test
