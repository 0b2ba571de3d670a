/*
 * Builds, edits and evaluates keyframe curves. Evaluation first folds a time outside the keys back
 * into their span, then finds the two keys around it and hands them to Segment. Both the search
 * and the folding rely on keys being sorted by time, so code that writes keys directly must call
 * SortKeys before evaluating.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace kesh {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so a single key holds the start value.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // From (0, 0) to (2, 4) the slope is 2; in Segment the cubic and square terms then cancel to
    // 0, leaving a straight line.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)};
}

// Keys with equal times keep their given order.
void AnimationCurve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time) return -1;
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys.erase(keys.begin() + index);
}

// Maps a time outside the keyed span back into it for the looping wrap modes.
float AnimationCurve::WrapTime(float time) const {
    // Needs at least one key; EvaluateAny has returned earlier for none or one.
    float first = keys.front().time, last = keys.back().time;
    float span = last - first;
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0) return first;
    // With keys from 1 to 3, time 3.5 loops to 1.5, while ping-pong runs back to 2.5.
    if (mode == WrapMode::Loop) return first + Mathf::Repeat(time - first, span);
    if (mode == WrapMode::PingPong) return first + Mathf::PingPong(time - first, span);
    return std::clamp(time, first, last);
}

float AnimationCurve::EvaluateAny(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    if (time < keys.front().time || time > keys.back().time) time = WrapTime(time);
    // The segment [after - 1, after] that holds `time`.
    auto after = std::upper_bound(keys.begin() + 1, keys.end() - 1, time, [](float t, const Keyframe& k) { return t < k.time; });
    // The search leaves out the first and last key, so both neighbours exist even at the ends. A
    // time exactly on an inner key uses the segment that starts there.
    return Segment(*(after - 1), *after, time);
}

}  // namespace kesh

KESH_TYPE(kesh::Keyframe) { KESH_FIELDS(kesh::Keyframe, time, value, inTangent, outTangent); }

KESH_TYPE(kesh::AnimationCurve) {
    // Keys written in any order are sorted as they are read.
    t.Info().fields.push_back(kesh::FieldInfo{"keys",
                                              [](kesh::Reflectable& r, const kesh::Json& j, kesh::ReadContext& ctx) {
                                                  auto& curve = static_cast<kesh::AnimationCurve&>(r);
                                                  kesh::ReadValue(curve.keys, j, ctx);
                                                  curve.SortKeys();
                                              },
                                              [](const kesh::Reflectable& r, kesh::WriteContext& ctx) {
                                                  return kesh::WriteValue(static_cast<const kesh::AnimationCurve&>(r).keys, ctx);
                                              }});
    KESH_FIELDS(kesh::AnimationCurve, preWrapMode, postWrapMode);
}
