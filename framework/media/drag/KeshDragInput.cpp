/*
 * Filters pointer events into a single drag per component and converts between screen and world
 * points for subclasses. OnBeginDrag claims the slot and records the finger, OnDrag passes on
 * moves of that finger only, and OnEndDrag or OnDisabled frees the slot before calling the end
 * hook.
 */
#include "framework/media/drag/KeshDragInput.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

bool KeshDragInput::Controllable() { return GameInputGate::Controllable(); }

// The hook runs only on a real change. A drag already under way goes on, since the flag is checked
// at begin.
void KeshDragInput::ControlEnable(bool value) {
    if (value == controlEnable) return;
    controlEnable = value;
    ControlStateChanged();
}

void KeshDragInput::OnAwake() {
    KeshUIInput::OnAwake();
    if (autoFindCanvas) {
        if (auto* graphic = GetComponent<Graphic>()) {
            if (Canvas* canvas = graphic->canvas()) renderCanvas = canvas->rootCanvas();
        }
    }
    // GetWorldPos goes by canvasRect, so a renderCanvas assigned later needs canvasRect set as
    // well.
    if (renderCanvas) canvasRect = renderCanvas->gameObject()->GetComponent<RectTransform>();
}

bool KeshDragInput::SlotFree() const { return allowMultiDrag ? dragFingerId == NoFinger : !currentDrag(); }

void KeshDragInput::ReleaseSlot() {
    dragFingerId = NoFinger;
    // With allowMultiDrag another object may have taken the slot since, and its claim must stay.
    if (currentDrag().get() == gameObject()) currentDrag() = nullptr;
}

void KeshDragInput::OnBeginDrag(PointerEventData& data) {
    KeshUIInput::OnBeginDrag(data);
    if (!Controllable() || !SlotFree() || !controlEnable) return;
    // Claimed before the hook, so IsDragging is already true inside it.
    dragFingerId = data.pointerId;
    currentDrag() = gameObject();
    OnDragBeginHandle(data.position, data.position);
}

void KeshDragInput::OnDrag(PointerEventData& data) {
    KeshUIInput::OnDrag(data);
    if (Controllable() && data.pointerId == dragFingerId) OnDragMoveHandle(data.position, data.delta);
}

void KeshDragInput::OnEndDrag(PointerEventData& data) {
    KeshUIInput::OnEndDrag(data);
    // The gate holds begins and moves only: a lifted finger sends no second end, so a drag kept open
    // here would hold the slot (and block every later drag) until the object went away.
    if (data.pointerId != dragFingerId) return;
    ReleaseSlot();
    OnDragEndHandle(data.position);
}

void KeshDragInput::OnDisabled() {
    KeshUIInput::OnDisabled();
    if (dragFingerId == NoFinger) return;
    ReleaseSlot();
    // No pointer event is at hand, so the end hook gets (0, 0) and not the last finger point.
    OnDragEndHandle(Vector2(0, 0));
}

Vector3 KeshDragInput::GetWorldPos(Vector2 fingerPos) const {
    if (canvasRect) {
        // An overlay canvas: world units are screen pixels, so the plane point needs no camera.
        Vector3 origin = canvasRect->position();
        Vector3 normal = canvasRect->rotation() * Vector3(0, 0, 1);
        // The plane is seen edge-on, so no single z lies under the finger.
        if (std::fabs(normal.z) < 1e-6f) return Vector3(0, 0, 0);
        // Solves the plane equation for z: a canvas facing straight along z gives origin.z
        // everywhere, while a normal with equal x and z parts gives 10 less at 10 pixels to the
        // right.
        float z = origin.z - (normal.x * (fingerPos.x - origin.x) + normal.y * (fingerPos.y - origin.y)) / normal.z;
        return Vector3(fingerPos.x, fingerPos.y, z);
    }
    return KeshTool::ScreenToWorldPos(fingerPos);
}

Vector3 KeshDragInput::GetWorldPos(Vector2 fingerPos, const Camera* camera) const { return KeshTool::ScreenToWorldPos(fingerPos, camera); }

Vector3 KeshDragInput::ExchangeToScreenPosition(Vector3 worldPosition) const {
    Vector3 point(worldPosition.x, worldPosition.y, 0);
    if (renderCanvas) {
        // A camera canvas without a worldCamera falls through and returns the point unchanged.
        if (renderCanvas->renderMode == RenderMode::ScreenSpaceCamera && renderCanvas->worldCamera) {
            return KeshTool::WorldToScreenPos(point, dynamic_cast<const Camera*>(renderCanvas->worldCamera.get()));
        }
        if (renderCanvas->renderMode == RenderMode::WorldSpace) return KeshTool::WorldToScreenPos(point);
    }
    return point;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshDragInput) { KESH_FIELDS(kesh::KeshDragInput, autoFindCanvas, renderCanvas, allowMultiDrag, controlEnable); }
