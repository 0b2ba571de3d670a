#pragma once
// Random: a seedable uniform source, and the engine's one shared instance.

#include <cstdint>
#include <random>

namespace kesh {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine(seed) {}
    void Seed(uint32_t seed) { engine.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The shared generator; seed it with InitState for a repeatable run.
    static Random& Shared();
    static void InitState(uint32_t seed) { Shared().Seed(seed); }

private:
    std::mt19937 engine;
};

}  // namespace kesh
