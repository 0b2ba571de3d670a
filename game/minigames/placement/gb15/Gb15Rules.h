#pragma once
// Gb15Rules: five bells. The last five bells rung are kept, oldest first; the game is solved when
// they are the key 4, 2, 1, 3, 5. Every other ring is a miss; once the bell prop has been used, the
// fifth miss since then (or since the last tip) asks for the tip and the count starts again.

#include <array>

namespace kesh::gb15 {

class Gb15Rules {
public:
    static constexpr int Window = 5;
    static constexpr int MissesBeforeTip = 4;
    enum class Ring { Solved, Miss, MissShowTip };

    Gb15Rules() = default;

    // A bell rung (its id): the oldest drops out and the id becomes the last entry; then judged.
    Ring Add(int id);
    void BellUsed() {
        misses_ = 0;
        bellUsed_ = true;
    }
    bool IsSolved() const { return values_ == keys_; }
    const std::array<int, Window>& Values() const { return values_; }
    const std::array<int, Window>& Keys() const { return keys_; }
    int Misses() const { return misses_; }
    bool BellWasUsed() const { return bellUsed_; }

private:
    std::array<int, Window> keys_{4, 2, 1, 3, 5};
    std::array<int, Window> values_{0, 0, 0, 0, 0};
    int misses_ = 0;
    bool bellUsed_ = false;
};

}  // namespace kesh::gb15
