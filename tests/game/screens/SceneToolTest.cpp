/*
 * Exercises the static developer tools in SceneTool and the two debug panels built on them. The
 * fixture writes a chapter with three years and saves it as the current one, and each test then
 * sets the two switches the tools depend on: the debugger setting and the flag behind
 * SceneTool::isPlaying(). Results are read back from the log, the level manager, the saved
 * statuses, the year strip in LevelScrollData and the save folders on disk. Menu tests load small
 * prefabs written as JSON and drive them through button events or injected mouse input.
 */
#include "game/screens/SceneTool.h"

#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/KeshTool.h"
#include "game/screens/GameDebugPanel.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/screens/LevelButton.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

// The developer tools on the boy's chapter of three years, the debugger setting on unless a test
// turns it off.
class SceneToolTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Years are separated by semicolons and their parts by '#'. Only 1908 ends in 1; 1909 and
        // 1910 end in 0 and start locked, which the tests need in order to see an unlock happen.
        WriteContent("Resources/Config/ChapterB.csv", "id,levelVO\nC1-S1-B,1908#a#Level1908B#1;1909#b#Level1909B#0;1910#c#Level1910B#0\n");
        WindowsLevelManager::Instance().SaveChapter("C1-S1-B");
        Debugger(true);
    }
    void TearDown() override {
        // The time scale is static and outlives a test, and the speed test ends with the game
        // speed at 0, so it goes back to 1 before the base class tears down.
        Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    static void Debugger(bool on) {
        // A failed ASSERT returns from this helper only, which keeps the null instance from being
        // dereferenced; the calling test itself runs on.
        ASSERT_NE(KeshSetting::Instance(), nullptr);
        KeshSetting::Instance()->showDebugger = on;
    }
    static bool Status(const char* id, const char* value) {
        return GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, id, value));
    }
};

// Each row sets the play flag so that its tool meets exactly the refusal named in the row. A blank
// id of one space is refused like an empty one, and ClearSave is the one tool here that refuses
// because the game is playing.
TEST_F(SceneToolTest, EachToolRefusesAWrongModeOrAMissingChoiceWithItsOneLine) {
    struct Case {
        const char* tool;
        bool playing;
        std::function<void()> run;
        const char* line;
    };
    const Case cases[] = {
        {"UnlockNextYear", false, [] { SceneTool::UnlockNextYear(); }, "播放状态下使用！"},
        {"ReadAllDiary", false, [] { SceneTool::ReadAllDiary(); }, "播放状态下使用！"},
        {"LockEndYear", false, [] { SceneTool::LockEndYear(); }, "播放状态下修改！"},
        {"UnlockMiniGame", false, [] { SceneTool::UnlockMiniGame(); }, "播放状态下 进入小游戏再使用！"},
        {"UnlockMiniGame id", true, [] { SceneTool::UnlockMiniGame(" "); }, "请选择小游戏ID！"},
        {"UnlockMiniGameStatus", true, [] { SceneTool::UnlockMiniGameStatus(""); }, "请选择小游戏ID！"},
        {"LockEndYear one year", true, [] { SceneTool::LockEndYear(); }, "只有一年时不能移除"},
        {"ClearSave", true, [] { SceneTool::ClearSave(); }, "请在未播放时清除存档！"},
    };
    // Puts a single year on the strip, so LockEndYear in play gets as far as its refusal to remove
    // the only year.
    LevelScrollData::Instance().Insert(0, LevelVO(1908, "a", "Level1908B", true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        SceneTool::isPlaying() = c.playing;
        // Several rows expect the same text, so the log is emptied before each run; otherwise the
        // count of 1 would include the lines of earlier rows.
        log.Clear();
        c.run();
        EXPECT_EQ(log.Count(c.line), 1) << log.Joined();
    }
    // Nothing changed: no year, and the save folder is still there.
    EXPECT_FALSE(WindowsLevelManager::Instance().IsUnlock(1909));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "savedatas"));
}

