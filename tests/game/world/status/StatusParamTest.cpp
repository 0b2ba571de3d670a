/*
 * Pins down how a status reference is built, edited, labelled and read from scene content. A
 * reference carries a kind, an id, a value kept as text and a gender; several tests build one
 * directly and check a single derived answer. The scene test lets the content loader fill the
 * fields by name instead. The last test sets two references with opposite conditions against the
 * live game status.
 */
#include "game/world/status/StatusParam.h"

#include "game/world/machines/SetStatusForm.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

using StatusParamTest = WorldTest;

TEST_F(StatusParamTest, ValueIsTheTextReadAsAnInteger) {
    struct Case {
        const char* text;
        int value;
    };
    // The whole text must be an integer: 2x gives 0, not 2. Empty or worded text gives 0 too, so
    // it cannot be told from a real 0.
    for (const Case& c : {Case{"1", 1}, Case{"-3", -3}, Case{"", 0}, Case{"two", 0}, Case{"2x", 0}, Case{"12", 12}})
        EXPECT_EQ(StatusParam(SaveType::GameStatus, "a", c.text).Value(), c.value) << c.text;
    StatusParam param;
    EXPECT_EQ(param.value, "1");
    param.Value(-40);
    EXPECT_EQ(param.value, "-40");
}

TEST_F(StatusParamTest, EditedIdDecidesTheGenderGirlFirst) {
    struct Case {
        const char* id;
        Gender before, after;
    };
    // G is looked for before B, so BG turns boy into girl. The id door has neither letter and
    // leaves the gender alone, tried from both sides.
    for (const Case& c :
         {Case{"C1-S1-G", Gender::boy, Gender::girl}, Case{"1908B-1", Gender::girl, Gender::boy}, Case{"BG", Gender::boy, Gender::girl},
          Case{"door", Gender::girl, Gender::girl}, Case{"door", Gender::boy, Gender::boy}}) {
        StatusParam param(SaveType::Diary, "", "1", c.before);
        param.Id(c.id);
        param.OnIdChanged();
        EXPECT_EQ(param.Gender(), c.after) << c.id;
    }
}

TEST_F(StatusParamTest, ValueLabelComesFromTheKindsValueNames) {
    struct Case {
        SaveType type;
        const char* id;
        const char* value;
        const char* label;
    };
    // The id matters as well as the kind: 2 is Broken for door but has no name for lamp. A value
    // without a name, -1 included, gives an empty label.
    for (const Case& c : {Case{SaveType::GameStatus, "door", "2", "Broken"}, Case{SaveType::GameStatus, "door", "0", "UnDone"},
                          Case{SaveType::GameStatus, "lamp", "1", "Done"}, Case{SaveType::GameStatus, "lamp", "2", ""},
                          Case{SaveType::Diary, "1908B-1", "2", ""}, Case{SaveType::Diary, "1908B-1", "3", "Mended"},
                          Case{SaveType::MiniGame, "7", "1", "Half"}, Case{SaveType::MiniGameWindow, "7", "2", "Close"},
                          Case{SaveType::Survey, "well", "1", "Open"}, Case{SaveType::DiaryWindow, "1908B", "2", "Close"},
                          Case{SaveType::PropItemGet, "key", "1", "Done"}, Case{SaveType::GameStatus, "door", "-1", ""}})
        EXPECT_EQ(StatusParam(c.type, c.id, c.value).ValueStr(), c.label) << SaveTypeName(c.type) << " " << c.id;
}

TEST_F(StatusParamTest, ContentNamesFieldsAndKindsByName) {
    // The second entry gives only an id and so shows the defaults: GameStatus, value 1, boy.
    WriteContent("Scenes/Form.json", R"({"objects": [{"name": "Door", "components": [{"type": "SetStatusForm",
        "fields": {"statusParam": [
            {"type": "MiniGameWindow", "id": "7", "value": "2", "_gender": "girl"},
            {"id": "door"}]}}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Form"));
    auto* form = FindObjectOfType<SetStatusForm>();
    ASSERT_TRUE(form);
    ASSERT_EQ(form->statusParam.size(), 2u);
    const StatusParam& window = form->statusParam[0];
    EXPECT_EQ(window.Type(), SaveType::MiniGameWindow);
    EXPECT_EQ(window.Value(), 2);
    EXPECT_EQ(window.Gender(), Gender::girl);
    const StatusParam& plain = form->statusParam[1];
    EXPECT_EQ(plain.Type(), SaveType::GameStatus);
    EXPECT_EQ(plain.value, "1");
    EXPECT_EQ(plain.Gender(), Gender::boy);
}

TEST_F(StatusParamTest, StatusArgsHoldWhenTheTestGivesTheirCondition) {
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);
    StatusArgs open;
    open.status = StatusParam(SaveType::GameStatus, "door", "1");
    // The two differ only in the condition, so one of them holds at a time: the first while door
    // is 1, the second once door is deleted.
    open.condition = true;
    StatusArgs notOpen = open;
    notOpen.condition = false;
    EXPECT_TRUE(open.Holds());
    EXPECT_FALSE(notOpen.Holds());
    GameStatusSaveManager::Instance().DeleteStatus("door");
    EXPECT_FALSE(open.Holds());
    EXPECT_TRUE(notOpen.Holds());
}

}  // namespace
}  // namespace kesh::test
