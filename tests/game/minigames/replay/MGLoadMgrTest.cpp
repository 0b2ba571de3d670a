/*
 * Drives the loading of the replay scene from a running game and the way back out of it. A load
 * starts from an entrance click or a direct call, darkens the screen, asks for the scene, then
 * shows the replay template and fades back. The tests advance time in small amounts and look at
 * the state on both sides of a moment, so many of the waits are tied to the fade times. Requested
 * scenes collect in the fixture's list of loads and errors in its log; both are cleared once the
 * menu is up.
 */
#include "game/minigames/frame/MGLoadMgr.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ContentReader.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/screens/GUIControl.h"
#include "game/minigames/frame/MGBackButton.h"
#include "game/minigames/frame/MGEntrance.h"
#include "game/progression/Flows.h"
#include "game/screens/LoadingTip.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

// The small game in its (plain) menu, with the replay scene, the mini-game view, a cached game view, the
// loading overlay and the replay template of "A_B_C" (the table also has "A_B_C_2" and "Q_R_S",
// which have no replay template).
class MGLoadMgrTest : public ProgressionTest {
public:
    // Public, like the next helper, because the plain functions in the refusal table reach the
    // fixture from outside the class.
    void ClearLog() { log.Clear(); }
    // Nothing writes the scene again within a test, so whatever runs afterwards has to do without
    // it.
    void RemoveReplayScene() { std::filesystem::remove(content.path() / "Scenes/LevelMiniGameScene.json"); }

protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"menuView": "Menu", "gameView": "Game"}})");
        WriteContent("Resources/Config/minigame.csv",
                     "id,prefab,note,statusArr\n"
                     "A_B_C,1,replayed,\n"
                     "A_B_C_2,1,no replay template,\n");
        WriteContent("Resources/UI/LoadingTip.json", R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {},
            "components": [{"type": "LoadingTip"}]}})");
        WriteContent("Resources/Views/Menu.json", R"({"root": {"name": "Menu", "active": false, "rectTransform": {},
            "components": [{"type": "KeshView"}]}})");
        WriteContent("Resources/Views/Game.json", R"({"root": {"name": "Game", "active": false, "rectTransform": {},
            "components": [{"type": "KeshView"}]}})");
        WriteContent("Resources/Views/MiGameView.json", R"({"root": {"name": "MiGameView", "active": false, "rectTransform": {},
            "components": [{"type": "UI_MGameView"}, {"type": "MGBackButton"}]}})");
        WriteContent("Scenes/LevelMiniGameScene.json", R"({"objects": [{"name": "Camera"}]})");
        WriteContent("Resources/Prefabs/MiniGame02/A_B_C.json", R"({"root": {"name": "Replay", "rectTransform": {},
            "components": [{"type": "Canvas"}]}})");
        // The content above has to be on disk first, because the game reads its settings and
        // tables from it.
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        // Drops what the start itself loaded and logged, so that the tests can count from zero.
        loads.clear();
        log.Clear();
        // Maps screen points to world points unchanged, so a click at (0, 0) hits what stands at
        // the world origin.
        Physics2DRaycaster::SetScreenToWorld([](Vector2 p) { return p; });
    }
    void TearDown() override {
        // The mapping is static and would otherwise carry over into the next test.
        Physics2DRaycaster::SetScreenToWorld(nullptr);
        ProgressionTest::TearDown();
    }

    // An entrance at x = 0 kept across loads, with its own ray picker.
    MGEntrance* Entrance(const std::string& id) {
        GameObject* picker = GameObject::Create("Picker");
        picker->AddComponent<Physics2DRaycaster>();
        DontDestroyOnLoad(picker);
        GameObject* go = GameObject::Create("Entrance");
        // Kept inactive until the collider, area and id are set, so the entrance does not become
        // active half configured.
        go->SetActive(false);
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        auto* entrance = go->AddComponent<MGEntrance>();
        entrance->objectArea = Ptr<GameObject>(go);
        entrance->id = id;
        DontDestroyOnLoad(go);
        go->SetActive(true);
        Step();
        return entrance;
    }
    // Move, press and release get a step each, so the game sees them in separate frames as a real
    // click.
    void ClickAt(Vector2 p) {
        Input::InjectMouseMove(p);
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }
    // Counts requests for exactly this scene name, so loads of other scenes do not disturb the
    // result.
    int Loaded(const std::string& level) const { return static_cast<int>(std::count(loads.begin(), loads.end(), level)); }
    static bool OverlayShown() {
        LoadingTip* tip = LoadingTip::Instance();
        return tip && tip->gameObject()->activeSelf();
    }
};

