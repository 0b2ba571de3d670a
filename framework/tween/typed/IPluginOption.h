#pragma once
// IPluginOption: a part of the typed tweeners (see TweenerCore: each update hands the eased factor to the value plugin of its type).

#include <vector>

#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/typed/TweenClassType.h"

namespace kesh::KeshGame::Tween {

// Options of a value type; Reset restores the defaults.
struct IPluginOption {
    virtual ~IPluginOption() = default;
    virtual void Reset() = 0;
};
struct NoOption final : IPluginOption {
    void Reset() override {}
};
struct FloatOption final : IPluginOption {
    void Reset() override {}
};
struct IntOption final : IPluginOption {
    void Reset() override {}
};
struct VectorOption final : IPluginOption {
    AxisConstraint axisConstraint = AxisConstraint::None;
    bool snapping = false;
    void Reset() override { *this = VectorOption(); }
};
struct Vector3ArrayOption final : IPluginOption {
    AxisConstraint axisConstraint = AxisConstraint::None;
    bool snapping = false;
    // Per-point times filled by punches and shakes; the evaluation gives every point an equal share.
    std::vector<float> durations;
    void Reset() override { *this = Vector3ArrayOption(); }
};
struct ColorOption final : IPluginOption {
    bool alphaOnly = false;
    void Reset() override { *this = ColorOption(); }
};
struct QuaternionOption final : IPluginOption {
    bool quaternionSlerp = false;
    void Reset() override { *this = QuaternionOption(); }
};
struct RectOption final : IPluginOption {
    bool snapping = false;
    void Reset() override { *this = RectOption(); }
};
// Handles of the start and the end point, each relative to its own point.
struct BezierOption final : IPluginOption {
    Vector3 middle1;
    Vector3 middle2;
    void Reset() override { *this = BezierOption(); }
};

}  // namespace kesh::KeshGame::Tween
