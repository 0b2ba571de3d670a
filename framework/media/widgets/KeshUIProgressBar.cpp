/*
 * Keeps a raw value from 0 to 1 in currentValue and gives it out through value(), rounded to the
 * nearest step when there are two or more. Panning and step choices go through Set, which moves
 * the thumb and runs onChange only if the rounded value has changed. The thumb is placed inside
 * the background's collider box along fillDirection, and LocalToValue goes the other way, from a
 * point to a value. The static current holds the bar while its onChange runs.
 */
#include "framework/media/widgets/KeshUIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

namespace {

// Nearest integer with halves to the even one (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

float KeshUIProgressBar::value() const {
    if (numberOfSteps < 2) return currentValue;
    float n = static_cast<float>(numberOfSteps - 1);
    // With 5 steps n is 4: a raw 0.6 becomes 2.4, rounds to 2 and returns 0.5. A raw 0.625 becomes
    // 2.5 and also rounds to 2, the even neighbour.
    return static_cast<float>(RoundHalfEven(currentValue * n)) / n;
}

void KeshUIProgressBar::Set(float val, bool notify) {
    val = std::clamp(val, 0.0f, 1.0f);
    if (val == currentValue) return;
    float before = value();
    currentValue = val;
    // The raw value is stored even when nothing is shown: with 5 steps a move from 0.5 to 0.6 ends
    // here. Before the start, placing the thumb is left to OnStart.
    if (!isStarted || before == value()) return;
    ForceUpdate();
    if (notify && KeshTool::IsActive(this)) RunOnChange();
}

void KeshUIProgressBar::RunOnChange() {
    if (onChange.GetPersistentEventCount() == 0 && onChange.listeners.IsEmpty()) return;
    current() = Ptr<KeshUIProgressBar>(this);
    onChange.Invoke();
    current() = nullptr;
}

void KeshUIProgressBar::CurrentStep(int step) {
    if (numberOfSteps < 2) {
        Debug::LogError("numberOfSteps为0，无法通过step设置value");
        return;
    }
    // With 5 steps, step 3 gives 0.75. A step outside the range is clamped by Set to 0 or 1.
    Set(static_cast<float>(step) / static_cast<float>(numberOfSteps - 1), true);
}

float KeshUIProgressBar::GetStepPercent(int totalStep) { return totalStep < 2 ? 0.0f : 1.0f / static_cast<float>(totalStep - 1); }

// Returns -1 when there are no steps to count; with 5 steps, 0.75 gives step 3.
int KeshUIProgressBar::GetStepByValue(int totalStep, float curValue) {
    if (totalStep < 2) return -1;
    return RoundHalfEven(curValue * static_cast<float>(totalStep - 1));
}

float KeshUIProgressBar::GetValueByStep(int step, int totalStep) const {
    if (totalStep < 2) return value();
    return static_cast<float>(step) / static_cast<float>(totalStep - 1);
}

bool KeshUIProgressBar::isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

bool KeshUIProgressBar::isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

Camera* KeshUIProgressBar::cachedCamera() {
    // Looked up by layer and then kept, so a later layer change does not replace a camera that
    // still exists.
    if (!mCam) mCam = Ptr<Camera>(KeshTool::FindCameraForLayer(gameObject()->layer));
    return mCam.get();
}

Transform* KeshUIProgressBar::cachedTransform() {
    if (!mTrans) mTrans = Ptr<Transform>(transform());
    return mTrans.get();
}

BoxCollider2D* KeshUIProgressBar::CurrentCollider() {
    if (!mCollider && background) {
        mCollider = Ptr<BoxCollider2D>(background->GetComponent<BoxCollider2D>());
        // The box serves as a measure here; its size and offset can still be read while it is
        // switched off.
        if (mCollider) mCollider->SetEnabled(false);
    }
    return mCollider.get();
}

Transform* KeshUIProgressBar::LimitTran() const { return background ? background->transform() : nullptr; }

Rect KeshUIProgressBar::GetLocalBound() {
    BoxCollider2D* collider = CurrentCollider();
    // Without a box the last computed or preset rectangle is used.
    if (!collider) return restricRect;
    Vector2 origin{0, 0};
    // A separate background adds its own local position; when the bar is its own background the
    // origin stays at zero.
    if (background.get() != gameObject()) {
        Vector3 lp = background->transform()->localPosition();
        origin = {lp.x, lp.y};
    }
    Vector2 size = collider->size;
    Vector2 offset = collider->offset;
    // The offset marks the centre of the box, so half the size is taken off to reach the low
    // corner: width 200 around 0 starts at -100.
    restricRect = Rect(origin.x + offset.x - size.x / 2, origin.y + offset.y - size.y / 2, size.x, size.y);
    return restricRect;
}

void KeshUIProgressBar::OnStart() {
    KeshUIInput::OnStart();
    Upgrade();
    // Skipped while a bar's callback is running, because the run would overwrite current and then
    // clear it.
    if (!current()) RunOnChangeAtStart();
    // Comes last, so a value changed by the callback is shown as well.
    ForceUpdate();
}

void KeshUIProgressBar::RunOnChangeAtStart() {
    current() = Ptr<KeshUIProgressBar>(this);
    onChange.Invoke();
    current() = nullptr;
}

void KeshUIProgressBar::ForceUpdate() {
    if (!CurrentCollider()) return;
    Rect rect = GetLocalBound();
    if (!thumb) return;
    // Starts from the present position, so only the coordinate along the fill direction changes.
    Vector3 p = thumb->localPosition();
    float v = value();
    // With x -100, width 200 and value 0.25 the thumb goes to -50 from left to right, and to 50
    // from right to left.
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            p.x = rect.x + rect.width * v;
            break;
        case FillDirection::RightToLeft:
            p.x = rect.x + rect.width * (1 - v);
            break;
        case FillDirection::BottomToTop:
            p.y = rect.y + rect.height * v;
            break;
        case FillDirection::TopToBottom:
            p.y = rect.y + rect.height * (1 - v);
            break;
    }
    thumb->SetLocalPosition(p);
}

