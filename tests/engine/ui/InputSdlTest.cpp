/*
 * Feeds hand-made SDL events to InputSdl::Handle and checks what Input reports after one frame.
 * The events are handled before that single Step, so the queries see them together. Mouse and
 * finger aim at the same spot and must agree on its screen position.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/EngineAccess.h"
#include "engine/input/Input.h"
#include "engine/input/InputSdl.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class InputSdlTest : public test::EngineTest {};

// Zeroes the whole union before setting the type, so unset fields read as 0; a zero `which`
// differs from SDL_TOUCH_MOUSEID and counts as a real mouse.
SDL_Event Blank(Uint32 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

TEST_F(InputSdlTest, WindowEventsReachInputInScreenPixels) {
    // Without a window SDL's coordinates count against the screen (here 1280 x 720); the
    // renderer's letterbox then maps the window's middle-top quarter point to screen (640, 540).
    EngineAccess::SetSize<Screen>(1280, 720);
    SDL_Event down = Blank(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 640;
    down.button.y = 180;
    InputSdl::Handle(down);
    SDL_Event wheel = Blank(SDL_MOUSEWHEEL);
    wheel.wheel.y = -2;
    InputSdl::Handle(wheel);
    SDL_Event finger = Blank(SDL_FINGERDOWN);
    finger.tfinger.fingerId = 7;
    // SDL gives fingers as fractions of the window: 0.25 * 720 = 180 from the top, so 720 - 180 =
    // 540 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    InputSdl::Handle(finger);
    SDL_Event key = Blank(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_ESCAPE;
    InputSdl::Handle(key);
    SDL_Event text = Blank(SDL_TEXTINPUT);
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
    InputSdl::Handle(text);
    // Touch-synthesised mouse events are left to the finger events.
    SDL_Event synthetic = Blank(SDL_MOUSEBUTTONDOWN);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_RIGHT;
    InputSdl::Handle(synthetic);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Button 1 is the right one, which just the touch-made event pressed.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_NEAR(Input::mousePosition().x, 640, 1e-3f);
    EXPECT_NEAR(Input::mousePosition().y, 540, 1e-3f);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 640, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 540, 1e-3f);
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_EQ(Input::inputString(), "\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace kesh
