/*
 * Checks the lists and labels that GameHelper builds for each SaveType from the fixture's tables.
 * Lists are compared as ordered pairs of an id or value and its display text, so a change of row
 * order or text format fails here. The last test covers its separate helper for child transforms.
 */
#include "game/world/GameHelper.h"

#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using GameHelperTest = WorldTest;
using List = std::vector<PopUpDataCollection>;

TEST_F(GameHelperTest, LabelsOfEachKindAndNoneAfterTheTables) {
    struct Case {
        int type;
        const char* id;
        const char* condition;
    };
    // The numbers are cast to SaveType, which lets the table also try values such as -1 and 40;
    // both calls must still return a text for them.
    for (const Case& c : {Case{0, "游戏状态ID", "游戏状态"}, Case{1, "信封ID", "日记改变状态"}, Case{3, "", ""}, Case{7, "碎片ID", ""},
                          Case{9, "道具ID", "道具使用状态"}, Case{14, "小游戏窗口ID", "小游戏窗口状态"}, Case{15, "日记窗口ID", ""},
                          Case{16, "年份ID", ""}, Case{17, "", ""}, Case{19, "", ""}, Case{-1, "", ""}, Case{40, "", ""}}) {
        auto type = static_cast<SaveType>(c.type);
        EXPECT_EQ(GameHelper::GetIdTextForSaveType(type), c.id) << c.type;
        EXPECT_EQ(GameHelper::GetConditionTextForSaveType(type), c.condition) << c.type;
    }
}

TEST_F(GameHelperTest, IdListsComeFromEachKindsTable) {
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::GameStatus),
              (List{{"door", "door(the door)"}, {"lamp", "lamp(the lamp)"}}));
    // Ids that contain underscores come back whole, in the order shown and not sorted.
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::MiniGameWindow), 
              (List{{"7", "7(clock puzzle)"}, {"8", "8(tiles)"}, {"A_B_C_2", "A_B_C_2(four parts)"}, {"A__", "A__(empty parts)"},
                    {"A_B", "A_B(two parts)"}}));
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::PropItemUse), (List{{"key", "key(t_key)"}, {"rope", "rope(t_rope)"}}));
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::Survey).size(), 2u);
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::Diary).size(), 3u);
    EXPECT_TRUE(GameHelper::GetIdSelectionListForSaveType(SaveType::Letter).empty());
}

TEST_F(GameHelperTest, DiaryWindowIdsAreOnePerYearsDiary) {
    // An id joins a year and a letter, as in 1908B. The fixture has three Diary ids but two window
    // ids, so the lists do not match row for row.
    EXPECT_EQ(GameHelper::GetIdSelectionListForSaveType(SaveType::DiaryWindow), (List{{"1908B", "1908B"}, {"1909G", "1909G"}}));
}

TEST_F(GameHelperTest, ValueListsNameEachValueByItsIndex) {
    EXPECT_EQ(GameHelper::GetValueSelectionListForSaveType(SaveType::GameStatus, "door"),
              (List{{"0", "UnDone"}, {"1", "Open"}, {"2", "Broken"}}));
    // The table has no "nowhere", as the id list above shows, so the default pair UnDone and Done
    // is returned instead of an empty list.
    EXPECT_EQ(GameHelper::GetValueSelectionListForSaveType(SaveType::GameStatus, "nowhere"), (List{{"0", "UnDone"}, {"1", "Done"}}));
    EXPECT_EQ(GameHelper::GetValueSelectionListForSaveType(SaveType::Survey, "well"),
              (List{{"0", "UnDone"}, {"1", "Open"}, {"2", "Close"}}));
}

TEST_F(GameHelperTest, ChildrenInOrderAndNoneForNoParent) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    EXPECT_EQ(GameHelper::GetAllChilds(root->transform()), (std::vector<Transform*>{a->transform(), b->transform()}));
    EXPECT_TRUE(GameHelper::GetAllChilds(nullptr).empty());
}

}  // namespace
}  // namespace kesh::test
