/*
 * Ranks a row by x and maps the ranks back to slots. Order turns positions into object indices,
 * Places turns those into a target x for each object, and InOrder tests them.
 */
#include "game/minigames/placement/gb24/Gb24Rules.h"

#include <algorithm>
#include <numeric>

namespace kesh::gb24 {

std::vector<int> Gb24Rules::Order(const std::vector<float>& at) {
    std::vector<int> order(at.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted, not values: x values {5, 1, 3} give {1, 2, 0}.
    std::stable_sort(order.begin(), order.end(),
                     [&at](int a, int b) { return at[static_cast<size_t>(a)] < at[static_cast<size_t>(b)]; });
    return order;
}

std::vector<float> Gb24Rules::Places(const std::vector<float>& at, const std::vector<int>& order,
                                     const std::vector<float>& slots) {
    // Results are kept by object, not by rank: order {1, 2, 0} on slots {0, 10, 20} gives {20, 0,
    // 10}.
    std::vector<float> places = at;
    for (size_t rank = 0; rank < order.size() && rank < slots.size(); ++rank) {
        int id = order[rank];
        if (id >= 0 && static_cast<size_t>(id) < places.size()) places[static_cast<size_t>(id)] = slots[rank];
    }
    return places;
}

bool Gb24Rules::InOrder(const std::vector<int>& order) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i)) return false;
    return true;
}

}  // namespace kesh::gb24
