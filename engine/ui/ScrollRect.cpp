/*
 * Moves a content rectangle inside a view and keeps scrollbars and listeners in step. Drag and
 * wheel handlers set the content's anchored position; LateUpdate then adds inertia or the pull
 * back to the edge, measures drag speed, and reports changes against a snapshot of the previous
 * state. The edge logic works on the two bounds rectangles, which must be refreshed by
 * UpdateBounds before offsets or normalized positions are computed. Scrollbar events come back in
 * through SetNormalizedPosition.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace kesh {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns an overshoot into a smaller visible stretch that approaches viewSize but never reaches it.
// An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The sign follows the
// input.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// Critically damped approach to `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        // Leftover speed would carry the value past the target again on the next call.
        velocity = 0;
    }
    return output;
}

}  // namespace

// Without a viewport the object's own rectangle is the view. The result is null when that
// transform is not a RectTransform, and UpdateBounds then keeps the old bounds.
RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::OnEnable() {
    // Scrollbars catch up at the next LateUpdate.
    hasPrev = false;
    // Each delegate is built from the same object and method in OnDisable; change the two places
    // together so the listeners are still removed.
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.AddListener(Delegate<void(float)>(this, &ScrollRect::OnScrollbarH));
    if (verticalScrollbar) verticalScrollbar->onValueChanged.AddListener(Delegate<void(float)>(this, &ScrollRect::OnScrollbarV));
}

void ScrollRect::OnDisable() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.RemoveListener(Delegate<void(float)>(this, &ScrollRect::OnScrollbarH));
    if (verticalScrollbar) verticalScrollbar->onValueChanged.RemoveListener(Delegate<void(float)>(this, &ScrollRect::OnScrollbarV));
    // Forgets the drag and its speed, so a re-enabled control starts at rest.
    isDragging = false;
    velocity = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    viewBounds = view->rect();
    if (!content) {
        contentBounds = {};
        return;
    }
    // Content corners in the view's space.
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Starts as an inside-out box, so the first corner sets both limits.
    Vector2 mx = -mn;
    for (auto& c : corners) {
        Vector3 p = toView.MultiplyPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    for (int a = 0; a < 2; ++a) {
        float diff = At(viewBounds.size(), a) - (At(mx, a) - At(mn, a));
        // With a content height of 60 in a view of 100, pivot 1 puts all 40 extra units below, so
        // the content rests at the top; pivot 0.5 puts 20 on each side. After this the content is
        // at least as large as the view, and at most one edge per axis can leave a gap.
        if (diff > 0) {
            float pivot = At(content->pivot, a);
            At(mn, a) -= diff * pivot;
            At(mx, a) += diff * (1 - pivot);
        }
    }
    contentBounds = Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

// Returns the correction that closes a gap at the view's edge if the content were moved by
// `delta`. For a view of 0..100 and content of -50..150, a delta of 70 puts the left edge at 20,
// so the offset is -20. It is zero where the content still covers the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds.min() + delta, mx = contentBounds.max() + delta;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float vmin = At(viewBounds.min(), a), vmax = At(viewBounds.max(), a);
        if (At(mn, a) > vmin)
            At(offset, a) = vmin - At(mn, a);
        else if (At(mx, a) < vmax)
            At(offset, a) = vmax - At(mx, a);
    }
    return offset;
}

// Shared by drag, wheel and LateUpdate. A disabled axis keeps its present coordinate, and an
// unchanged position returns early, without raising hasChanged. Bounds are refreshed at the end
// because callers go on to read them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position == content->anchoredPosition) return;
    content->anchoredPosition = position;
    content->hasChanged = true;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Stops coasting content at the press, even if no drag follows.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // The conversion may fail without writing its output, so the start point is cleared first.
    pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, pointerStartLocalCursor);
    contentStartPosition = content->anchoredPosition;
    isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isDragging || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    UpdateBounds();
    // Measured from the drag's start, not from the last event, so rounding does not build up and
    // the grabbed point stays under the pointer.
    Vector2 position = contentStartPosition + (local - pointerStartLocalCursor);
    // The bounds belong to the current position, so the delta is taken from there and not from the
    // drag's start.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The offset has just put the content back on the edge; subtracting the rubber amount lets it
    // out again. A drag 100 past the edge of a 200 view has offset -100 and ends about 43 past it.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

// Leaves velocity alone: what LateUpdate gathered during the drag becomes the inertia.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    isDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y *= -1;
    // With a single scroll axis the stronger wheel component drives it, so a sideways wheel can
    // still scroll a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!isDragging && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
        Vector2 position = content->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity, a);
                // The target is the position with the offset applied, which is the resting place
                // at the edge. Speed is passed by reference and carries over to the next frame.
                At(position, a) = SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity, a) = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000
                // falls to about 367 after half a second, however many frames that took.
                At(velocity, a) *= std::pow(decelerationRate, dt);
                // Decay alone never reaches zero; the cut-off ends the motion.
                if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
                At(position, a) += At(velocity, a) * dt;
            } else {
                At(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - content->anchoredPosition);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (isDragging && inertia && dt > 0) {
        // Blends in the speed since the last snapshot, a fifth of it at a dt of 0.02. Holding the
        // pointer still lets the velocity fade, so a release after a pause does not fling the
        // content.
        Vector2 newVelocity = (content->anchoredPosition - prevPosition) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    if (!hasPrev || viewBounds != prevViewBounds || contentBounds != prevContentBounds || content->anchoredPosition != prevPosition) {
        UpdateScrollbars(offset);
        // The first pass after enabling only syncs the scrollbars; listeners hear of later
        // changes.
        if (hasPrev) onValueChanged.Invoke(normalizedPosition());
        // Taken after the listeners ran, so a move they make becomes part of the snapshot and is
        // not reported again next frame.
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition = content ? content->anchoredPosition : Vector2{};
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    hasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    auto update = [&](const Ptr<Scrollbar>& bar, int a) {
        if (!bar) return;
        float contentSize = At(contentBounds.size(), a);
        // The handle shows the visible share: a view of 200 over content of 800 gives 0.25. An
        // overshoot of 100 shrinks it to 0.125.
        bar->SetSize(contentSize > 0 ? Mathf::Clamp01((At(viewBounds.size(), a) - std::fabs(At(offset, a))) / contentSize) : 1);
        // A notifying setter would come back through OnScrollbarH or OnScrollbarV and clear the
        // velocity.
        bar->SetValueWithoutNotify(a == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition());
    };
    update(horizontalScrollbar, 0);
    update(verticalScrollbar, 1);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Content that fits has no hidden length to divide by, so the result is just 0 or 1.
    if (contentBounds.width <= viewBounds.width) return viewBounds.xMin() > contentBounds.xMin() ? 1.f : 0.f;
    // A view of 0..100 over content of -50..250 gives 50 / 200 = 0.25. The result is not clamped,
    // so elastic overshoot can go below 0 or above 1.
    return (viewBounds.xMin() - contentBounds.xMin()) / (contentBounds.width - viewBounds.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds.height <= viewBounds.height) return viewBounds.yMin() > contentBounds.yMin() ? 1.f : 0.f;
    return (viewBounds.yMin() - contentBounds.yMin()) / (contentBounds.height - viewBounds.height);
}

// The inverse of the getters: for that view and content, 0.5 wants the content's left edge at
// -100, a delta of -50. It writes the position directly, so it also moves an axis that is disabled
// for dragging and bypasses overrides of SetContentAnchoredPosition.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    float hidden = At(contentBounds.size(), axis) - At(viewBounds.size(), axis);
    float contentMin = At(viewBounds.min(), axis) - value * hidden;
    float delta = contentMin - At(contentBounds.min(), axis);
    // The content's parent is the view (or scales like it): view units are anchored units.
    Vector2 position = content->anchoredPosition;
    At(position, axis) += delta;
    // Tiny differences are dropped, which also spares the current velocity from being cleared.
    if (std::fabs(delta) > 0.01f) {
        content->anchoredPosition = position;
        content->hasChanged = true;
        velocity = {};
        UpdateBounds();
    }
}

}  // namespace kesh

// Velocity, drag state and the snapshot are working state and are not registered.
KESH_TYPE(kesh::ScrollRect) {
    KESH_FIELDS(kesh::ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                scrollSensitivity, horizontalScrollbar, verticalScrollbar, onValueChanged);
}
