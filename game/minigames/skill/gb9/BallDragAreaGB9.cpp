/*
 * Turns a drag on the handle into a slingshot pull. Each move clamps the pointer to a circle
 * around the parent's position, passes the result to the base drag code and redraws the band
 * through FollowBand. The release velocity is worked out from where the handle stands at that
 * moment, so it must be read before the handle returns to the centre.
 */
#include "game/minigames/skill/gb9/BallDragAreaGB9.h"

#include <cmath>

#include "game/minigames/skill/gb9/BallGB9.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

Vector3 BallDragAreaGB9::Centre() const {
    Transform* parent = transform()->parent();
    return parent ? parent->position() : Vector3{};
}

float BallDragAreaGB9::GetRangeDistance() const {
    if (!range) return 0;
    Transform* parent = range->parent();
    return Vector3::Distance(range->position(), parent ? parent->position() : Vector3{});
}

// Works on the handle's current world position, so the aim line can ask for it during a drag and
// get what a release at that moment would give.
Vector2 BallDragAreaGB9::GetVelocity() const {
    Vector3 c = Centre(), h = transform()->position();
    Gb9Point v = Gb9ReleaseVelocity(force, {c.x, c.y}, {h.x, h.y});
    return {v.x, v.y};
}

void BallDragAreaGB9::OnBeginDrag(PointerEventData& data) {
    // Id -1 is the left mouse button and 0 the first finger; a second finger, with id 1, never
    // reaches the base class.
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data)) return;
    KeshDragAndDrop::OnBeginDrag(data);
}

void BallDragAreaGB9::FollowBand() {
    if (!linkLine) return;
    Vector3 local = transform()->localPosition();
    float length = std::sqrt(local.x * local.x + local.y * local.y);
    // The band's up points from the centre to the handle.
    float degrees = length > 0 ? std::atan2(-local.x, local.y) * 180.f / 3.14159265f : 0.f;
    // At local (30, 40) the band is 50 long and turned about -36.9 degrees, clockwise from
    // straight up. At the centre there is no direction, so the angle is 0.
    linkLine->SetLocalEulerAngles({0, 0, degrees});
    linkLine->sizeDelta.y = length;
}

void BallDragAreaGB9::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragAndDrop::OnDragBeginHandle(fingerPos, startPos);
    if (linkLine && linkFrontCharacter) linkLine->SetParent(linkFrontCharacter.get(), true);
    FollowBand();
    if (ball) ball->BegineDrag();
}

void BallDragAreaGB9::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    // The pointer is held to the circle first, then the handle follows it with its grab offset.
    Vector3 c = Centre();
    Vector3 finger = GetWorldPos(fingerPos);
    Gb9Point held = Gb9ClampPull({c.x, c.y}, {finger.x, finger.y}, GetRangeDistance());
    // The base handler takes a screen position, so the clamped world point is converted back, at
    // the finger's own depth.
    Vector3 screen = ExchangeToScreenPosition({held.x, held.y, finger.z});
    KeshDragAndDrop::OnDragMoveHandle({screen.x, screen.y}, delta);
    FollowBand();
}

void BallDragAreaGB9::OnDragEndHandle(Vector2 fingerPos) {
    if (ball) ball->DragEndSetData(GetVelocity());
    KeshDragAndDrop::OnDragEndHandle(fingerPos);
    transform()->SetLocalPosition({0, 0, 0});
    if (linkLine) {
        // The rest pose is set by hand, pointing down at a fixed height: FollowBand would give a
        // zero-length band with the handle at the centre.
        linkLine->SetLocalEulerAngles({0, 0, 180});
        linkLine->sizeDelta.y = restBandHeight;
        if (linkBackCharacter) linkLine->SetParent(linkBackCharacter.get(), true);
    }
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BallDragAreaGB9) {
    using T = kesh::gb9::BallDragAreaGB9;
    KESH_FIELDS(T, linkLine, linkFrontCharacter, linkBackCharacter, distance, range, force, forceObj, ball);
}
