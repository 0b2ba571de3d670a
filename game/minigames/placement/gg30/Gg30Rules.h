#pragma once
// Gg30Rules: drawing points of five kinds on a picture and pens meant for one kind each. A pen let
// go left of `tray` finds the first free point of its kind within `reach` on both axes (strictly);
// let go at `tray` or right of it (over the pen tray) it finds none. The tree pen draws three
// points and the house pen two before it is used up; the others draw one.

#include <vector>

namespace kesh::gg30 {

enum class GG30PointType { Tree, House, Rope, Car, Bridge };

struct Gg30Spot {
    GG30PointType type = GG30PointType::Tree;
    float x = 0;
    float y = 0;
    bool done = false;
};

struct Gg30Rules {
    static constexpr float tray = 635;
    static constexpr float reach = 130;

    // The index of the point a pen of `type` let go at (x, y) draws, or -1.
    static int Find(const std::vector<Gg30Spot>& spots, GG30PointType type, float x, float y);
    // How many points a pen of the type draws.
    static int Uses(GG30PointType type);
    // Every point drawn (none counts as all).
    static bool AllDone(const std::vector<Gg30Spot>& spots);
};

}  // namespace kesh::gg30
