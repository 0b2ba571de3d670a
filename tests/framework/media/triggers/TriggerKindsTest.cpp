/*
 * Runs the trigger kinds against a stepped engine: tests build triggers on fresh game objects,
 * turn them on and off directly or by waking objects and stepping frames, and read the outcome
 * from counting triggers, plain counters or journals. `Lamps` fills a trigger's own list in place,
 * so turning that trigger on reaches counters the test still holds. Level changes, fades and the
 * framework's readiness go through static hooks that the tests replace, and these must be cleared
 * again after each test. The last test loads a whole scene and watches its objects over many
 * frames.
 */
#include "framework/media/triggers/ActiveTrigger.h"
#include "framework/media/triggers/BusyTrigger.h"
#include "framework/media/triggers/ChangeParentTrigger.h"
#include "framework/media/triggers/ChangeSortingTrigger.h"
#include "framework/media/triggers/EnableTrigger.h"
#include "framework/media/triggers/GotoLevelTrigger.h"
#include "framework/media/triggers/PlayTriggers.h"
#include "framework/media/triggers/RandomTrigger.h"
#include "framework/media/triggers/SequenceTrigger.h"
#include "framework/media/triggers/TriggerByBusy.h"
#include "framework/media/triggers/TriggerByTriggers.h"
#include "framework/media/triggers/TriggerFromLevel.h"
#include "framework/media/triggers/TriggerOnAwake.h"
#include "framework/media/triggers/TriggerOnStart.h"
#include "framework/media/triggers/WaitTrigger.h"

#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/media/triggers/BaseColliderArea.h"
#include "tests/support/EngineFixture.h"

namespace nodes_test {

// A trigger that counts its handlings; it may be turned on and off any number of times.
class CountingTrigger : public kesh::TriggerObject {
    KESH_OBJECT(CountingTrigger, kesh::TriggerObject)
public:
    // These count handlings, not calls: a turn-on that the trigger refuses never reaches the
    // handler and leaves `ons` as it was.
    int ons = 0, offs = 0;
    // The sequence test brings the first lamp to two `ons` with no turn-off in between; without
    // the multi flags that second turn-on would be refused.
    void OnAwake() override { multiTurnOn = multiTurnOff = true; }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        ++ons;
    }
    void TurnOffHandle() override { ++offs; }
};

}  // namespace nodes_test

KESH_TYPE(nodes_test::CountingTrigger) {}

