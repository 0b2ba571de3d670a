/*
 * Plays the coin sequence that carries the story from the boy's scene to the girl's, from a click
 * on the wall to the saved status. SetUp writes small scenes and prefabs, brings the game into the
 * boy's scene and puts a coin figure, a picker and the coin's room there. The click starts the
 * first half, the player switch loads the girl's scene, and the second half runs on times counted
 * from that load. The tests therefore step to just before and just after those times. Weak-looking
 * handles of type Ptr turn false once their object is destroyed, which is how the tests see what
 * survived.
 */
#include "game/minigames/skill/coin/CoinGet09B.h"

#include <algorithm>
#include <string>

#include "engine/core/FileRead.h"
#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "engine/scene/ContentReader.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/util/KeshTool.h"
#include "game/progression/Flows.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/UI_Coin.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

using coin::CoinGet09B;
using coin::CoinHalf;

// The coin's corner of the boy's room: the coin on the wall at (100, 100) whose click takes it,
// and the coin's sequence with the girl, hidden.
constexpr const char* kCoinRoom = R"({"root": {"name": "CoinRoom", "children": [
    {"id": 2, "name": "Spot", "transform": {"position": [100, 100, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [50, 50]}},
                    {"type": "ClickObjectArea", "fields": {"objectArea": {"ref": 2},
                      "onClickEvent": [{"target": {"ref": 3}, "type": "coin.CoinGet09B", "method": "GetCoin"}]}}]},
    {"name": "CoinGet", "rectTransform": {},
     "components": [{"type": "coin.CoinGet09B", "id": 3, "fields": {"_coinSg": {"ref": 4},
                      "_endParm": {"type": "GameStatus", "id": "coin-girl", "value": "1"}}}],
     "children": [{"name": "Girl", "active": false, "rectTransform": {},
                   "components": [{"type": "SkeletonGraphic", "id": 4, "fields": {"skeletonDataAsset": "Skeletons/CoinGirl",
                                                                                 "startingAnimation": "hide"}}]}]}]}})";

// The small game's boy chapter, a coin figure kept across loads and the coin's corner in the room;
// the coin's template and skeletons are the bundled ones.
class CoinGet09BTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The level object carries the name that the main test later passes as the level being
        // left.
        WriteContent("Scenes/LevelC1-S1-G.json", R"({"objects": [{"name": "Chapter", "components": [
            {"type": "ChapterLevel", "fields": {"gender": "girl", "levelData": [{"ref": 10}]}}]},
            {"name": "Level1908G", "components": [{"type": "LevelPrefabObject", "id": 10}]}]})");
        WriteContent("Resources/UI/LoadingTip.json",
                     R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {}, "components": [{"type": "LoadingTip"}]}})");
        WriteContent("Resources/Skeletons/Coin.skeleton.json", R"({"bones": [{"name": "root"}], "animations": {
            "boyLoop": {"duration": 1}, "girlLoop": {"duration": 1}, "boyToGirl": {"duration": 0.5}, "girlToBoy": {"duration": 0.5}}})");
        for (const char* file : {"UI/Coin09B.json", "Skeletons/Coin09B.skeleton.json", "Skeletons/CoinGirl.skeleton.json"})
            CopyBundled(std::string("Resources/") + file);
        WriteContent("Resources/Prefabs/CoinRoom.json", kCoinRoom);
        WorldServices::BindModeScreens(nullptr);
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        Visitor::Flow().Change<FlowMainGame>();
        ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1));
        StepSeconds(1.1f);
        // Loads made while reaching the boy's scene are dropped, so the counts in the tests cover
        // the coin sequence alone.
        loads.clear();
        // With screen and world points equal, a mouse at (100, 100) falls on the coin's collider
        // at the same place.
        Physics2DRaycaster::SetScreenToWorld([](Vector2 p) { return p; });
        GameObject* picker = GameObject::Create("Picker");
        picker->AddComponent<Physics2DRaycaster>();
        // The picker has to outlast the switch to the girl's scene. The room below is deliberately
        // not kept, and the main test expects it to go with the boy's scene.
        DontDestroyOnLoad(picker);
        MakeFigure();
        room = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/CoinRoom")));
        ASSERT_TRUE(room);
        // The search takes in inactive objects too.
        coin = Ptr<CoinGet09B>(room->GetComponentInChildren<CoinGet09B>(true));
        girl = Ptr<SkeletonGraphic>(coin->_coinSg.get());
        Step();
    }
    void TearDown() override {
        // The converter is static state, so it would outlive this test unless it is reset.
        Physics2DRaycaster::SetScreenToWorld(nullptr);
        ProgressionTest::TearDown();
    }
    void CopyBundled(const std::string& relative) {
        auto text = FileRead::Text((SourceDir() / "content" / relative).string());
        // A failed assertion here leaves only this helper and SetUp carries on, but GoogleTest
        // then skips the test body.
        ASSERT_TRUE(text.value) << relative;
        WriteContent(relative, *text.value);
    }
    // The game view's coin figure, kept across loads, as the player switch needs it.
    void MakeFigure() {
        GameObject* go = GameObject::Create("Figure");
        // The object stays inactive until its skeleton asset is set and UI_Coin is added, so both
        // are in place when it is switched on.
        go->SetActive(false);
        go->AddComponent<WorldSkeleton>()->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Coin");
        go->AddComponent<UI_Coin>();
        DontDestroyOnLoad(go);
        go->SetActive(true);
        figure = Ptr<GameObject>(go);
        Step();
    }
    // Move, press and release each get a frame of their own, so the input is seen as three
    // separate events.
    void ClickCoin() {
        Input::InjectMouseMove({100, 100});
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }
    // Gives an empty name when there is no graphic, state, track entry or animation, so a
    // comparison fails instead of dereferencing null.
    static std::string Anim(SkeletonGraphic* sk) {
        skeleton::TrackEntry* entry = sk && sk->state() ? sk->state()->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }
    // The id matches the one in the room's _endParm, the status the sequence sets at its end.
    static int Status() { return GameStatusSaveManager::Instance().GetStatus("coin-girl"); }
    static bool Story() { return VellicorGameManager::currentGameMode() == GameModal::Story; }
    int Loaded(const std::string& level) const { return static_cast<int>(std::count(loads.begin(), loads.end(), level)); }

    Ptr<GameObject> room, figure;
    Ptr<CoinGet09B> coin;
    Ptr<SkeletonGraphic> girl;
};

