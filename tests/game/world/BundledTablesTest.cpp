// The game's tables in the bundled content load cleanly and agree with each other.
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class BundledTablesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Comes after the base set-up so that the bundled folder is the content in force when the
        // tests first ask for a table.
        UseContent(SourceDir() / "content");
    }
};

// Checks one chapter table against its letter. For letter B an id must end in "-B", and a level of
// year 1908 must be named "Level1908B". A failed ASSERT leaves only this helper, so the calling
// test goes on to its other checks.
template <class Table>
void ExpectChapters(Table& table, const std::string& letter) {
    ASSERT_FALSE(table.ConfigList()->empty());
    for (const auto& chapter : *table.ConfigList()) {
        EXPECT_TRUE(chapter->id.ends_with("-" + letter)) << chapter->id;
        ASSERT_FALSE(chapter->levelVO.empty()) << chapter->id;
        for (const LevelVO& year : chapter->levelVO) EXPECT_EQ(year.levelName, "Level" + std::to_string(year.year) + letter) << chapter->id;
    }
}

TEST_F(BundledTablesTest, EveryTableHasRowsAndLoadsWithoutErrors) {
    EXPECT_FALSE(DiaryCfg::Instance().ConfigList()->empty());
    EXPECT_FALSE(GameStatusCfg::Instance().ConfigList()->empty());
    EXPECT_FALSE(ItemCfg::Instance().ConfigList()->empty());
    EXPECT_FALSE(MiniGameCfg::Instance().ConfigList()->empty());
    EXPECT_FALSE(SurveyCfg::Instance().ConfigList()->empty());
    ExpectChapters(ChapterBoyCfg::Instance(), "B");
    ExpectChapters(ChapterGirlCfg::Instance(), "G");
    // Stays last so that errors logged while the tables above were loading are counted as well.
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(BundledTablesTest, CombinationsNameItemsOfTheTable) {
    auto& items = PropItemCfg::Instance();
    for (const auto& item : *items.ConfigList()) {
        for (const std::string& other : item->combineIds) EXPECT_TRUE(items.HasData(other)) << item->id << " + " << other;
        // An item without a combined result is valid, so the lookup is made only when an id is
        // given.
        if (!item->combinedItemId.empty()) {
            EXPECT_TRUE(items.HasData(item->combinedItemId)) << item->id;
        }
    }
}

}  // namespace
}  // namespace kesh::test
