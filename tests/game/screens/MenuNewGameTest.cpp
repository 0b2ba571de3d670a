// From the title menu through a first New Game: the title card scene and the first chapter.
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"
#include "framework/data/SerializeManager.h"
#include "game/screens/StoryScreens.h"
#include "game/screens/UI_MainMenuView.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

class MenuNewGameTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // menuView names the view template written next, which is how the menu flow finds it.
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"menuView": "Menu", "isEnableSlot": true}})");
        WriteContent("Resources/Views/Menu.json", R"({"root": {"name": "Menu", "active": false, "rectTransform": {},
            "components": [{"type": "UI_MainMenuView", "fields": {"newGameOption": {"ref": 2}}}],
            "children": [{"name": "NewGame", "rectTransform": {}, "components": [{"type": "MainMenuChapterOption", "id": 2}],
                          "children": [{"name": "Panel", "active": false, "rectTransform": {}}]}]}})");
        // The story scene has a single card that stands for one second, so the chapter can be
        // reached well within the three seconds allowed below.
        WriteContent("Scenes/LevelStory.json", R"({"objects": [{"name": "Story", "components": [
            {"type": "Chapter_Quillane", "fields": {"anim": [{"ref": 2}], "stillCardSeconds": 1}}],
            "children": [{"id": 2, "name": "Card0", "active": false}]}]})");
    }
};

// The click raises newGaming and loads the story scene, which lowers the flag, plays its card and
// moves on to the chapter. Old progress is planted in the chapter's slot first, so the test can
// tell an emptied slot from one that was never filled.
TEST_F(MenuNewGameTest, AFirstNewGamePlaysTheFirstCardAndEntersChapterOneAtTheStartOfItsStrip) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3)) << log.Joined();
    StepSeconds(0.3f);
    auto* menu = dynamic_cast<UI_MainMenuView*>(GUIControl::CurrentView());
    ASSERT_NE(menu, nullptr) << "the menu flow shows the menu view";
    // A game played before in chapter 1's slot, at its third year.
    WindowsLevelManager::Instance().SaveChapter("C1-S1-B");
    // Places count from zero, so 2 is the third year. It is set before SaveSlot, which then stores
    // it in C1S1.
    WindowsLevelManager::Instance().SaveSliderIndex(2);
    Keshgame::SerializeManager::ChapterSlotId("C1S1");
    Keshgame::SaveSlotManager::SaveSlot("C1S1", nullptr);
    // This makes the click count as a first New Game although the slot holds data.
    Keshgame::SaveDataManager::Global().SetBool("ContainsGame", false);
    Keshgame::SaveDataManager::Global().SetInt("C1S1", 1);

    menu->ClickNewGame();
    EXPECT_TRUE(PlayerData::Instance().newGaming);
    ASSERT_TRUE(StepUntilLoaded("LevelStory", 1)) << log.Joined();
    EXPECT_EQ(GUIControl::CurrentView(), nullptr) << "the card has the screen";
    EXPECT_FALSE(PlayerData::Instance().newGaming);
    ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 3)) << log.Joined();
    // The default of -1 tells a stored 0 from a missing entry; the value was 1 before the click.
    EXPECT_EQ(Keshgame::SaveDataManager::Global().GetInt("C1S1", -1), 0);
    EXPECT_EQ(Keshgame::SerializeManager::ChapterSlotId(), "C1S1");
    EXPECT_EQ(WindowsLevelManager::Instance().SaveSliderIndex(), 0) << "the emptied slot starts at the strip's first place";
    // Gives the camera fade time to clear before the first year's object and the brightness are
    // checked.
    StepSeconds(1.2f);
    ASSERT_NE(ChapterLevel::CurrentChapterCtl(), nullptr);
    EXPECT_TRUE(GameObject::Find("Level1908B")->activeSelf());
    EXPECT_FALSE(Root()->IsCameraFadeDark());
}

}  // namespace
}  // namespace kesh::test
