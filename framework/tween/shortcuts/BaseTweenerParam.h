#pragma once
// BaseTweenerParam: the settings of a tween in one object, handed to the Param short forms
// (TweenParamShortCutExtensions), which start the tween from fromValue to toValue and copy the
// settings onto it. The defaults are those a tween is reset to, with a duration of 1 s.
// Parameter objects belong to their callers and may be reused for any number of calls; content
// gives them as nested records.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "framework/tween/components/KeshTweener.h"

namespace kesh::KeshGame::Tween {

class BaseTweenerParam : public Record {
    KESH_OBJECT(BaseTweenerParam, Record)
public:
    EaseMethod easeMethod = EaseMethod::linear;
    KeshTweener::Style style = KeshTweener::Style::Once;
    // Shapes the tween when easeMethod is linear.
    AnimationCurve animationCurve = KeshTweener::DefaultCurve();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;     // seconds
    float duration = 1;  // seconds
};

class FloatTweenParam : public BaseTweenerParam {
    KESH_OBJECT(FloatTweenParam, BaseTweenerParam)
public:
    float fromValue = 0;
    float toValue = 0;
};

class Vector3TweenParam : public BaseTweenerParam {
    KESH_OBJECT(Vector3TweenParam, BaseTweenerParam)
public:
    Vector3 fromValue;
    Vector3 toValue;
};

// Transparent black to transparent black unless set.
class ColorTweenParam : public BaseTweenerParam {
    KESH_OBJECT(ColorTweenParam, BaseTweenerParam)
public:
    Color fromValue{0, 0, 0, 0};
    Color toValue{0, 0, 0, 0};
};

class RectTweenParam : public BaseTweenerParam {
    KESH_OBJECT(RectTweenParam, BaseTweenerParam)
public:
    Rect fromValue;
    Rect toValue;
};

}  // namespace kesh::KeshGame::Tween
