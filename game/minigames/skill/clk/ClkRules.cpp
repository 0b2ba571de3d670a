/*
 * Does the dial arithmetic: an angle is wrapped into one turn, rounded to a notch, and from the
 * two comes the short way back to rest. Nothing is stored between calls.
 */
#include "game/minigames/skill/clk/ClkRules.h"

#include <cmath>

namespace kesh::clk {

namespace {

// Nearest whole number, halves to the even neighbour.
int ClkRoundHalfEven(double x) {
    const double low = std::floor(x);
    const double rest = x - low;
    int n = static_cast<int>(low);
    if (rest > 0.5 || (rest == 0.5 && n % 2 != 0)) ++n;
    return n;
}

}  // namespace

float ClkRules::Wrap(float angle) {
    if (!std::isfinite(angle)) return 0;
    float a = std::fmod(angle, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360 as a float, hence this second test.
    return a >= 360.f ? 0.f : a;
}

ClkNotch ClkRules::Notch(float angle) {
    const int n = ClkRoundHalfEven(static_cast<double>(Wrap(angle)) / static_cast<double>(notchDegrees));
    return {n, n == 0 ? 16 : n, static_cast<float>(n) * notchDegrees};
}

std::vector<ClkStep> ClkRules::Settle(float angle) {
    const float a = Wrap(angle);
    const ClkNotch notch = Notch(a);
    if (notch.notch == 16) return {{359.99f, 0.1f}, {359.99f, 0.07f}};
    const float c = notch.angle;
    const float d = std::fabs(a - c);
    if (d <= 3.6f) return {{c, d * 0.01f}};
    const float n = static_cast<float>(notch.notch);
    // Overshoots, then comes back: let go at 75 near notch 3 (67.5), the dial turns to 66.6 in
    // 0.0375 s, then to 67.5 in 0.07 s.
    return {{a > c ? n * 22.2f : n * 22.7f, d * 0.005f}, {c, 0.07f}};
}

bool ClkRules::Solved(const std::vector<int>& codes) {
    return codes.size() == solution.size() && codes[0] == solution[0] && codes[1] == solution[1] && codes[2] == solution[2];
}

}  // namespace kesh::clk
