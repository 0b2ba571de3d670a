/*
 * Drives the coin that switches the player between the boy's and the girl's chapter scene, and
 * checks what a switch does to the lock, the loading overlay, the stored gender and the coin's
 * figure. The fixture brings the game to the boy's scene C1-S1-B; a test then makes a coin, calls
 * one of its scene changes and steps time to look at the state before, during and after the load.
 * A tap raises the overlay after 0.4 s, loads the other side behind it and releases the coin 0.4 s
 * after the load. Game mode, player data and windows are global state, so the table of refused
 * taps puts them back after each case.
 */
#include "game/screens/UI_Coin.h"

#include "engine/scene/ContentReader.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/display/CameraFade.h"
#include "game/progression/Flows.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LoadingTip.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

// The boy's chapter of the small game with a coin figure: both sides' chapter scenes, the loading
// overlay, one plain window and a coin skeleton whose flips last half a second.
class UI_CoinTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The levelData entry points at the component with id 10, so the girl's chapter has the
        // single level Level1908G. The first tap test expects that name in PlayerData once the
        // scene is loaded.
        WriteContent("Scenes/LevelC1-S1-G.json", R"({"objects": [{"name": "Chapter", "components": [
            {"type": "ChapterLevel", "fields": {"gender": "girl", "levelData": [{"ref": 10}]}}]},
            {"name": "Level1908G", "components": [{"type": "LevelPrefabObject", "id": 10}]}]})");
        WriteContent("Resources/UI/LoadingTip.json",
                     R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {}, "components": [{"type": "LoadingTip"}]}})");
        WriteContent("Resources/Windows/Note.json",
                     R"({"root": {"name": "Note", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
        WriteContent("Resources/Skeletons/Coin.skeleton.json", R"({"bones": [{"name": "root"}], "animations": {
            "boyLoop": {"duration": 1}, "girlLoop": {"duration": 1}, "boyToGirl": {"duration": 0.5}, "girlToBoy": {"duration": 0.5}}})");
        // The game mode switches without screens: the curtain counts as moved at once.
        WorldServices::BindModeScreens(nullptr);
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        Visitor::Flow().Change<FlowMainGame>();
        ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1));
        StepSeconds(1.1f);
        // Drops the loads made on the way here, so a test that expects an empty list sees just
        // what its own coin caused.
        loads.clear();
        // Made now, hidden: the overlay is made shown.
        LoadingTip::Instance()->gameObject()->SetActive(false);
    }

    // A coin of the game view (kept across loads) or of the chapter scene.
    UI_Coin* MakeCoin(bool kept) {
        GameObject* go = GameObject::Create("Coin");
        // The object stays inactive while its fields are filled, so the coin is first activated
        // with its skeleton data and canvas in place.
        go->SetActive(false);
        auto* skeleton = go->AddComponent<WorldSkeleton>();
        skeleton->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Coin");
        auto* coin = go->AddComponent<UI_Coin>();
        coin->coinCanvas = Ptr<Canvas>(go->AddComponent<Canvas>());
        if (kept) DontDestroyOnLoad(go);
        go->SetActive(true);
        Step();
        return coin;
    }
    // Gives the name of the animation on track 0, or an empty string while there is no skeleton
    // state or nothing is playing.
    static std::string Anim(UI_Coin* coin) {
        auto* state = coin->GetComponent<WorldSkeleton>()->state();
        skeleton::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }
    static bool OverlayShown() { return LoadingTip::Instance()->gameObject()->activeSelf(); }
    static Gender Stored() { return WindowsLevelManager::Instance().Data()->gender; }
};

