/*
 * Drives the drag gesture with injected mouse and touch input and compares the begin, move and end
 * events it raises. A test injects input, calls Step to run a frame, and reads the texts that the
 * fixture's three handlers append to one shared list. Because the whole list is compared, a
 * missing, extra or misplaced event fails the test.
 */
#include "engine/input/DragGesture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// The casts drop fractions, so whole-pixel input gives short, exact texts to compare.
std::string Text(Vector2 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }

// Records the gesture's events as text: "begin 105,100 from 100,100", "move 110,100 by 5,0", "end 110,100".
class DragGestureTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The three handlers share one address and differ by name. The lambdas capture this and
        // write into the fixture's list, so the order across the three events is kept.
        DragGesture::OnDragBegin().Add(Delegate<void(Vector2, Vector2)>(
            &recorder, "begin", [this](Vector2 at, Vector2 from) { events.push_back("begin " + Text(at) + " from " + Text(from)); }));
        DragGesture::OnDragMove().Add(Delegate<void(Vector2, Vector2)>(
            &recorder, "move", [this](Vector2 at, Vector2 by) { events.push_back("move " + Text(at) + " by " + Text(by)); }));
        DragGesture::OnDragEnd().Add(Delegate<void(Vector2)>(&recorder, "end", [this](Vector2 at) { events.push_back("end " + Text(at)); }));
    }
    int recorder = 0;
    std::vector<std::string> events;
};

// One frame of a pointer: where it is and whether it is held.
struct Frame {
    Vector2 at;
    bool held;
};

TEST_F(DragGestureTest, MousePathsRaiseBeginMoveEndPastTheThreshold) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<std::string> expected;
    };
    // In the second case (103,100) is 3 pixels from the press and raises nothing, while (100,105)
    // is exactly 5 away and begins the drag. The frame that begins a drag raises no move; the next
    // one reports its step from there, 110 - 100 = 10.
    const Case cases[] = {
        {"a press that stays under 5 pixels is no drag", {{{100, 100}, true}, {{104, 100}, true}, {{104, 100}, false}}, {}},
        {"slow travel begins on the frame it reaches 5 pixels from the press",
         {{{100, 100}, true}, {{103, 100}, true}, {{100, 105}, true}, {{110, 105}, true}, {{110, 105}, true}, {{110, 105}, false}},
         {"begin 100,105 from 100,100", "move 110,105 by 10,0", "end 110,105"}},
        {"the pointer standing still raises no move",
         {{{0, 0}, true}, {{0, 20}, true}, {{0, 20}, true}, {{0, 20}, false}},
         {"begin 0,20 from 0,0", "end 0,20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        bool wasHeld = false;
        for (const Frame& f : c.frames) {
            Input::InjectMouseMove(f.at);
            // The button is injected on a change alone, so a held frame is just a move.
            if (f.held != wasHeld) Input::InjectMouseButton(0, f.held);
            wasHeld = f.held;
            Step();
        }
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(DragGesture::IsDragging());
    }
}

TEST_F(DragGestureTest, OtherMouseButtonsAreNoDrag) {
    Input::InjectMouseMove({0, 0});
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove({50, 0});
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(DragGestureTest, FollowsTheFirstTouchAndEndsWhenItIsLifted) {
    Input::InjectTouch(3, TouchPhase::Began, {200, 200});
    Step();
    Input::InjectTouch(7, TouchPhase::Began, {500, 500});
    Input::InjectTouch(3, TouchPhase::Moved, {200, 230});
    Step();
    // Finger 3 has already begun the drag by moving 30 pixels.
    Input::InjectTouch(7, TouchPhase::Moved, {600, 600});  // a second finger is not followed
    Step();
    // A cancel ends the drag too, at the position it carries.
    Input::InjectTouch(3, TouchPhase::Canceled, {200, 240});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"begin 200,230 from 200,200", "end 200,240"}));
}

TEST_F(DragGestureTest, HandlerOfADestroyedObjectIsDropped) {
    GameObject* go = GameObject::Create("Listener");
    int calls = 0;
    DragGesture::OnDragEnd().Add(Delegate<void(Vector2)>(go, "count", [&calls](Vector2) { ++calls; }));
    DestroyImmediate(go);
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseMove({40, 0});
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(calls, 0);
    // The fixture's own begin and end prove that a drag did happen while the destroyed listener
    // stayed silent.
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace kesh
