#include "game/minigames/kit/SeededRandom.h"

namespace kesh::kit {

int SeededRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Draws at or above the last whole multiple of the span are thrown away, so every value of the
    // range is equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(draw % span));
}

}  // namespace kesh::kit
