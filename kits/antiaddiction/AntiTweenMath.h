#pragma once
// AntiTweenMath: the easing functions of the kit's tweens, chosen by AntiEaseMethod, and the
// linear mixes of tweened values: the engine's shared easing table under the kit's names.

#include "engine/tweenlib/EaseTable.h"

namespace kesh {

using AntiEaseMethod = EaseMethod;
constexpr int AntiEaseMethodCount = EaseMethodCount;

class AntiTweenMath : public EaseTable {};

}  // namespace kesh
