#pragma once
// Gb20Rules: the key tune. The last four keys pressed are kept, oldest first; every press that
// leaves them equal to the tune 7, 1, 5, 5 is a clear (the tune played again later clears again).

#include <array>

namespace kesh::gb20 {

class Gb20Rules {
public:
    static constexpr int Window = 4;
    using Notes = std::array<int, Window>;

    Gb20Rules() = default;

    // A key pressed (its number): the oldest drops out and the number becomes the last entry.
    // True when the window now holds the tune.
    bool AddValue(int id);
    bool IsClear() const { return values_ == keys_; }
    const Notes& Values() const { return values_; }
    const Notes& Keys() const { return keys_; }
    int Clears() const { return clears_; }

private:
    Notes keys_{7, 1, 5, 5};
    Notes values_{0, 0, 0, 0};
    int clears_ = 0;
};

}  // namespace kesh::gb20
