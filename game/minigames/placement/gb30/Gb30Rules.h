#pragma once
// Gb30Rules: pieces let go near targets snap onto the first target in reach; the picture is
// whole when every piece stands near its own target (piece i on target i). Reach and tolerance
// are design units, scaled by the canvas's scale factor to the units positions are measured in.
// A target may hold several pieces.

#include <vector>

namespace kesh::gb30 {

struct Gb30Point {
    float x = 0;
    float y = 0;
};

struct Gb30Rules {
    static constexpr float defaultReach = 60;
    static constexpr float defaultTolerance = 40;

    // Where a piece let go at `at` ends: on the first target strictly within reach x scale on both
    // axes, else where it was let go.
    static Gb30Point SnapTo(Gb30Point at, const std::vector<Gb30Point>& targets, float scale,
                            float reach = defaultReach);
    // Every piece within tolerance x scale (inclusive) of its own target on both axes; a piece
    // without a target fails.
    static bool IsClear(const std::vector<Gb30Point>& pieces, const std::vector<Gb30Point>& targets, float scale,
                        float tolerance = defaultTolerance);
};

}  // namespace kesh::gb30
