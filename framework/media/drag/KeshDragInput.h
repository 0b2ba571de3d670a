#pragma once
// KeshDragInput: turns the UI layer's begin-drag, drag and end-drag events into begin, move and end
// hooks that receive screen positions in pixels. A drag runs only while the game is controllable
// (the gate below), a new one only while controlEnable is set; one game-wide slot (currentDrag)
// names the object being dragged, and a component begins only when the slot is free unless it
// sets allowMultiDrag, which still allows one finger per component.

#include <climits>

#include "engine/core/RunState.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh {

class KeshDragInput : public KeshUIInput {
    KESH_OBJECT(KeshDragInput, KeshUIInput)
public:
    static constexpr int NoFinger = INT_MIN;

    // The object of the component that holds the game-wide drag slot.
    static Ptr<GameObject>& currentDrag() { return Run().currentDrag; }

    bool autoFindCanvas = false;
    Ptr<Canvas> renderCanvas;
    bool allowMultiDrag = false;
    bool controlEnable = true;
    int dragFingerId = NoFinger;
    Ptr<RectTransform> canvasRect;

    // The game's input gate (GameInputGate::Controllable): true while the game accepts drags.
    static bool Controllable();

    bool ControlEnable() const { return controlEnable; }
    void ControlEnable(bool value);

    bool IsDragging() const { return dragFingerId != NoFinger; }

    void OnAwake() override;
    void OnDisabled() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    virtual void OnDragBeginHandle(Vector2 /*fingerPos*/, Vector2 /*startPos*/) {}
    virtual void OnDragMoveHandle(Vector2 /*fingerPos*/, Vector2 /*delta*/) {}
    virtual void OnDragEndHandle(Vector2 /*fingerPos*/) {}
    virtual void ControlStateChanged() {}

    // The world point under a screen point: on the canvas plane (overlay canvas, world units are
    // pixels) when canvasRect is set, (0, 0, 0) when that finds none; else the z = 0 plane
    // through the main camera.
    Vector3 GetWorldPos(Vector2 fingerPos) const;
    Vector3 GetWorldPos(Vector2 fingerPos, const Camera* camera) const;
    Vector3 ExchangePosition(Vector2 screenPos) const { return GetWorldPos(screenPos); }
    // The screen point of a 2D world position (z taken as 0): through the canvas camera for a
    // camera canvas, the main camera for a world canvas; unchanged for an overlay or no canvas.
    Vector3 ExchangeToScreenPosition(Vector3 worldPosition) const;

private:
    bool SlotFree() const;
    void ReleaseSlot();

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<GameObject> currentDrag;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