// Follows one full round trip. The next scene name flips at the tap itself, while the stored
// gender and the looping figure are checked once the new scene is there.
TEST_F(UI_CoinTest, ATapLoadsTheOtherSideBehindTheOverlayAndTheNextTapComesBack) {
    UI_Coin* coin = MakeCoin(true);
    EXPECT_EQ(coin->nextSceneName, "C1-S1-G");
    EXPECT_EQ(Anim(coin), "boyLoop");
    EXPECT_EQ(WorldServices::Coin(), coin) << "the room's level action reaches the coin";
    std::vector<Gender> before, changed;
    // The two events report different sides: the one before the change carries the gender being
    // left, the one after it the gender arrived at.
    coin->OnGenderChangeBefore.Add(Delegate<void(Gender)>(this, "before", [&](Gender g) { before.push_back(g); }));
    coin->OnGenderChanged.Add(Delegate<void(Gender)>(this, "changed", [&](Gender g) { changed.push_back(g); }));
    int loadingsBefore = loadings;

    coin->ChangeScene();
    coin->ChangeScene();  // a second quick tap
    EXPECT_TRUE(coin->Lock);
    EXPECT_EQ(coin->coinCanvas->sortingOrder, 10);
    EXPECT_EQ(coin->nextSceneName, "C1-S1-B") << "the next tap leads back";
    EXPECT_EQ(Anim(coin), "boyToGirl");
    EXPECT_EQ(before, std::vector<Gender>{Gender::boy});
    // The two steps bracket the 0.4 s delay: at 0.35 s the overlay is still down, at 0.45 s it is
    // up, and no load has been recorded yet.
    StepSeconds(0.35f);
    EXPECT_FALSE(OverlayShown());
    StepSeconds(0.1f);
    EXPECT_TRUE(OverlayShown()) << "the overlay comes up 0.4 s after the tap";
    EXPECT_TRUE(loads.empty());
    ASSERT_TRUE(StepUntilLoaded("C1-S1-G", 0.3f));
    EXPECT_EQ(loadings, loadingsBefore + 1) << "two taps load once";
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Stored(), Gender::girl);
    ChapterLevel* girlChapter = ChapterLevel::CurrentChapterCtl();
    ASSERT_NE(girlChapter, nullptr);
    EXPECT_TRUE(girlChapter->levelData[0]->gameObject()->activeSelf()) << "without a strip the stored place is shown";
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908G");
    EXPECT_EQ(changed, std::vector<Gender>{Gender::girl}) << "the chapter scene tells the coin of its character";
    EXPECT_EQ(Anim(coin), "girlLoop");
    EXPECT_TRUE(coin->Lock);
    StepSeconds(0.45f);
    EXPECT_FALSE(coin->Lock) << "held until 0.4 s after the load";
    EXPECT_EQ(coin->coinCanvas->sortingOrder, 0);

    loads.clear();
    coin->ChangeScene();
    ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1));
    EXPECT_EQ(Stored(), Gender::boy);
    EXPECT_EQ(coin->nextSceneName, "C1-S1-G");
    EXPECT_EQ(Anim(coin), "boyLoop");
}

// Each case sets up one obstacle and then taps. A refused tap must leave the lock, the next scene
// name, the overlay and the number of loadings as they were.
TEST_F(UI_CoinTest, TapsAreRefusedByTheGatesTheFixedYearsAnOpenWindowAndTheLock) {
    UI_Coin* coin = MakeCoin(true);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"story mode", [] { VellicorGameManager::SetStory(); }},
        {"strip drag", [] { VellicorGameManager::scrollDraging() = true; }},
        {"mini-game unlock", [] { VellicorGameManager::miniGameUnlocking() = true; }},
        {"year 1965G", [] { PlayerData::Instance().CurLevel(LevelVO(1965, "", "Level1965G", true)); }},
        {"year 1930.08G", [] { PlayerData::Instance().CurLevel(LevelVO(1930, "", "Level1930.08G", true)); }},
        {"open window", [] { GUIControl::OpenWindow("Note"); }},
        {"lock", [coin] { coin->Lock = true; }},
    };
    // Two of the cases replace the current level with a fixed year, so the original is kept to be
    // put back after each round.
    LevelVO year = PlayerData::Instance().levelVo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Compared with its own earlier value because the last case arrives already locked: a
        // refused tap neither sets the lock nor clears it.
        bool locked = coin->Lock;
        int loadingsBefore = loadings;
        coin->ChangeScene();
        EXPECT_EQ(coin->Lock, locked);
        EXPECT_EQ(coin->nextSceneName, "C1-S1-G");
        // One second is well past the 0.4 s overlay delay, so a switch that had merely been
        // postponed would show up here.
        StepSeconds(1);
        EXPECT_EQ(loadings, loadingsBefore);
        EXPECT_FALSE(OverlayShown());
        // Undoes the case just run: the mode flags, the level, the window and the lock. Otherwise
        // an earlier obstacle would refuse the tap of a later case and hide whether its own gate
        // works.
        VellicorGameManager::Run() = {};
        PlayerData::Instance().CurLevel(year);
        GUIControl::CloseAllWindows();
        coin->Lock = false;
        Step();
    }
}

