/*
 * Carries an object, or a copy of it, along with the finger and passes the object under the drop
 * point to the DragMove and DragEnd hooks. Begin chooses mTransform, which the later steps move,
 * and switches its colliders off; end looks for the drop object and then switches them on. At each
 * stage the virtual hook runs before the matching callback list, so a subclass has acted by the
 * time listeners are called.
 */
#include "framework/media/drag/KeshDragAndDrop.h"

#include <algorithm>
#include <limits>

#include "engine/core/Lifecycle.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

Transform* KeshDragAndDrop::DragTransform() const { return dragTarget ? dragTarget->transform() : transform(); }

GameObject* KeshDragAndDrop::GetObjectByScreenPos(Vector2 screenPos, int layerMask) const {
    if (renderCanvas) {
        RaycastHit2D hit = Physics2D::Raycast(screenPos, Vector2(0, -1), std::numeric_limits<float>::max(), layerMask);
        if (hit.collider) return hit.collider->gameObject();
    }
    return KeshTool::PickObject2D(screenPos, Camera::main(), layerMask);
}

// With dragColl set, only that collider is switched. Otherwise it is the 3D and the 2D collider
// that GetComponent finds on the moved object itself. Before a first drag mTransform may be empty,
// and this component's own transform is then stored in it.
void KeshDragAndDrop::SetColliderEnable(bool enable) {
    if (!mTransform) mTransform = transform();
    if (dragColl) {
        dragColl->SetEnabled(enable);
        return;
    }
    GameObject* go = mTransform->gameObject();
    if (auto* collider = go->GetComponent<Collider>()) collider->SetEnabled(enable);
    if (auto* collider = go->GetComponent<Collider2D>()) collider->SetEnabled(enable);
}

// Goes back to the local position read in OnAwake, not to where the last drag began. Without a
// drag so far there may be no mTransform, and nothing moves.
void KeshDragAndDrop::ResetToOriginalPos() {
    if (mTransform) mTransform->SetLocalPosition(originalPos);
}

void KeshDragAndDrop::OnAwake() {
    KeshDragInput::OnAwake();
    originalPos = DragTransform()->localPosition();
}

void KeshDragAndDrop::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    Transform* target = DragTransform();
    if (cloneOnDrag) {
        GameObject* copy = KeshTool::Instance(target->gameObject(), target->parent());
        mTransform = copy->transform();
        // A copy whose target has no drag-and-drop of its own keeps its colliders until the
        // switch below, which reaches the copy through mTransform unless dragColl is set.
        if (auto* own = copy->GetComponent<KeshDragAndDrop>()) own->SetColliderEnable(false);
    } else {
        mTransform = target;
    }
    Vector3 finger = GetWorldPos(fingerPos);
    // The gap between object and finger at the grab: an object at (5, 5) taken at (4, 3) gives (1,
    // 2), so it does not jump. Without useOffset it snaps to the finger.
    offset = useOffset ? mTransform->position() - finger : Vector3();
    mTransform->SetPosition(finger + offset);
    SetColliderEnable(false);
    DragBegin(mTransform->gameObject());
    onDragBegin.Invoke();
}

void KeshDragAndDrop::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    if (!mTransform) return;
    Vector3 pos = GetWorldPos(fingerPos) + (useOffset ? offset : Vector3());
    // The limits bound the object's position, not the finger's, and leave z alone. minPos is
    // applied last and wins if the two cross.
    if (maxPos) {
        Vector3 top = maxPos->position();
        pos.x = std::min(pos.x, top.x);
        pos.y = std::min(pos.y, top.y);
    }
    if (minPos) {
        Vector3 bottom = minPos->position();
        pos.x = std::max(pos.x, bottom.x);
        pos.y = std::max(pos.y, bottom.y);
    }
    mTransform->SetPosition(pos);
    DragMove(mTransform->gameObject(), GetObjectByScreenPos(fingerPos, dropLayerMask));
    onDrag.Invoke();
}

void KeshDragAndDrop::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    if (!mTransform) return;
    // The copy is still read and passed to DragEnd below, so this relies on Destroy not taking
    // effect at once.
    if (cloneOnDrag) Destroy(mTransform->gameObject());
    Vector2 pick = fingerPos;
    // With checkAnchor set, the drop is judged at the anchor's screen point instead of under the
    // finger.
    if (checkAnchor) {
        Vector3 screen = ExchangeToScreenPosition(checkAnchor->position());
        pick = Vector2(screen.x, screen.y);
    }
    // The drop object is found while the dragged object's colliders are still off, so a piece
    // lying over its slot never reports itself as the drop object.
    GameObject* dropOn = GetObjectByScreenPos(pick, dropLayerMask);
    SetColliderEnable(true);
    DragEnd(mTransform->gameObject(), dropOn);
    onDragEnd.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshDragAndDrop) {
    using T = kesh::KeshDragAndDrop;
    KESH_FIELDS(T, cloneOnDrag, useOffset, dropLayerMask, checkAnchor, minPos, maxPos, dragTarget, onDragBegin, onDrag, onDragEnd,
                dragColl);
    t.Method("OnDragStart", &T::OnDragStart);
    t.Method("OnDragMove", &T::OnDragMove);
    t.Method("OnDragEnd", &T::OnDragEnd);
    t.Method("ResetToOriginalPos", &T::ResetToOriginalPos);
}
