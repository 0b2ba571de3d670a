#pragma once
// ClkRules: the three-dial clock lock. A dial rests on one of 16 notches of 22.5 degrees; its code
// is the notch nearest the angle it was let go at (halves to the even notch), notch 0 read as 16.
// The lock opens on the codes 1, 3 and 11. After a turn the dial settles on its notch in one or
// two timed steps.

#include <array>
#include <vector>

namespace kesh::clk {

struct ClkStep {
    float angle = 0;
    float seconds = 0;
};

struct ClkNotch {
    // The notch (0 to 16), the code it shows (1 to 16) and its angle.
    int notch = 0;
    int code = 16;
    float angle = 0;
};

class ClkRules {
public:
    static constexpr float notchDegrees = 22.5f;
    static constexpr std::array<int, 3> solution{1, 3, 11};

    // The notch of an angle in degrees, [0, 360).
    static ClkNotch Notch(float angle);
    // The settling steps from the angle let go at to its notch.
    static std::vector<ClkStep> Settle(float angle);
    static bool Solved(const std::vector<int>& codes);
    // An angle brought into [0, 360).
    static float Wrap(float angle);
};

}  // namespace kesh::clk
