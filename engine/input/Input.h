#pragma once
// Input: mouse buttons, position and wheel, touches, keys and typed text, as they stood at the
// start of this frame. In window mode SDL events feed it; headless runs and tests inject input.
// Positions are screen pixels with the origin at the bottom left, y up.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace kesh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    int tapCount = 1;
};

// Key codes for the keys the game and the UI use; letters and digits are their ASCII codes.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    LeftShift = 304,
    LeftControl = 306,
};

// The screen of the game: the design-size render target (1920 x 1080) in every run; the window
// only scales the finished frame. Tests may set another size.
class Screen {
public:
    struct RunData {
        int width = 1280, height = 720;
    };
    static int width() { return Run().width; }
    static int height() { return Run().height; }
    static float dpi() { return 96.f; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }

    friend struct EngineAccess;
    static void Internal_SetSize(int width, int height) {
        Run().width = width;
        Run().height = height;
    }
};

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return true; }
    // True once any mouse event arrived (pointer-only runs never hover with a mouse at 0,0).
    static bool mouseUsed();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The back key of the platform: Escape.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // Injection: each call queues an event that takes effect at the input phase of the next frame,
    // in call order (a press and a release queued for the same frame both count).
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(Vector2 delta);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);

    // A window point in 0..1 from the top-left corner to screen pixels; the UI layer installs the
    // renderer's letterbox here. Without one, the window is the screen.
    using WindowMapping = std::function<Vector2(Vector2 normalizedWindowPoint)>;
    static void SetWindowMapping(WindowMapping mapping);
    static Vector2 WindowToScreen(Vector2 normalizedWindowPoint);

private:
    friend struct EngineAccess;
    // Applies queued events and starts the input frame (the engine's input phase).
    static void Internal_BeginFrame();
};

}  // namespace kesh
