/*
 * Chooses which event group a 2D contact fires and turns drag deltas into slider movement. Contact
 * handlers pass a rule list to Fire, which tests the rules in order through Matches. The four
 * direction methods measure the slider first, then hand Add a positive distance.
 */
#include "game/world/events/EventPoints.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace kesh {

// A set trans that differs still falls through to the tag test, so trans widens a match and does
// not narrow it.
bool ColliderInfo::Matches(const Collider2D* other) const {
    if (!other) return false;
    if (trans && trans.get() == other->transform()) return true;
    return tag == other->gameObject()->tag;
}

void ContactEventPoint::Fire(const std::vector<ColliderInfo>& rules, const Collider2D* other) {
    for (const ColliderInfo& rule : rules) {
        if (!rule.Matches(other)) continue;
        EventAbstract::EventOn(rule.events.get());
        // The first match ends the search, so the order of the rules decides when several fit.
        return;
    }
}

void SliderPoint::Measure() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    totalLength = horizontal ? rect->rect().width : rect->rect().height;
}

void SliderPoint::Add(float delta) {
    // Guards the division when the slider has no measured size.
    if (totalLength <= 0) return;
    // With totalLength 200, a delta of 50 raises the value by 0.25.
    SetValue(value() + delta / totalLength);
}

void SliderPoint::AddRight(float x, float) {
    Measure();
    if (x > 0) Add(x);
}

// Flips the sign, so x = -30 adds 30; a drag to the right is ignored.
void SliderPoint::AddLeft(float x, float) {
    Measure();
    if (x < 0) Add(-x);
}

void SliderPoint::AddUp(float, float y) {
    Measure();
    if (y > 0) Add(y);
}

void SliderPoint::AddDown(float, float y) {
    Measure();
    if (y < 0) Add(-y);
}

}  // namespace kesh

namespace {

// Drag events hand the delta as one 2D vector.
template <void (kesh::SliderPoint::*Move)(float, float)>
void ByDelta(kesh::SliderPoint& s, const kesh::MethodArg& a) {
    // An argument of another kind moves nothing.
    if (const auto* v = std::get_if<kesh::Vector2>(&a)) (s.*Move)(v->x, v->y);
}

}  // namespace

KESH_TYPE(kesh::SpineEventPoint) { KESH_FIELDS(kesh::SpineEventPoint, type, spineData, animName, eventName); }
KESH_TYPE(kesh::UISpineEventPoint) {}
KESH_TYPE(kesh::ColliderInfo) { KESH_FIELDS(kesh::ColliderInfo, tag, trans, events); }
KESH_TYPE(kesh::ContactEventPoint) { KESH_FIELDS(kesh::ContactEventPoint, enters, stays, exits); }
KESH_TYPE(kesh::ColliderEventPoint) {}
KESH_TYPE(kesh::TriggerEventPoint) {}
KESH_TYPE(kesh::SliderPoint) {
    KESH_FIELDS(kesh::SliderPoint, totalLength);
    t.MethodFn("AddRight", kesh::ArgKind::Vector2, &ByDelta<&kesh::SliderPoint::AddRight>);
    t.MethodFn("AddLeft", kesh::ArgKind::Vector2, &ByDelta<&kesh::SliderPoint::AddLeft>);
    t.MethodFn("AddUp", kesh::ArgKind::Vector2, &ByDelta<&kesh::SliderPoint::AddUp>);
    t.MethodFn("AddDown", kesh::ArgKind::Vector2, &ByDelta<&kesh::SliderPoint::AddDown>);
}
