/*
 * Checks the main menu: starting a new game, continuing one, deleting a chapter save, exiting, and
 * the chooser panels behind the first two. Every test starts from a real menu view built from a
 * JSON template. The tests work on one set of working data that is loaded from and saved to named
 * chapter slots, with the current slot id kept separately, so each case must leave its slot before
 * the next one begins. A new game waits for the alert's confirmation, whereas continuing loads the
 * slot and enters the main game directly.
 */
#include "game/screens/UI_MainMenuView.h"

#include <algorithm>

#include "engine/core/EngineAccess.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Application.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"
#include "framework/data/SerializeManager.h"
#include "game/progression/Flows.h"
#include "game/screens/AlertWindow.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/views/SceneLights.h"
#include "kits/service/Visitor.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SaveDataManager;
using Keshgame::SerializeManager;

class MainMenuTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UseSlots();
        WriteContent("Resources/Windows/AlertWindow.json", R"({"root": {"name": "AlertWindow", "active": false, "rectTransform": {},
            "components": [{"type": "AlertWindow", "fields": {"child": {"ref": 2}, "descLabel": {"ref": 3}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}, "children": [
                {"name": "Desc", "rectTransform": {}, "components": [{"type": "Text"}, {"type": "LocalizationLabel", "id": 3}]}]}]}})");
        // Only the new-game chooser gets chapter entries, a background and a layout; the continue
        // chooser has just its panel. The three layout lists run in parallel, so Japanese at index
        // 0 goes with size 300 by 200 and position (10, 20).
        WriteContent("Resources/Views/Menu.json", R"({"root": {"name": "Menu", "active": false, "rectTransform": {},
            "components": [{"type": "UI_MainMenuView", "fields": {"newGameOption": {"ref": 2}, "continueGameOption": {"ref": 3}}}],
            "children": [
              {"name": "NewGame", "rectTransform": {}, "components": [{"type": "MainMenuChapterOption", "id": 2,
                 "fields": {"c0": {"ref": 20}, "c1": {"ref": 21}, "c2": {"ref": 22}, "c3": {"ref": 23}, "bgRect": {"ref": 24},
                            "languageId": ["Japanese"], "bgSize": [[300, 200]], "bgPos": [[10, 20]]}}],
               "children": [{"name": "Panel", "active": false, "rectTransform": {}, "children": [
                 {"id": 24, "name": "Bg", "rectTransform": {"sizeDelta": [100, 100]}},
                 {"id": 20, "name": "C1", "rectTransform": {}}, {"id": 21, "name": "C2", "rectTransform": {}},
                 {"id": 22, "name": "C3", "rectTransform": {}}, {"id": 23, "name": "C4", "rectTransform": {}}]}]},
              {"name": "Continue", "rectTransform": {}, "components": [{"type": "MainMenuChapterOption", "id": 3}],
               "children": [{"name": "Panel", "active": false, "rectTransform": {}}]}]}})");
        StartRoot();
        GUIControl::ChangeView("Menu");
        Step();
        menu = dynamic_cast<UI_MainMenuView*>(GUIControl::GetView("Menu"));
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        ScreensTest::TearDown();
    }

    static Keshgame::BaseSaveData& Global() { return SaveDataManager::Global(); }
    static int Status(const std::string& id) { return GameStatusSaveManager::Instance().GetStatus(id); }
    static std::string Chapter() { return WindowsLevelManager::Instance().SaveChapter().value_or(""); }
    static bool AlertShown() { return GUIControl::IsWindowShow(ScreenName::AlertWindow); }
    // Must be called only while the alert is shown, because the result of the lookup is used
    // without a check.
    static void Confirm() { dynamic_cast<AlertWindow*>(GUIControl::GetWindow(ScreenName::AlertWindow))->ConfirmHandle(); }
    static bool InMainGame() { return dynamic_cast<FlowMainGame*>(Visitor::Flow().Current()) != nullptr; }
    // Stores the working data with that chapter and a door status into the slot, then leaves it.
    static void PrepareSlot(const std::string& slot, const std::string& chapter) {
        SerializeManager::ChapterSlotId("");
        Keshgame::SaveSlotManager::LoadSlot(slot);
        WindowsLevelManager::Instance().SaveChapter(chapter);
        // The door status serves as a marker: it reads 1 while the old contents of the slot
        // survive and 0 once the slot has been emptied.
        GameStatusSaveManager::Instance().SetStatus("door", 1, true);
        for (const char* id : {"3-193008G-2", "4-1965G-3", "5-1970G-1"}) GameStatusSaveManager::Instance().SetStatus(id, 1, true);
        Keshgame::SaveSlotManager::SaveSlot(slot, nullptr);
        // Loading again after the save takes the slot's contents out of the working data, so a
        // later test sees them only by loading the slot.
        Keshgame::SaveSlotManager::LoadSlot("");
    }

    UI_MainMenuView* menu = nullptr;
};

