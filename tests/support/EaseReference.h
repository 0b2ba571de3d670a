#pragma once
// Reference values of the 32 easing functions (both tween families share the formulas), indexed
// by ease number: each ease from 2 to 6 at t = 0, 0.5 and 1. The half-way values were worked out
// by hand from the formulas (c = 4, start = 2).

#include <cstddef>

namespace kesh::test {

struct EaseReference {
    const char* name;
    float at0, atHalf, at1;
};

inline constexpr EaseReference easeReference[] = {
    {"easeInQuad", 2, 3, 6},
    {"easeOutQuad", 2, 5, 6},
    {"easeInOutQuad", 2, 4, 6},
    {"easeInCubic", 2, 2.5f, 6},
    {"easeOutCubic", 2, 5.5f, 6},
    {"easeInOutCubic", 2, 4, 6},
    {"easeInQuart", 2, 2.25f, 6},
    {"easeOutQuart", 2, 5.75f, 6},
    {"easeInOutQuart", 2, 4, 6},
    {"easeInQuint", 2, 2.125f, 6},
    {"easeOutQuint", 2, 5.875f, 6},
    {"easeInOutQuint", 2, 4, 6},
    {"easeInSine", 2, 3.171573f, 6},
    {"easeOutSine", 2, 4.828427f, 6},
    {"easeInOutSine", 2, 4, 6},
    {"easeInExpo", 2.00390625f, 2.125f, 6},
    {"easeOutExpo", 2, 5.875f, 5.99609375f},
    {"easeInOutExpo", 2.001953125f, 4, 5.998046875f},
    {"easeInCirc", 2, 2.535898f, 6},
    {"easeOutCirc", 2, 5.464102f, 6},
    {"easeInOutCirc", 2, 4, 6},
    {"linear", 2, 4, 6},
    {"spring", 2, 6.204063f, 6},
    {"easeInBounce", 2, 2.9375f, 6},
    {"easeOutBounce", 2, 5.0625f, 6},
    {"easeInOutBounce", 2, 4, 6},
    {"easeInBack", 2, 1.64921f, 6},
    {"easeOutBack", 2, 6.35079f, 6},
    {"easeInOutBack", 2, 4, 6},
    {"easeInElastic", 2, 1.9375f, 6},
    {"easeOutElastic", 2, 6.0625f, 6},
    {"easeInOutElastic", 2, 4, 6},
};
inline constexpr std::size_t easeReferenceCount = std::size(easeReference);

}  // namespace kesh::test
