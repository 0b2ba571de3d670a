/*
 * Turns finger positions into angles around aroundAnchor and hands them to the angle hooks with a
 * turn count. Begin sets cacheAngle, oldAngle and aroundCount, which the later moves and the end
 * depend on.
 */
#include "framework/media/drag/KeshDragAround.h"

#include "framework/core/util/KeshTool.h"

namespace kesh {

void KeshDragAround::OnAwake() {
    KeshDragInput::OnAwake();
    if (!aroundAnchor) aroundAnchor = transform();
}

float KeshDragAround::GetAngle(Vector2 fingerPos, float offsetAngle) const {
    Vector3 f = GetWorldPos(fingerPos);
    Vector3 a = aroundAnchor ? aroundAnchor->position() : transform()->position();
    float base = KeshTool::PointToAnger(Vector2(f.x, f.y), Vector2(a.x, a.y));
    return KeshTool::RotationBetween360(base + offsetAngleZ - offsetAngle);
}

void KeshDragAround::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    float angle = GetAngle(fingerPos, 0);
    // Keeps the object from jumping at the grab: grabbed at 100 while showing 30, cacheAngle is
    // 70, and a finger at 110 then gives 40.
    cacheAngle = fixAngle ? angle - CurrentAngle() : 0;
    oldAngle = GetAngle(fingerPos, cacheAngle);
    aroundCount = 0;
    OnDragAngleBeginHandle(angle, 0);
}

void KeshDragAround::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    float angle = GetAngle(fingerPos, cacheAngle);
    if (oldAngle > 0) {
        // So large a step is read as crossing zero, not as a sweep: 10 to 350 adds a turn, and 350
        // to 10 takes one off.
        if (angle >= 300 && oldAngle <= 90)
            ++aroundCount;
        else if (angle <= 90 && oldAngle >= 300)
            --aroundCount;
    }
    OnDragAngleMoveHandle(angle, aroundCount);
    oldAngle = angle;
}

void KeshDragAround::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    OnDragAngleEndHandle(GetAngle(fingerPos, cacheAngle), aroundCount);
    // Reset after the end hook, whose angle still needs it.
    cacheAngle = 0;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshDragAround) {
    using T = kesh::KeshDragAround;
    KESH_FIELDS(T, offsetAngleZ, aroundAnchor, fixAngle);
}
