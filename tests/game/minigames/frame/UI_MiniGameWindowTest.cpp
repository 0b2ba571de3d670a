/*
 * Drives the mini game window through its whole life: opening by id, loading the template,
 * announcing the unlock, handing out the prop and closing at awkward moments. The window status
 * goes to 1 on opening and 2 on closing, while the game status turns 1 when a solve is applied.
 * Closing is the point where loose ends meet: a waiting solve or prop is delivered, story mode
 * ends, timed calls are cancelled and the game instance is destroyed. Tests that open the window
 * repeatedly close it and step 0.5 s between passes, so that no pass starts during the last one's
 * closing.
 */
#include "game/minigames/frame/UI_MiniGameWindow.h"

#include "engine/time/Timers.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/template/NullGame.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/UI_Scroll.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {

// A game that enters story mode itself and means to leave it by a timed call 2 s later.
class CloseProbeGame : public BaseMiniGame {
    KESH_OBJECT(CloseProbeGame, BaseMiniGame)
public:
    int ended = 0;
    void BeginStory() {
        VellicorGameManager::InStoryModel();
        // The call is made by name, so EndStory has to be registered in the KESH_TYPE block at the
        // end.
        Invoke("EndStory", 2);
    }
    void EndStory() {
        ++ended;
        VellicorGameManager::InPlayModel();
    }
};

namespace {

class UI_MiniGameWindowTest : public MiniGameTest {
protected:
    // The arguments are passed straight to GUIControl, which skips the opener and its id check.
    // The point is where the window grows from, and the final flag asks for the opening sound.
    static ScreenArgs Args(const std::string& id) { return {std::string("MiniGame"), id, Vector2{100, 200}, true}; }
    // Lets the show's busy time pass.
    void Settle() { StepSeconds(0.6f); }
    // Reads as not shown when there is no manager or no dark modal, so it can be called at any
    // stage of a test.
    static bool DarkShown() {
        DarkModal* dark = KeshManager::Current() ? KeshManager::Current()->GetDarkModal() : nullptr;
        return dark && dark->gameObject()->activeInHierarchy();
    }
};

TEST_F(UI_MiniGameWindowTest, OpeningLoadsTheTemplateOfTheFirstThreeParts) {
    // Starts the load counts afresh, so the single load checked below belongs to this opening.
    Resources::ResetCounters();
    GUIControl::OpenWindow(ScreenName::MiniGame, false, Args("A_B_C_2"));
    UI_MiniGameWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->id(), "A_B_C_2");
    EXPECT_EQ(window->miniGame.id, "A_B_C_2");
    ASSERT_TRUE(window->gameGo);
    EXPECT_NE(window->gameGo->GetComponent<tpl::NullGame>(), nullptr);
    EXPECT_EQ(window->gameGo->transform()->parent(), window->child->transform());
    // The fourth part of the id does not choose the template: A_B_C_2 loads the prefab A_B_C,
    // while the statuses are kept under the full id.
    EXPECT_EQ(Resources::LoadCount("Prefabs/MiniGame/A_B_C"), 1);
    EXPECT_EQ(WindowStatus("A_B_C_2"), 1);
    EXPECT_EQ(Sounds("mg_open"), 1);
    EXPECT_NEAR(window->tweenPos->from.x, 100 - centreX, 1e-3) << "it grows from the point";
    EXPECT_NEAR(window->tweenPos->from.y, 200 - centreY, 1e-3);
    GUIControl::CloseWindow(ScreenName::MiniGame);
    Step();
    // Same template, different id: A_B_C is marked open by itself and A_B_C_2 keeps the 2 from its
    // close.
    Open("A_B_C", false);
    EXPECT_EQ(Sounds("mg_open"), 1) << "no sound without the flag";
    EXPECT_EQ(WindowStatus("A_B_C"), 1);
    EXPECT_EQ(WindowStatus("A_B_C_2"), 2);
}

TEST_F(UI_MiniGameWindowTest, ClosingMarksTwoAndReopeningBuildsAFreshInstance) {
    // The handle turns false once its object is destroyed, which is how the test sees the instance
    // die. It starts out null, so the check on the first pass holds trivially.
    Ptr<GameObject> previous;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        UI_MiniGameWindow* window = Open("A_B_C_2");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(WindowStatus("A_B_C_2"), 1);
        ASSERT_TRUE(window->gameGo);
        EXPECT_FALSE(previous) << "the instance of the last opening is gone";
        EXPECT_EQ(window->child->transform()->childCount(), 1);
        previous = window->gameGo;
        // Leaves only later events in the list, so the one OnBubbleBoxClosed counted below comes
        // from the close.
        events.clear();
        Settle();
        GUIControl::CloseWindow(ScreenName::MiniGame);
        EXPECT_EQ(WindowStatus("A_B_C_2"), 2);
        EXPECT_EQ(Posts("OnBubbleBoxClosed"), 1);
        // Status and event are already there when CloseWindow returns; the instance is checked
        // after the closing time has passed.
        StepSeconds(0.5f);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(previous) << "the instance dies with the closed window";
        EXPECT_EQ(window->child->transform()->childCount(), 0);
    }
}

