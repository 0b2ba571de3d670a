/*
 * Drives skeleton areas through a click, the one-shot animation it starts and the loop that
 * follows, on a door whose form writes a game status. The form and the start event belong to the
 * moment of the click, the end event to the end of the animation, and a lock rejects clicks in
 * between. Later tests cover variants that add hit objects, act on press in two steps, remember
 * being done, or toggle between two states. Those variants keep their state in the spine save
 * manager under a key made of the level record's type and the object's name, so rebuilding an
 * object with the same name restores it.
 */
#include "game/world/areas/ClickSpinePlayArea.h"

#include "framework/core/events/UIEventListener.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/SetStatusForm.h"
#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

class ClickSpinePlayAreaTest : public AreaTest {
protected:
    // A door at x = 0: "wave" (1 s) on a click, then "raise" looped; its form opens the door.
    template <class T = ClickSpinePlayArea>
    T* DoorArea(const std::string& name = "Door", float x = 0) {
        T* area = SkeletonArea<T>(name, x);
        area->animClickName = "wave";
        area->animLoopName = "raise";
        // The template keyword is required because the type of area depends on T; without it the
        // angle brackets would not parse as template arguments.
        auto* form = area->gameObject()->template AddComponent<SetStatusForm>();
        form->statusParam = {StatusParam(SaveType::GameStatus, "door", "1")};
        area->statusForm = Ptr<SetStatusForm>(form);
        // The counts belong to the test, not to the area, so a second door built in the same test
        // adds to the same two numbers.
        area->OnPlayStartEvent.AddListener(Counter(starts, "start"));
        area->OnPlayEndEvent.AddListener(Counter(ends, "end"));
        return area;
    }
    int starts = 0, ends = 0;
};

TEST_F(ClickSpinePlayAreaTest, ClickPlaysOnceThenLoopsAndIgnoresClicksWhileItPlays) {
    auto* area = DoorArea();
    GameObject* door = area->gameObject();
    Activate(door);
    Step();
    Click(0);
    EXPECT_EQ(Anim(door), "wave");
    EXPECT_TRUE(area->Lock);
    EXPECT_EQ(Door(), 1) << "the form applies at the click, before the animation ends";
    EXPECT_EQ(starts, 1);

    // The status is put back by hand so that a form applied by the ignored click would show as 1.
    SetDoor(0);
    StepSeconds(0.3f);
    Click(0);  // during the click animation
    EXPECT_EQ(Door(), 0) << "an ignored click applies no form";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);

    // With the 0.3 s already stepped this makes 1.3 s, past the end of the 1 s "wave".
    StepSeconds(1);
    EXPECT_EQ(Anim(door), "raise");
    EXPECT_FALSE(area->Lock);
    EXPECT_EQ(ends, 1);

    Click(0);
    EXPECT_EQ(Anim(door), "wave");
    EXPECT_EQ(Door(), 1);
    EXPECT_EQ(starts, 2);
}

TEST_F(ClickSpinePlayAreaTest, TurningClicksOffRemovesOnlyTheClickHandler) {
    auto* area = DoorArea();
    // The flag does not refuse the first click. That click still plays and applies the form, and
    // the handler is removed while it is handled, so the count is 1 before and 0 after.
    area->CanTurnClick = false;
    GameObject* door = area->gameObject();
    Activate(door);
    Step();
    auto* listener = door->GetComponent<UIEventListener>();
    ASSERT_EQ(listener->onClick.Count(), 1u);
    Click(0);
    EXPECT_EQ(listener->onClick.Count(), 0u);
    EXPECT_EQ(listener->onPressDown.Count(), 1u);
    EXPECT_EQ(listener->onHoverIn.Count(), 1u);
    StepSeconds(1.2f);
    ASSERT_EQ(Anim(door), "raise");
    // Reset so that a form applied by the second click would be noticed.
    SetDoor(0);
    Click(0);
    EXPECT_EQ(Anim(door), "raise");
    EXPECT_EQ(Door(), 0);
    EXPECT_EQ(starts, 1);
}

