#pragma once
// SeededRandom: the random source of the rule models. One seed gives the same draws on every
// platform and library: the 32-bit Mersenne Twister's output is fixed by the standard, and the
// mapping to a range is our own (the standard distributions may differ between libraries).

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace kesh::kit {

class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }
    // The next raw 32-bit draw.
    uint32_t Next() { return static_cast<uint32_t>(engine_()); }
    // A whole number in [lo, hi); lo when the range is empty (hi <= lo).
    int Range(int lo, int hi);
    // A fair shuffle of the values (Fisher-Yates from the back).
    template <typename T>
    void Shuffle(std::vector<T>& values) {
        for (size_t i = values.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(values[i - 1], values[j]);
        }
    }

private:
    std::mt19937 engine_;
};

}  // namespace kesh::kit
