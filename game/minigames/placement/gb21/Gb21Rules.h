#pragma once
// Gb21Rules: a row of slots that pieces fill by being let go near them. The first six take their
// piece in any order; a slot from 6 on takes one only once every slot below it is filled. No
// slot takes a second piece. A filled slot shows its background, except that filling slot 8
// hides the backgrounds of slots 0 and 1, and filling slot 9 those of slots 2 and 3.

#include <vector>

namespace kesh::gb21 {

struct Gb21Point {
    float x = 0;
    float y = 0;
};

class Gb21Rules {
public:
    static constexpr int defaultSlots = 11;
    static constexpr int firstOrdered = 6;
    static constexpr float defaultRange = 120;

    explicit Gb21Rules(int slots = defaultSlots);

    int Slots() const { return static_cast<int>(filled_.size()); }
    bool Filled(int slot) const;
    bool BackgroundShown(int slot) const;
    // Fills the slot when it may take a piece now; false (and nothing changes) when not.
    bool TrySetUp(int slot);
    bool IsClear() const;

    // The first of `ids`, in their order, whose slot lies strictly within `range` of the piece on
    // both axes; -1 when none does (an id without a slot position is passed over).
    static int ClosestSlot(const std::vector<int>& ids, Gb21Point piece, const std::vector<Gb21Point>& slots,
                           float range = defaultRange);

private:
    std::vector<bool> filled_;
    std::vector<bool> shown_;
};

}  // namespace kesh::gb21
