#pragma once
// BeadRules: a chain of beads, each linked to its left and right neighbour, and the right
// neighbour each has in the solved chain. A press selects a bead, clears the selection, or swaps
// the selected bead with the pressed one when they are neighbours; the chain is open when every
// bead has its true right neighbour.

#include <vector>

namespace kesh::bead {

class BeadRules {
public:
    static constexpr int None = -1;

    struct Links {
        int left = None;
        int right = None;
        int trueRight = None;
    };

    enum class Press { Selected, Deselected, Swapped, Ignored };

    BeadRules() = default;
    // Beads linked as given; links that name no bead of the chain count as absent.
    explicit BeadRules(std::vector<Links> links);
    // Beads 0..n-1, solved in that order, laid out left to right as `order` says.
    static BeadRules Laid(const std::vector<int>& order);

    int Count() const { return static_cast<int>(links_.size()); }
    const Links& At(int bead) const { return links_[static_cast<size_t>(bead)]; }
    int Selected() const { return selected_; }
    // The bead swapped with the pressed one by the last Swapped press.
    int SwappedWith() const { return swappedWith_; }

    Press Pressed(int bead);
    bool InRightPos(int bead) const;
    // Every bead in its place, judged in bead order.
    bool Judge() const;
    // The chain from its left end (a broken chain stops where its links stop).
    std::vector<int> Order() const;

private:
    void Swap(int pressed, int selected);
    Links& L(int bead) { return links_[static_cast<size_t>(bead)]; }
    bool Valid(int bead) const { return bead >= 0 && bead < Count(); }

    std::vector<Links> links_;
    int selected_ = None;
    int swappedWith_ = None;
};

}  // namespace kesh::bead
