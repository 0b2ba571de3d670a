// The input layer's engine module: screen size from the configuration, SDL events into the
// input queue in window mode, the input frame and then event processing in the input phase.

#include <SDL.h>

#include "engine/core/EngineAccess.h"
#include "engine/input/DragGesture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSdl.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlEvents.h"
#include "engine/scene/Engine.h"

namespace kesh {
namespace {

// Hook handles from Init, kept so that Shutdown can remove the same hooks.
int hookInput = 0, hookGesture = 0, hookEvents = 0;

// Keys SDL numbers outside ASCII need a case of their own; keys with neither a case nor an ASCII
// code give None, which the caller drops.
KeyCode FromSdlKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        // The keypad's Enter acts as Return, so both keys give the same submit.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_AC_BACK:
            // The back key of a mobile device arrives as Escape, which is what
            // Input::GetBackKeyDown reads.
            return KeyCode::Escape;
        default:
            break;
    }
    // Below 128 SDL's key codes are ASCII, as ours are.
    if (k > 0 && k < 128) return static_cast<KeyCode>(k);
    return KeyCode::None;
}

// SDL numbers the middle button before the right one, while Input uses 0 left, 1 right, 2 middle,
// so the values cannot simply be shifted. Other buttons give -1, which InjectMouseButton ignores.
int FromSdlButton(Uint8 b) {
    if (b == SDL_BUTTON_LEFT) return 0;
    if (b == SDL_BUTTON_RIGHT) return 1;
    if (b == SDL_BUTTON_MIDDLE) return 2;
    return -1;
}

// The window's size in the coordinates SDL gives mouse events in; the screen's without a window.
Vector2 WindowSize(Uint32 windowId) {
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    // Also keeps FromWindow from dividing by zero when the window is gone or reports no size.
    if (w <= 0 || h <= 0) w = Screen::width(), h = Screen::height();
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Scales to 0..1 of the window first, since WindowToScreen expects that: x 320 in a window 1280
// wide becomes 0.25.
Vector2 FromWindow(Uint32 windowId, int x, int y) {
    Vector2 size = WindowSize(windowId);
    return Input::WindowToScreen({static_cast<float>(x) / size.x, static_cast<float>(y) / size.y});
}

}  // namespace

void InputSdl::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events under this id. They are skipped here and
            // below because the finger events already bring them in; otherwise one tap would act
            // as both a touch and a mouse click, and would mark the mouse as used.
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::InjectMouseMove(FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The position goes into the queue ahead of the button, so a press counts at its own
            // place even when no motion event came before it.
            Input::InjectMouseMove(FromWindow(e.button.windowID, e.button.x, e.button.y));
            Input::InjectMouseButton(FromSdlButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // Wheel steps, not pixels, so no window conversion applies.
            if (e.wheel.which != SDL_TOUCH_MOUSEID) Input::InjectScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL already gives finger positions as 0..1 of the window, so they skip the division
            // by window size that mouse positions need.
            Vector2 p = Input::WindowToScreen({e.tfinger.x, e.tfinger.y});
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // SDL finger ids are 64 bits wide. Keeping the low 31 bits fits them into an int that
            // cannot be negative, which keeps them apart from the mouse's pointer id of -1.
            Input::InjectTouch(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats from SDL are dropped, so a held key gives a single key down.
            if (e.key.repeat) break;
            if (KeyCode k = FromSdlKey(e.key.keysym.sym); k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Text comes separately from key events because it depends on layout and input method;
            // a key press alone adds nothing to inputString().
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}

namespace {

// A named function rather than a lambda, so that Shutdown can build the same delegate again to
// remove it.
void OnSdlEvent(const SDL_Event& e) { InputSdl::Handle(e); }

void Init() {
    const EngineConfig& c = Engine::Config();
    // The screen of the game is the design-size render target, whatever the window: pointer
    // positions, cameras and canvases all work in its pixels.
    EngineAccess::SetSize<Screen>(Display::DesignWidth, Display::DesignHeight);
    // Headless runs do not listen to SDL; their input comes from the Inject calls alone.
    if (!c.headless) SdlEvents::OnEvent().Add(Delegate<void(const SDL_Event&)>(&OnSdlEvent));
    // The three hooks share the input phase and their numbers set the order: the queue is applied
    // at -50, gestures update at 50 and UI events go out at 100. The later two read the state the
    // first prepares, so a new hook that needs this frame's input belongs after -50.
    hookInput = Engine::AddHook(
        EnginePhase::Input, [] { EngineAccess::BeginFrame<Input>(); }, -50);
    hookGesture = Engine::AddHook(
        EnginePhase::Input, [] { EngineAccess::Update<DragGesture>(); }, 50);
    hookEvents = Engine::AddHook(
        EnginePhase::Input, [] { EventSystem::current()->Process(); }, 100);
}

void Shutdown() {
    SdlEvents::OnEvent().Remove(Delegate<void(const SDL_Event&)>(&OnSdlEvent));
    Engine::RemoveHook(hookInput);
    Engine::RemoveHook(hookGesture);
    Engine::RemoveHook(hookEvents);
}

}  // namespace

// Part of the library's registration.
void RegisterInputModule() { Engine::RegisterModule({"input", 20, Init, nullptr, Shutdown}); }

}  // namespace kesh