TEST_F(CoinGet09BTest, TheCoinHandsTheStoryToTheGirlWhoFallsInAndStandsAfterThreeSeconds) {
    ClickCoin();
    ASSERT_EQ(coin->Half(), CoinHalf::First) << log.Joined();
    EXPECT_TRUE(Story());
    // Held separately because the sequence's own Coin() turns null at the end, while this handle
    // tells whether the object itself was destroyed.
    Ptr<GameObject> copy(coin->Coin());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Anim(copy->GetComponent<SkeletonGraphic>()), "act-GetCoin");
    // Moving out of the room to the UI parent is what keeps the sequence alive when the room is
    // destroyed with its scene.
    EXPECT_EQ(coin->transform()->parent(), Root()->uiParent.get()) << "kept across the switch";
    EXPECT_EQ(copy->transform()->parent(), Root()->uiParent.get()) << "made beside the sequence";
    ClickCoin();  // the coin is taken once (input is closed anyway)
    // Together with the frames of the second click this still falls short of the 0.9 s at which
    // the switch is asked for.
    StepSeconds(0.75f);
    EXPECT_TRUE(loads.empty()) << "the player switches 0.9 s after the coin is taken";

    ASSERT_TRUE(StepUntilLoaded("C1-S1-G", 1.5f));
    EXPECT_EQ(Loaded("C1-S1-G"), 1);
    EXPECT_FALSE(room) << "the boy's room went with his scene";
    ASSERT_TRUE(coin) << "the sequence did not";
    EXPECT_EQ(coin->Half(), CoinHalf::Second);
    EXPECT_TRUE(Story());
    // 0.25 s after the load is past the coin's step at 0.2 s and well before the girl's at 2.2 s.
    StepSeconds(0.25f);
    EXPECT_EQ(Anim(copy->GetComponent<SkeletonGraphic>()), "act-GetCoin2");
    EXPECT_FALSE(girl->gameObject()->activeSelf());
    // Now at 2.25 s, just past the girl's step at 2.2 s.
    StepSeconds(2);
    EXPECT_TRUE(girl->gameObject()->activeSelf());
    EXPECT_EQ(Anim(girl.get()), "act-girlDown");
    StepSeconds(0.7f);
    EXPECT_EQ(Status(), 0) << "set only at the end (2.95 s after the load)";
    EXPECT_TRUE(Story()) << "input stays closed to the end";
    // Brings the time since the load to about 3.1 s, beyond the end at 3.033 s.
    StepSeconds(0.15f);
    EXPECT_EQ(Status(), 1) << "set 3.033 s after the load";
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    EXPECT_FALSE(copy) << "the coin is gone";
    EXPECT_EQ(Anim(girl.get()), "loop-girl");
    EXPECT_EQ(coin->Half(), CoinHalf::Done);

    // Neither half runs again: no coin, no load, no change of mode.
    coin->GetCoin();
    coin->CoinUp();
    // Longer than the 0.9 s before a switch, so a first half started by mistake would show up as a
    // second load.
    StepSeconds(1.5f);
    EXPECT_EQ(coin->Coin(), nullptr);
    EXPECT_EQ(Loaded("C1-S1-G"), 1);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);

    // The girl stays in the year she fell into.
    world::LevelChangeSeam::onLevelChanged().Invoke("Level1908G", "Level1909G");
    Step();
    EXPECT_FALSE(coin);
    EXPECT_FALSE(girl);
}

