/*
 * Drives a UIEventListener with injected mouse input and checks which callbacks run, with which
 * object and in what order. The fixture's helpers inject one change and step one frame; the
 * raycaster reports what lies under the pointer, and the handlers on the listener append a line
 * each to the log in Calls. The tests compare that log, so a missing, extra or reordered call
 * fails. Two further tests cover how listeners are obtained and how the current selection is read
 * and set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/input/UISelectionTools.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Hits its targets by screen rectangle; later targets lie on top.
class ListenerRectCaster : public kesh::BaseRaycaster {
    KESH_OBJECT(ListenerRectCaster, kesh::BaseRaycaster)
public:
    std::vector<std::pair<kesh::GameObject*, kesh::Rect>> targets;
    void Raycast(const kesh::PointerEventData& e, std::vector<kesh::RaycastResult>& out) override {
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i].second.Contains(e.position) || !targets[i].first->activeInHierarchy()) continue;
            kesh::RaycastResult r;
            r.gameObject = kesh::Ptr<kesh::GameObject>(targets[i].first);
            r.module = this;
            // The list index becomes the depth. At (50,50) both rectangles of the fixture match,
            // the area with depth 0 and the child with depth 1, so the child counts as the upper
            // hit.
            r.depth = static_cast<int>(i);
            out.push_back(r);
        }
    }
};

}  // namespace fixture

KESH_TYPE(fixture::ListenerRectCaster) {}

namespace {

using namespace kesh;

// The click handlers also log the name of the object they are given, so a test can tell whether
// the listener's object or the child that was hit is passed on.
struct Calls {
    std::vector<std::string> log;
    void Click(GameObject* go, PointerEventData&) { log.push_back("click:" + go->name); }
    void ClickIndex(int i, GameObject* go, PointerEventData&) { log.push_back("clickIndex" + std::to_string(i) + ":" + go->name); }
    void HoverIn(GameObject*, PointerEventData&) { log.push_back("hoverIn"); }
    void HoverOut(GameObject*, PointerEventData&) { log.push_back("hoverOut"); }
    void PressDown(GameObject*, PointerEventData&) { log.push_back("pressDown"); }
    void PressUp(GameObject*, PointerEventData&) { log.push_back("pressUp"); }
    void DragStart(GameObject*, PointerEventData&) { log.push_back("dragStart"); }
    void Drag(GameObject*, PointerEventData&) { log.push_back("drag"); }
    void DragEnd(GameObject*, PointerEventData&) { log.push_back("dragEnd"); }
    void Configured(BaseEventData*) { log.push_back("entry"); }
};

using Events = std::vector<std::string>;

// An area with a child on top of it; the listener sits on the area.
class UIEventListenerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* caster = GameObject::Create("Caster")->AddComponent<fixture::ListenerRectCaster>();
        area = GameObject::Create("Area");
        // The child must be parented to the area: it has no listener of its own in the click
        // tests, so its events can only reach the listener by going up the hierarchy.
        child = GameObject::Create("Child", area->transform());
        caster->targets.push_back({area, {0, 0, 200, 200}});
        caster->targets.push_back({child, {0, 0, 100, 100}});
        listener = UIEventListener::Get(area);
        listener->index = 7;
        using D = UIEventListener::VoidDelegate;
        listener->onClick.Add(D(&calls, &Calls::Click));
        listener->onClick_Index.Add(UIEventListener::VoidDelegateIndex(&calls, &Calls::ClickIndex));
        listener->onHoverIn.Add(D(&calls, &Calls::HoverIn));
        listener->onHoverOut.Add(D(&calls, &Calls::HoverOut));
        listener->onPressDown.Add(D(&calls, &Calls::PressDown));
        listener->onPressUp.Add(D(&calls, &Calls::PressUp));
        listener->onDragStart.Add(D(&calls, &Calls::DragStart));
        listener->onDrag.Add(D(&calls, &Calls::Drag));
        listener->onDragEnd.Add(D(&calls, &Calls::DragEnd));
        // A configured trigger entry stands beside the delegates for the same click, so the log
        // shows where it runs relative to onClick and whether the gates touch it.
        EventTriggerEntry entry;
        entry.eventID = EventTriggerType::PointerClick;
        entry.callback.AddListener(Delegate<void(BaseEventData*)>(&calls, &Calls::Configured));
        listener->triggers.push_back(entry);
        Step();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
    // Stepping after each injection gives every change its own frame. Two changes injected before
    // one step would be handled together and could alter the order in the log.
    void MoveTo(float x, float y) {
        Input::InjectMouseMove({x, y});
        Step();
    }
    void Button(bool down) {
        Input::InjectMouseButton(0, down);
        Step();
    }

    GameObject* area = nullptr;
    GameObject* child = nullptr;
    UIEventListener* listener = nullptr;
    // The delegates hold this member's address, so it has to live as long as the listener can
    // still raise events.
    Calls calls;
};

TEST_F(UIEventListenerTest, AClickOnAChildReachesTheListenerInOrder) {
    MoveTo(50, 50);
    Button(true);
    Button(false);
    // This point is outside both rectangles, which is what produces the closing hoverOut.
    MoveTo(500, 500);
    // The pointer was on the child, yet both click lines name Area, and the 7 is the index set on
    // the listener. The configured entry runs before the two click delegates.
    Events expected = {"hoverIn", "pressDown", "pressUp", "entry", "click:Area", "clickIndex7:Area", "hoverOut"};
    EXPECT_EQ(calls.log, expected);
}

TEST_F(UIEventListenerTest, ClosedClickGateDropsOnlyTheGatedCallbacks) {
    GameInputGate::SetClickableNotUI([] { return false; });
    MoveTo(50, 50);
    Button(true);
    Button(false);
    MoveTo(500, 500);
    // The gate drops pressDown, pressUp and both click delegates. Hovering and the configured
    // entry do not ask it and stay.
    EXPECT_EQ(calls.log, (Events{"hoverIn", "entry", "hoverOut"}));
}

TEST_F(UIEventListenerTest, DragCallbacksFollowTheControllableGateAtEachEvent) {
    bool controllable = true;
    // The lambda captures the local by reference, so changing the variable later changes the
    // gate's answer without setting the gate again.
    GameInputGate::SetControllable([&controllable] { return controllable; });
    MoveTo(50, 50);
    Button(true);
    MoveTo(80, 50);
    MoveTo(120, 50);
    // The gate closes in the middle of a drag. The move to 150 then adds no drag and the release
    // no dragEnd, so code that pairs dragStart with dragEnd cannot count on the second.
    controllable = false;
    MoveTo(150, 50);
    Button(false);
    Events drags;
    for (const auto& e : calls.log)
        if (e.find("drag") == 0) drags.push_back(e);
    EXPECT_EQ(drags, (Events{"dragStart", "drag", "drag"}));
}

TEST_F(UIEventListenerTest, GetKeepsOneListenerWithItsHandlers) {
    EXPECT_EQ(UIEventListener::Get(area), listener);
    EXPECT_EQ(area->GetComponents<UIEventListener>().size(), 1u);
    EXPECT_EQ(listener->onClick.Count(), 1u);
    // The child gets a listener of its own although its parent already has one, and it starts
    // without the parent's handlers.
    UIEventListener* other = UIEventListener::Get(child);
    EXPECT_NE(other, listener);
    EXPECT_TRUE(other->onClick.IsEmpty());
}

TEST_F(UIEventListenerTest, SelectionToolsReadAndSetTheCurrentSelection) {
    UISelectionTools::SetSelectedObject(child);
    EXPECT_EQ(UISelectionTools::CurrentSelectedObject(), child);
    UISelectionTools::SetSelectedObject(nullptr);
    EXPECT_EQ(UISelectionTools::CurrentSelectedObject(), nullptr);
}

}  // namespace
