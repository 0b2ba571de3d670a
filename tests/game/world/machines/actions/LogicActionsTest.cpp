/*
 * Checks the actions that drive game logic, mode switches and skeleton animation, above all when
 * they hand over. The Room helper supplies the action under test and a closing probe, so a run
 * line from that probe proves that the entries before it have run over. For actions that wait on a
 * curtain or an animation, the completion is held back, shared by two runs, or delivered after the
 * action is destroyed. The skeleton tests first load a small scene and share its animated object.
 */
#include "game/world/machines/actions/AchievementUnlockAction.h"
#include "game/world/machines/actions/GameModeAction.h"
#include "game/world/machines/actions/GlobalDataSetAction.h"
#include "game/world/machines/actions/LayerAction.h"
#include "game/world/machines/actions/LevelAction.h"
#include "game/world/machines/actions/LogAction.h"
#include "game/world/machines/actions/MiniGameAction.h"
#include "game/world/machines/actions/MiniGameUnlockMotionAction.h"
#include "game/world/machines/actions/ScrollAction.h"
#include "game/world/machines/actions/SetStatusAction.h"
#include "game/world/machines/actions/SpinePlayAction.h"
#include "game/world/machines/actions/TweenAction.h"

#include "engine/core/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/data/SaveDataManager.h"
#include "game/progression/ProgressionServices.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/WorldServices.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/game/world/StateMachineFixture.h"

namespace kesh::test {
namespace {

using world::BaseState;
using world::StatusTrigger;

class LogicActionsTest : public StateMachineTest {};

TEST_F(LogicActionsTest, GameLogicActionsDoTheirWorkAndHandOver) {
    KeshEventCenter::AddListener("OnMiniGameUnlock",
                                 EventHandle<std::string>(this, "unlock", [this](std::string id) { journal.push_back("unlock " + id); }));
    GameObject* room;
    auto* status = Room<world::SetStatusAction>(room);
    status->statusParams = {StatusParam(SaveType::GameStatus, "door", "2"), StatusParam(SaveType::GameStatus, "lamp", "1")};
    auto* logAction = Add<world::LogAction>("Log", room);
    logAction->logInfo = "the door creaks";
    // New children land behind the probe made by Room, so they are moved in front of it while the
    // list is not yet collected. Otherwise the probe's run would say nothing about them.
    logAction->transform()->SetSiblingIndex(1);
    auto* motion = Add<world::MiniGameUnlockMotionAction>("Motion", room);
    motion->propItemId = "key";
    motion->transform()->SetSiblingIndex(2);
    auto* global = Add<world::GlobalDataSetAction>("Global", room);
    global->id = "bellRung";
    global->value = 3;
    global->transform()->SetSiblingIndex(3);
    Activate(room);
    ASSERT_EQ(trigger->Actions().size(), 5u);
    trigger->Execute();
    StepSeconds(2);
    EXPECT_TRUE(GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, "door", "2")));
    EXPECT_TRUE(GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, "lamp", "1")));
    EXPECT_TRUE(log.Contains("the door creaks"));
    EXPECT_EQ(Keshgame::SaveDataManager::Global().GetInt("bellRung"), 3);
    // First in the journal because the other actions write nothing there and Next enters after
    // them.
    EXPECT_EQ(journal.front(), "unlock key");
    EXPECT_EQ(Lines("run").size(), 1u);  // every action ran over, so Next ran
}

// Screens that keep the curtain's completion until the test runs it.
class CurtainScreens : public IGameModeScreens {
public:
    // Keeps a reference to the test's own function, so the completion can still be called after
    // the action that passed it is gone.
    explicit CurtainScreens(std::function<void()>& held) : curtain(held) {}
    void DarkModal(bool, bool) override {}
    void ScrollRaycasts(bool) override {}
    void FilmCurtain(bool, std::function<void()> done) override { curtain = std::move(done); }
    void PropBar(bool) override {}
    void GameView(bool) override {}
    void Cursor(bool) override {}

private:
    std::function<void()>& curtain;
};

// In the waiting rows Next stays out until the curtain completes. Without waiting it runs first,
// and the late completion must not add a second run. Row three asks for Play, which is already the
// mode after the reset, and still waits. Row four sets neither mode flag and may leave no
// completion behind, hence the checks before the calls: an empty std::function throws when called.
TEST_F(LogicActionsTest, GameModeActionWaitsForTheCurtainOnlyWhenAsked) {
    struct Case {
        bool story, play, waitForTween;
        GameModal mode;
        bool nextBeforeCurtain;
    };
    const Case cases[] = {
        {true, false, true, GameModal::Story, false},
        {true, false, false, GameModal::Story, true},
        {false, true, true, GameModal::Play, false},
        {false, false, true, GameModal::Play, true},  // no switch: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.story << c.play << c.waitForTween);
        journal.clear();
        std::function<void()> curtain;
        VellicorGameManager::Run() = {};
        BindGameModeGate();
        WorldServices::BindModeScreens(std::make_unique<CurtainScreens>(curtain));
        GameObject* room;
        auto* action = Room<world::GameModeAction>(room);
        action->storyModel = c.story;
        action->playModel = c.play;
        action->waitForTween = c.waitForTween;
        action->ui = true;
        Activate(room);
        trigger->Execute();
        StepSeconds(1);
        EXPECT_EQ(VellicorGameManager::currentGameMode(), c.mode);
        EXPECT_EQ(Lines("run").size(), c.nextBeforeCurtain ? 1u : 0u);
        if (curtain) curtain();
        StepSeconds(1);
        EXPECT_EQ(Lines("run").size(), 1u);
        DestroyImmediate(room);
        if (curtain) curtain();  // the action is gone: nothing is called
    }
}

