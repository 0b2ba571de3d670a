#pragma once
// Drag tests: a main camera at (0, 0, -10) (100 pixels a unit, the screen centre at the origin),
// the game gate under test control, the drag slot cleared around each test, and pointer events
// delivered through the event system's handler interfaces as the UI layer sends them.

#include "engine/render/Camera.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/media/drag/KeshDragInput.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class DragTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KeshDragInput::currentDrag() = nullptr;
        GameInputGate::SetControllable([this] { return controllable; });
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    void TearDown() override {
        GameInputGate::SetControllable(nullptr);
        KeshDragInput::currentDrag() = nullptr;
        EngineTest::TearDown();
    }

    static PointerEventData Pointer(int id, Vector2 position, Vector2 delta = {}, InputButton button = InputButton::Left) {
        PointerEventData data;
        data.pointerId = id;
        data.position = position;
        data.delta = delta;
        data.button = button;
        return data;
    }
    static void Begin(GameObject* go, int id, Vector2 pos, InputButton button = InputButton::Left) {
        auto data = Pointer(id, pos, {}, button);
        ExecuteEvents::Execute(go, data, &IBeginDragHandler::OnBeginDrag);
    }
    static void Move(GameObject* go, int id, Vector2 pos, Vector2 delta = {}) {
        auto data = Pointer(id, pos, delta);
        ExecuteEvents::Execute(go, data, &IDragHandler::OnDrag);
    }
    static void End(GameObject* go, int id, Vector2 pos) {
        auto data = Pointer(id, pos);
        ExecuteEvents::Execute(go, data, &IEndDragHandler::OnEndDrag);
    }

    bool controllable = true;
    Camera* camera = nullptr;
};

}  // namespace kesh::test
