/*
 * Maps a value to a point on a path of straight segments and moves a handle there.
 * AllLengthCalculate measures the segments, HandlePosSet places the handle and stores the
 * segment's direction in dir, and GetChangeValue uses that direction to turn a drag vector into a
 * change of value. loopValue is the running total, and value is its part within one pass of the
 * path.
 */
#include "framework/media/drag/DragSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace kesh {

void DragSlider::AllLengthCalculate() {
    totalLength = 0;
    size_t points = posArr.size();
    // Three points make two segments, or three when the path loops back to the first.
    size_t segments = points == 0 ? 0 : points - 1 + (isLoop ? 1 : 0);
    lengthArr.assign(segments, 0.f);
    for (size_t i = 0; i + 1 < points; ++i) {
        if (!posArr[i] || !posArr[i + 1]) return;  // a missing point stops here
        lengthArr[i] = Vector3::Distance(posArr[i]->position(), posArr[i + 1]->position());
        totalLength += lengthArr[i];
    }
    if (isLoop && points > 0) {
        if (!posArr.back() || !posArr.front()) return;
        lengthArr.back() = Vector3::Distance(posArr.back()->position(), posArr.front()->position());
        totalLength += lengthArr.back();
    }
}

// Needs lengthArr to match posArr, so AllLengthCalculate must run after the points change. With
// lengths 3 and 4, value 0.5 gives 3.5 along the path: 0.5 into the second segment, an eighth of
// its length.
void DragSlider::HandlePosSet() {
    size_t count = lengthArr.size();
    if (count == 0) return;
    float a = value * totalLength;
    size_t i = 0;
    while (i + 1 < count && a > lengthArr[i]) a -= lengthArr[i++];
    Transform* from = posArr[i].get();
    Transform* to = posArr[(i + 1) % posArr.size()].get();
    if (!from || !to) return;
    Vector3 start = from->position(), end = to->position();
    float length = Vector3::Distance(start, end);
    dir = length < 0.00001f ? Vector3() : (end - start) / length;
    if (handle) handle->SetPosition(length < 0.00001f ? start : start + (end - start) * (a / length));
}

float DragSlider::GetChangeValue(Vector2 v) {
    // Measures the path and replaces the handle first, as dir must belong to the segment under the
    // current value. For v = (3, 4), a segment along x and a total length of 10, the result is
    // 0.3.
    AllLengthCalculate();
    HandlePosSet();
    Vector2 along(dir.x, dir.y);
    if (v.SqrMagnitude() == 0 || along.SqrMagnitude() == 0 || totalLength <= 0) return 0;
    // |v| times the cosine of the angle between v and the segment, as a share of the path.
    return Vector2::Dot(v, along) / along.Magnitude() / totalLength;
}

void DragSlider::ChangeValue(float v) {
    if ((v < 0 && dirType == SliderDir::Forward) || (v > 0 && dirType == SliderDir::Reverse)) return;
    float upper = isLoop ? maxValue : std::min(maxValue, 1.f);
    float lower = isLoop ? minValue : std::max(minValue, 0.f);
    // The lower bound is applied last, so it wins if the two cross.
    float n = std::max(std::min(loopValue + v, upper), lower);
    if (n == loopValue) return;
    loopValue = n;
    // On a loop 1.4 becomes 0.4, but exactly 1 stays 1 so that the end of the path can be reached.
    value = n == 1 ? 1 : std::fmod(n, 1.f);
    HandlePosSet();
    onValueChanged.Invoke(value);
}

void DragSlider::ChangeValueAdd(Vector2 v) {
    float change = GetChangeValue(v);
    if (change >= 0) ChangeValue(change);
}

void DragSlider::ChangeValueSubtract(Vector2 v) {
    float change = GetChangeValue(v);
    if (change <= 0) ChangeValue(change);
}

void DragSlider::SetValue(float v) {
    // Runs even when the value is unchanged, so the stored lengths are fresh after this call.
    AllLengthCalculate();
    if (v == loopValue) return;
    loopValue = v;
    value = v >= 0 && v <= 1 ? v : std::fmod(v, 1.f);
    HandlePosSet();
    onValueChanged.Invoke(value);
}

void DragSlider::OnEnabled() {
    BaseObject::OnEnabled();
    // Drops the whole turns counted before the object was enabled.
    loopValue = value;
}

void DragReturnValueSlider::Update() {
    if (!canReturn) return;
    if (value <= 0)
        SetValue(0);
    else if (value < 1)
        ChangeValue(-Time::deltaTime() * speed);
}

}  // namespace kesh

KESH_TYPE(kesh::DragSlider) {
    using T = kesh::DragSlider;
    KESH_FIELDS(T, handle, dirType, isLoop, loopValue, maxValue, minValue, value, posArr, onValueChanged);
    t.Method("SetValue", &T::SetValue);
    // The casts pick the float overloads, since these names also take a Vector2.
    t.Method("ChangeValue", static_cast<void (T::*)(float)>(&T::ChangeValue));
    t.Method("ChangeValueAdd", static_cast<void (T::*)(float)>(&T::ChangeValueAdd));
    t.Method("ChangeValueSubtract", static_cast<void (T::*)(float)>(&T::ChangeValueSubtract));
    t.Method("SetDirForward", &T::SetDirForward);
    t.Method("SetDirReverse", &T::SetDirReverse);
    t.Method("SetDirNone", &T::SetDirNone);
}

KESH_TYPE(kesh::DragReturnValueSlider) { KESH_FIELDS(kesh::DragReturnValueSlider, canReturn, speed); }