TEST_F(UI_MiniGameWindowTest, BadIdsOpenNothing) {
    struct Case {
        const char* id;
        const char* why;
    };
    const Case cases[] = {
        {"A_B", "fewer than three parts"},
        {"", "fewer than three parts"},
        {"X_Y_Z", "no row in Config/minigame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string message = std::string("MiniGame: cannot open '") + c.id + "': " + c.why;
        Open(c.id);
        Step();
        EXPECT_FALSE(Shown());
        // The message contains the id, so each pass counts its own errors: one from the opener
        // here, then a second from the window itself.
        EXPECT_EQ(log.Count(LogType::Error, message), 1);
        EXPECT_FALSE(DarkShown());
        // Opened past the opener, the window refuses it itself and closes.
        GUIControl::OpenWindow(ScreenName::MiniGame, false, Args(c.id));
        StepSeconds(0.5f);
        EXPECT_EQ(log.Count(LogType::Error, message), 2);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(DarkShown()) << "the overlay does not stay dark";
        // A refused id is never marked as opened, nor as closed.
        EXPECT_EQ(WindowStatus(c.id), 0);
    }
    // Nothing really opened, so no closing event may be posted in any of the passes.
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 0);
}

TEST_F(UI_MiniGameWindowTest, AMissingTemplateLeavesTheWindowOpenAndEmptyAndStillRewards) {
    UI_MiniGameWindow* window = Open("Q_R_S");
    ASSERT_NE(window, nullptr);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(window->gameGo);
    EXPECT_EQ(window->child->transform()->childCount(), 0);
    EXPECT_EQ(WindowStatus("Q_R_S"), 1);
    // The prop is announced as if the game had been solved. With no game object the motion is
    // skipped, yet the prop window must still come.
    KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string("key"));
    EXPECT_EQ(Motion(window)->plays, 0) << "nothing to move";
    StepSeconds(1.6f);
    EXPECT_TRUE(PropShown());
}

TEST_F(UI_MiniGameWindowTest, OneUnlockMotionAndOnePropWindowPerOpening) {
    struct Case {
        const char* propId;
        bool propWindow;
    };
    for (const Case& c : {Case{"key", true}, Case{"", false}}) {
        SCOPED_TRACE(c.propId);
        UI_MiniGameWindow* window = Open("A_B_C_2");
        ASSERT_NE(window, nullptr);
        Settle();
        CountingMotion* motion = Motion(window);
        // Taken as a baseline in each pass, so plays from an earlier opening do not count.
        const int playsBefore = motion->plays;
        KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string(c.propId));
        StepSeconds(0.2f);
        // This second announcement falls 0.2 s into the first and must be dropped: it neither
        // restarts the motion nor changes the prop.
        KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string("rope"));  // while unlocking
        EXPECT_EQ(motion->plays, playsBefore + 1);
        EXPECT_EQ(motion->TweenTarget(), window->gameGo.get());
        StepSeconds(0.4f);
        EXPECT_FALSE(window->gameGo->activeSelf()) << "hidden at the motion's end";
        StepSeconds(0.88f);  // 1.48 s after the first announcement
        EXPECT_FALSE(PropShown());
        // Brings the total to 0.2 + 0.4 + 0.88 + 0.04 = 1.52 s, so the prop window must appear
        // between 1.48 and 1.52 s. With an empty prop id the motion still plays but no window
        // follows.
        StepSeconds(0.04f);
        EXPECT_EQ(PropShown(), c.propWindow);
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
    }
}

