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
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class ViewsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngineAccess::SetSize<Screen>(1280, 720);
        GameObject* go = GameObject::Create("Canvas", nullptr, true);
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
    }

    // A centre-anchored rectangle at a canvas point, with an Image unless told not to.
    RectTransform* Box(const char* name, Vector2 position, Vector2 size, Transform* parent = nullptr, bool image = true) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform(), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        if (image) go->AddComponent<Image>();
        return rt;
    }
    // A canvas point (origin at the canvas centre) as a screen point.
    Vector2 ScreenAt(Vector2 canvasPoint) const {
        Vector3 w = canvas->transform()->TransformPoint(canvasPoint);
        return {w.x, w.y};
    }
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
    void Click(Vector2 screen, int button = 0) {
        Input::InjectMouseMove(screen);
        Input::InjectMouseButton(button, true);
        Step();
        Input::InjectMouseButton(button, false);
        Step();
    }

    Canvas* canvas = nullptr;
};

}  // namespace kesh::test
