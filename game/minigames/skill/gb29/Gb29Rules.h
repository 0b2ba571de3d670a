#pragma once
// Gb29Rules: the number dials and the moon. Each click moves a dial (0 to its limit) or the moon
// (0 to its own limit) on, the limit followed by 0; the lock opens when every dial and the moon
// show their targets.

#include <vector>

namespace kesh::gb29 {

struct Gb29Count {
    int value = 0;
    int target = 0;
};

class Gb29Rules {
public:
    static int Next(int value, int limit);
    static bool Solved(const std::vector<Gb29Count>& dials, Gb29Count moon);
};

}  // namespace kesh::gb29