// The failure is handled inside the call: lock and sorting order are back before any time is
// stepped, and the unknown id stays as the next scene name instead of flipping.
TEST_F(UI_CoinTest, AnIdOfNoChapterLeavesNeitherTheOverlayUpNorTheCoinLocked) {
    UI_Coin* coin = MakeCoin(true);
    coin->ChangeSceneName("C9-S1-B");
    int loadingsBefore = loadings;
    coin->ChangeScene();
    EXPECT_FALSE(coin->Lock);
    EXPECT_EQ(coin->coinCanvas->sortingOrder, 0);
    // The message names the girl, the side being switched to, although the id ends in B.
    EXPECT_EQ(log.Count(LogType::Error, "girl没有C9-S1-B场景！检查关卡id"), 1);
    StepSeconds(1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(loadings, loadingsBefore);
    EXPECT_EQ(coin->nextSceneName, "C9-S1-B");

    coin->ChangeSceneName("C1-S1-G");
    coin->ChangeScene();
    EXPECT_TRUE(StepUntilLoaded("C1-S1-G", 1)) << "the coin still works";
}

// This coin is not kept across loads, so it is destroyed together with the boy's scene while the
// overlay is up. Lifting the overlay therefore cannot depend on the coin being alive.
TEST_F(UI_CoinTest, ACoinThatGoesWithItsSceneStillLiftsTheOverlay) {
    Ptr<UI_Coin> coin(MakeCoin(false));
    coin->ChangeScene();
    StepSeconds(0.5f);
    ASSERT_TRUE(OverlayShown());
    ASSERT_TRUE(StepUntilLoaded("C1-S1-G", 0.3f));
    // The Ptr reads as null once its object is destroyed, which makes it usable here where a raw
    // pointer would dangle.
    EXPECT_EQ(coin.get(), nullptr);
    EXPECT_EQ(UI_Coin::Instance(), nullptr);
    EXPECT_EQ(WorldServices::Coin(), nullptr);
    EXPECT_FALSE(OverlayShown());
    StepSeconds(1);
    EXPECT_FALSE(Root()->IsCameraFadeDark());
}

// Story mode and an open window would each refuse a tap. ChangePlayer goes ahead in spite of both,
// closes the window, and still points the next scene name back at the boy's side.
TEST_F(UI_CoinTest, HandingThePlayerOverClosesWindowsWithoutGateLockOrFlip) {
    UI_Coin* coin = MakeCoin(true);
    VellicorGameManager::SetStory();
    GUIControl::OpenWindow("Note");
    ASSERT_TRUE(GUIControl::IsWindowShow("Note"));
    coin->ChangePlayer();
    EXPECT_FALSE(GUIControl::IsWindowShow("Note"));
    EXPECT_FALSE(coin->Lock);
    EXPECT_EQ(Anim(coin), "boyLoop");
    EXPECT_EQ(coin->nextSceneName, "C1-S1-B");
    ASSERT_TRUE(StepUntilLoaded("C1-S1-G", 1));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UI_CoinTest, TheNextChapterStepLoadsTheNextChapterAndResetsTheStrip) {
    UI_Coin* coin = MakeCoin(true);
    // Starts away from 0 so that the reset of the boy's strip is visible.
    WindowsLevelManager::Instance().Data()->currentSliderIndexB = 2;
    coin->SetNextScene("C1-S1-G", "C1-S1-G");  // the level action's seam
    coin->ChangeChapterSceneName();
    EXPECT_TRUE(coin->Lock);
    EXPECT_EQ(WindowsLevelManager::Instance().Data()->currentSliderIndexB, 0);
    EXPECT_EQ(Anim(coin), "boyToGirl");
    EXPECT_EQ(coin->nextSceneName, "C1-S1-G") << "left unchanged";
    ASSERT_TRUE(StepUntilLoaded("C1-S1-G", 1));
    StepSeconds(0.45f);
    EXPECT_FALSE(coin->Lock);
}

// A change of side plays the 0.5 s flip first and then the loop of the new side; equal sides go
// straight to the loop.
TEST_F(UI_CoinTest, TheFigurePlaysTheFlipAndThenTheNewSidesLoop) {
    UI_Coin* coin = MakeCoin(true);
    struct Case {
        Gender from, to;
        const char* now;
        const char* after;
    };
    const Case cases[] = {{Gender::boy, Gender::girl, "boyToGirl", "girlLoop"},
                          {Gender::girl, Gender::boy, "girlToBoy", "boyLoop"},
                          {Gender::boy, Gender::boy, "boyLoop", "boyLoop"},
                          {Gender::girl, Gender::girl, "girlLoop", "girlLoop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        coin->PlayAnimByGender(c.from, c.to);
        Step();
        EXPECT_EQ(Anim(coin), c.now);
        // 0.6 s outlasts the 0.5 s flip, so the figure has moved on to the queued loop.
        StepSeconds(0.6f);
        EXPECT_EQ(Anim(coin), c.after);
    }
}

}  // namespace
}  // namespace kesh::test