// Inverts ForceUpdate: -50 in a box from -100 to 100 gives 0.25, or 0.75 when inverted. The result
// is not clamped, so a point outside the box gives less than 0 or more than 1.
float KeshUIProgressBar::LocalToValue(Vector2 p) {
    if (!CurrentCollider()) return value();
    Rect rect = GetLocalBound();
    float t = isHorizontal() ? (p.x - rect.x) / rect.width : (p.y - rect.y) / rect.height;
    return isInverted() ? 1 - t : t;
}

float KeshUIProgressBar::ScreenToValue(Vector2 screenPoint) {
    Vector3 world = KeshTool::ScreenToWorldPos(screenPoint, cachedCamera());
    Transform* limit = LimitTran();
    Vector3 local = limit ? limit->InverseTransformPoint(world) : world;
    return LocalToValue({local.x, local.y});
}

void KeshUIProgressBar::OnPan(Vector2 delta) {
    bool stepped = numberOfSteps >= 2;
    if (stepped) {
        // Allows one step per 0.3 seconds; without this a single pan reported over many frames
        // would run through several steps.
        if (Time::time() < nextPanTime) return;
        nextPanTime = Time::time() + 0.3f;
    }
    float step = stepped ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.0f;
    // With steps, only the sign of the movement counts, so 5 steps move by 0.25 however large the
    // delta. Without steps the delta is added as a fraction of the full range.
    auto axis = [&](float d) {
        if (!stepped || d == 0) return d;
        return d > 0 ? step : -step;
    };
    float dx = axis(delta.x);
    float dy = axis(delta.y);
    if (!enabled()) return;
    float v = currentValue;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            v += dx;
            break;
        case FillDirection::RightToLeft:
            v -= dx;
            break;
        case FillDirection::BottomToTop:
            v += dy;
            break;
        case FillDirection::TopToBottom:
            v -= dy;
            break;
    }
    v = std::clamp(v, 0.0f, 1.0f);
    Set(v, true);
    currentValue = v;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUIProgressBar) {
    KESH_FIELDS(kesh::KeshUIProgressBar, numberOfSteps, thumb, fillDirection, background, currentValue, onChange);
    t.Method("ForceUpdate", &kesh::KeshUIProgressBar::ForceUpdate);
}
