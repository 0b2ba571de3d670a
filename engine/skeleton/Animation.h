#pragma once
// Animations and their timelines: keyed bone rotation, translation and scale, slot attachment and
// colour, draw order, and events. Timelines blend into the skeleton by weight (see Blend).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kesh::skeleton {

class Skeleton;
struct EventData;

// An event key of an animation: its definition and the values it fires with.
struct AnimationEvent {
    float time = 0;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1, balance = 0;
};

// How one application of a timeline mixes into the pose. Within one pass every property a timeline
// touches starts from a base value (its setup value in a setup pass, else the value it had when the
// pass first touched it) and each application adds weight x (keyed value - base).
struct Blend {
    float weight = 1;
    bool setup = true;      // first touch in this pass resets the property to its setup value
    bool discrete = true;   // attachment and draw-order keys apply
    std::uint32_t pass = 0; // stamp of the pass (Skeleton::NextPass)
};

enum class TimelineKind { Rotate, Translate, Scale, Attachment, Color, DrawOrder, Event };

class Timeline {
public:
    explicit Timeline(TimelineKind kind) : kind(kind) {}
    virtual ~Timeline() = default;
    const TimelineKind kind;
    // Time of the last key.
    virtual float LastTime() const = 0;
    // Poses `skeleton` at `time`; event timelines add the events in (lastTime, time] to `fired`.
    virtual void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
                       const Blend& blend) const = 0;
};

// Keys of N floats each, linear or stepped between keys.
class CurveTimeline : public Timeline {
public:
    CurveTimeline(TimelineKind kind, int valuesPerKey) : Timeline(kind), valuesPerKey(valuesPerKey) {}
    void AddKey(float time, const float* values, bool stepped);
    int KeyCount() const { return static_cast<int>(times.size()); }
    float LastTime() const override { return times.empty() ? 0 : times.back(); }
    // The values at `time` (held before the first and after the last key).
    void Evaluate(float time, float* out) const;

protected:
    int valuesPerKey;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<std::uint8_t> stepped;
};

class RotateTimeline : public CurveTimeline {
public:
    explicit RotateTimeline(int bone) : CurveTimeline(TimelineKind::Rotate, 1), bone(bone) {}
    int bone;
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;
};

// Translation keys are offsets from the setup position; scale keys multiply the setup scale.
class TranslateTimeline : public CurveTimeline {
public:
    explicit TranslateTimeline(int bone) : CurveTimeline(TimelineKind::Translate, 2), bone(bone) {}
    int bone;
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;
};

class ScaleTimeline : public CurveTimeline {
public:
    explicit ScaleTimeline(int bone) : CurveTimeline(TimelineKind::Scale, 2), bone(bone) {}
    int bone;
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;
};

class ColorTimeline : public CurveTimeline {
public:
    explicit ColorTimeline(int slot) : CurveTimeline(TimelineKind::Color, 4), slot(slot) {}
    int slot;
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;
};

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slot) : Timeline(TimelineKind::Attachment), slot(slot) {}
    int slot;
    void AddKey(float time, std::string attachmentName);
    float LastTime() const override { return times.empty() ? 0 : times.back(); }
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;

private:
    std::vector<float> times;
    std::vector<std::string> names;  // "" hides the slot's attachment
};

class DrawOrderTimeline : public Timeline {
public:
    DrawOrderTimeline() : Timeline(TimelineKind::DrawOrder) {}
    // `order`: slot indices from back to front; empty means the setup order.
    void AddKey(float time, std::vector<int> order);
    float LastTime() const override { return times.empty() ? 0 : times.back(); }
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;

private:
    std::vector<float> times;
    std::vector<std::vector<int>> orders;
};

class EventTimeline : public Timeline {
public:
    EventTimeline() : Timeline(TimelineKind::Event) {}
    void AddKey(AnimationEvent event);  // keys must come in time order
    float LastTime() const override { return events.empty() ? 0 : events.back().time; }
    const std::vector<AnimationEvent>& Events() const { return events; }
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const override;

private:
    std::vector<AnimationEvent> events;
};

class Animation {
public:
    Animation(std::string name, float duration) : name(std::move(name)), duration(duration) {}
    std::string name;
    float duration;
    std::vector<std::unique_ptr<Timeline>> timelines;

    // Applies every timeline at `time`; with `loop` both times wrap into the duration.
    void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<const AnimationEvent*>* fired,
               const Blend& blend) const;
};

}  // namespace kesh::skeleton