TEST_F(MGLoadMgrTest, AnEntranceLoadsOnce) {
    MGEntrance* entrance = Entrance("A_B_C");
    ClickAt({0, 0});
    EXPECT_TRUE(entrance->_busy);
    ASSERT_TRUE(StepUntilLoaded(MGLoadMgr::sceneName, 1.5f)) << log.Joined();
    // The entrance was kept across the load, so it is still there to be clicked in the replay
    // scene.
    ClickAt({0, 0});
    StepSeconds(1.5f);
    EXPECT_EQ(Loaded(MGLoadMgr::sceneName), 1) << "a second click does nothing";

    // Going back does not free the entrance either: the count of one further down still includes
    // the very first click.
    MGLoadMgr::Instance().Back();
    StepSeconds(1);
    ASSERT_NE(dynamic_cast<FlowMainGame*>(Visitor::Flow().Current()), nullptr);
    ASSERT_TRUE(entrance) << "the entrance outlives the scenes";
    ClickAt({0, 0});
    StepSeconds(1.5f);
    EXPECT_EQ(Loaded(MGLoadMgr::sceneName), 1) << "nor one after the way back";
}

TEST_F(MGLoadMgrTest, TheSceneShowsTheReplayTemplate) {
    // The handle turns false when its view is destroyed, which is how the drop of the cached view
    // is seen below.
    Ptr<KeshView> gameView(GUIControl::GetView("Game"));
    ASSERT_TRUE(gameView);
    // Starts from a level and year that differ from the expected ones, so the change to 1908
    // cannot pass by accident. The current level is filled in next for the same reason, as it must
    // end up empty.
    PlayerData::Instance().CurLevel(LevelVO(1910, "", "Level1910B", true));
    Root()->CurrentLevel("LevelMenuScene");

    MGLoadMgr::Instance().Load("A_B_C");
    EXPECT_TRUE(OverlayShown());
    // The overlay is up at once, but after 0.45 s the scene has not been requested; it has to
    // arrive within the following 0.3 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(loads.empty()) << "the scene is asked for once the screen is dark";
    ASSERT_TRUE(StepUntilLoaded(MGLoadMgr::sceneName, 0.3f));
    EXPECT_EQ(GUIControl::CurrentViewName(), "MiGameView");
    Step();
    EXPECT_FALSE(gameView) << "the cached game view is dropped";
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
    EXPECT_EQ(PlayerData::Instance().levelVo.year, 1908);
    EXPECT_EQ(Root()->CurrentLevel(), "");
    GameObject* replay = MGLoadMgr::Instance().replay.get();
    ASSERT_NE(replay, nullptr);
    // The replay stands at the root of the loaded scene, so it belongs to that scene and not to a
    // view.
    EXPECT_EQ(replay->transform()->parent(), nullptr);
    EXPECT_EQ(replay->scene()->name, MGLoadMgr::sceneName);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(Root()->GetCameraFade()->IsBusy()) << "the fade back takes its 0.5 s";
    // The two waits bracket the end of the 0.5 s fade: still busy after 0.45 s, finished after
    // 0.55 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(Root()->GetCameraFade()->IsBusy());
    StepSeconds(0.1f);
    EXPECT_FALSE(Root()->GetCameraFade()->IsBusy());
    EXPECT_FALSE(Root()->IsCameraFadeDark());
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(MGLoadMgrTest, AMissingReplayTemplateLogsAndTheOverlayCloses) {
    // This id has a table row but no template, so the load is accepted and the scene comes up. The
    // failure shows afterwards as one error and an empty replay, and the player must not be left
    // behind the overlay or a dark screen.
    MGLoadMgr::Instance().Load("A_B_C_2");
    ASSERT_TRUE(StepUntilLoaded(MGLoadMgr::sceneName, 1));
    EXPECT_EQ(log.Count(LogType::Error, "MGLoadMgr: no replay template Prefabs/MiniGame02/A_B_C_2"), 1);
    EXPECT_EQ(MGLoadMgr::Instance().replay.get(), nullptr);
    EXPECT_FALSE(OverlayShown());
    StepSeconds(0.55f);
    EXPECT_FALSE(Root()->IsCameraFadeDark());
}

TEST_F(MGLoadMgrTest, ARefusedLoadFadesNothing) {
    struct Case {
        const char* what;
        std::string id;
        // A plain function pointer, so the lambdas cannot capture and get the fixture as an
        // argument. Null means that nothing has to be prepared.
        void (*before)(MGLoadMgrTest&);
        // Part of the error text to look for, which must appear exactly once.
        const char* reason;
        bool firstGoesOn = false;  // a load before this one is under way and finishes
    };
    const Case cases[] = {
        {"two parts", "A_B", nullptr, "cannot load 'A_B'"},
        {"no row", "X_Y_Z", nullptr, "cannot load 'X_Y_Z'"},
        {"a level load pending", "A_B_C", [](MGLoadMgrTest&) { Root()->GotoLevel("LevelMenuScene"); }, "a load is under way"},
        {"a replay load fading", "A_B_C", [](MGLoadMgrTest& t) {
             // This load is accepted. The log is cleared right after it, so that the one error
             // counted below comes from the second call.
             MGLoadMgr::Instance().Load("A_B_C");
             t.ClearLog();
         }, "a load is under way", true},
        {"no scene", "A_B_C", [](MGLoadMgrTest& t) { t.RemoveReplayScene(); }, "no scene LevelMiniGameScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one running game, so their order matters: the case that deletes the
        // scene file stands last because the file stays gone.
        if (c.before) c.before(*this);
        // Taken after the preparation, since a load already under way may have changed the overlay
        // or the fade. The refused call is compared with this state and not with an idle screen.
        const bool overlayBefore = OverlayShown();
        const bool darkBefore = Root()->IsCameraFadeDark();
        MGLoadMgr::Instance().Load(c.id);
        EXPECT_EQ(log.Count(LogType::Error, c.reason), 1) << log.Joined();
        EXPECT_EQ(OverlayShown(), overlayBefore);
        StepSeconds(0.3f);
        // A refused load must leave the fade as it was; the accepted replay load of the fading
        // case has darkened the screen by now.
        EXPECT_EQ(Root()->IsCameraFadeDark(), darkBefore || c.firstGoesOn);
        // Long enough for a load under way to finish, so the next case is not refused because of
        // this one.
        StepSeconds(1.5f);
        EXPECT_EQ(Loaded(MGLoadMgr::sceneName), c.firstGoesOn ? 1 : 0) << "only the first replay load goes on";
        loads.clear();
        log.Clear();
    }
}

TEST_F(MGLoadMgrTest, BackFadesThenEntersTheMainGame) {
    MGLoadMgr::Instance().Load("A_B_C");
    ASSERT_TRUE(StepUntilLoaded(MGLoadMgr::sceneName, 1));
    // Lets the 0.5 s fade back from the load end, so the fade seen below belongs to the way back.
    StepSeconds(0.6f);
    auto* view = GUIControl::CurrentView();
    ASSERT_NE(view, nullptr);
    // The view's button calls the back component beside it.
    view->gameObject()->GetComponent<MGBackButton>()->Back();
    // The flow changes between 0.75 s and 0.85 s after the call, and the screen is already dark
    // before it does.
    StepSeconds(0.75f);
    EXPECT_EQ(dynamic_cast<FlowMainGame*>(Visitor::Flow().Current()), nullptr);
    EXPECT_TRUE(Root()->IsCameraFadeDark());
    StepSeconds(0.1f);
    EXPECT_NE(dynamic_cast<FlowMainGame*>(Visitor::Flow().Current()), nullptr);
}

}  // namespace
}  // namespace kesh::test