TEST_F(UI_MiniGameWindowTest, TheBackKeyClosesOnlyInPlayModeAndModalClicksNever) {
    struct Case {
        const char* name;
        bool story;
        bool back;
        bool closes;
    };
    const Case cases[] = {
        {"modal click in play mode", false, false, false},
        {"back key in play mode", false, true, true},
        {"modal click in story mode", true, false, false},
        {"back key in story mode", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_MiniGameWindow* window = Open("N_O_M");
        ASSERT_NE(window, nullptr);
        Settle();
        ASSERT_TRUE(DarkShown());
        // Story mode is entered by the event alone, without solving, so the game's own delayed
        // work cannot affect the result.
        if (c.story) KeshEventCenter::PostEvent("OnMGStoryModel");
        EXPECT_EQ(window->Closeable(), !c.story);
        if (c.back) {
            BackKey();
            // Both ways back are tried in one pass; in story mode neither may close the window.
            window->BackScreen();  // as a scene's back step would
        } else {
            Click(300, 300);  // the dark modal, away from the game
        }
        StepSeconds(0.5f);
        EXPECT_EQ(!Shown(), c.closes);
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
    }
}

TEST_F(UI_MiniGameWindowTest, ClosingInStoryModeRestoresPlay) {
    GameObject* stripObject = GameObject::Create("Strip", uiLayer, true);
    stripObject->SetActive(false);
    auto* group = stripObject->AddComponent<CanvasGroup>();
    auto* strip = stripObject->AddComponent<UI_Scroll>();
    strip->canvas_scroll = Ptr<CanvasGroup>(group);
    // Lets the strip take raycasts during play, so that losing and regaining them shows story mode
    // starting and ending.
    strip->unLockRaycasts = true;
    stripObject->SetActive(true);
    Step();
    ASSERT_TRUE(strip->ScrollRaycasts());
    UI_MiniGameWindow* window = Open("A_B_C_2");
    ASSERT_NE(window, nullptr);
    Settle();
    // The click solves the game and so starts story mode. The status is still waiting out its 0.6
    // s when the window is closed below.
    ClickGame();
    ASSERT_FALSE(window->Closeable());
    EXPECT_FALSE(VellicorGameManager::Controllable());
    EXPECT_TRUE(DarkModalPro::StroyLock());
    EXPECT_FALSE(DarkModalPro::CloseEnable());
    EXPECT_FALSE(strip->ScrollRaycasts());
    events.clear();
    GUIControl::CloseWindow(ScreenName::MiniGame);  // the scene's window action
    EXPECT_TRUE(VellicorGameManager::Controllable());
    EXPECT_FALSE(VellicorGameManager::miniGameUnlocking());
    EXPECT_FALSE(DarkModalPro::StroyLock());
    EXPECT_TRUE(DarkModalPro::CloseEnable());
    EXPECT_TRUE(strip->ScrollRaycasts());
    EXPECT_EQ(Posts("DiaryTipAdd"), 1);
    EXPECT_EQ(GameStatus("A_B_C_2"), 1) << "the waiting solve is written at the close";
}

TEST_F(UI_MiniGameWindowTest, ClosingEndsStoryModeAndCancelsTheGamesTimedCalls) {
    // The template pairs the probe with a status form, so a solve has a status to write and its
    // delay can be observed.
    WriteContent("Resources/Prefabs/MiniGame/S_T_U.json", R"({"root": {"name": "Probe", "rectTransform": {},
        "components": [{"type": "test.CloseProbeGame"},
                       {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "MiniGame", "id": "S_T_U", "value": "1"}]}}]}})");
    UI_MiniGameWindow* window = Open("S_T_U");
    ASSERT_NE(window, nullptr);
    auto* game = window->gameGo->GetComponent<CloseProbeGame>();
    ASSERT_NE(game, nullptr);
    game->BeginStory();
    game->Unlock();
    // Stops before both deadlines: the statuses are due at 0.6 s and EndStory at 2 s.
    StepSeconds(0.3f);
    ASSERT_EQ(VellicorGameManager::currentGameMode(), GameModal::Story);
    ASSERT_EQ(GameStatus("S_T_U"), 0);
    GUIControl::CloseWindow(ScreenName::MiniGame);
    // EndStory has not run yet, so the return to play mode is the work of the close.
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    EXPECT_TRUE(VellicorGameManager::Controllable());
    EXPECT_EQ(GameStatus("S_T_U"), 1) << "a pending solve is applied, not lost";
    EXPECT_FALSE(Timers::IsPending(game));
    // Goes well past the 2 s of the cancelled call, which would show up as an error if it reached
    // a destroyed game.
    StepSeconds(3);
    EXPECT_FALSE(window->gameGo);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << Errors();
}

TEST_F(UI_MiniGameWindowTest, ClosingMidMotionHandsTheRewardOutAndDropsTheGame) {
    UI_MiniGameWindow* window = Open("A_B_C_2");
    ASSERT_NE(window, nullptr);
    Settle();
    ClickGame();
    // Waits until the statuses are written, so that only the motion and the prop are pending at
    // the close.
    StepSeconds(0.65f);
    ASSERT_EQ(GameStatus("A_B_C_2"), 1);
    KeshEventCenter::PostEvent("OnMiniGameUnlock", std::string("key"));
    // Far short of the 1.5 s or so that the prop window normally takes, so its showing after the
    // close is due to the close.
    StepSeconds(0.2f);
    CountingMotion* motion = Motion(window);
    ASSERT_TRUE(motion->IsPlaying());
    // A separate handle, because the window's own gameGo could be cleared without the object being
    // destroyed.
    Ptr<GameObject> game = window->gameGo;
    GUIControl::CloseWindow(ScreenName::MiniGame);
    EXPECT_TRUE(PropShown()) << "the waiting prop window opens at the close";
    EXPECT_FALSE(motion->IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(game);
    EXPECT_FALSE(window->gameGo);
    EXPECT_TRUE(VellicorGameManager::Controllable());
}

}  // namespace
}  // namespace kesh::test

// Makes EndStory callable by name, which Invoke in BeginStory relies on.
KESH_TYPE(kesh::test::CloseProbeGame) {
    using T = kesh::test::CloseProbeGame;
    t.Method("EndStory", &T::EndStory);
}