TEST_F(MainMenuTest, NewGameAndContinueTakeThePathOfTheGameSoFar) {
    struct Case {
        const char* name;
        bool containsGame;
        int ch2;
        bool newGame;  // else Continue
        bool alert, newPanel, continuePanel, mainGame, newGaming;
    };
    // The last five columns are the expected state. Since the opposite chooser is opened
    // beforehand, its panel is expected to stay open when a game starts at once and to close when
    // a chooser opens. In the alert row neither is open, because a screen that shows closes an
    // open chooser.
    const Case cases[] = {
        {"first game: no question", false, 0, true, false, false, true, false, true},
        {"chapter 2 locked: asks for chapter 1", true, 0, true, true, false, false, false, false},
        {"chapter 2 open: the chooser", true, 1, true, false, true, false, false, false},
        {"continue, chapter 2 locked: chapter 1 at once", true, 0, false, false, true, false, true, false},
        {"continue, chapter 2 open: the chooser", true, 1, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visitor::Flow(nullptr);  // each case starts from a new flow manager
        // PlayerData is shared by all cases, so a flag set by an earlier one would otherwise pass
        // for the result of this one.
        PlayerData::Instance().newGaming = false;
        GUIControl::CloseAllWindows();
        Step();
        Global().SetBool("ContainsGame", c.containsGame);
        Global().SetInt("CH2", c.ch2);
        // The other panel is open: only opening a chooser closes it.
        (c.newGame ? menu->continueGameOption : menu->newGameOption)->Open();
        c.newGame ? menu->ClickNewGame() : menu->ClickContinueGame();
        Step();
        EXPECT_EQ(AlertShown(), c.alert);
        EXPECT_EQ(menu->newGameOption->IsOpen(), c.newPanel);
        EXPECT_EQ(menu->continueGameOption->IsOpen(), c.continuePanel);
        EXPECT_EQ(InMainGame(), c.mainGame);
        EXPECT_EQ(PlayerData::Instance().newGaming, c.newGaming);
        if (c.alert) {
            // Confirming here starts chapter 1, the only one that can be started while chapter 2
            // is locked, and so selects slot C1S1.
            Confirm();
            EXPECT_TRUE(PlayerData::Instance().newGaming);
            EXPECT_EQ(SerializeManager::ChapterSlotId(), "C1S1");
        }
    }
}

TEST_F(MainMenuTest, ANewGameStartsFromAnEmptySlotAndWritesTheChapterBefore) {
    struct Case {
        int v;
        const char* slot;
        const char* chapter;  // "" for none
        bool diaryUnlocked;
    };
    // The index counts from 0 while slots count from 1, so v = 3 uses C4S1. The stored chapter is
    // the one before the start: C3-S2-G for chapter 4, and none for the first chapter, which also
    // leaves the diary locked.
    const Case cases[] = {{0, "C1S1", "", false}, {1, "C2S1", "C1-S1-G", true}, {2, "C3S1", "C2-S1-G", true}, {3, "C4S1", "C3-S2-G", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The slot is filled with a chapter that no row expects, so anything left over from it
        // would fail the chapter check.
        PrepareSlot(c.slot, "C9-S9-B");
        // Set to 0 before the start, so that a 1 afterwards can only come from the new game
        // unlocking the diary.
        GameStatusSaveManager::Instance().SetStatus("0-0-1", 0, true);
        menu->newGameOption->NewGame(c.v);
        EXPECT_EQ(SerializeManager::ChapterSlotId(), "") << "nothing before the confirmation";
        Confirm();
        EXPECT_EQ(SerializeManager::ChapterSlotId(), c.slot);
        EXPECT_EQ(Status("door"), 0) << "the slot was emptied first";
        EXPECT_EQ(Chapter(), c.chapter);
        EXPECT_EQ(Status("0-0-1"), c.diaryUnlocked ? 1 : 0);
        EXPECT_EQ(Status("g_ui_diary"), c.diaryUnlocked ? 2 : 0);
        if (c.diaryUnlocked) {
            EXPECT_EQ(WindowsLevelManager::Instance().Data()->gender, Gender::girl);
        }
        EXPECT_FALSE(Global().GetBool("ContainsGame", true));
        EXPECT_TRUE(PlayerData::Instance().newGaming);
        Step();
        // Leave the slot for the next case, keeping nothing of it in the working file.
        SerializeManager::ChapterSlotId("");
        Keshgame::SaveSlotManager::LoadSlot("");
    }
}

TEST_F(MainMenuTest, ContinueRewritesAChapterThatIsNotTheFirstSceneOfItsChapter) {
    struct Case {
        const char* name;
        int v;
        const char* stored;
        const char* chapter;
        Gender gender;
        int sliderB, sliderG;
        bool diaryUnlocked;
    };
    // Before each case the gender is boy and both sliders are 5, so these values in a row mean
    // that nothing was rewritten. That is why chapter 4 expects a boy although its scene name ends
    // in G. A rewritten chapter gives a girl and sliders of 0, except that chapter 1 left at a
    // later scene sets the girl's slider to 1.
    const Case cases[] = {
        {"chapter 1 never played opens at its first year", 0, nullptr, "C1-S1-G", Gender::girl, 0, 0, false},
        {"chapter 1 at the boy's first scene stays", 0, "C1-S1-B", "C1-S1-B", Gender::boy, 5, 5, false},
        {"chapter 1 elsewhere", 0, "C1-S2-B", "C1-S1-G", Gender::girl, 0, 1, false},
        {"chapter 2 elsewhere", 1, "C2-S2-G", "C2-S1-G", Gender::girl, 0, 0, true},
        {"chapter 3 part 2", 2, "C3-S2-G", "C3-S1-G", Gender::girl, 0, 0, true},
        {"chapter 4 at its first scene", 3, "C4-S1-G", "C4-S1-G", Gender::boy, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* slot = ChapterSaves::chapters[static_cast<size_t>(c.v)].slot;
        SerializeManager::ChapterSlotId("");
        Keshgame::SaveSlotManager::LoadSlot(slot);
        LeveData* data = WindowsLevelManager::Instance().Data();
        data->gender = Gender::boy;
        data->currentSliderIndexB = data->currentSliderIndexG = 5;
        // A null entry stores no chapter at all, which stands for a slot that was never played.
        if (c.stored) WindowsLevelManager::Instance().SaveChapter(c.stored);
        for (const char* id : {"3-193008G-2", "4-1965G-3", "5-1970G-1"}) GameStatusSaveManager::Instance().SetStatus(id, 1, true);
        GameStatusSaveManager::Instance().SetStatus("0-0-1", 0, true);
        // This entry tells whether continuing cleans up the diary: it must survive in every row
        // but the one for chapter 3, where v is 2.
        DiarySaveManager::Instance().AddDiary("1931G_1", "", Gender::girl, DiaryType::None);
        Keshgame::SaveSlotManager::SaveSlot(slot, nullptr);
        Keshgame::SaveSlotManager::LoadSlot("");
        Visitor::Flow(nullptr);

        // No confirmation follows: the slot is loaded and the main game entered within this call.
        // The flow manager was replaced just before, so the main game found afterwards was started
        // here.
        menu->continueGameOption->ContinueGame(c.v);
        EXPECT_EQ(SerializeManager::ChapterSlotId(), slot);
        // Fetched again because continuing loads the slot, so the pointer taken before it may no
        // longer be the current data.
        data = WindowsLevelManager::Instance().Data();
        EXPECT_EQ(Chapter(), c.chapter);
        EXPECT_EQ(data->gender, c.gender);
        EXPECT_EQ(data->currentSliderIndexB, c.sliderB);
        EXPECT_EQ(data->currentSliderIndexG, c.sliderG);
        EXPECT_EQ(Status("0-0-1"), c.diaryUnlocked ? 1 : 0);
        EXPECT_EQ(DiarySaveManager::Instance().IsDiaryAdded("1931G_1", Gender::girl), c.v != 2);
        // The three statuses are cleared in every row, also in those where the stored chapter is
        // kept.
        for (const char* id : {"3-193008G-2", "4-1965G-3", "5-1970G-1"}) EXPECT_EQ(Status(id), 0) << id;
        EXPECT_TRUE(InMainGame());
        SerializeManager::ChapterSlotId("");
        Keshgame::SaveSlotManager::LoadSlot("");
    }
}

TEST_F(MainMenuTest, DeletingTheCurrentSlotEmptiesTheSlotIdSoTheNextSaveGoesToTheWorkingFile) {
    PrepareSlot("C1S1", "C1-S1-B");
    PrepareSlot("C2S1", "C2-S1-G");
    SerializeManager::ChapterSlotId("C1S1");
    // Deleting a slot that is not current must leave the id alone, or the running game would lose
    // its place to save.
    ChapterSaves::DeleteChapterSave("C2S1");
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C1S1") << "another slot leaves the id alone";
    EXPECT_FALSE(Keshgame::SaveSlotManager::HasSlot("C2S1"));
    // A switch to another chapter first stores the working data under the current id. If the id
    // still named C1S1, that store would bring the deleted slot back.
    ChapterSaves::DeleteChapterSave("C1S1");
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "");
    EXPECT_FALSE(Keshgame::SaveSlotManager::HasSlot("C1S1"));
    EXPECT_EQ(log.Count(LogType::Log, "删除成功 C1S1"), 1);
    // The next switch stores the working data under the empty slot name, not in the deleted slot.
    ChapterSaves::LoadChapterSave("C3S1");
    EXPECT_FALSE(Keshgame::SaveSlotManager::HasSlot("C1S1"));
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C3S1");
}

TEST_F(MainMenuTest, TheChooserShowsUnlockedChaptersAndItsLanguageLayoutAndClosesWhenAScreenShows) {
    MainMenuChapterOption* chooser = menu->newGameOption.get();
    // Chapter 2 is left unset and chapter 4 gets 2, and both entries are expected to be hidden. An
    // entry therefore shows for a value of exactly 1, not for any value above 0.
    Global().SetInt("CH1", 1);
    Global().SetInt("CH3", 1);
    Global().SetInt("CH4", 2);
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    chooser->Open();
    EXPECT_TRUE(chooser->IsOpen());
    EXPECT_EQ(
        std::vector<bool>({chooser->c0->activeSelf(), chooser->c1->activeSelf(), chooser->c2->activeSelf(), chooser->c3->activeSelf()}),
        (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(chooser->bgRect->sizeDelta, (Vector2{100, 100})) << "a language not listed keeps the layout";
    LocalizationManager::ChangeLanguage(LanguageId::Japanese);
    // Opened a second time after the language change. Japanese is listed at index 0, so the
    // background takes the size and position stored there.
    chooser->Open();
    EXPECT_EQ(chooser->bgRect->sizeDelta, (Vector2{300, 200}));
    EXPECT_EQ(chooser->bgRect->anchoredPosition, (Vector2{10, 20}));
    // No call goes to the chooser itself; it closes because it listens for screens that start to
    // show.
    AlertWindow::Show("any");
    EXPECT_FALSE(chooser->IsOpen());
}

TEST_F(MainMenuTest, ExitAsksOnlyWhenNoWindowIsOpenAndAGoneChooserHearsNothing) {
    menu->OnBackScreenHandle();
    ASSERT_TRUE(AlertShown());
    GUIControl::CloseAllWindows();
    Step();
    // A question left open by the chooser: the back key does nothing while it shows.
    menu->newGameOption->NewGame(2);
    // The alert asked by NewGame is still open, so the back key must neither ask about quitting
    // nor quit.
    menu->OnBackScreenHandle();
    EXPECT_FALSE(Application::QuitRequested());
    // Serves as a marker. The question that is still open is for chapter 3, so if its confirmation
    // got through, the id would change to C3S1.
    SerializeManager::ChapterSlotId("C2S1");
    DestroyImmediate(menu->newGameOption->gameObject());
    Confirm();
    EXPECT_EQ(SerializeManager::ChapterSlotId(), "C2S1") << "the confirmation of a destroyed chooser starts nothing";
    EXPECT_FALSE(PlayerData::Instance().newGaming);
    // Shows another screen after the chooser is gone, which would reach a listener the chooser had
    // left behind.
    AlertWindow::Show("another screen shows");
    Step();
    GUIControl::CloseAllWindows();
    Step();
    menu->ClickExit();
    Confirm();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainMenuTest, ShowingTheMenuTurnsATintedGlobalLightWhite) {
    GameObject* holder = GameObject::Create("GlobalLight");
    // Inactive until the light is tinted and assigned, so that enabling the holder finds it
    // complete.
    holder->SetActive(false);
    auto* single = holder->AddComponent<GlobalLightSingle>();
    auto* light = holder->AddComponent<Light2D>();
    light->color = Color(0.9f, 0.3f, 0.1f, 1);
    light->intensity = 0.4f;
    single->globalLight = light;
    holder->SetActive(true);
    menu->OnShowed();
    // By 0.55 s the change to white at full intensity must be finished. The colour is compared
    // exactly, so the transition has to end on its target value and not merely near it.
    StepSeconds(0.55f);
    EXPECT_EQ(light->color, Color::white());
    EXPECT_FLOAT_EQ(light->intensity, 1);
}

TEST_F(MainMenuTest, LevelNamesCutBeforeTheLastDot) {
    TempDir scenes;
    // Only the part after the last dot is cut: "a.b.json" gives "a.b", and a name without a dot
    // stays whole. The result is compared as a list, so its order counts as well, with the capital
    // L before the small letters.
    for (const char* file : {"LevelC1-S1-B.json", "a.b.json", "noext"}) scenes.Write(file, "{}");
    EXPECT_EQ(UI_MainMenuView::GetLevelNameStrings(scenes.path().string()), (std::vector<std::string>{"LevelC1-S1-B", "a.b", "noext"}));
    // A folder that does not exist gives an empty list instead of an error.
    EXPECT_TRUE(UI_MainMenuView::GetLevelNameStrings((scenes.path() / "missing").string()).empty());
    WriteContent("Scenes/LevelMenuScene.json", "{}");
    const std::vector<std::string> content = UI_MainMenuView::LevelNames();
    // Searched for rather than compared as a whole list, so other scenes in the content folder do
    // not matter.
    EXPECT_NE(std::find(content.begin(), content.end(), "LevelMenuScene"), content.end());
}

}  // namespace
}  // namespace kesh::test
