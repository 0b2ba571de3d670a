#pragma once
// ListExtension: exchanges two elements of a list.

#include <utility>

namespace kesh {

class ListExtension {
public:
    template <class List>
    static void Swap(List& list, int i, int j) {
        if (i == j) return;
        std::swap(list.at(static_cast<size_t>(i)), list.at(static_cast<size_t>(j)));
    }
};

}  // namespace kesh
