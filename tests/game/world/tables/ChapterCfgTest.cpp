/*
 * Checks the chapter tables end to end: the fixture writes two small CSV files, and the tests read
 * them through the config singletons and inspect the parsed year records. A levelVO cell holds
 * records ended by ';', with fields split by '#' in the order year, year name, level name, unlock
 * flag. Two tests also parse and write that text form directly, without going through a table.
 */
#include "game/world/tables/ChapterCfg.h"

#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class ChapterCfgTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The first cell ends in ';', which must not give a third record, and the empty cell in
        // the second row must give an empty list.
        WriteContent("Resources/Config/ChapterB.csv",
                     "id,levelVO\n"
                     "C1-S1-B,1908#一九〇八#Level1908B#1;1909#Later#Level1909B#0;\n"
                     "C2-S1-B,\n");
        // The columns stand in the opposite order to the other table, so reading by position
        // instead of header name would fail. The flag is spelled true here rather than 1.
        WriteContent("Resources/Config/ChapterG.csv", "levelVO,id\n1910##Level1910G#true,C1-S1-G\n");
    }
};

TEST_F(ChapterCfgTest, LevelCellGivesOneYearPerRecordAndNoEmptyTail) {
    auto chapter = ChapterBoyCfg::Instance().GetData("C1-S1-B");
    ASSERT_TRUE(chapter);
    ASSERT_EQ(chapter->levelVO.size(), 2u);
    const LevelVO& first = chapter->levelVO[0];
    const LevelVO& second = chapter->levelVO[1];
    EXPECT_EQ(first.year, 1908);
    EXPECT_EQ(first.yearName, "一九〇八");
    EXPECT_EQ(first.levelName, "Level1908B");
    EXPECT_TRUE(first.IsUnlock);
    EXPECT_EQ(second.year, 1909);
    EXPECT_EQ(second.levelName, "Level1909B");
    EXPECT_FALSE(second.IsUnlock);
    EXPECT_TRUE(ChapterBoyCfg::Instance().GetData("C2-S1-B")->levelVO.empty());
}

TEST_F(ChapterCfgTest, YearsWrittenBackReadTheSame) {
    for (const LevelVO& year : ChapterBoyCfg::Instance().GetData("C1-S1-B")->levelVO) {
        std::string text = year.GetTableStringData();
        LevelVO again = ConfigUtil::ParserToKeyData<LevelVO>(text);
        EXPECT_EQ(again.year, year.year) << text;
        EXPECT_EQ(again.yearName, year.yearName) << text;
        EXPECT_EQ(again.levelName, year.levelName) << text;
        EXPECT_EQ(again.IsUnlock, year.IsUnlock) << text;
    }
    // An empty name keeps its place between two '#', so the level name stays the third field.
    LevelVO locked(1909, "", "Level1909B", false);
    EXPECT_EQ(locked.GetTableStringData(), "1909##Level1909B#False");
}

TEST_F(ChapterCfgTest, EachCharacterReadsItsOwnTableByHeaderName) {
    EXPECT_FALSE(ChapterGirlCfg::Instance().HasData("C1-S1-B"));
    auto girl = ChapterGirlCfg::Instance().GetData("C1-S1-G");
    ASSERT_TRUE(girl);
    ASSERT_EQ(girl->levelVO.size(), 1u);
    EXPECT_EQ(girl->levelVO[0].levelName, "Level1910G");
    EXPECT_TRUE(girl->levelVO[0].IsUnlock);
    EXPECT_EQ(ChapterBoyCfg::Instance().ConfigList()->size(), 2u);
}

TEST_F(ChapterCfgTest, ShortOrUnreadableYearRecordReadsEmptyValues) {
    // Two fields out of four: "soon" is no number, so the year reads 0, and the two absent fields
    // read as empty and false.
    LevelVO year = ConfigUtil::ParserToKeyData<LevelVO>("soon#x");
    EXPECT_EQ(year.year, 0);
    EXPECT_EQ(year.yearName, "x");
    EXPECT_EQ(year.levelName, "");
    EXPECT_FALSE(year.IsUnlock);
}

}  // namespace
}  // namespace kesh::test
