#pragma once
// Ease: the easing functions of the general tween library, and the evaluation of an eased
// fraction (a built-in ease, a curve, or a function).

#include <functional>

#include "engine/core/AnimationCurve.h"

namespace kesh::tweenlib {

enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Custom,  // a curve or a function set on the tween
};

// `t` in 0..1 eased. `overshoot` is the back amount (or the flash count), `period` the elastic period.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.3f);

}  // namespace kesh::tweenlib

#include "engine/core/TypeRegistry.h"
KESH_ENUM_NAMES(kesh::tweenlib::Ease, "Unset", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
                "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint",
                "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc",
                "InElastic", "OutElastic", "InOutElastic", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce",
                "InOutBounce", "Custom")
