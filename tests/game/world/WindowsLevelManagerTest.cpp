/*
 * Unlocks years and saves chapter names through the level manager, then reads back the events
 * raised, the unsaved-changes flag and the answer for each character.
 */
#include "game/world/WindowsLevelManager.h"

#include "framework/data/SaveDataManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using WindowsLevelManagerTest = WorldTest;

TEST_F(WindowsLevelManagerTest, YearUnlocksAreAnnouncedOnceAndOnlyWhenAskedFor) {
    auto& levels = WindowsLevelManager::Instance();
    std::vector<std::string> heard;
    GameEventCenter::AddListener(EventId::LevelUnLock, EventHandle<>(this, "all", [&] { heard.push_back("unlock"); }));
    GameEventCenter::AddListener(EventId::LevelIdUnLock, EventHandle<int>(this, "id", [&](int y) { heard.push_back(std::to_string(y)); }));
    GameEventCenter::AddConfigListener(EventId::LevelIdUnLock, "1930", EventHandle<>(this, "keyed", [&] { heard.push_back("keyed"); }));
    KeshEventCenter::AddListener("SaveDataChenged", EventHandle<>(this, "saved", [&] { heard.push_back("saved"); }));

    // The second, identical call must add nothing. The exact list also fixes the order: the plain
    // event, the one with the year, the keyed one, and last the save notice on the other bus.
    levels.UnLockLevel(1930, 1, true);
    levels.UnLockLevel(1930, 1, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"unlock", "1930", "keyed", "saved"}));
    EXPECT_TRUE(levels.IsDirty());
    // Status 1 opens the year for the boy only.
    EXPECT_TRUE(levels.IsUnlock(Gender::boy, 1930));
    EXPECT_FALSE(levels.IsUnlock(Gender::girl, 1930));

    // Saving clears the flag left by the first unlock; otherwise the check after the quiet unlock
    // could not tell whether that one had set it.
    Keshgame::SaveDataManager::Default().SaveDataNow();
    heard.clear();
    levels.UnLockLevel(1931, 1, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(levels.IsDirty());
    // The quiet unlock is still recorded, although no listener hears it and nothing is marked for
    // saving.
    EXPECT_EQ(levels.GetLevelStatus(1931), 1);
}

TEST_F(WindowsLevelManagerTest, ChapterOfTheOtherCharacterIsPartOneOfTheSameChapter) {
    auto& levels = WindowsLevelManager::Instance();
    EXPECT_EQ(levels.SaveChapter(), std::nullopt);
    levels.SaveChapter("C2-S1-B");
    EXPECT_EQ(levels.Data()->currentChapterIndex, 2);
    EXPECT_EQ(levels.GetChapterByGender(Gender::girl), "C2-S1-G");
    EXPECT_EQ(levels.GetChapterByGender(Gender::boy), "C2-S1-B");
    levels.SaveChapter("C3-S2-G");
    EXPECT_EQ(levels.GetChapterByGender(Gender::girl), "C3-S2-G");
    // The part goes back to S1 instead of following the girl's S2; only the chapter number carries
    // over.
    EXPECT_EQ(levels.GetChapterByGender(Gender::boy), "C3-S1-B");
}

}  // namespace
}  // namespace kesh::test
