#pragma once
// Gg27Rules: objects stacked edge to edge. The stack's order is the objects sorted bottom first by
// their y; packing sets each object's bottom edge on the top edge of the one below it, the first
// on the base point, so an object raises everything above it by its own height. The stack is in
// order when the object of rank i is object i.

#include <vector>

namespace kesh::gg27 {

struct Gg27Item {
    // World y of the object and of its lower and upper edge markers.
    float y = 0;
    float bottom = 0;
    float top = 0;
};

struct Gg27Rules {
    // The object indices sorted ascending by `at`; equal values keep their index order.
    static std::vector<int> Order(const std::vector<float>& at);
    // The packed y of every object (by index), stacked from `base` in `order`.
    static std::vector<float> Pack(float base, const std::vector<Gg27Item>& items, const std::vector<int>& order);
    // Rank i holds object i; an empty stack is in order.
    static bool InOrder(const std::vector<int>& order);
};

}  // namespace kesh::gg27
