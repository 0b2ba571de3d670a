#pragma once
// Gb14Rules: seven flowers, each open or closed; entry i is 1 when flower i + 1 stands as it
// should (open when its correct value is 1, closed when 0). The game starts with flowers 4 and 5
// right (they should stay closed) and the rest wrong, and is solved when every entry is 1.

#include <array>

namespace kesh::gb14 {

class Gb14Rules {
public:
    static constexpr int Flowers = 7;

    Gb14Rules() = default;

    // A flower's animation ended with it open or closed: its entry records whether that is right.
    // False (and no change) for an id outside 1 to 7.
    bool Record(int id, bool opened, int correctValue);
    int Entry(int id) const { return id >= 1 && id <= Flowers ? entries_[static_cast<size_t>(id - 1)] : 0; }
    const std::array<int, Flowers>& Entries() const { return entries_; }
    bool IsSolved() const;

private:
    std::array<int, Flowers> entries_{0, 0, 0, 1, 1, 0, 0};
};

}  // namespace kesh::gb14
