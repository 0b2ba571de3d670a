/*
 * Checks how years are unlocked, how the chapter and slider position are saved, and how both stay
 * in step with the strip of year buttons. The tests work on two singletons: WindowsLevelManager
 * with its saved data, and LevelScrollData with the buttons and the centred one. The saved chapter
 * comes first, since it decides which table of years applies and so limits the slider index.
 * Adding a year then changes the strip, and the index has to follow the centred button. Later
 * tests write small chapter tables to make these numbers known.
 */
#include "game/world/levels/WindowsLevelManager.h"

#include "game/world/levels/LevelScrollData.h"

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
    // Events here are matched by text, so the name must be spelled exactly as it is raised. The
    // shared list heard also records the order across the four listeners.
    KeshEventCenter::AddListener("SaveDataChenged", EventHandle<>(this, "saved", [&] { heard.push_back("saved"); }));

    levels.UnLockLevel(1930, 1, true);
    // Setting the same status again raises nothing, so the list still holds one round of four
    // entries.
    levels.UnLockLevel(1930, 1, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"unlock", "1930", "keyed", "saved"}));
    EXPECT_TRUE(levels.IsDirty());
    EXPECT_TRUE(levels.IsUnlock(Gender::boy, 1930));
    EXPECT_FALSE(levels.IsUnlock(Gender::girl, 1930));

    // Saving clears the dirty mark left by the first unlock. Without it the later check could not
    // tell whether the silent unlock had set the mark itself.
    Keshgame::SaveDataManager::Default().SaveDataNow();
    heard.clear();
    levels.UnLockLevel(1931, 1, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(levels.IsDirty());
    // The silent unlock still stores its status; passing false holds back just the events and the
    // dirty mark.
    EXPECT_EQ(levels.GetLevelStatus(1931), 1);
}

TEST_F(WindowsLevelManagerTest, ChapterOfTheOtherCharacterIsPartOneOfTheSameChapter) {
    auto& levels = WindowsLevelManager::Instance();
    // SaveChapter without an argument reads the stored chapter and is empty until one is written;
    // with an argument it writes.
    EXPECT_EQ(levels.SaveChapter(), std::nullopt);
    levels.SaveChapter("C2-S1-B");
    EXPECT_EQ(levels.Data()->currentChapterIndex, 2);
    EXPECT_EQ(levels.GetChapterByGender(Gender::girl), "C2-S1-G");
    EXPECT_EQ(levels.GetChapterByGender(Gender::boy), "C2-S1-B");
    // The girl's id is returned as saved, part 2 included. The boy's is built from the same
    // chapter number with part 1, so C3-S2-G gives C3-S1-B.
    levels.SaveChapter("C3-S2-G");
    EXPECT_EQ(levels.GetChapterByGender(Gender::girl), "C3-S2-G");
    EXPECT_EQ(levels.GetChapterByGender(Gender::boy), "C3-S1-B");
}

}  // namespace
}  // namespace kesh::test

namespace kesh::test {
namespace {

// The boy's chapter 1 with five years (1908 open in the table) and the girl's with one.
class LevelStoreTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Entries are split by semicolons and their fields by #: the year comes first, the level
        // name third and the open flag last.
        WriteContent("Resources/Config/ChapterB.csv",
                     "id,levelVO\n"
                     "C1-S1-B,1908#a#Level1908B#1;1909#b#Level1909B#0;1910#c#Level1910B#0;1911#d#Level1911B#0;1912#e#Level1912B#0\n");
        WriteContent("Resources/Config/ChapterG.csv",
                     "id,levelVO\n"
                     "C1-S1-G,1908#a#Level1908G#1;1909#b#Level1909G#0\n");
        levels().SaveChapter("C1-S1-B");
    }
    void TearDown() override {
        WorldTest::TearDown();
    }
    static WindowsLevelManager& levels() { return WindowsLevelManager::Instance(); }
    static LevelScrollData& strip() { return LevelScrollData::Instance(); }
    // The strip shows these years, the one at `centred` in the middle.
    static void Strip(std::vector<int> years, int centred = -1) {
        // Replaces whatever an earlier call left, so a test can set up several strips in a row.
        // Years should be passed in ascending order, as they are appended as given.
        strip().bLst.clear();
        for (int year : years) {
            strip().Insert(static_cast<int>(strip().bLst.size()), LevelVO(year, "", "Level" + std::to_string(year) + "B", true));
            if (year != 1908) levels().UnLockLevel(year, 1, false);  // a year on the strip is an added one
        }
        // The centre is kept as a button and not as a number, so it stays the same button when
        // others are inserted before it; its index is worked out from the list.
        strip().curBtn = centred >= 0 ? strip().bLst[centred] : nullptr;
    }
    static std::vector<int> StripYears() {
        std::vector<int> years;
        for (const auto& b : strip().bLst) years.push_back(b->levelData.year);
        return years;
    }
};