namespace {

using namespace kesh;
using nodes_test::CountingTrigger;

class TriggerKindsTest : public test::EngineTest {
protected:
    // The hooks are static and outlive a test. The level tests install lambdas that capture their
    // local journal by reference, so a hook left in place would write to a destroyed vector in a
    // later test.
    void TearDown() override {
        GotoLevelTrigger::lightToDark() = nullptr;
        GotoLevelTrigger::gotoLevel() = nullptr;
        TriggerOnAwake::isFrameworkReady() = nullptr;
        LevelControlModule::instance() = nullptr;
        test::EngineTest::TearDown();
    }
    // `count` counting triggers, and the same as a trigger list (with an unset entry at the end).
    std::vector<CountingTrigger*> Lamps(int count, std::vector<Ptr<TriggerObject>>& list) {
        // The returned pointers and the list entries refer to the same components in the same
        // order, so `lamps[i]` is entry i when the list was empty before the call. Entries are
        // appended, never replaced.
        std::vector<CountingTrigger*> lamps;
        for (int i = 0; i < count; ++i) {
            lamps.push_back(GameObject::Create("Lamp" + std::to_string(i))->AddComponent<CountingTrigger>());
            list.push_back(Ptr<TriggerObject>(lamps.back()));
        }
        // The unset entry makes callers prove that their trigger skips nulls: a count of 3 gives a
        // list of 4. Tests that depend on the exact length pop it again.
        list.push_back(nullptr);
        return lamps;
    }
    template <class T>
    T* Make(const char* name = "Trigger") {
        // Every call creates its own game object, so triggers from separate calls never share one,
        // even under the same name.
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(TriggerKindsTest, SequenceTriggerStepsThroughItsEntriesOnce) {
    auto* sequence = Make<SequenceTrigger>();
    auto lamps = Lamps(3, sequence->triggers);
    sequence->triggers.pop_back();  // three entries exactly
    sequence->multiTurnOn = true;
    // Four turn-ons meet three entries. The first three move `curIndex` from 0 to 3 and turn on
    // one lamp each; the fourth finds the index at the end and is refused, so no lamp reaches 2.
    for (int i = 0; i < 4; ++i) sequence->TurnOn();
    EXPECT_EQ(sequence->curIndex, 3);
    EXPECT_FALSE(sequence->CanTurnOn());
    for (auto* lamp : lamps) EXPECT_EQ(lamp->ons, 1);

    // Resetting takes the index back to the first entry, which is why the next turn-on raises
    // `lamps[0]` and not a later lamp.
    sequence->ResetData();
    sequence->TurnOn();
    EXPECT_EQ(lamps[0]->ons, 2);

    // Without multiTurnOn each step needs a turn-off in between.
    sequence->multiTurnOn = false;
    // The sequence still counts as on from the step before, so this call is refused and `lamps[1]`
    // keeps the 1 from the first round.
    sequence->TurnOn();
    EXPECT_EQ(lamps[1]->ons, 1);
    // `Finish` plays the part of the turn-off: it opens the sequence for another step but keeps
    // the index, so the next turn-on goes to `lamps[1]` and does not start over at `lamps[0]`.
    sequence->Finish();
    sequence->TurnOn();
    EXPECT_EQ(lamps[1]->ons, 2);
}

TEST_F(TriggerKindsTest, TriggerByTriggersFiresOnlyWhileNoConditionIsOn) {
    auto* gate = Make<TriggerByTriggers>();
    // The gate is never turned off in this test. Without this flag the later turn-ons would be
    // refused as repeats, whatever the conditions said.
    gate->multiTurnOn = true;
    auto lamps = Lamps(1, gate->triggers);
    // This list ends with an unset entry too, which must not count as a condition that is on, or
    // the gate would never fire.
    auto conditions = Lamps(2, gate->conditions);

    gate->TurnOn();
    EXPECT_EQ(lamps[0]->ons, 1);
    // One condition out of two is enough to block the gate; it is the second, so the check has to
    // look past the first entry.
    conditions[1]->TurnOn();
    gate->TurnOn();
    EXPECT_EQ(lamps[0]->ons, 1);
    conditions[1]->TurnOff();
    gate->TurnOn();
    EXPECT_EQ(lamps[0]->ons, 2);
}

TEST_F(TriggerKindsTest, ActiveTriggerShowsOrHidesItsTarget) {
    struct Case {
        bool show;
        bool ownObject;
    };
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        auto* trigger = Make<ActiveTrigger>();
        trigger->show = c.show;
        GameObject* target = trigger->gameObject();
        // With `target` left unset the trigger acts on its own game object, so that object is the
        // one to inspect.
        if (!c.ownObject) {
            target = GameObject::Create("Target");
            trigger->target = Ptr<GameObject>(target);
        }
        trigger->TurnOn();
        EXPECT_EQ(target->activeSelf(), c.show) << c.show << c.ownObject;
        trigger->TurnOn();  // multi: a second turn-on is handled too
        // In the first case the trigger's own object is inactive by now, yet the turn-off must
        // still be handled, or the object could never come back.
        trigger->TurnOff();
        EXPECT_EQ(target->activeSelf(), !c.show) << c.show << c.ownObject;
        // This stays true after the turn-off: it tells that a turn-on was handled at some time,
        // not that the trigger is on now.
        EXPECT_TRUE(trigger->HasTurnOn());
    }
}

TEST_F(TriggerKindsTest, TriggerFromLevelPicksItsListByTheLevelCameFrom) {
    struct Case {
        std::string fromLevel, lastLevel;
        bool after;
    };
    // The after list runs only when `fromLevel` is set and equals the last level. In the first
    // case both names are empty and therefore equal, but the before list still runs.
    const Case cases[] = {
        {"", "", false},
        {"", "Level1908B", false},
        {"Level1908B", "Level1908B", true},
        {"Level1908B", "Level1910", false},
    };
    auto* module = Make<LevelControlModule>("Modules");
    for (const Case& c : cases) {
        module->lastLevel = c.lastLevel;
        auto* object = GameObject::Create("Starter");
        // The object is active when the component is added, and the names and lists are filled in
        // afterwards. The starter therefore has to read them during the step, not while it is
        // being added.
        auto* starter = object->AddComponent<TriggerFromLevel>();
        starter->fromLevel = c.fromLevel;
        // Each case gets new lamps, so starters left over from earlier cases cannot change the
        // counts checked here.
        auto before = Lamps(1, starter->beforeTriggers);
        auto after = Lamps(1, starter->afterTriggers);
        Step();
        EXPECT_EQ(before[0]->ons, c.after ? 0 : 1) << c.fromLevel << "/" << c.lastLevel;
        EXPECT_EQ(after[0]->ons, c.after ? 1 : 0) << c.fromLevel << "/" << c.lastLevel;
    }

    LevelControlModule::instance() = nullptr;  // no module: nothing starts
    auto* starter = Make<TriggerFromLevel>("Starter");
    auto before = Lamps(1, starter->beforeTriggers);
    Step();
    EXPECT_EQ(before[0]->ons, 0);
}

TEST_F(TriggerKindsTest, StartersTurnTheirTriggersOn) {
    // Without a ready root object the on-awake starter holds back.
    auto* early = GameObject::Create("Early");
    // The object sleeps while it is set up, because the on-awake starter runs as soon as its
    // object becomes active and would otherwise find an empty list.
    early->SetActive(false);
    auto* beforeRoot = early->AddComponent<TriggerOnAwake>();
    auto earlyLamps = Lamps(1, beforeRoot->triggers);
    early->SetActive(true);
    EXPECT_EQ(earlyLamps[0]->ons, 0);

    // From here on there is a root object. The `isFrameworkReady` hook is still unset and does not
    // hold the starter back.
    GameObject::Create("Root")->AddComponent<KeshManager>();
    auto* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* onAwake = holder->AddComponent<TriggerOnAwake>();
    auto* onStart = holder->AddComponent<TriggerOnStart>();
    auto awakeLamps = Lamps(1, onAwake->triggers);
    auto startLamps = Lamps(1, onStart->triggers);
    holder->SetActive(true);
    // The on-awake list has run inside `SetActive`, before any step, while the on-start list waits
    // for the next frame.
    EXPECT_EQ(awakeLamps[0]->ons, 1);
    EXPECT_EQ(startLamps[0]->ons, 0);
    Step();
    EXPECT_EQ(startLamps[0]->ons, 1);

    // The root object still exists, so only the hook's answer can stop the starter this time.
    TriggerOnAwake::isFrameworkReady() = [] { return false; };
    auto* waiting = GameObject::Create("Waiting");
    waiting->SetActive(false);
    auto* notReady = waiting->AddComponent<TriggerOnAwake>();
    auto lamps = Lamps(1, notReady->triggers);
    waiting->SetActive(true);
    EXPECT_EQ(lamps[0]->ons, 0);
}

TEST_F(TriggerKindsTest, WaitTriggerFiresAfterItsWaitUnlessTurnedOffOrDisabled) {
    auto* wait = Make<WaitTrigger>();
    wait->delay = 1;
    auto lamps = Lamps(1, wait->triggers);
    wait->TurnOn();
    // The checks sit on either side of the 1 s delay: nothing at 0.9 s, fired by 1.1 s. The margin
    // keeps them from depending on the exact frame.
    StepSeconds(0.9f);
    EXPECT_EQ(lamps[0]->ons, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(lamps[0]->ons, 1);

    // This turn-off ends the round that has already fired; the one two lines down hits a wait that
    // is still running.
    wait->TurnOff();
    wait->TurnOn();
    wait->TurnOff();  // cancels the pending wait
    StepSeconds(2);
    EXPECT_EQ(lamps[0]->ons, 1);

    wait->TurnOn();
    // Disabling drops the pending wait as well: 2 s go by, twice the delay, and the count stays at
    // 1.
    wait->SetEnabled(false);
    StepSeconds(2);
    EXPECT_EQ(lamps[0]->ons, 1);

    // The seed makes the drawn wait repeatable, but the checks hold for any draw from 3 to 4 s:
    // 2.9 s lies below the range and 2.9 + 1.2 = 4.1 s above it. A trigger that still used `delay`
    // would fire after 1 s and fail the first check.
    Random::InitState(7);
    wait->SetEnabled(true);
    wait->randomWait = true;
    wait->delayMin = 3;
    wait->delayMax = 4;
    wait->TurnOff();
    wait->TurnOn();
    StepSeconds(2.9f);
    EXPECT_EQ(lamps[0]->ons, 1);
    StepSeconds(1.2f);
    EXPECT_EQ(lamps[0]->ons, 2);
}

TEST_F(TriggerKindsTest, ListTriggersTurnTheirEntries) {
    auto* play = Make<PlayTriggers>();
    auto played = Lamps(2, play->triggers);
    play->TurnOn();
    // In reverse, turning the trigger on turns its entries off, so each lamp ends with one `ons`
    // and one `offs` after two turn-ons.
    play->reverse = true;
    play->TurnOn();  // multi
    for (auto* lamp : played) {
        EXPECT_EQ(lamp->ons, 1);
        EXPECT_EQ(lamp->offs, 1);
    }

    auto* random = Make<RandomTrigger>();
    random->multiTurnOn = true;
    random->TurnOn();  // empty: nothing
    auto picked = Lamps(3, random->triggers);
    // With the unset entry left in, a draw could land on it and the total would fall short of 30.
    random->triggers.pop_back();
    // The fixed seed gives the same draws in every run. With even odds a given lamp would be
    // missed by all 30 draws about 5 times in a million, so every lamp is expected to be hit.
    Random::InitState(11);
    for (int i = 0; i < 30; ++i) random->TurnOn();
    int total = 0;
    for (auto* lamp : picked) {
        EXPECT_GT(lamp->ons, 0);
        total += lamp->ons;
    }
    // Thirty turn-ons add up to thirty handlings, so each one turned on a single lamp.
    EXPECT_EQ(total, 30);
}

TEST_F(TriggerKindsTest, BusyGateRunsTheListThatMatchesTheBusyState) {
    auto* busy = Make<BusyTrigger>("Busy");
    auto* gate = Make<TriggerByBusy>("Gate");
    gate->busyTrigger = Ptr<BusyTrigger>(busy);
    // One turn-on is made while not busy and one while busy. Each counter ending at 1 shows that
    // the two lists exclude each other.
    int before = 0, after = 0;
    gate->beforeHandles.AddListener(Delegate<void()>(this, "before", [&] { ++before; }));
    gate->afterHandles.AddListener(Delegate<void()>(this, "after", [&] { ++after; }));
    gate->TurnOn();
    busy->TurnOn();
    EXPECT_TRUE(busy->IsBusy());
    gate->TurnOn();  // only multiTurnOn is set when created
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(gate->multiTurnOn);
    EXPECT_FALSE(gate->multiTurnOff);
}

TEST_F(TriggerKindsTest, SortingAndEnableTriggersRestoreOnTurnOff) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sortingLayerName = "Back";
    sprite->sortingOrder = 2;
    auto* sorting = Make<ChangeSortingTrigger>();
    sorting->targetRender = Ptr<Renderer>(sprite);
    sorting->sortingLayer = "Front";
    sorting->overrideOrder = true;
    sorting->sortingOrder = 9;
    // The trigger is never told the old values, so it has to remember "Back" and 2 itself before
    // it overwrites them; the turn-off below relies on that.
    sorting->TurnOn();
    EXPECT_EQ(sprite->sortingLayerName, "Front");
    EXPECT_EQ(sprite->sortingOrder, 9);
    sorting->TurnOff();
    EXPECT_EQ(sprite->sortingLayerName, "Back");
    EXPECT_EQ(sprite->sortingOrder, 2);

    auto* enable = Make<EnableTrigger>();
    // The unset entry must be skipped when the scripts are switched.
    enable->scripts = {Ptr<Behaviour>(sprite), nullptr};
    enable->enable = false;
    enable->TurnOn();
    EXPECT_FALSE(sprite->enabled());
    // The turn-off applies the opposite of `enable`, here switching the renderer back on.
    enable->TurnOff();
    EXPECT_TRUE(sprite->enabled());
}

TEST_F(TriggerKindsTest, ChangeParentKeepsWorldOrLocalPlacement) {
    for (bool setPositionZero : {false, true}) {
        auto* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({5, 0, 0});
        auto* child = GameObject::Create("Child");
        child->transform()->SetPosition({1, 1, 0});
        auto* change = Make<ChangeParentTrigger>();
        change->target = Ptr<Transform>(child->transform());
        change->newParent = Ptr<Transform>(parent->transform());
        change->setPositionZero = setPositionZero;
        change->TurnOn();
        EXPECT_EQ(child->transform()->parent(), parent->transform());
        // The flag does not move the child to the parent's origin. With it the child keeps its
        // local (1, 1, 0) and lands at 5 + 1 = 6 in the world; without it the world position stays
        // (1, 1, 0), which makes the local x -4.
        Vector3 expected = setPositionZero ? Vector3{6, 1, 0} : Vector3{1, 1, 0};
        EXPECT_NEAR(child->transform()->position().x, expected.x, 1e-4f) << setPositionZero;
        EXPECT_NEAR(child->transform()->position().y, expected.y, 1e-4f) << setPositionZero;
    }
}

TEST_F(TriggerKindsTest, GotoLevelFadesTurnsItselfOffThenChangesLevel) {
    std::vector<std::string> journal;
    std::function<void()> pendingFade;
    // The fade is kept pending instead of being finished at once, so the test can look at the
    // trigger between the start of the fade and its end.
    GotoLevelTrigger::lightToDark() = [&](float seconds, std::function<void()> done) {
        // `std::to_string` writes six decimals, so 0.5 becomes "0.500000" and the first four
        // characters give "0.50".
        journal.push_back("fade " + std::to_string(seconds).substr(0, 4));
        pendingFade = std::move(done);
    };
    GotoLevelTrigger::gotoLevel() = [&](const std::string& level) { journal.push_back("goto " + level); };

    auto* trigger = Make<GotoLevelTrigger>();
    trigger->level = "Level1910";
    trigger->TurnOn();
    EXPECT_EQ(journal, (std::vector<std::string>{"fade 0.50"}));
    EXPECT_TRUE(trigger->IsTurnOn());
    pendingFade();
    EXPECT_FALSE(trigger->IsTurnOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"fade 0.50", "goto Level1910"}));

