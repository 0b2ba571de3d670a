#pragma once
// The views' tests: a 1280 x 720 screen-space canvas with a raycaster, the game's own input gate
// (VellicorGameManager), and pointer input injected through the input system as a player gives it.

#include "engine/core/EngineAccess.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "framework/media/drag/KeshDragInput.h"
#include "game/progression/VellicorGameManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh::test {

// The canvas, its boxes and clicks of the engine's UI tests, with drags as a player makes them.
class ViewsTest : public UiTest {
protected:
    static Vector2 ScreenOf(Transform* t) { return {t->position().x, t->position().y}; }

    // Presses a mouse button at `from` and moves to `to` in four frames; releases unless `hold`.
    void MouseDrag(Vector2 from, Vector2 to, int button = 0, bool hold = false) {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(button, true);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 4.f));
            Step();
        }
        if (!hold) Release(button);
    }
    void Release(int button = 0) {
        Input::InjectMouseButton(button, false);
        Step();
    }
    void TouchDrag(int finger, Vector2 from, Vector2 to) {
        Input::InjectTouch(finger, TouchPhase::Began, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectTouch(finger, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 4.f));
            Step();
        }
    }
};

}  // namespace kesh::test