TEST_F(ClickSpinePlayAreaTest, ClickSoundWaitsOnlyFromTwoTenthsOfASecond) {
    struct Case {
        float delay;
        size_t heardAtClick;
    };
    // The limit itself already waits: 0.19 s plays within the click, 0.2 s does not.
    for (const Case c : {Case{0, 1}, Case{0.19f, 1}, Case{0.2f, 0}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.delay);
        log.Clear();
        auto* area = DoorArea();
        area->audioId1 = "knock";
        area->delay = c.delay;
        Activate(area->gameObject());
        Step();
        Click(0);
        EXPECT_EQ(Sounds().size(), c.heardAtClick);
        if (c.heardAtClick == 0) {
            // Stops just short of the delay and then goes just past it: for 0.2 s the sound is
            // still missing at about 0.17 s and heard by about 0.22 s.
            StepSeconds(c.delay - 0.03f);
            EXPECT_TRUE(Sounds().empty());
        }
        StepSeconds(0.05f);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"knock"});
        // The door has to go before the next case builds another at the same place, or one click
        // could reach both.
        DestroyImmediate(area->gameObject());
    }
}

TEST_F(ClickSpinePlayAreaTest, EveryEventSoundNamingTheFiredEventPlaysInListOrder) {
    auto* area = DoorArea();
    // Two entries name "step" and the one between them names "jump", so the expected a, c shows
    // both the filter and the order.
    for (auto [event, id] : {std::pair{"step", "a"}, {"jump", "b"}, {"step", "c"}}) {
        SpineEventAudio entry;
        entry.spineEventName = event;
        entry.audioId = id;
        area->eventAudios.push_back(entry);
    }
    Activate(area->gameObject());
    Step();
    Click(0);
    StepSeconds(0.4f);
    EXPECT_TRUE(Sounds().empty());
    StepSeconds(0.2f);  // "step" fires at 0.5 s
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ClickSpinePlayAreaTest, ClickPlayForBoundEventsSkipsTheEventsAndTheSwitch) {
    auto* area = DoorArea();
    area->OnClickPlay();  // before its start step: nothing
    // An open lock shows that the early call did not begin a sequence, which would have closed it.
    EXPECT_FALSE(area->Lock);
    Activate(area->gameObject());
    Step();
    BaseArea::isAllEnable() = false;
    area->OnClickPlay();
    EXPECT_EQ(Anim(area->gameObject()), "wave");
    // Only the events and the switch are bypassed; the form is still applied, and the loop still
    // follows the click animation.
    EXPECT_EQ(Door(), 1);
    StepSeconds(1.2f);
    EXPECT_EQ(Anim(area->gameObject()), "raise");
    EXPECT_EQ(starts + ends, 0);
}

TEST_F(ClickSpinePlayAreaTest, MixRuleOffSetsTheDefaultMixToZeroOnAClick) {
    auto* area = DoorArea();
    area->useMix = false;
    Activate(area->gameObject());
    Step();
    // Set to a nonzero value after the start, so the zero read below can only come from the click.
    area->_spineEntity->SetDefaultMix(0.4f);
    Click(0);
    EXPECT_FLOAT_EQ(area->_spineEntity->DefaultMix(), 0.f);
}

TEST_F(ClickSpinePlayAreaTest, AreaDestroyedDuringItsClickAnimationCallsNothing) {
    auto* area = DoorArea();
    GameObject* door = area->gameObject();
    Activate(door);
    Step();
    Click(0);
    StepSeconds(0.3f);
    // Only the component is destroyed. The door, its skeleton and its listener live on, so both
    // the finished animation and the next click still try to reach the dead area.
    DestroyImmediate(area);
    StepSeconds(1);  // the skeleton completes "wave" with its area gone
    EXPECT_EQ(ends, 0);
    Click(0);  // the listener still holds the dead area's handler
    EXPECT_EQ(starts, 1);
}

