#pragma once
// Gg28Rules: the picture counters. A counter shows 0 up to its limit and each click moves it on,
// the limit followed by 0; the row is solved when every counter shows its target (an empty row
// never is).

#include <vector>

namespace kesh::gg28 {

struct Gg28Counter {
    int value = 0;
    int limit = 4;
    int target = 0;
};

class Gg28Rules {
public:
    // The value after `value`: one more, or 0 past the limit.
    static int Next(int value, int limit);
    static bool Solved(const std::vector<Gg28Counter>& counters);
};

}  // namespace kesh::gg28
