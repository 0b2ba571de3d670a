/*
 * Stores line segments in local space and builds a rectangle of two triangles for each when the
 * mesh is populated. Clean and DrawByPoints change the list and mark the vertices dirty;
 * DrawByPoints adds to what is there, so a caller replacing the line calls Clean first.
 */
#include "game/minigames/board/f0a/PathLineF0A.h"

#include <cmath>

namespace kesh::f0a {

void PathLineF0A::Clean() {
    segments_.clear();
    SetVerticesDirty();
}

void PathLineF0A::DrawByPoints(const std::vector<DrawLineVO>& lines) {
    for (const DrawLineVO& line : lines) {
        Vector3 from = transform()->InverseTransformPoint(line.from);
        Vector3 to = transform()->InverseTransformPoint(line.to);
        segments_.push_back({{from.x, from.y, 0}, {to.x, to.y, 0}, line.color});
    }
    SetVerticesDirty();
}

void PathLineF0A::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const float half = thick / 2;
    for (const DrawLineVO& s : segments_) {
        Vector2 a{s.from.x, s.from.y}, b{s.to.x, s.to.y};
        Vector2 d = b - a;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A segment without length has no direction, and the lines below would divide by zero.
        if (length <= 0) continue;
        // Across the segment, and along it by half the width so that joints close.
        Vector2 n{-d.y / length * half, d.x / length * half};
        Vector2 e{d.x / length * half, d.y / length * half};
        Color c = s.color * DrawColor();
        int base = vh.currentVertCount();
        // From (0, 0) to (100, 0) with thick 14, n is (0, 7) and e is (7, 0), so the corners run
        // (-7, -7), (-7, 7), (107, 7), (107, -7).
        for (Vector2 p : {a - e - n, a - e + n, b + e + n, b + e - n}) vh.AddVert({p.x, p.y, 0}, c, {0, 0});
        vh.AddTriangle(base, base + 1, base + 2);
        vh.AddTriangle(base, base + 2, base + 3);
    }
}

}  // namespace kesh::f0a

KESH_TYPE(kesh::f0a::PathLineF0A) { KESH_FIELDS(kesh::f0a::PathLineF0A, thick); }