TEST_F(SceneToolTest, WithTheDebuggerOffOnlyTheYearToolsOfPlayRemain) {
    Debugger(false);
    SceneTool::Internal_BindWorld();
    SceneTool::ChangeCoin();
    SceneTool::UnlcokDiaryUI();
    SceneTool::UnlockAllYear();
    // Outside play ClearSave would be allowed, so the folder that is still there below shows that
    // the debugger setting stopped it, not the play check.
    SceneTool::isPlaying() = false;
    SceneTool::ClearSave();
    // Four calls are refused: ChangeCoin, UnlcokDiaryUI, UnlockAllYear and ClearSave. Binding the
    // world's tools is expected to add no warning of its own.
    EXPECT_EQ(log.Count(LogType::Warning, "developer tools are off"), 4);
    EXPECT_FALSE(Status("1-1909B-2", "2"));
    EXPECT_FALSE(Status("1-1908B-9", "1"));
    EXPECT_FALSE(WindowsLevelManager::Instance().IsUnlock(1910));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "savedatas"));
    // The scene's year action goes through the bound tools and still works.
    SceneTool::isPlaying() = true;
    // Internal_BindWorld above put the tools here. The year is named by its level, Level1909B, and
    // checked by its number, 1909; the chapter table links the two.
    ASSERT_NE(WorldServices::SceneTool(), nullptr);
    WorldServices::SceneTool()->UnlockYear("Level1909B");
    EXPECT_TRUE(WindowsLevelManager::Instance().IsUnlock(1909));
    // The panels hide themselves when they wake.
    GameObject* panel = GameObject::Create("Panel");
    // The object is already active, so the component wakes while it is being added and the panel
    // is hidden without a frame being run.
    panel->AddComponent<GameDebugPanel>();
    GameObject* menu = GameObject::Create("Menu");
    menu->AddComponent<InGameDebugUI>();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
}

// Counts the developer unlocks that reach the mini-game window's tools.
class CountingMiniGameTools : public IMiniGameTools {
public:
    explicit CountingMiniGameTools(int& calls) : calls(calls) {}
    void UnlockOpenMiniGame() override { ++calls; }
    // A reference to the test's own counter, because the tools object itself is handed over as a
    // unique_ptr. The counter has to outlive the binding.
    int& calls;
};

TEST_F(SceneToolTest, TheMiniGameUnlockReachesTheBoundToolsOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool debugger;
        bool playing;
        int calls;
    };
    // The first row meets both conditions, and each of the others drops just one, so a missing
    // check on either shows up as a call too many.
    const Case cases[] = {{"allowed", true, true, 1}, {"debugger off", false, true, 0}, {"not playing", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        WorldServices::BindMiniGames(std::make_unique<CountingMiniGameTools>(calls));
        Debugger(c.debugger);
        SceneTool::isPlaying() = c.playing;
        SceneTool::UnlockMiniGame();
        EXPECT_EQ(calls, c.calls);
        // Unbinds before `calls` goes out of scope, since the bound object refers to it. It also
        // leaves nothing bound for the call after the loop.
        WorldServices::BindMiniGames(nullptr);
    }
    SceneTool::isPlaying() = true;
    SceneTool::UnlockMiniGame();  // nothing bound: nothing happens
}

TEST_F(SceneToolTest, CheatsChangeDataThroughTheSaveManagers) {
    SceneTool::ChangeCoin();
    SceneTool::UnlcokDiaryUI();
    // The debugger-off test expects these same two statuses to be false after the same call, so
    // together the tests tie the change to the cheat.
    EXPECT_TRUE(Status("1-1909B-2", "2"));
    EXPECT_TRUE(Status("1-1908B-9", "1"));
    SceneTool::UnlockAllYear();
    EXPECT_TRUE(WindowsLevelManager::Instance().IsUnlock(1910));
    // The strip now shows three years; the last one goes.
    ASSERT_EQ(LevelScrollData::Instance().bLst.size(), 3u);
    GameObject* button = GameObject::Create("Year1910");
    LevelScrollData::Instance().bLst.back()->view = Ptr<LevelButton>(button->AddComponent<LevelButton>());
    // The handle turns false once its object is destroyed, so it can be tested after LockEndYear,
    // when the raw pointer may no longer be used. The Step between them gives a deferred
    // destruction the frame it needs.
    Ptr<GameObject> shown(button);
    SceneTool::LockEndYear();
    Step();
    EXPECT_FALSE(shown);
    EXPECT_EQ(LevelScrollData::Instance().bLst.size(), 2u);
    EXPECT_FALSE(WindowsLevelManager::Instance().IsUnlock(1910));
}

