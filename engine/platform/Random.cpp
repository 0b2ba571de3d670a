/*
 * Draws uniform ints and floats from a Mersenne Twister, with one process-wide instance seeded
 * from the system's random device on first use.
 */
#include "engine/platform/Random.h"

namespace kesh {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned span so the full int range does not overflow.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Both bounds are inclusive, hence span - 1: for Range(-5, 5) the span is 10 and d gives 0 to
    // 9, so the result is -5 to 4.
    std::uniform_int_distribution<uint32_t> d(0, span - 1);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + d(engine));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    float t = static_cast<float>(engine() - engine.min()) / static_cast<float>(engine.max() - engine.min());
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Shared() {
    static Random shared{std::random_device{}()};
    return shared;
}

}  // namespace kesh
