/*
 * Keeps the chain as doubly linked indices, with None for a missing neighbour. The constructor
 * drops links that are out of range, Pressed turns presses into selection changes or swaps, and
 * Swap relinks up to four beads so that left and right links stay mirrored. Judge and Order only
 * read the result.
 */
#include "game/minigames/board/bead/BeadRules.h"

#include <utility>

namespace kesh::bead {

BeadRules::BeadRules(std::vector<Links> links) : links_(std::move(links)) {
    // links_ is filled before this loop because Valid measures against its size.
    for (Links& l : links_) {
        if (!Valid(l.left)) l.left = None;
        if (!Valid(l.right)) l.right = None;
        if (!Valid(l.trueRight)) l.trueRight = None;
    }
}

BeadRules BeadRules::Laid(const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    std::vector<Links> links(order.size());
    // For order {1, 0, 2} bead 0 gets trueRight 1, while its laid neighbours are 1 on the left and
    // 2 on the right.
    for (int b = 0; b < n; ++b) links[static_cast<size_t>(b)].trueRight = b + 1 < n ? b + 1 : None;
    for (int i = 0; i < n; ++i) {
        int b = order[static_cast<size_t>(i)];
        if (b < 0 || b >= n) continue;
        links[static_cast<size_t>(b)].left = i > 0 ? order[static_cast<size_t>(i - 1)] : None;
        links[static_cast<size_t>(b)].right = i + 1 < n ? order[static_cast<size_t>(i + 1)] : None;
    }
    return BeadRules(std::move(links));
}

BeadRules::Press BeadRules::Pressed(int bead) {
    swappedWith_ = None;
    if (!Valid(bead)) return Press::Ignored;
    if (selected_ == bead) {
        selected_ = None;
        return Press::Deselected;
    }
    // The None test comes first: an end bead's missing neighbour is also None and would otherwise
    // match an empty selection, leading to a swap with no bead.
    if (selected_ == None || (At(bead).left != selected_ && At(bead).right != selected_)) {
        selected_ = bead;
        return Press::Selected;
    }
    int other = selected_;
    selected_ = None;
    Swap(bead, other);
    swappedWith_ = other;
    return Press::Swapped;
}

void BeadRules::Swap(int b, int s) {
    // In 0-1-2-3 with 1 selected, pressing 2 gives outer 0 and oldRight 3, and the chain becomes
    // 0-2-1-3. The outer links are read before they are overwritten.
    if (At(b).left == s) {
        int outer = At(s).left;
        int oldRight = At(b).right;
        L(b).left = outer;
        if (Valid(outer)) L(outer).right = b;
        L(s).left = b;
        L(s).right = oldRight;
        if (Valid(oldRight)) L(oldRight).left = s;
        L(b).right = s;
    } else {
        int outer = At(s).right;
        int oldLeft = At(b).left;
        L(b).right = outer;
        if (Valid(outer)) L(outer).left = b;
        L(s).right = b;
        L(s).left = oldLeft;
        if (Valid(oldLeft)) L(oldLeft).right = s;
        L(b).left = s;
    }
}

bool BeadRules::InRightPos(int bead) const { return Valid(bead) && At(bead).right == At(bead).trueRight; }

bool BeadRules::Judge() const {
    for (int b = 0; b < Count(); ++b)
        if (!InRightPos(b)) return false;
    return true;
}

std::vector<int> BeadRules::Order() const {
    std::vector<int> out;
    int start = None;
    for (int b = 0; b < Count() && start == None; ++b)
        if (At(b).left == None) start = b;
    // The size limit ends the walk when links loop back; with no left end, start stays None and
    // the result is empty.
    for (int b = start; Valid(b) && static_cast<int>(out.size()) < Count(); b = At(b).right) out.push_back(b);
    return out;
}

}  // namespace kesh::bead