TEST_F(ClickSpinePlayAreaTest, AddedObjectsStartTheOneClickSequence) {
    auto* area = DoorArea<ClickSpinePlayAreaAdd>();
    GameObject* knob = HitObject("Knob", 5, area->gameObject());
    GameObject* hinge = HitObject("Hinge", 10, area->gameObject());
    area->objectAreas = {Ptr<GameObject>(knob), Ptr<GameObject>(hinge)};
    Activate(area->gameObject());
    Step();
    // The listener's index is the object's place in the list, so the second object has 1.
    EXPECT_EQ(hinge->GetComponent<UIEventListener>()->index, 1);
    Click(10);
    EXPECT_EQ(Anim(area->gameObject()), "wave");
    EXPECT_EQ(starts, 1);
    // The lock belongs to the area, not to the object hit, so a click on the knob is refused while
    // the hinge's click still plays.
    Click(5);  // locked meanwhile
    EXPECT_EQ(starts, 1);
}

TEST_F(ClickSpinePlayAreaTest, TwoStepAreaActsOnPressAndStaysLockedOnceDone) {
    auto* area = DoorArea<ClickSpinePlayAreaM>();
    area->animClickName2 = "rest";
    area->animLoopName2 = "wave";
    int steps = 0;
    area->_stepEvent.AddListener(Counter(steps, "step"));
    GameObject* door = area->gameObject();
    Activate(door);
    Step();
    // The first step must begin on the press alone, so the state is read before the button is
    // released.
    Press(0);
    EXPECT_EQ(Anim(door), "wave");
    EXPECT_EQ(Door(), 1);
    Release();
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(door), "raise");
    SetDoor(0);
    // The second press is accepted because the lock opened when the first animation ended. It
    // plays "rest" and then loops "wave", and after that the lock stays closed.
    Press(0);
    EXPECT_EQ(Anim(door), "rest");
    EXPECT_EQ(Door(), 1) << "the form applies on both steps";
    Release();
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(door), "wave");
    EXPECT_TRUE(area->Lock);
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("LevelVODoor"), 1);
    Press(0);
    EXPECT_EQ(Anim(door), "wave") << "inert until the room is entered again";
    EXPECT_EQ(starts, 0) << "the click path is locked out as well";

    DestroyImmediate(door);
    // The new door has the same name and therefore the same key, so it finds the stored 1 and goes
    // straight to the second loop without a press.
    auto* again = DoorArea<ClickSpinePlayAreaM>();
    again->animLoopName2 = "wave";
    again->_stepEvent.AddListener(Counter(steps, "step"));
    Activate(again->gameObject());
    Step();
    EXPECT_EQ(Anim(again->gameObject()), "wave");
    // The counter is shared by both doors, so this is the total over the first visit and the
    // restored one.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(again->CurState, 0);
}