    journal.clear();
    // Without the effect the level hook is called straight from `TurnOn`. That call is accepted
    // because the end of the fade turned the trigger off before.
    trigger->useEffect = false;
    trigger->level = "Level1912";
    trigger->TurnOn();
    EXPECT_EQ(journal, (std::vector<std::string>{"goto Level1912"}));
}

TEST_F(TriggerKindsTest, AnEmptyLevelLogsYetTheFadeRunsAndNoLevelLoads) {
    std::vector<std::string> journal;
    GotoLevelTrigger::lightToDark() = [&](float, std::function<void()> done) {
        journal.push_back("fade");
        // The fade ends inside the hook, so everything that follows it has happened by the time
        // `TurnOn` returns.
        done();
    };
    GotoLevelTrigger::gotoLevel() = [&](const std::string& level) { journal.push_back("goto " + level); };
    struct Case {
        bool useEffect;
        std::vector<std::string> journal;
    };
    // Neither journal holds a "goto" entry: the level hook must not be called without a level
    // name, with or without the fade.
    for (const Case& c : {Case{true, {"fade"}}, Case{false, {}}}) {
        journal.clear();
        // Both cases share the log, so it is emptied to let the count of one error belong to the
        // current trigger.
        log.Clear();
        auto* trigger = Make<GotoLevelTrigger>();
        trigger->useEffect = c.useEffect;
        trigger->TurnOn();
        EXPECT_EQ(journal, c.journal) << c.useEffect;
        EXPECT_EQ(trigger->IsTurnOn(), !c.useEffect) << c.useEffect;  // the fade's end turns it off
        EXPECT_EQ(log.Count(LogType::Error, "GotoLevelTrigger: 关卡名为空"), 1) << c.useEffect;
    }
}

}  // namespace

namespace {

using namespace kesh;

class TriggersDemo : public test::EngineTest {};

TEST_F(TriggersDemo, TheBallThroughTheGateShowsTheLampAndItHidesAgain) {
    UseContent(test::SourceDir() / "content");
    ASSERT_NE(SceneManager::LoadSceneNow("TriggersDemo"), nullptr);
    GameObject* root = GameObject::Find("TriggersDemo");
    ASSERT_NE(root, nullptr);
    Transform* lampNode = root->transform()->Find("Lamp");  // starts hidden
    ASSERT_NE(lampNode, nullptr);
    GameObject* lamp = lampNode->gameObject();
    auto* gate = GameObject::Find("TriggersDemo/Gate")->GetComponent<TriggerArea>();
    // Both flags latch. The gate and the lamp change back before the loop ends, so looking only at
    // the last frame would miss that they were ever on.
    bool shown = false, inside = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        shown = shown || lamp->activeSelf();
        inside = inside || gate->IsTriggerIn();
    }
    EXPECT_TRUE(inside);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(lamp->activeSelf());  // hidden half a second after the ball left the gate
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
