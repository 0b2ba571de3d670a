/*
 * Runs injected mouse, touch, key and scroll input through the event system and checks which
 * objects get which events, in what order. The fixture lays out a panel with two children and
 * registers their rectangles with a raycaster written for the tests, so hits need no rendering or
 * physics. Each object carries a component that logs to one shared list. A test injects input,
 * calls Step so the event system handles it, then compares the list, either whole or without the
 * hover and selection entries.
 */
#include <gtest/gtest.h>

#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// One list for all objects, so the order of events between different objects can be checked. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string> events;

// Records every event it gets as "<object>:<event>".
class Recorder : public MonoBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    KESH_OBJECT(Recorder, MonoBehaviour)
public:
    bool logMoves = false;
    void Log(const std::string& e) { events.push_back(gameObject()->name + ":" + e); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    // The id in the text tells pointers apart: the mouse logs as -1, as in "A:down-1", and a touch
    // logs its finger id, as in "B:down1".
    void OnPointerDown(PointerEventData& e) override { Log("down" + std::to_string(e.pointerId)); }
    void OnPointerUp(PointerEventData& e) override { Log("up" + std::to_string(e.pointerId)); }
    // The number is the click count and not the pointer id: "click2" is the second click of a
    // quick pair.
    void OnPointerClick(PointerEventData& e) override { Log("click" + std::to_string(e.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("potential"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }
    void OnScroll(PointerEventData& e) override { Log("scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }
    void OnSelect(BaseEventData&) override { Log("select"); }
    void OnDeselect(BaseEventData&) override { Log("deselect"); }
    void OnSubmit(BaseEventData&) override { Log("submit"); }
    void OnCancel(BaseEventData&) override { Log("cancel"); }
    // Not an event handler: the authored callbacks in the scene test call it by name, with n
    // telling which entry ran.
    void Hit(int n) { Log("hit" + std::to_string(n)); }
};

// Hits objects by screen rectangle; later entries lie on top.
class RectRaycaster : public BaseRaycaster {
    KESH_OBJECT(RectRaycaster, BaseRaycaster)
public:
    std::vector<std::pair<GameObject*, Rect>> targets;
    // Appends a result for each active target under the pointer, in list order and not sorted;
    // putting the topmost first is left to the event system. A disabled component does not matter
    // here, since the test looks at the object alone.
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i].second.Contains(e.position) || !targets[i].first->activeInHierarchy()) continue;
            RaycastResult r;
            r.gameObject = Ptr<GameObject>(targets[i].first);
            r.module = this;
            // The index serves as depth: with the panel at 0 and A at 1, a point inside both has A
            // on top.
            r.depth = static_cast<int>(i);
            out.push_back(r);
        }
    }
};

}  // namespace
}  // namespace kesh

// Makes Hit callable by its name, which the JSON callbacks in the last test depend on.
KESH_TYPE(kesh::Recorder) { t.Method("Hit", &kesh::Recorder::Hit); }
KESH_TYPE(kesh::RectRaycaster) {}

namespace kesh {
namespace {

class EventSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        events.clear();
        // The caster must exist before the first Make call, because Make adds to its target list.
        caster = GameObject::Create("Caster")->AddComponent<RectRaycaster>();
        // A at the left, B at the right, both inside the panel P.
        panel = Make("P", {0, 0, 400, 200}, nullptr);
        a = Make("A", {0, 0, 100, 100}, panel);
        b = Make("B", {200, 0, 100, 100}, panel);
        Step();
        // Drops whatever the first frame logged, so a test starts with an empty list.
        events.clear();
    }
    // Creates a recording object and registers its screen rectangle. The order of calls matters: a
    // later object lies on top, so a parent has to be made before its children. The rectangle is
    // in screen coordinates and is not relative to the parent.
    GameObject* Make(const char* name, Rect r, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->AddComponent<Recorder>();
        caster->targets.push_back({go, r});
        return go;
    }
    // MoveTo and Button just queue input; nothing reaches the objects until the next Step.
    void MoveTo(Vector2 p) { Input::InjectMouseMove(p); }
    void Button(bool down) { Input::InjectMouseButton(0, down); }
    // Only the press/drag/release family, without hover events.
    std::vector<std::string> PressEvents() const {
        std::vector<std::string> out;
        // The search is by substring, so "select" also removes "deselect". It covers the object
        // name as well, so a test object's name must not contain one of these words.
        for (auto& e : events)
            if (e.find("enter") == std::string::npos && e.find("exit") == std::string::npos && e.find("select") == std::string::npos)
                out.push_back(e);
        return out;
    }

    RectRaycaster* caster = nullptr;
    GameObject *panel = nullptr, *a = nullptr, *b = nullptr;
};

using Events = std::vector<std::string>;