// The framework has not started in these tests (no root object), as in a room run on its own.
TEST_F(ClickSpinePlayAreaTest, OneShotSavesNothingInARoomRunOnItsOwnButRestoresADoneKey) {
    auto* area = DoorArea<ClickSpinePlayAreaS>();
    std::vector<std::string> announced;
    area->StatusIn().Add(ISpineStatus::StatusHandle::Handler(this, "in", [&](const std::string& key) { announced.push_back(key); }));
    Activate(area->gameObject());
    Step();
    Click(0);
    StepSeconds(1.2f);
    EXPECT_EQ(Anim(area->gameObject()), "raise");
    // The animation ran to its end, yet the area does not count as done and no key was announced.
    EXPECT_FALSE(area->IsComplete());
    EXPECT_TRUE(announced.empty());
    DestroyImmediate(area->gameObject());
    // The first door's click already raised one end event; clearing it lets the later 1 stand for
    // the restored door alone.
    ends = 0;

    // Stored before the next door is built, since a door looks for its done state when it starts.
    // The key matches the default name Door.
    SpineSaveManager::Instance().SetStatus("LevelVODoor", StatusCondition::Done, true);
    auto* done = DoorArea<ClickSpinePlayAreaS>();
    done->CanTurnClick = false;
    done->StatusIn().Add(ISpineStatus::StatusHandle::Handler(this, "in", [&](const std::string& key) { announced.push_back(key); }));
    GameObject* bee = SkeletonArea<ClickSpinePlayBee>("Bee", 20)->gameObject();
    auto* follower = bee->GetComponent<ClickSpinePlayBee>();
    follower->animLoopName = "rest";
    follower->animClickName = "wave";
    follower->clickSpinePlayAreaS = Ptr<ClickSpinePlayAreaS>(done);
    // The follower is started before the door it follows, because the door announces its key
    // during its own start and the follower has to be ready by then.
    Activate(bee);
    Step();
    EXPECT_EQ(Anim(bee, 2), "rest");
    Activate(done->gameObject());
    Step();
    EXPECT_TRUE(done->IsComplete());
    EXPECT_EQ(Anim(done->gameObject()), "raise");
    // Restoring raises the end event once, although no click was made and no click animation was
    // awaited.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(announced, std::vector<std::string>{"LevelVODoor"});
    EXPECT_EQ(Anim(bee, 1), "wave") << "the follower hears the announcement";
    // With CanTurnClick off a door restored as done has no click handler from the outset, not just
    // after a first click.
    EXPECT_EQ(done->gameObject()->GetComponent<UIEventListener>()->onClick.Count(), 0u);
}

TEST_F(ClickSpinePlayAreaTest, SwitchRemembersItsStateAcrossReloadsAndYears) {
    // Records each value the delegate passes. It is declared ahead of the areas because they keep
    // a pointer to it.
    struct Light {
        std::vector<bool> calls;
        void Switch(bool on) { calls.push_back(on); }
    } light;
    // Both areas get the same name, so the second one reads the state that the first one stored.
    auto make = [&] {
        auto* area = DoorArea<ClickSpinePlayAreaSS>("Switch");
        area->animClickName2 = "rest";
        area->animLoopName2 = "wave";
        area->isLighting = true;
        area->SwitchLight.Add(Delegate<void(bool)>(&light, &Light::Switch));
        return area;
    };
    auto* area = make();
    Activate(area->gameObject());
    Step();
    EXPECT_EQ(light.calls, std::vector<bool>{true}) << "first state at start: isLighting";
    EXPECT_EQ(Anim(area->gameObject()), "raise");
    Click(0);
    // The light changes at the click, before the animation has run.
    EXPECT_EQ(light.calls, (std::vector<bool>{true, false}));
    StepSeconds(1.2f);
    EXPECT_EQ(Anim(area->gameObject()), "wave");
    EXPECT_TRUE(area->IsComplete());
    DestroyImmediate(area->gameObject());

    // Another year of the chapter: the key holds the record's type name, not its year.
    PlayerData::Instance().CurLevel(LevelVO(1930, "", "Level1930G", true));
    light.calls.clear();
    auto* reloaded = make();
    int firstEvents = 0;
    reloaded->unityEvent1.AddListener(Counter(firstEvents, "first"));
    Activate(reloaded->gameObject());
    Step();
    EXPECT_EQ(Anim(reloaded->gameObject()), "wave");
    // The restored second state gives the opposite of isLighting, which is true here, and the
    // light is told once at start.
    EXPECT_EQ(light.calls, std::vector<bool>{false});
    EXPECT_EQ(firstEvents, 1);
    EXPECT_FALSE(reloaded->isFirstOne);

    Click(0);  // back to the first state
    StepSeconds(1.2f);
    EXPECT_EQ(Anim(reloaded->gameObject()), "raise");
    // The first state is stored as 0, so a further reload would start in the "raise" loop again.
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("LevelVOSwitch"), 0);
    EXPECT_EQ(light.calls, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace kesh::test