TEST_F(SceneToolTest, ClearSaveOutsidePlayRemovesTheSaveFoldersAndTheirBackups) {
    // Creates the backup folder with a file in it, so that its absence afterwards is the work of
    // ClearSave.
    data.Write("savedatas_backup/savedata.sav", "{}");
    SceneTool::isPlaying() = false;
    SceneTool::ClearSave();
    EXPECT_TRUE(log.Contains("清除存档"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "savedatas"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "savedatas_backup"));
}

// Three canvases separate the cases: one that the first call hides, one inactive before that call,
// and one created and switched off between the calls. The second call may bring back only what the
// first one hid, so the last two must stay inactive.
TEST_F(SceneToolTest, TheCanvasToggleRestoresExactlyWhatItHid) {
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<Canvas>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Canvas>();
    hidden->SetActive(false);
    SceneTool::ActiveSceneCanvas();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(log.Contains("关闭场景UI"));
    KeshTool::DestroyObject(shown);  // a hidden canvas that goes meanwhile is skipped
    GameObject* again = GameObject::Create("Again");
    again->AddComponent<Canvas>();
    again->SetActive(false);
    Step();
    SceneTool::ActiveSceneCanvas();
    EXPECT_TRUE(log.Contains("开启场景UI"));
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(again->activeSelf());
    EXPECT_TRUE(SceneTool::canvasTemp().empty());
}

