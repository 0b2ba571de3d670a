#pragma once
// DragSlider: a value along a path of points, moved by event lists (floats or drag vectors) and
// shown by a handle placed at the value's point on the path. Looping paths close back to the
// first point and their running value has no 0..1 bounds. DragReturnValueSlider slides back to 0
// by itself while canReturn is set.

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

enum class SliderDir { None = 0, Forward = 1, Reverse = 2 };

class DragSlider : public BaseObject {
    KESH_OBJECT(DragSlider, BaseObject)
public:
    Ptr<Transform> handle;
    SliderDir dirType = SliderDir::None;
    bool isLoop = false;
    float loopValue = 0;
    float maxValue = 1;
    float minValue = 0;
    float value = 0;
    std::vector<Ptr<Transform>> posArr;
    CallbackList<float> onValueChanged;
    float totalLength = 0;
    std::vector<float> lengthArr;
    Vector3 dir;

    // Sets the value without bounds or direction lock.
    void SetValue(float v);
    void ChangeValue(float v);
    void ChangeValue(Vector2 v) { ChangeValue(GetChangeValue(v)); }
    void ChangeValueAdd(float v) {
        if (v >= 0) ChangeValue(v);
    }
    void ChangeValueAdd(Vector2 v);
    void ChangeValueSubtract(float v) {
        if (v <= 0) ChangeValue(v);
    }
    void ChangeValueSubtract(Vector2 v);
    // The share of the path that v covers along the segment under the handle.
    float GetChangeValue(Vector2 v);
    float GetValue(bool loop) const { return loop && isLoop ? loopValue : value; }

    void SetDir(SliderDir direction) { dirType = direction; }
    void SetDirForward() { dirType = SliderDir::Forward; }
    void SetDirReverse() { dirType = SliderDir::Reverse; }
    void SetDirNone() { dirType = SliderDir::None; }

    void AllLengthCalculate();
    void HandlePosSet();

    void OnEnabled() override;
};

class DragReturnValueSlider : public DragSlider {
    KESH_OBJECT(DragReturnValueSlider, DragSlider)
public:
    bool canReturn = false;
    float speed = 1;

    void Update() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::SliderDir, "None", "Forward", "Reverse")
