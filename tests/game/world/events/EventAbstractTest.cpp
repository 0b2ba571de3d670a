// Firing scene events: alone and as groups, delays, switches, and chains that come back to an event.

#include "game/world/events/EventAbstract.h"

#include "game/world/events/scene/ComponentControllEvent.h"
#include "game/world/events/scene/ComponentEvent.h"
#include "game/world/events/scene/EventsEvent.h"
#include "game/world/events/scene/MultiEvent.h"
#include "game/world/events/scene/ObjectControllEvent.h"
#include "game/world/events/scene/ObjectEvent.h"
#include "game/world/events/scene/SpriteChangeEvent.h"
#include "tests/game/world/EventProbe.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

using Labels = std::vector<std::string>;

// Fixture for tests that read what fired from the probes' journal. The journal is static and
// outlives a test, so it is emptied before each one.
class SceneEventFiring : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProbeEvent::Journal().clear();
    }
    Labels& journal() { return ProbeEvent::Journal(); }
};

TEST_F(SceneEventFiring, GroupFiresEveryEventOfTheObjectInComponentOrder) {
    auto* go = GameObject::Create("Group");
    auto* first = AddProbe(go, "a");
    AddProbe(go, "b");
    AddProbe(GameObject::Create("Elsewhere"), "other");

    // Passing one event to the static call fires the whole object it sits on, so b fires too while
    // the probe on the other object stays silent. A null event does nothing.
    EventAbstract::EventOn(first);
    EventAbstract::EventOn(nullptr);

    EXPECT_EQ(journal(), (Labels{"a", "b"}));
}

TEST_F(SceneEventFiring, DelayedEventActsAfterItsDelayInGameTimeAndNotAfterItsObjectIsGone) {
    auto* go = GameObject::Create("Delayed");
    auto* late = AddProbe(go, "late", 0.5f);
    AddProbe(go, "now");

    // The late probe comes first in component order but waits for its 0.5 s, so now is written
    // before it.
    EventAbstract::EventOn(late);
    EXPECT_EQ(journal(), (Labels{"now"}));
    StepSeconds(0.45f);
    EXPECT_EQ(journal(), (Labels{"now"}));
    StepSeconds(0.1f);
    EXPECT_EQ(journal(), (Labels{"now", "late"}));

    // Twice within the delay acts twice; a destroyed event never acts.
    late->EventOn();
    // Each call keeps its own delay. One action from the group call and two from here make the 3
    // below.
    late->EventOn();
    StepSeconds(0.6f);
    EXPECT_EQ(late->acted, 3);
    late->EventOn();
    // The call just before is still waiting when its object goes, so the journal stays at four
    // entries: one now and three late.
    Destroy(go);
    StepSeconds(1);
    EXPECT_EQ(journal().size(), 4u);
}

TEST_F(SceneEventFiring, InitiativeEventFiresOnceWhenItStarts) {
    auto* go = GameObject::Create("Starter");
    AddProbe(go, "idle");
    // Set before the first step, because the event fires itself when it starts.
    AddProbe(go, "eager")->isInitiative = true;
    // Several steps, to show that it does not fire again on later frames.
    Step(3);
    EXPECT_EQ(journal(), (Labels{"eager"}));
}

TEST_F(SceneEventFiring, SwitchFiresOnThenOffGroupAndReportsEachState) {
    auto* onGroup = GameObject::Create("On");
    AddProbe(onGroup, "on1");
    AddProbe(onGroup, "on2");
    auto* offGroup = GameObject::Create("Off");
    AddProbe(offGroup, "off");
    auto* sw = GameObject::Create("Switch")->AddComponent<SwitchEvent>();
    // GetComponent gives the first event of the object, which stands for its whole group: on1 and
    // on2 both fire.
    sw->onEvents = onGroup->GetComponent<EventAbstract>();
    sw->offEvents = offGroup->GetComponent<EventAbstract>();
    std::vector<bool> reports;
    sw->onSwitchChange.AddListener({this, "report", [&](bool on) { reports.push_back(on); }});

    sw->EventOn();
    sw->Switch(true);  // already on: nothing
    // EventOn() flips the switch, so this second one turns it off and fires the off group.
    sw->EventOn();

    EXPECT_FALSE(sw->switchOn);
    EXPECT_EQ(journal(), (Labels{"on1", "on2", "off"}));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(SceneEventFiring, SpriteChangeWrapsAndIsOnAtTheCorrectIndexOnly) {
    auto* go = GameObject::Create("Picture");
    auto* render = go->AddComponent<SpriteRenderer>();
    auto* ev = go->AddComponent<SpriteChangeEvent>();
    // Owns the sprites for the length of the test; the event's entries are filled from raw
    // pointers to them.
    std::vector<std::unique_ptr<Sprite>> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(Sprite::Create(nullptr, Rect(0, 0, 1, 1)));
        SpriteInfo info;
        info.sprite = pictures.back().get();
        ev->sprites.push_back(info);
    }
    // From index 0, two steps reach 2 and turn the switch on. The third wraps to 0 and turns it
    // off.
    ev->correctIndex = 2;
    Step();  // the start step finds the renderer

    ev->EventOn();
    ev->EventOn();
    EXPECT_TRUE(ev->switchOn);
    EXPECT_EQ(render->sprite.get(), pictures[2].get());
    ev->EventOn();
    EXPECT_FALSE(ev->switchOn);
    EXPECT_EQ(ev->currentIndex, 0);
    EXPECT_EQ(render->sprite.get(), pictures[0].get());

    // An empty list has nothing to step through.
    ev->sprites.clear();
    ev->EventOn();
    EXPECT_EQ(ev->currentIndex, 0);
}

