#pragma once
// AnimationCurve: a curve of keyframes (time, value, in and out tangents) evaluated by cubic
// Hermite segments, with wrap modes before the first and after the last key.

#include <cmath>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace kesh {

// How a curve continues outside its keys. Clamp (also Once and Default) and ClampForever hold
// the end value; Loop repeats the keyed span; PingPong runs it back and forth.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One key: the value at a time, with the slopes on its left (in) and right (out) side.
struct Keyframe : Record {
    KESH_OBJECT(Keyframe, Record)
public:
    Keyframe() = default;
    Keyframe(float time_, float value_, float inTangent_ = 0, float outTangent_ = 0)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve : public Record {
    KESH_OBJECT(AnimationCurve, Record)
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);
    AnimationCurve(std::initializer_list<Keyframe> keyframes) : AnimationCurve(std::vector<Keyframe>(keyframes)) {}

    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The flat-ended S curve between two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The curve's value at `time`; 0 without keys, the key's value with one key.
    float Evaluate(float time) const {
        // Inline for the common case: two keys and a time between them.
        if (keys.size() == 2 && time >= keys[0].time && time <= keys[1].time) return Segment(keys[0], keys[1], time);
        return EvaluateAny(time);
    }

    // Keys stay sorted by time; AddKey returns the new key's index, or -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const { return keys[static_cast<size_t>(index)]; }

    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // Keeps keys sorted after they were written directly (content reading does this itself).
    void SortKeys();

private:
    float WrapTime(float time) const;
    float EvaluateAny(float time) const;

    // The cubic Hermite segment as a polynomial in s, evaluated by Horner's rule; with unit tangents
    // between (0, 0) and (1, 1) it is exactly s. An infinite tangent makes a step.
    static float Segment(const Keyframe& k0, const Keyframe& k1, float time) {
        float dt = k1.time - k0.time;
        if (dt <= 0) return k1.value;
        if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return time < k1.time ? k0.value : k1.value;
        float s = (time - k0.time) / dt;
        float m0 = dt * k0.outTangent, m1 = dt * k1.inTangent;
        float rise = k1.value - k0.value;
        float a = m0 + m1 - 2 * rise;
        float b = 3 * rise - 2 * m0 - m1;
        return ((a * s + b) * s + m0) * s + k0.value;
    }
};

}  // namespace kesh

KESH_ENUM_ENTRIES(kesh::WrapMode, {"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8})
