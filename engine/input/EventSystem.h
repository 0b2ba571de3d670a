#pragma once
// EventSystem: turns this frame's pointer, touch and key input into UI events. Each frame it
// ray casts every pointer through all raycasters (topmost first) and sends enter/exit, down, up,
// click (with click count), potential drag, begin drag (past the drag threshold), drag, drop,
// end drag and scroll; keys give submit (Return), cancel (Escape) and move (arrows) to the
// selected object.
//
// On release: up to the pressed object, then click when released over the object that took the
// press, otherwise drop on the object under the pointer when a drag ran; then end drag.
// A cancelled touch releases without click or drop.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/EventData.h"

namespace kesh {

class EventSystem {
public:
    // The one event system of the run (the run's own object: a new run starts with none selected).
    static EventSystem* current();

    // Pixels a pointer moves from its press before a drag begins.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    // Seconds between presses that still count as one multi-click.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected.get(); }
    GameObject* firstSelectedGameObject = nullptr;
    bool alreadySelecting() const { return selecting; }
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);
    // The hits of the last ray cast of each pointer, topmost first.
    const std::vector<RaycastResult>& lastRaycastResults() const { return lastResults; }

    // Whether a pointer (the mouse's left button id -1 when <= -1 and not found) is over an object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The live data of a pointer, or null.
    PointerEventData* GetPointerData(int pointerId) const;

    // Runs one frame of event processing (the engine calls it after input).
    void Process();

private:
    PointerEventData& Pointer(int pointerId);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessKeys();
    void UpdateRaycast(PointerEventData& data);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);
    void Drag(PointerEventData& data);
    void Scroll(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers;
    std::vector<RaycastResult> lastResults;
    Ptr<GameObject> selected;
    bool selecting = false;
};

}  // namespace kesh
