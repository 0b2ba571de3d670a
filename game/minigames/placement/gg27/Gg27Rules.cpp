/*
 * Computes the order and the packed heights of a stack without keeping any state. Order yields the
 * ranking that both Pack and InOrder take.
 */
#include "game/minigames/placement/gg27/Gg27Rules.h"

#include <algorithm>
#include <numeric>

namespace kesh::gg27 {

std::vector<int> Gg27Rules::Order(const std::vector<float>& at) {
    std::vector<int> order(at.size());
    std::iota(order.begin(), order.end(), 0);
    // Heights {5, 1, 5} give {1, 0, 2}: the tie leaves 0 before 2.
    std::stable_sort(order.begin(), order.end(),
                     [&at](int a, int b) { return at[static_cast<size_t>(a)] < at[static_cast<size_t>(b)]; });
    return order;
}

std::vector<float> Gg27Rules::Pack(float base, const std::vector<Gg27Item>& items, const std::vector<int>& order) {
    std::vector<float> packed(items.size());
    // An object absent from `order` keeps its current y.
    for (size_t i = 0; i < items.size(); ++i) packed[i] = items[i].y;
    float a = base;
    for (int id : order) {
        if (id < 0 || static_cast<size_t>(id) >= items.size()) continue;
        const Gg27Item& o = items[static_cast<size_t>(id)];
        // Moves the object by the distance its lower edge is off. From base 0, an item with y 5,
        // bottom 4, top 7 goes to 1 and lifts `a` to 3; a next one with y 9, bottom 8 goes to 4.
        packed[static_cast<size_t>(id)] = o.y + (a - o.bottom);
        a += o.top - o.bottom;
    }
    return packed;
}

bool Gg27Rules::InOrder(const std::vector<int>& order) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i)) return false;
    return true;
}

}  // namespace kesh::gg27