TEST_F(LevelStoreTest, StripIndexIsClampedToTheYearsTheCharacterHasAdded) {
    struct Case {
        Gender gender;
        int addedBoyYears;  // beyond the table's one open year
        int written;
        int stored;
    };
    // The highest index is open years plus added years minus one. With four added that is 1 + 4 -
    // 1 = 4, so 99 becomes 4 and 2 is kept; with none added it is 0.
    const Case cases[] = {
        {Gender::boy, 4, 99, 4},
        {Gender::boy, 4, 2, 2},
        {Gender::boy, 0, 3, 0},
        {Gender::girl, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gender " << static_cast<int>(c.gender) << " written " << c.written);
        ResetWorld();
        levels().SaveChapter(c.gender == Gender::girl ? "C1-S1-G" : "C1-S1-B");
        // Unlocks are recorded for the current character, so the gender is set to the boy while
        // his years are added and then to the one under test.
        levels().Data()->gender = Gender::boy;
        for (int i = 0; i < c.addedBoyYears; ++i) levels().UnLockLevel(1909 + i, 1, false);
        levels().Data()->gender = c.gender;
        int changes = 0;
        GameEventCenter::AddListener(EventId::LevelChange, Counter(changes));
        levels().SaveSliderIndex(c.written);
        EXPECT_EQ(levels().SaveSliderIndex(), c.stored);
        // One write raises one change event, also when the stored index differs from the written
        // one.
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(levels().IsDirty());
    }
    // The girl in chapter 1 with her one year also puts the boy on his second.
    EXPECT_EQ(levels().Data()->currentSliderIndexB, 1);
}

TEST_F(LevelStoreTest, AChapterTheTablesLackCountsNoYearAndStoresMinusOne) {
    levels().SaveChapter("C9-S1-B");
    EXPECT_EQ(levels().GetUnLockYearCounts(Gender::boy), 0);
    // With no years counted the upper limit is 0 - 1 = -1, and the clamp stores that for any index
    // such as this 2.
    levels().SaveSliderIndex(2);
    EXPECT_EQ(levels().SaveSliderIndex(), -1);
}

TEST_F(LevelStoreTest, ButtonIndexOfAYearIsWhereItGoesInStripOrder) {
    Strip({1908, 1909, 1912});
    struct Case {
        int year;
        int index;
    };
    // 1910 belongs between 1909 and 1912, at 2. A year already present gives -1, one later than
    // all gives the strip's length, 3, and one earlier than all gives 0.
    for (const Case& c : {Case{1910, 2}, Case{1909, -1}, Case{1930, 3}, Case{1900, 0}})
        EXPECT_EQ(levels().GetBtnIndex(c.year), c.index) << c.year;
    Strip({});
    EXPECT_EQ(levels().GetBtnIndex(1910), 0);
}

TEST_F(LevelStoreTest, AYearAddedBeforeTheCentredButtonKeepsThatButtonCentred) {
    Strip({1908, 1911}, 1);
    // The saved index starts out matching the centred 1911 at position 1. Inserting 1909 before it
    // moves that button to 2, and the saved index must move along or another year would be
    // centred.
    levels().SaveSliderIndex(1);
    int unlocks = 0;
    GameEventCenter::AddConfigListener(EventId::LevelIdUnLock, "1909", Counter(unlocks));
    EXPECT_TRUE(levels().UnLockYear("Level1909B"));
    EXPECT_EQ(StripYears(), (std::vector<int>{1908, 1909, 1911}));
    EXPECT_EQ(strip().CurIndex(), 2);
    EXPECT_EQ(levels().SaveSliderIndex(), 2);
    EXPECT_EQ(unlocks, 1);
    // On the strip already, or not a year of the chapter: nothing.
    EXPECT_FALSE(levels().UnLockYear("Level1909B"));
    EXPECT_FALSE(levels().UnLockYear("Level1999B"));
    EXPECT_EQ(unlocks, 1);
    // A year after the centred one leaves the index alone.
    EXPECT_TRUE(levels().UnLockYear("Level1912B"));
    EXPECT_EQ(StripYears(), (std::vector<int>{1908, 1909, 1911, 1912}));
    EXPECT_EQ(levels().SaveSliderIndex(), 2);
}

TEST_F(LevelStoreTest, NextAndLastYearNeverInsertPastTheEndOfTheStrip) {
    // The centred 1911 is the fourth year of the chapter but the strip holds two buttons.
    Strip({1908, 1911}, 1);
    EXPECT_TRUE(levels().UnLockNextYear());
    EXPECT_EQ(StripYears(), (std::vector<int>{1908, 1911, 1912}));
    EXPECT_TRUE(levels().IsUnlock(1912));
    EXPECT_FALSE(levels().UnLockNextYear());  // the year after the centred 1911 is on the strip now
    EXPECT_TRUE(log.Contains("下一年已解锁！"));

    // 1911 was already unlocked by the first strip of this test, yet it can be added here: what
    // counts is whether its button is on the strip. It goes between the two others.
    Strip({1910, 1912}, 1);
    EXPECT_TRUE(levels().UnlockLastYear());
    EXPECT_EQ(StripYears(), (std::vector<int>{1910, 1911, 1912}));
    // 1908 opens the chapter's table and 1912 closes it, so there is no year to add on that side
    // and the call returns false with a log message.
    Strip({1908}, 0);
    EXPECT_FALSE(levels().UnlockLastYear());
    EXPECT_TRUE(log.Contains("开启前一年失败！ 无前一年！"));
    Strip({1912}, 0);
    EXPECT_FALSE(levels().UnLockNextYear());
    EXPECT_TRUE(log.Contains("开启下一年失败 无下一年份！"));
}

TEST_F(LevelStoreTest, AllYearsJoinTheStripInOrderOnce) {
    // 1910 starts at position 0. Two earlier years go in before it, which makes its index 2, while
    // 1911 and 1912 after it change nothing.
    Strip({1910}, 0);
    levels().UnLockAllYear();
    EXPECT_EQ(StripYears(), (std::vector<int>{1908, 1909, 1910, 1911, 1912}));
    EXPECT_EQ(levels().SaveSliderIndex(), 2);  // 1910 stays centred
}

}  // namespace
}  // namespace kesh::test