// Each case presses at (50,50) on A. A move to (55,52) is about 5.4 pixels and stays a click,
// while (60,50) is 10 pixels and begins a drag. The frame that begins a drag also sends the first
// drag event, so three moves give three drags. On release the order is up, then click or drop,
// then end. Coming back to A still earns the click, although a drag took place.
TEST_F(EventSystemTest, PressMoveReleaseOrderTable) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // pointer positions while held, one per frame
        Vector2 release;
        Events expected;
    };
    // Every object records, so events bubble no further than the object under the pointer.
    const Case cases[] = {
        {"still click", {}, {50, 50}, {"A:down-1", "A:potential", "A:up-1", "A:click1"}},
        {"small move stays under the threshold", {{55, 52}}, {55, 52}, {"A:down-1", "A:potential", "A:up-1", "A:click1"}},
        {"drag past the threshold and back",
         {{60, 50}, {80, 50}, {50, 50}},
         {50, 50},
         {"A:down-1", "A:potential", "A:begin", "A:drag", "A:drag", "A:drag", "A:up-1", "A:click1", "A:end"}},
        {"drag onto another object drops there",
         {{120, 50}, {250, 50}},
         {250, 50},
         {"A:down-1", "A:potential", "A:begin", "A:drag", "A:drag", "A:up-1", "B:drop", "A:end"}},
        {"drag released over nothing ends without a drop",
         {{120, 50}, {900, 600}},
         {900, 600},
         {"A:down-1", "A:potential", "A:begin", "A:drag", "A:drag", "A:up-1", "A:end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        MoveTo({50, 50});
        Button(true);
        Step();
        for (Vector2 m : c.moves) {
            MoveTo(m);
            Step();
        }
        // The release point equals the last move, so this frame adds no further drag event.
        MoveTo(c.release);
        Button(false);
        Step();
        EXPECT_EQ(PressEvents(), c.expected);
        // Far from the previous press, so click counts start again.
        StepSeconds(1);
    }
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectWithoutDragGivesNoClick) {
    // A press that moved onto B under the threshold in one jump is still not a drag of B.
    EventSystem::current()->pixelDragThreshold = 1000;
    // With the threshold at 1000 the 200 pixel jump to B is no drag, so A gets no begin or end and
    // B no drop. The click is missing because press and release hit different objects; their
    // common parent P does not get it either.
    MoveTo({50, 50});
    Button(true);
    Step();
    MoveTo({250, 50});
    Step();
    Button(false);
    Step();
    EXPECT_EQ(PressEvents(), (Events{"A:down-1", "A:potential", "A:up-1"}));
}

// Hover covers the object under the pointer and its parents. Going from A to B leaves P out of the
// list, since the pointer never left the panel as a whole.
TEST_F(EventSystemTest, HoverEntersAndExitsUpToTheSharedParent) {
    MoveTo({50, 50});
    Step();
    EXPECT_EQ(events, (Events{"A:enter", "P:enter"}));
    events.clear();
    MoveTo({250, 50});
    Step();
    EXPECT_EQ(events, (Events{"A:exit", "B:enter"}));
    events.clear();
    MoveTo({900, 600});
    Step();
    // Leaving everything exits the innermost first.
    EXPECT_EQ(events, (Events{"B:exit", "P:exit"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwo) {
    // Both clicks hit the same spot within a few frames, so the count goes on to 2. The click
    // follows the up event, which makes it the last entry.
    for (int i = 0; i < 2; ++i) {
        MoveTo({50, 50});
        Button(true);
        Step();
        Button(false);
        Step();
    }
    EXPECT_EQ(events.back(), "A:click2");
}

TEST_F(EventSystemTest, InactiveOrDisabledHandlersGetNothing) {
    // Just the component is switched off. The object stays active, so the raycaster still reports
    // A as the topmost hit and the search for a handler starts there.
    a->GetComponent<Recorder>()->SetEnabled(false);
    MoveTo({50, 50});
    Button(true);
    Step();
    Button(false);
    Step();
    // The press bubbles to the parent panel, which also gets the click.
    EXPECT_EQ(PressEvents(), (Events{"P:down-1", "P:potential", "P:up-1", "P:click1"}));
}

TEST_F(EventSystemTest, TwoFingersAreIndependentPointers) {
    Input::InjectTouch(0, TouchPhase::Began, {50, 50});
    Input::InjectTouch(1, TouchPhase::Began, {250, 50});
    Step();
    // The second finger lifts first, while the first is still down. B's click must not end or
    // click the press on A, which finishes two frames later.
    Input::InjectTouch(1, TouchPhase::Ended, {250, 50});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {50, 50});
    Step();
    EXPECT_EQ(PressEvents(), (Events{"A:down0", "A:potential", "B:down1", "B:potential", "B:up1", "B:click1", "A:up0", "A:click1"}));
    // The pointer data of a finger is gone once it has lifted, so code must not keep the pointer
    // beyond the release.
    EXPECT_EQ(EventSystem::current()->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, CancelledTouchReleasesWithoutClickOrDrop) {
    Input::InjectTouch(3, TouchPhase::Began, {50, 50});
    Step();
    Input::InjectTouch(3, TouchPhase::Moved, {250, 50});
    Step();
    // The finger is over B with a drag running, where a normal lift would send B:drop. A cancel
    // skips that, but A still gets up and end, so a handler can undo what it started on down and
    // begin.
    Input::InjectTouch(3, TouchPhase::Canceled, {250, 50});
    Step();
    EXPECT_EQ(PressEvents(), (Events{"A:down3", "A:potential", "A:begin", "A:drag", "A:up3", "A:end"}));
}

TEST_F(EventSystemTest, ScrollGoesToTheObjectUnderThePointer) {
    MoveTo({250, 50});
    // The wheel is injected in the same frame as the move, and the scroll already goes to the new
    // position. B handles it, so it does not reach the parent P.
    Input::InjectScroll({0, -3});
    Step();
    EXPECT_EQ(PressEvents(), (Events{"B:scroll-3"}));
}

TEST_F(EventSystemTest, SelectionGetsSubmitCancelAndDeselect) {
    EventSystem::current()->SetSelectedGameObject(a);
    // The keys are never released, yet submit and cancel appear once each: they answer to the key
    // going down and do not repeat while it is held in the next frame.
    Input::InjectKey(KeyCode::Return, true);
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    // Pressing on empty space clears the selection.
    MoveTo({900, 600});
    Button(true);
    Step();
    EXPECT_EQ(events, (Events{"A:select", "A:submit", "A:cancel", "A:deselect"}));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, RaycastResultsTopmostFirst) {
    // The data is built by hand with a position alone; no frame has to run, because RaycastAll
    // queries the raycasters directly.
    PointerEventData data(EventSystem::current());
    data.position = {50, 50};
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), a);
    EXPECT_EQ(hits[1].gameObject.get(), panel);
}

// Screen point (850,100) divided by 100 gives world point (8.5,1), which lies in the stub's range
// between 8 and 9. It is outside the panel, whose right edge is at 400, so the rectangle raycaster
// has no hit to compete with.
TEST_F(EventSystemTest, PhysicsRaycasterUsesThePointQuery) {
    GameObject* world = GameObject::Create("World");
    world->AddComponent<Recorder>();
    GameObject::Create("Picker")->AddComponent<Physics2DRaycaster>();
    Physics2DRaycaster::SetScreenToWorld([](Vector2 s) { return s / 100.f; });
    // The query and the conversion are static and would stay in force after this test, so the
    // installed query is kept and put back before the check.
    auto installed = Physics2DRaycaster::CurrentPointQuery();
    Physics2DRaycaster::SetPointQuery([world](Vector2 p, int) {
        std::vector<Physics2DRaycaster::Hit> hits;
        if (p.x > 8 && p.x < 9) hits.push_back({world, 0, 0, 0, {p.x, p.y, 0}});
        return hits;
    });
    MoveTo({850, 100});
    Button(true);
    Step();
    Button(false);
    Step();
    Physics2DRaycaster::SetPointQuery(installed);
    Physics2DRaycaster::SetScreenToWorld(nullptr);
    EXPECT_EQ(PressEvents(), (Events{"World:down-1", "World:potential", "World:up-1", "World:click1"}));
}

// Id 2 is the Recorder itself and id 1 is the object that carries it. Both kinds of target reach
// the same component, which is what hit2 and hit3 show.
TEST_F(EventSystemTest, EventTriggerRunsTheMatchingAuthoredEntries) {
    WriteContent("Scenes/T.json", R"({"objects": [
      {"id": 1, "name": "Target", "components": [{"type": "Recorder", "id": 2}]},
      {"id": 3, "name": "Hot", "components": [{"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerDown", "callback": [{"target": {"ref": 2}, "type": "Recorder", "method": "Hit", "arg": 1}]},
        {"eventID": "PointerClick", "callback": [{"target": {"ref": 1}, "type": "Recorder", "method": "Hit", "arg": 2},
                                                 {"target": {"ref": 2}, "type": "Recorder", "method": "Hit", "arg": 3}]}
      ]}}]}]})");
    // An additive load keeps the fixture's caster, which the pointer still needs.
    SceneManager::LoadSceneNow("T", LoadSceneMode::Additive);
    GameObject* hot = GameObject::Find("Hot");
    ASSERT_TRUE(hot);
    // Hot comes from the scene and not from Make, so it has no Recorder and its rectangle is added
    // by hand. It lies to the right of the panel, so nothing overlaps it.
    caster->targets.push_back({hot, {500, 0, 100, 100}});
    MoveTo({550, 50});
    Button(true);
    Step();
    EXPECT_EQ(PressEvents(), (Events{"Target:hit1"}));
    Button(false);
    Step();
    // The list keeps growing, so hit1 is still in front. The two click callbacks run in the order
    // in which they are written.
    EXPECT_EQ(PressEvents(), (Events{"Target:hit1", "Target:hit2", "Target:hit3"}));
}

}  // namespace
}  // namespace kesh
