/*
 * Checks how injected input turns into the state that game code polls. Injected buttons, keys,
 * touches, text and scroll take effect at the next Step. Down, up, text and scroll then last one
 * frame, while held state stays until a release arrives.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, ButtonPressedHeldAndReleasedByFrame) {
    Input::InjectMouseMove({10, 20});
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Both edges arrive before one Step, so down and up are true together while the button reads as
// not held. A fast click is therefore not lost. Scroll adds up within the frame, 2 + 1 = 3, and
// falls back to zero in the next.
TEST_F(InputTest, PressAndReleaseInOneFrameBothCount) {
    Input::InjectMouseButton(1, true);
    Input::InjectMouseButton(1, false);
    Input::InjectScroll({0, 2});
    Input::InjectScroll({0, 1});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    // A button that was never pressed reads as false.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    struct Frame {
        TouchPhase inject;
        Vector2 at;
        TouchPhase seen;
        Vector2 delta;
        int count;
    };
    // Began, then Stationary without events, Moved with its delta, Ended, then gone.
    const Frame frames[] = {{TouchPhase::Began, {100, 100}, TouchPhase::Began, {0, 0}, 1},
                            {TouchPhase::Stationary, {}, TouchPhase::Stationary, {0, 0}, 1},
                            {TouchPhase::Moved, {130, 90}, TouchPhase::Moved, {30, -10}, 1},
                            {TouchPhase::Ended, {130, 90}, TouchPhase::Ended, {0, 0}, 1}};
    for (const Frame& f : frames) {
        // The Stationary row injects nothing: the phase has to come from the frame passing without
        // an event.
        if (f.inject != TouchPhase::Stationary) Input::InjectTouch(4, f.inject, f.at);
        Step();
        // An ended touch still counts in its last frame. The count is asserted because the next
        // lines read touch 0.
        ASSERT_EQ(Input::touchCount(), f.count);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
        EXPECT_EQ(Input::GetTouch(0).phase, f.seen);
        EXPECT_EQ(Input::GetTouch(0).deltaPosition, f.delta);
    }
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysAndTypedText) {
    Input::InjectKey(KeyCode::Escape, true);
    // The escaped bytes are one UTF-8 character; the text must come back byte for byte, with the
    // pieces joined in order.
    Input::InjectText("h\xC3\xA9");
    Input::InjectText("!");
    Step();
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9!");
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Input::InjectKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace kesh
