/*
 * Moves an object after the finger: the begin step fixes the grab offset, and each move adds it to
 * the finger's world position, clamps the result and writes only the allowed axes. All three
 * handlers do nothing while `controlable` is false, and the derived hooks run last, when the
 * object is already placed.
 */
#include "game/world/areas/DragArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

void DragArea::OnAwake() {
    KeshDragInput::OnAwake();
    cachedTransform = transform();
}

void DragArea::MoveTo(Vector3 target) {
    // Falls back to the own transform when nothing is cached.
    Transform* moved = cachedTransform ? cachedTransform.get() : transform();
    Vector3 position = moved->position();
    if (dragType != EDragType::Vertical) position.x = target.x;
    if (dragType != EDragType::Horizontal) position.y = target.y;
    moved->SetPosition(position);
}

void DragArea::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    if (!controlable) return;
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    const Vector3 finger = GetWorldPos(fingerPos);
    const Transform* moved = cachedTransform ? cachedTransform.get() : transform();
    // With the object at x 5 and the finger at 3 the offset is 2, so a finger at 7 puts the object
    // at 9.
    offset = useOffset ? moved->position() - finger : Vector3();
    // The start placement is not bounded.
    MoveTo(finger + offset);
    OnDragBegin();
}

void DragArea::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    if (!controlable) return;
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    Vector3 target = GetWorldPos(fingerPos) + (useOffset ? offset : Vector3());
    if (maxPos) {
        const Vector3 top = maxPos->position();
        target.x = std::min(target.x, top.x);
        target.y = std::min(target.y, top.y);
    }
    // Applied after the upper bound: with a maximum of 4 and a minimum of 6, a target of 10
    // becomes 4, then 6.
    if (minPos) {
        const Vector3 bottom = minPos->position();
        target.x = std::max(target.x, bottom.x);
        target.y = std::max(target.y, bottom.y);
    }
    MoveTo(target);
    OnDragMove();
}

void DragArea::OnDragEndHandle(Vector2 fingerPos) {
    if (!controlable) return;
    KeshDragInput::OnDragEndHandle(fingerPos);
    OnDragEnd();
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::DragArea) { KESH_FIELDS(DragArea, useOffset, dragType, minPos, maxPos, cachedTransform, offset, controlable); }