// An action with nothing to act on must count as done, or the sequence would stall and the probe's
// count would stay at 0. Seven entries of two steps each put the probe's run at 1.875 s, within
// the 3 s stepped.
TEST_F(LogicActionsTest, TargetlessActionsSkipTheirStepAndHandOver) {
    GameObject* room;
    auto* spine = Room<world::SpinePlayAction>(room);
    spine->animationName = "wave";
    spine->audioId = "bell";
    auto* layer = Add<world::LayerAction>("Layer", room);
    layer->isSetLayer = true;
    layer->transform()->SetSiblingIndex(1);
    Add<world::LevelAction>("Level", room)->transform()->SetSiblingIndex(2);
    Add<world::ScrollAction>("Scroll", room)->transform()->SetSiblingIndex(3);
    Add<world::TweenAction>("Tween", room)->transform()->SetSiblingIndex(4);
    Add<world::AchievementUnlockAction>("Achv", room)->transform()->SetSiblingIndex(5);
    Add<world::MiniGameAction>("MiniGame", room)->transform()->SetSiblingIndex(6);
    Activate(room);
    trigger->Execute();
    StepSeconds(3);
    EXPECT_EQ(Lines("run").size(), 1u);
}

class SpineActionsTest : public LogicActionsTest {
protected:
    void SetUp() override {
        LogicActionsTest::SetUp();
        // Written before the scene is loaded, because the scene refers to the skeleton by its
        // path, without the Resources folder and the file endings.
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        WriteContent(
            "Scenes/Skel.json",
            R"({"objects": [{"name": "Waver", "components": [{"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/Two"}}]}]})");
        SceneManager::LoadSceneNow("Skel");
        waver = GameObject::Find("Waver")->GetComponent<WorldSkeleton>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use waver
        // without checking it.
        ASSERT_TRUE(waver && waver->IsValid());
    }
    WorldSkeleton* waver = nullptr;
};

// Starts the action twice, 0.25 s apart, before the one-second animation can end. At 0.75 s both
// runs are pending and Next has not entered. On completion each pending run hands over, so Next
// enters twice at the same moment and the counter returns to 0.
TEST_F(SpineActionsTest, PlayWaitsForTheAnimationAndHandsOverOncePerRun) {
    GameObject* room;
    auto* play = Room<world::SpinePlayAction>(room);
    play->target = Ptr<Transform>(waver->transform());
    play->animationName = "wave";  // one second
    Activate(room);
    const float start = Time::time();
    play->Execute();
    StepSeconds(0.25f);
    play->Execute();  // a second run before the first completes
    StepSeconds(0.5f);
    EXPECT_TRUE(Lines("enter").empty());
    EXPECT_EQ(play->PendingRuns(), 2);
    StepSeconds(2);
    const auto enters = Lines("enter");
    ASSERT_EQ(enters.size(), 2u);  // both runs hand over at the one completion
    EXPECT_EQ(enters[0], enters[1]);
    EXPECT_GT(Time::time() - start, 1.0f);
    EXPECT_EQ(play->PendingRuns(), 0);
}

// The skeleton reports completion after the action is gone, so the report must not reach the
// action. The skeleton is then destroyed while the room still lives, which covers the other order.
TEST_F(SpineActionsTest, PlayDestroyedBeforeTheAnimationCompletesCallsNothing) {
    GameObject* room;
    auto* play = Room<world::SpinePlayAction>(room);
    play->target = Ptr<Transform>(waver->transform());
    play->animationName = "wave";
    Activate(room);
    trigger->Execute();
    StepSeconds(0.25f);
    DestroyImmediate(play->gameObject());
    StepSeconds(2);  // the animation completes with its action gone
    EXPECT_TRUE(Lines("enter").empty());
    DestroyImmediate(waver->gameObject());  // and the skeleton goes before the room
    StepSeconds(0.5f);
}

TEST_F(SpineActionsTest, PlayWithoutWaitingRunsOverAtOnce) {
    GameObject* room;
    auto* play = Room<world::SpinePlayAction>(room);
    play->target = Ptr<Transform>(waver->transform());
    play->animationName = "raise";
    play->waitUntilFinish = false;
    play->isLoop = true;
    Activate(room);
    trigger->Execute();
    // Long enough without waiting: the action runs at 0.125 s and Next at 0.375 s, while the
    // animation keeps looping.
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 1u);
    EXPECT_EQ(waver->state()->GetCurrent(0)->animation->name, "raise");
}

TEST_F(SpineActionsTest, EventTriggerStartsOncePerEventAcrossReenables) {
    GameObject* room = Node("Room");
    // This local hides the fixture's member of the same name.
    auto* trigger = room->AddComponent<world::SpineEventTrigger>();
    trigger->target = Ptr<WorldSkeleton>(waver);
    trigger->spineEventName = "step";
    Probe("A", room);
    Activate(room);
    // Switching off and on again must not leave two listeners, or one event would run A twice.
    room->SetActive(false);
    room->SetActive(true);
    waver->state()->SetAnimation(0, "wave", false);
    StepSeconds(2);
    EXPECT_EQ(Lines("run").size(), 1u);

    // An event the skeleton does not define never starts it.
    journal.clear();
    GameObject* other = Node("Other");
    auto* silent = other->AddComponent<world::SpineEventTrigger>();
    silent->target = Ptr<WorldSkeleton>(waver);
    silent->spineEventName = "jump";
    Probe("B", other);
    Activate(other);
    // Otherwise A would answer the same animation again and write into the journal, which has to
    // stay empty.
    DestroyImmediate(room);
    waver->state()->SetAnimation(0, "wave", false);
    StepSeconds(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace kesh::test
