// The diary, game status, item, mini-game and survey tables.
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using Names = std::vector<std::string>;

// The separator decides the rule. The diary cell Torn##Mended keeps its empty middle name and
// gives three entries, while the survey cell w1;;w2; drops both empty pieces and gives two. An
// empty cell gives an empty list, not a list holding one empty name.
TEST_F(WorldTest, ValueListCellsKeepEmptyNamesAndListCellsDropEmptyIds) {
    EXPECT_EQ(DiaryCfg::Instance().GetData("1908B-1")->statusArr, (Names{"Torn", "", "Mended"}));
    EXPECT_TRUE(DiaryCfg::Instance().GetData("1908B-2")->statusArr.empty());
    EXPECT_EQ(GameStatusCfg::Instance().GetData("door")->statusArr, (Names{"Open", "Broken"}));
    EXPECT_EQ(GameStatusCfg::Instance().GetData("door")->text, "the door");
    // The row is asked for by number here and by the text "7" in the flag test below; both reach
    // the same row.
    EXPECT_EQ(MiniGameCfg::Instance().GetData(7)->statusArr, (Names{"Half", "Whole"}));
    EXPECT_EQ(SurveyCfg::Instance().GetData("well")->textID, (Names{"w1", "w2"}));
    EXPECT_TRUE(SurveyCfg::Instance().GetData("tree")->textID.empty());
    EXPECT_EQ(SurveyCfg::Instance().GetData("well")->picID, "well.png");
}

// In the fixture's prefab cells 1 and true set the flag, while 0 and FALSE clear it, so a filled
// cell alone is not enough.
TEST_F(WorldTest, TemplateFlagComesFromThePrefabColumn) {
    EXPECT_TRUE(MiniGameCfg::Instance().GetData("7")->hasTemplate);
    EXPECT_FALSE(MiniGameCfg::Instance().GetData("8")->hasTemplate);  // "FALSE"
    EXPECT_TRUE(SurveyCfg::Instance().GetData("well")->hasTemplate);
    EXPECT_FALSE(SurveyCfg::Instance().GetData("tree")->hasTemplate);
    EXPECT_EQ(MiniGameCfg::Instance().GetData("7")->note, "clock puzzle");
}

// One cell is read two ways: ItemCfg keeps rope#hook as raw text, PropItemCfg splits it into two
// ids.
TEST_F(WorldTest, ItemTableIsReadByBothItemClasses) {
    auto item = ItemCfg::Instance().GetData("key");
    auto prop = PropItemCfg::Instance().GetData("key");
    ASSERT_TRUE(item && prop);
    EXPECT_EQ(item->combineIds, "rope#hook");
    EXPECT_EQ(item->note, "iron key");
    EXPECT_EQ(prop->combineIds, (Names{"rope", "hook"}));
    EXPECT_EQ(prop->combinedItemId, "grapple");
    EXPECT_EQ(prop->textID, "t_key");
    EXPECT_TRUE(PropItemCfg::Instance().GetData("rope")->combineIds.empty());
}

// An existing row with an empty cell, such as 8, gives an empty list, while an unknown or empty id
// gives no list at all. Callers must keep the two apart.
TEST_F(WorldTest, ExpectedValueNamesOfMissingRowsAreNone) {
    EXPECT_EQ(GameStatusCfg::GetExpectArr("door"), (Names{"Open", "Broken"}));
    EXPECT_EQ(MiniGameCfg::GetExpectArr("8"), Names{});
    EXPECT_EQ(DiaryCfg::GetExpectArr("1908B-1"), (Names{"Torn", "", "Mended"}));
    EXPECT_FALSE(GameStatusCfg::GetExpectArr("nowhere"));
    EXPECT_FALSE(DiaryCfg::GetExpectArr(""));
    EXPECT_FALSE(MiniGameCfg::GetExpectArr("99"));
}

TEST_F(WorldTest, MiniGameIdsNeedThreePartsAndARow) {
    struct Case {
        const char* id;
        const char* templateName;  // "" for none
        const char* refusal;       // "" when the id is taken
    };
    // Parts are counted before the row is looked up: A_B and 7 have rows and are still refused for
    // their parts. Empty parts count, so A__ passes. The template name is the first three parts
    // and needs no row, as X_Y_Z shows.
    for (const Case& c : {Case{"A_B_C_2", "A_B_C", ""}, Case{"A__", "A__", ""}, Case{"A_B", "", "fewer than three parts"},
                          Case{"", "", "fewer than three parts"}, Case{"X_Y_Z", "X_Y_Z", "no row in Config/minigame"},
                          Case{"7", "", "fewer than three parts"}}) {
        std::string why;
        EXPECT_EQ(MiniGameCfg::CheckId(c.id, &why), *c.refusal == 0) << c.id;
        EXPECT_EQ(why, c.refusal) << c.id;
        EXPECT_EQ(MiniGameCfg::TemplateName(c.id).value_or(""), c.templateName) << c.id;
    }
}

TEST_F(WorldTest, DiaryOfAYearIsEveryPageSharingItsFirstFiveCharacters) {
    // No page 1908B-7 exists; the id is only cut to 1908B, which matches two rows and leaves out
    // 1909G-1.
    auto pages = DiaryCfg::GetDiaryByYear("1908B-7");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->id, "1908B-1");
    EXPECT_EQ(pages[1]->id, "1908B-2");
    EXPECT_TRUE(DiaryCfg::GetDiaryByYear("1910B").empty());
}

TEST_F(WorldTest, DiaryGenderPrefersTheBoy) {
    struct Case {
        const char* id;
        Gender gender;
    };
    // A B anywhere wins, even after a G; only a G without a B gives the girl, and an id with
    // neither letter falls back to the boy.
    for (const Case& c : {Case{"1908B-1", Gender::boy}, Case{"1909G-1", Gender::girl}, Case{"BG", Gender::boy}, Case{"GB", Gender::boy},
                          Case{"1908-1", Gender::boy}, Case{"", Gender::boy}})
        EXPECT_EQ(DiaryCfg::GetGender(c.id), c.gender) << c.id;
}

TEST_F(WorldTest, MissingTableLoadsEmpty) {
    // Both files change before this test first asks either table, because the expectations need a
    // load that comes after the change.
    WriteContent("Resources/Config/item.csv", "");
    std::filesystem::remove(content.path() / "Resources/Config/survey.csv");
    EXPECT_TRUE(SurveyCfg::Instance().ConfigList()->empty());
    EXPECT_FALSE(SurveyCfg::Instance().GetData("well"));
    EXPECT_FALSE(PropItemCfg::Instance().HasData("key"));
}

}  // namespace
}  // namespace kesh::test
