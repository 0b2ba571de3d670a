/*
 * Moves the dart through two phases split by isFire. While it is dragged, OnDrag sets the
 * direction and FixedUpdate measures the speed, and both shift the curve's end point. Fire then
 * fixes the duration, and FixedUpdate carries the dart along the curve by _t.
 */
#include "game/minigames/skill/gb2/Darts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "game/minigames/skill/gb2/DartsBoard.h"

namespace kesh::gb2 {

namespace {
Gb2Vec Gb2From(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Gb2To(Gb2Vec v) { return {v.x, v.y, v.z}; }
}  // namespace

Gb2Curve Darts::Curve() const {
    Gb2Curve curve;
    for (size_t i = 0; i < 4 && i < controlPoints.size(); ++i) curve.p[i] = Gb2From(controlPoints[i]);
    return curve;
}

void Darts::Awake() {
    DragItem::Awake();
    // Later code indexes all four points without a check.
    controlPoints.resize(4);
    _lastPos = transform()->localPosition();
    // The end point as configured is kept, since a rightward drag returns to it.
    oriTarget = controlPoints[3];
    newTargetPos = oriTarget;
    PlaceStar();
}

void Darts::SetP3(Vector3 v) {
    controlPoints.resize(4);
    controlPoints[3] = v;
}

void Darts::PlaceStar() {
    if (star && controlPoints.size() == 4) star->SetLocalPosition(controlPoints[3]);
}

void Darts::SetBezierY() {
    Gb2Curve curve = Curve();
    curve.FollowY(transform()->localPosition().y);
    for (size_t i = 0; i < 4; ++i) controlPoints[i] = Gb2To(curve.p[i]);
    // The kept end point takes the new height too, so putting it back does not undo the vertical
    // move.
    oriTarget.y = controlPoints[3].y;
}

void Darts::SetTargetX(bool newTarget) {
    const float lo = timeDeltaClamp.x, hi = timeDeltaClamp.y;
    // With newTarget a fresh goal is worked out from the speed; otherwise the end point goes on
    // easing towards the last one.
    if (newTarget && left && right) {
        float x = Gb2Swipe::TargetX(oriTarget.x, timeDelta, lo, hi, left->localPosition().x, right->localPosition().x);
        newTargetPos = {x, controlPoints[3].y, controlPoints[3].z};
    }
    float step = std::clamp(Time::fixedDeltaTime(), 0.f, 1.f);
    Vector3 p3 = controlPoints[3];
    SetP3({Gb2Swipe::Ease(p3.x, newTargetPos.x, step), Gb2Swipe::Ease(p3.y, newTargetPos.y, step), Gb2Swipe::Ease(p3.z, newTargetPos.z, step)});
}

void Darts::OnBeginDrag(PointerEventData& eventData) {
    if (isFire || !DartsBoard::Accepts(eventData)) return;
    DragItem::OnBeginDrag(eventData);
}

void Darts::OnDrag(PointerEventData& eventData) {
    if (isFire || !DartsBoard::Accepts(eventData)) return;
    DragItem::OnDrag(eventData);
    // A purely vertical move has delta.x 0 and so counts as not leftward.
    isOnDrag = eventData.delta.x < 0;
    if (!isOnDrag) {
        SetP3(oriTarget);
        PlaceStar();
    } else {
        SetTargetX(false);
    }
    SetBezierY();
}

void Darts::OnEndDrag(PointerEventData& eventData) {
    // Accepts is not asked here, so a drag under way still ends when input has been locked
    // meanwhile.
    if (isFire) return;
    DragItem::OnEndDrag(eventData);
    isOnDrag = false;
}

void Darts::Fire() {
    // The inner max keeps the upper bound from falling below the lower, for which std::clamp is
    // undefined.
    timeDelta = std::clamp(timeDelta, timeDeltaClamp.x, std::max(timeDeltaClamp.x, timeDeltaClamp.y));
    Debug::Log("darts flight: thrown over " + std::to_string(static_cast<int>(std::lround(timeDelta))) + " steps");
    isFire = true;
    isOnDrag = false;
    // The curve gets its height and end point first, because the dart is then set on its start.
    SetBezierY();
    SetTargetX(true);
    transform()->SetLocalPosition(Gb2To(Curve().Point(0)));
}

void Darts::FixedUpdate() {
    if (isOnDrag && !isFire) {
        Vector3 local = transform()->localPosition();
        float moved = std::fabs(local.x - _lastPos.x);
        float distance = targetPos ? std::fabs(targetPos->localPosition().x - local.x) : 0.f;
        _lastPos = local;
        // A step without movement keeps the last speed: nothing divides by zero.
        if (auto td = Gb2Swipe::TimeDelta(moved, distance, timeDeltaClamp.x, timeDeltaClamp.y)) timeDelta = *td;
        SetTargetX(true);
        PlaceStar();
    }
    // Checked on world x in every step before the throw, so crossing the line is enough and no
    // release is needed.
    if (!isFire && devide && transform()->position().x <= devide->position().x) Fire();
    if (!isFire) return;
    Gb2Flight flight{_t};
    // A timeDelta of 0 or less would break the division below.
    if (!flight.Flying() || timeDelta <= 0) return;
    // The share of the curve for one physics step: 1/30 when timeDelta is 30.
    flight.Step(1.f / timeDelta);
    _t = flight.t;
    Gb2Curve curve = Curve();
    // The position is held at the curve's end while _t itself may pass 1, which Landed waits for.
    transform()->SetLocalPosition(Gb2To(curve.Point(std::min(_t, 1.f))));
    transform()->SetLocalEulerAngles({0, 0, Gb2Curve::Angle(curve.Tangent(std::min(_t, 1.f)))});
}

}  // namespace kesh::gb2

KESH_TYPE(kesh::gb2::Darts) {
    KESH_FIELDS(kesh::gb2::Darts, targetPos, devide, timeDelta, timeDeltaClamp, left, right, star, controlPoints);
}