// The menu's table fields are chosen with drop-downs of the tables' ids, made before its buttons;
// a field starts at its own id when the table has it, else at the first, and follows a choice
// made with the pointer.
TEST_F(SceneToolTest, TheDebugMenuChoosesItsTableFieldsWithDropDowns) {
    WriteContent("Resources/Prefabs/DebugButton.json", R"({"root": {"name": "DebugButton", "rectTransform": {},
        "components": [{"type": "Image"}, {"type": "Button"}], "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text"}]}]}})");
    // The numbers in "ref" point to the "id" values below: 2 is the caption's text and 3 is the
    // row used as the template for the options. The row is inactive, so the template itself does
    // not show.
    WriteContent("Resources/Prefabs/DebugDropdown.json", R"({"root": {"name": "DebugDropdown", "rectTransform": {"sizeDelta": [300, 60]},
        "components": [{"type": "Image"}, {"type": "Dropdown", "fields": {"captionText": {"ref": 2}, "itemTemplate": {"ref": 3}}}],
        "children": [{"name": "Caption", "rectTransform": {"sizeDelta": [300, 60]}, "components": [{"type": "Text", "id": 2}]},
                     {"id": 3, "name": "Row", "active": false, "rectTransform": {"sizeDelta": [300, 50]},
                      "components": [{"type": "Image"}, {"type": "Button"}],
                      "children": [{"name": "Label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                    "components": [{"type": "Text"}]}]}]}})");
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    // The raycaster lets the injected mouse presses find the drop-downs and rows on this canvas.
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* menuObject = GameObject::Create("Menu", canvas->transform(), true);
    // Kept inactive until its fields are set, so that the menu finds its parent, prefabs and
    // starting id when it wakes.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<InGameDebugUI>();
    // "tree" is the second survey id, so starting there cannot be mistaken for the fallback to the
    // first. gameStatusId is left alone and shows that fallback by ending up at "door".
    menu->surveyId = "tree";
    GameObject* content = GameObject::Create("Content", menuObject->transform(), true);
    menu->contentTrans = Ptr<Transform>(content->transform());
    menu->btnPfb = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/DebugButton"));
    menu->dropdownPfb = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/DebugDropdown"));
    menuObject->SetActive(true);
    Step();
    // Two drop-downs and then the three buttons, so the drop-downs are children 0 and 1.
    ASSERT_EQ(content->transform()->childCount(), 5);
    auto* statuses = content->transform()->GetChild(0)->gameObject()->GetComponent<Dropdown>();
    auto* surveys = content->transform()->GetChild(1)->gameObject()->GetComponent<Dropdown>();
    ASSERT_TRUE(statuses && surveys);
    EXPECT_EQ(statuses->options, (std::vector<std::string>{"door", "lamp"}));
    EXPECT_EQ(surveys->options, (std::vector<std::string>{"well", "tree"}));
    EXPECT_EQ(menu->gameStatusId, "door");
    EXPECT_EQ(menu->surveyId, "tree");
    EXPECT_EQ(surveys->captionText->text, "tree");

    // Clicks the middle of a rectangle as it lies at the time of the call. Press and release get a
    // frame each, so the input system sees both changes.
    auto click = [&](RectTransform* at) {
        Vector2 point = RectTransformUtility::ScreenRect(at).center();
        Input::InjectMouseMove(point);
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    };
    auto* surveyRect = static_cast<RectTransform*>(surveys->transform());
    // The content is given no layout component, so the drop-down is moved up 200 units, clear of
    // the other entries, for the click at its middle to land on it.
    surveyRect->anchoredPosition = {0, 200};
    Step();
    click(surveyRect);
    ASSERT_TRUE(surveys->IsExpanded());
    // Row 0 is the first option, "well". Choosing it closes the list and changes the survey id
    // alone.
    click(static_cast<RectTransform*>(surveys->Rows()[0]->transform()));
    EXPECT_FALSE(surveys->IsExpanded());
    EXPECT_EQ(menu->surveyId, "well");
    EXPECT_EQ(menu->gameStatusId, "door");
    // Built again, the menu keeps the chosen id.
    menu->InitTool();
    Step();
    // Still five and not ten: building again replaces the earlier entries. The drop-down is
    // therefore looked up afresh below instead of through `surveys`.
    ASSERT_EQ(content->transform()->childCount(), 5);
    EXPECT_EQ(content->transform()->GetChild(1)->gameObject()->GetComponent<Dropdown>()->captionText->text, "well");
}

TEST_F(SceneToolTest, TheDebugMenuBuildsItsButtonsAndTheSpeedNeverGoesBelowZero) {
    WriteContent("Resources/Prefabs/DebugButton.json", R"({"root": {"name": "DebugButton", "rectTransform": {},
        "components": [{"type": "Image"}, {"type": "Button"}], "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text"}]}]}})");
    GameObject* menuObject = GameObject::Create("Menu");
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<InGameDebugUI>();
    GameObject* content = GameObject::Create("Content", menuObject->transform());
    // A child left from before, which the build has to remove; the exact list of labels below
    // would show it.
    GameObject::Create("Stale", content->transform());
    menu->contentTrans = Ptr<Transform>(content->transform());
    // No drop-down prefab is set, so only the three buttons are built and child 1 is the one that
    // speeds the game up.
    menu->btnPfb = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/DebugButton"));
    menuObject->SetActive(true);
    Step();
    std::vector<std::string> labels;
    for (int i = 0; i < content->transform()->childCount(); ++i)
        labels.push_back(content->transform()->GetChild(i)->gameObject()->GetComponentInChildren<Text>()->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"打开调查点", "游戏加速", "游戏减速"}));
    content->transform()->GetChild(1)->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(KeshManager::GameSpeed(), 2);
    // Starts from 2, and the three calls together must stop at exactly 0.
    for (int i = 0; i < 3; ++i) menu->SpeedDown();
    EXPECT_FLOAT_EQ(KeshManager::GameSpeed(), 0);
}

}  // namespace
}  // namespace kesh::test
