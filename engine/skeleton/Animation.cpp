/*
 * Poses a skeleton from keyed timelines. Animation::Apply wraps the times of a looping animation
 * and runs its timelines, which look up their keys and move bones, slots or draw order towards
 * them by the blend weight. Stamps on the skeleton's parts tell whether a property was already
 * touched in this pass; the first touch restores the setup value if asked and, for blended values,
 * records the base. Each pass therefore needs a number that differs from the last one, and keys
 * must be added in ascending time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace kesh::skeleton {

namespace {

// Index of the last key at or before `time`, -1 before the first.
int KeyAt(const std::vector<float>& times, float time) {
    // upper_bound gives the first key after time. With keys at 0, 0.5 and 1, time 0.5 finds index
    // 2 and returns 1; of keys sharing one time, the last is taken.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

// The base of a property for this pass; on first touch it is reset to setup in a setup pass.
float Touch(std::uint32_t& stamp, float& base, float& value, float setup, const Blend& blend) {
    // Later timelines of the pass blend from the same base, not from each other's result. From
    // base 10, keys of 30 and 50 at weight 0.5 add 10 and 20, which gives 40.
    if (stamp != blend.pass) {
        stamp = blend.pass;
        if (blend.setup) value = setup;
        base = value;
    }
    return base;
}

void TouchPair(std::uint32_t& stamp, float& baseX, float& baseY, float& x, float& y, float setupX, float setupY,
               const Blend& blend) {
    if (stamp == blend.pass) return;
    stamp = blend.pass;
    if (blend.setup) {
        x = setupX;
        y = setupY;
    }
    baseX = x;
    baseY = y;
}

// Maps an angle into -180 up to but not including 180: 190 becomes -170. fmod keeps the sign of
// its input, hence the correction for negative results.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0) d += 360.f;
    return d - 180.f;
}

}  // namespace

// keyValues must point to valuesPerKey floats. The three arrays stay in step by key index.
void CurveTimeline::AddKey(float time, const float* keyValues, bool step) {
    times.push_back(time);
    values.insert(values.end(), keyValues, keyValues + valuesPerKey);
    stepped.push_back(step ? 1 : 0);
}

// Needs at least one key, which callers check. Times outside the keys hold the first or last one,
// and a stepped key holds its value until the next.
void CurveTimeline::Evaluate(float time, float* out) const {
    int n = KeyCount();
    int k = KeyAt(times, time);
    if (k < 0) k = 0;
    const float* from = &values[static_cast<size_t>(k) * valuesPerKey];
    if (k >= n - 1 || stepped[k]) {
        std::copy(from, from + valuesPerKey, out);
        return;
    }
    const float* to = from + valuesPerKey;
    float span = times[k + 1] - times[k];
    // Between keys at 1 and 2, time 1.25 gives t = 0.25, so values 10 and 30 yield 15. Keys at the
    // same time take the later value instead of dividing by zero.
    float t = span > 0 ? std::clamp((time - times[k]) / span, 0.f, 1.f) : 1.f;
    for (int i = 0; i < valuesPerKey; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
}

void RotateTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    if (times.empty()) return;
    Bone& b = skeleton.Bones()[bone];
    float base = Touch(b.rotateStamp, b.baseRotation, b.rotation, b.data->rotation, blend);
    float v;
    Evaluate(time, &v);
    // Wrapping the difference turns the bone the short way: from 170 to -170 is +20, not -340.
    b.rotation += WrapDegrees(b.data->rotation + v - base) * blend.weight;
}

void TranslateTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    if (times.empty()) return;
    Bone& b = skeleton.Bones()[bone];
    TouchPair(b.translateStamp, b.baseX, b.baseY, b.x, b.y, b.data->x, b.data->y, blend);
    float v[2];
    Evaluate(time, v);
    // Keys are offsets from the setup position.
    b.x += (b.data->x + v[0] - b.baseX) * blend.weight;
    b.y += (b.data->y + v[1] - b.baseY) * blend.weight;
}

void ScaleTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    if (times.empty()) return;
    Bone& b = skeleton.Bones()[bone];
    TouchPair(b.scaleStamp, b.baseScaleX, b.baseScaleY, b.scaleX, b.scaleY, b.data->scaleX, b.data->scaleY, blend);
    float v[2];
    Evaluate(time, v);
    // Keys multiply the setup scale: setup 2 with key 1.5 aims at 3, and from base 2 at weight 0.5
    // reaches 2.5.
    b.scaleX += (b.data->scaleX * v[0] - b.baseScaleX) * blend.weight;
    b.scaleY += (b.data->scaleY * v[1] - b.baseScaleY) * blend.weight;
}

void ColorTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    if (times.empty()) return;
    Slot& s = skeleton.Slots()[slot];
    if (s.colorStamp != blend.pass) {
        s.colorStamp = blend.pass;
        if (blend.setup) s.color = s.data->color;
        s.baseColor = s.color;
    }
    float v[4];
    Evaluate(time, v);
    // Colour keys are absolute and replace the setup colour rather than tinting it.
    Color keyed(v[0], v[1], v[2], v[3]);
    s.color = s.color + (keyed - s.baseColor) * blend.weight;
}

void AttachmentTimeline::AddKey(float time, std::string attachmentName) {
    times.push_back(time);
    names.push_back(std::move(attachmentName));
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    Slot& s = skeleton.Slots()[slot];
    if (s.attachmentStamp != blend.pass) {
        s.attachmentStamp = blend.pass;
        if (blend.setup) skeleton.SetSlotAttachment(s, s.data->attachmentName);
    }
    // An attachment cannot be mixed, so the weight is ignored and only a discrete pass sets the
    // key. The reset above has happened by then in either case.
    if (!blend.discrete || times.empty()) return;
    int k = std::max(KeyAt(times, time), 0);
    skeleton.SetSlotAttachment(s, names[k]);
}

void DrawOrderTimeline::AddKey(float time, std::vector<int> order) {
    times.push_back(time);
    orders.push_back(std::move(order));
}

void DrawOrderTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const AnimationEvent*>*, const Blend& blend) const {
    std::vector<int>& order = skeleton.DrawOrder();
    if (skeleton.drawOrderStamp != blend.pass) {
        skeleton.drawOrderStamp = blend.pass;
        if (blend.setup)
            for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    }
    if (!blend.discrete || times.empty()) return;
    const std::vector<int>& keyed = orders[std::max(KeyAt(times, time), 0)];
    // An empty key stands for the setup order, in which each position holds its own index.
    if (keyed.empty())
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    else
        order = keyed;
}

void EventTimeline::AddKey(AnimationEvent event) { events.push_back(std::move(event)); }

// Fires events after lastTime up to and including time, in stored order. The pointers refer into
// this timeline's list and hold only while it is unchanged.
void EventTimeline::Apply(Skeleton&, float lastTime, float time, std::vector<const AnimationEvent*>* fired, const Blend&) const {
    if (!fired) return;
    if (lastTime > time) {  // wrapped past the end of a loop: the rest of the old pass first
        for (const auto& e : events)
            if (e.time > lastTime) fired->push_back(&e);
        // Below zero, so that an event at time 0 fires in the new pass.
        lastTime = -1;
    }
    for (const auto& e : events)
        if (e.time > lastTime && e.time <= time) fired->push_back(&e);
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<const AnimationEvent*>* fired,
                      const Blend& blend) const {
    // With duration 2, a step from 1.75 to 2.25 becomes 1.75 to 0.25, and the drop tells
    // EventTimeline that the loop wrapped. A negative lastTime is kept, so events at 0 fire on the
    // first step.
    if (loop && duration > 0) {
        time = std::fmod(time, duration);
        if (lastTime > 0) lastTime = std::fmod(lastTime, duration);
    }
    for (const auto& t : timelines) t->Apply(skeleton, lastTime, time, fired, blend);
}

}  // namespace kesh::skeleton
