#pragma once
// The data that travels with UI events: the base (the event system and a used flag), pointer
// data (position, delta, press and drag objects, raycast, clicks), axis data (move direction),
// and the raycast result the raycasters produce.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kesh {

class EventSystem;
class BaseRaycaster;

struct RaycastResult {
    Ptr<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    // Order of the hit within its raycaster (0 first).
    int index = 0;
    // Draw depth within its canvas: later-drawn graphics are deeper and on top.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal{0, 0, -1};
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem;
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    GameObject* selectedObject() const;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // -1, -2, -3 for the mouse's left, right and middle buttons; a finger's id for touches.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position, delta, pressPosition, scrollDelta;
    Ptr<GameObject> pointerEnter;
    // The object that took the press (its down handler, or the click handler when none).
    Ptr<GameObject> pointerPress;
    Ptr<GameObject> lastPress;
    Ptr<GameObject> rawPointerPress;
    Ptr<GameObject> pointerDrag;
    Ptr<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    std::vector<Ptr<GameObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool useDragThreshold = true;
    bool dragging = false;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    Ptr<GameObject> pointerCurrentRaycastObject() const { return pointerCurrentRaycast.gameObject; }
};

}  // namespace kesh
