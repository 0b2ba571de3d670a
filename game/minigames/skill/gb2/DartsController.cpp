/*
 * Lets the player hold a dart while its end point swings between left and right, with dots
 * previewing the curve. Pressing starts the swing, dragging moves the dart and its curve, and
 * ending the drag throws it. Update then drives the flight through _t. Control points are in the
 * parent's local space, like the dart and its dots.
 */
#include "game/minigames/skill/gb2/DartsController.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"
#include "engine/time/Time.h"
#include "game/minigames/skill/gb2/DartsBoard.h"

namespace kesh::gb2 {

namespace {
Vector3 Gb2ToVector(Gb2Vec v) { return {v.x, v.y, v.z}; }
}  // namespace

Gb2Curve DartsController::Curve() const {
    Gb2Curve curve;
    for (size_t i = 0; i < 4 && i < controlPoints.size(); ++i) curve.p[i] = {controlPoints[i].x, controlPoints[i].y, controlPoints[i].z};
    return curve;
}

void DartsController::OnAwake() {
    BaseObject::OnAwake();
    // Update and SetBezierY index the points up to 3 unchecked.
    controlPoints.resize(4);
    startY = transform()->localPosition().y;
    if (star) star->SetLocalPosition(controlPoints[3]);
}

void DartsController::OnPointerDown(PointerEventData& data) {
    if (isFired || !DartsBoard::Accepts(data)) return;
    isPressed = true;
}

void DartsController::OnPointerUp(PointerEventData& data) {
    // A release counts even when input is locked, otherwise the swing would go on. Without a drag
    // it throws nothing.
    if (data.button != InputButton::Left) return;
    isPressed = false;
    ClearDots();
}

void DartsController::OnBeginDrag(PointerEventData& data) {
    if (isFired || !DartsBoard::Accepts(data)) return;
    Vector3 at = transform()->position();
    // Keeps the grip where the dart was caught: with the pointer at 120 and the dart at 100 the
    // offset is 20, so a pointer at 150 puts the dart at 130.
    offset = data.position - Vector2{at.x, at.y};
}

void DartsController::OnDrag(PointerEventData& data) {
    if (isFired || !DartsBoard::Accepts(data)) return;
    Vector2 to = data.position - offset;
    transform()->SetPosition({to.x, to.y, 0});
    // Must follow the move, as it reads the dart's new local height.
    SetBezierY();
}

void DartsController::OnEndDrag(PointerEventData& data) {
    if (isFired || !DartsBoard::Accepts(data)) return;
    isFired = true;
    // Cleared here as well, so that aiming stops whether or not the pointer-up has come yet.
    isPressed = false;
    ClearDots();
}

void DartsController::SetBezierY() {
    Gb2Curve curve = Curve();
    curve.FollowY(transform()->localPosition().y);
    for (size_t i = 0; i < 4; ++i) controlPoints[i] = Gb2ToVector(curve.p[i]);
}

void DartsController::ClearDots() {
    for (const auto& dot : lines)
        if (dot) Destroy(dot.get());
    lines.clear();
}

void DartsController::Redraw() {
    // The preview is rebuilt whole each time, so the old dots go first or they would pile up.
    ClearDots();
    if (!line || !transform()->parent()) return;
    Gb2Curve curve = Curve();
    for (int i = 0; i < dots; ++i) {
        // t stops short of 1: ten dots would sit at 0, 0.1 and so on to 0.9, leaving the end to
        // the star.
        float t = static_cast<float>(i) / dots;
        GameObject* dot = Instantiate(line.get(), transform()->parent(), false);
        if (!dot) continue;
        // The copy takes over the template's active state, which may be off.
        dot->SetActive(true);
        dot->transform()->SetLocalPosition(Gb2ToVector(curve.Point(t)));
        dot->transform()->SetLocalEulerAngles({0, 0, Gb2Curve::Angle(curve.Tangent(t))});
        lines.push_back(Ptr<GameObject>(dot));
    }
}

void DartsController::Update() {
    if (star) star->SetLocalPosition(controlPoints[3]);
    const float dt = Time::deltaTime();
    if (isFired) {
        Gb2Flight flight{_t};
        // Fed with plain frame time, so the flight does not depend on how fast the dart was
        // dragged.
        if (flight.Step(dt)) {
            _t = flight.t;
            Gb2Curve curve = Curve();
            float t = std::min(_t, 1.f);
            transform()->SetLocalPosition(Gb2ToVector(curve.Point(t)));
            transform()->SetLocalEulerAngles({0, 0, Gb2Curve::Angle(curve.Tangent(t))});
        }
    }
    if (!isPressed) return;
    // Position and direction are carried over in fields, so a new press resumes the swing where
    // the last one stopped.
    Gb2Swing swing{xPos, xMoveDir};
    swing.Step(dt * xMoveSpd);
    xPos = swing.xPos;
    xMoveDir = swing.dir;
    if (left && right) controlPoints[3].x = swing.X(left->localPosition().x, right->localPosition().x);
    // SetBezierY is given only the height, so the start point's x is matched to the dart here,
    // before the redraw.
    controlPoints[0].x = transform()->localPosition().x;
    Redraw();
}

}  // namespace kesh::gb2

KESH_TYPE(kesh::gb2::DartsController) {
    KESH_FIELDS(kesh::gb2::DartsController, controlPoints, left, right, star, line, xMoveSpd);
}
