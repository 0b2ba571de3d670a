#pragma once
// BoxRules: the box with four sliding handles. A handle slides between its top and bottom marks
// and rests on one of five notches, 0 at the top to 4 at the bottom, a quarter of the slot apart;
// the box opens when the handles rest on 1, 3, 2 and 4.

#include <array>
#include <vector>

namespace kesh::box {

class BoxRules {
public:
    static constexpr int notches = 5;
    static constexpr std::array<int, 4> code{1, 3, 2, 4};

    // The distance between two notches: a quarter of the slot from the bottom mark up to the top.
    static float UnitLength(float upY, float downY) { return (upY - downY) * 0.25f; }
    // The notch nearest a handle at `y`: the whole part of (distance below the top mark + half a
    // notch) / notch. A slot of no height (or a notch length not worked out yet) gives notch 0;
    // the notch is kept between 0 and 4.
    static int Notch(float y, float upY, float unitLength);
    // The height of a notch.
    static float NotchY(int notch, float upY, float unitLength) { return upY - unitLength * static_cast<float>(notch); }
    static float Clamp(float y, float upY, float downY);
    static bool Solved(const std::vector<int>& notchesShown);
};

}  // namespace kesh::box