TEST_F(SceneEventFiring, EventsEventFiresEachOtherEventOnceAndNeverItself) {
    auto* go = GameObject::Create("Chain");
    AddProbe(go, "a");
    auto* all = go->AddComponent<EventsEvent>();
    AddProbe(go, "b");

    // The event sits between the two probes and has to leave itself out. The empty warning count
    // shows that it does so without running into the guard against repeated firing.
    all->EventOn();

    EXPECT_EQ(journal(), (Labels{"a", "b"}));
    EXPECT_EQ(log.Count("fired again"), 0);
}

TEST_F(SceneEventFiring, EventsAndMultiEventsThatFireEachOtherStopAndLogOnce) {
    // Two objects whose events fire each other's: without the guard this never ends.
    auto* left = GameObject::Create("Left");
    auto* right = GameObject::Create("Right");
    auto* leftAll = left->AddComponent<EventsEvent>();
    auto* leftMulti = left->AddComponent<MultiEvent>();
    AddProbe(left, "left");
    auto* rightAll = right->AddComponent<EventsEvent>();
    auto* rightMulti = right->AddComponent<MultiEvent>();
    AddProbe(right, "right");
    leftMulti->events = {rightAll};
    // Listing leftAll twice makes the chain come back twice, though one warning is expected.
    rightMulti->events = {leftAll, leftAll};

    // leftAll reaches leftMulti first, which fires rightAll and through it rightMulti. Both
    // entries there lead back to leftAll, which is still running and refuses. The right probe then
    // fires, and the left one fires last as the calls return.
    leftAll->EventOn();
    EXPECT_EQ(journal(), (Labels{"right", "left"}));
    EXPECT_EQ(log.Count("fired again while it is running"), 1);
    // The running mark must be cleared at the end, or the next chain would be refused as well.
    EXPECT_FALSE(leftAll->IsRunning());

    // The next chain runs again in full; the warning is not repeated.
    leftAll->EventOn();
    EXPECT_EQ(journal().size(), 4u);
    EXPECT_EQ(log.Count("fired again while it is running"), 1);
}

TEST_F(SceneEventFiring, MultiEventSkipsDestroyedEntriesAndFiresEachAloneInOrder) {
    auto* group = GameObject::Create("Group");
    auto* second = AddProbe(group, "second");
    auto* first = AddProbe(group, "first");
    auto* gone = AddProbe(GameObject::Create("Gone"), "gone");
    auto* multi = GameObject::Create("Multi")->AddComponent<MultiEvent>();
    // This order is the reverse of the component order on the group object. It shows that the list
    // decides, and that an entry fires alone instead of taking its group along.
    multi->events = {first, gone, second, nullptr};
    // Destroyed at once, so the list already holds a dead entry when the event fires.
    DestroyImmediate(gone->gameObject());

    multi->EventOn();

    EXPECT_EQ(journal(), (Labels{"first", "second"}));
}

TEST_F(SceneEventFiring, ObjectAndComponentEventsFlipOrSetTheirTarget) {
    auto* target = GameObject::Create("Target");
    auto* behaviour = target->AddComponent<SpriteRenderer>();
    // The events sit on an object of their own, so deactivating the target does not deactivate
    // them.
    auto* host = GameObject::Create("Host");
    auto* flipObject = host->AddComponent<ObjectEvent>();
    auto* setObject = host->AddComponent<ObjectControllEvent>();
    auto* flipComponent = host->AddComponent<ComponentEvent>();
    auto* setComponent = host->AddComponent<ComponentControllEvent>();
    flipObject->go = target;
    setObject->go = target;
    setObject->active = true;
    flipComponent->component = behaviour;
    setComponent->component = behaviour;
    setComponent->isEnable = true;

    // The target starts active, so the flip turns it off and the setting event then turns it on.
    // The component pair below follows the same pattern.
    flipObject->EventOn();
    EXPECT_FALSE(target->activeSelf());
    setObject->EventOn();
    EXPECT_TRUE(target->activeSelf());
    flipComponent->EventOn();
    EXPECT_FALSE(behaviour->enabled());
    setComponent->EventOn();
    EXPECT_TRUE(behaviour->enabled());
}

}  // namespace
}  // namespace kesh::test
