#pragma once
// Gb24Rules: objects in a row of fixed slots. The row's order is the objects sorted left first by
// their x; the object of rank r stands on slot r. The row is in order when the object of rank i is
// object i.

#include <vector>

namespace kesh::gb24 {

struct Gb24Rules {
    // The object indices sorted ascending by `at`; equal values keep their index order.
    static std::vector<int> Order(const std::vector<float>& at);
    // The x of every object (by index): the slot of its rank in `order`; an object ranked past the
    // last slot keeps its `at`.
    static std::vector<float> Places(const std::vector<float>& at, const std::vector<int>& order,
                                     const std::vector<float>& slots);
    // Rank i holds object i; an empty row is in order.
    static bool InOrder(const std::vector<int>& order);
};

}  // namespace kesh::gb24