// Destroyed at any point, the sequence takes its coin along, gives input back and sets nothing,
// also when it goes after the switch was asked for and before the load completed.
struct CoinGet09BCut {
    const char* name;
    float destroyAt;  // seconds after the click
    bool loadsGirl;   // the switch was asked for
};
// Joining both bases gives each parameterised case the full SetUp and the helpers above.
class CoinGet09BCutTest : public CoinGet09BTest, public ::testing::WithParamInterface<CoinGet09BCut> {};

TEST_P(CoinGet09BCutTest, DestroyedMidWayItLeavesNothingRunningAndInputOpen) {
    const CoinGet09BCut& c = GetParam();
    ClickCoin();
    ASSERT_EQ(coin->Half(), CoinHalf::First);
    Ptr<GameObject> copy(coin->Coin());
    // ClickCoin has already run frames since the coin was taken, so the wait is cut by 0.05 s. The
    // 0.95 s case waits 0.9 s here, enough to reach the switch but not the finished load.
    StepSeconds(c.destroyAt - 0.05f);
    ASSERT_TRUE(coin);
    KeshTool::DestroyObject(coin->gameObject());
    Step();
    EXPECT_FALSE(coin);
    EXPECT_FALSE(copy);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    // Outlasts the whole second half of 3.033 s, so a step left running after the destruction
    // would still set the status or change the mode.
    StepSeconds(4);
    // A load already asked for still completes once the sequence is gone; destroying it earlier
    // means no load at all.
    EXPECT_EQ(Loaded("C1-S1-G"), c.loadsGirl ? 1 : 0);
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
}

INSTANTIATE_TEST_SUITE_P(CoinGet09BCuts, CoinGet09BCutTest,
                         ::testing::Values(CoinGet09BCut{"WhileTheCoinShows", 0.5f, false},
                                           CoinGet09BCut{"BetweenTheSwitchAndTheLoad", 0.95f, true},
                                           CoinGet09BCut{"WhileTheGirlFalls", 3.5f, true}),
                         [](const ::testing::TestParamInfo<CoinGet09BCut>& info) { return std::string(info.param.name); });

TEST_F(CoinGet09BTest, WithoutACoinFigureTheSwitchIsRefusedAndTheCoinCanBeTakenAgain) {
    KeshTool::DestroyObject(figure.get());
    Step();
    ClickCoin();
    ASSERT_EQ(coin->Half(), CoinHalf::First);
    // Passes the 0.9 s mark, where the switch is tried and turned down for want of a figure.
    StepSeconds(1);
    EXPECT_EQ(log.Count(LogType::Warning, "coin: no coin figure"), 1) << log.Joined();
    // Back at Idle, with the coin removed and input open, the sequence is ready for the next
    // click.
    EXPECT_EQ(coin->Half(), CoinHalf::Idle);
    EXPECT_EQ(coin->Coin(), nullptr);
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    EXPECT_TRUE(loads.empty());
    ClickCoin();
    EXPECT_EQ(coin->Half(), CoinHalf::First) << "taken again";
}

}  // namespace
}  // namespace kesh::test
