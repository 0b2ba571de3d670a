#pragma once
// A screen-space canvas at 1280 x 720 with a raycaster, and helpers that build UI objects on it.

#include "engine/core/EngineAccess.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngineAccess::SetSize<Screen>(1280, 720);
        GameObject* go = GameObject::Create("Canvas", nullptr, true);
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
    }
    // A centre-anchored rectangle under `parent` (the canvas when null), with an Image unless told not to.
    RectTransform* Box(const char* name, Vector2 position, Vector2 size, Transform* parent = nullptr, bool image = true) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform(), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        if (image) go->AddComponent<Image>();
        return rt;
    }
    // A point in canvas units (origin at the canvas centre) as a screen point.
    Vector2 ScreenAt(Vector2 canvasPoint) const {
        Vector3 w = canvas->transform()->TransformPoint(canvasPoint);
        return {w.x, w.y};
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
