/*
 * Holds a box as centre and half extents and derives its corners on demand. Growing goes through
 * the corners: Encapsulate widens the lowest and highest points, and SetMinMax turns them back
 * into centre and extents.
 */
#pragma once
// Bounds: an axis-aligned box in world space (centre and half extents).

#include "engine/core/Math.h"

namespace kesh {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // Never shrinks the box. With x from -1 to 1, a point at x = 5 gives -1 to 5, stored as centre
    // 2 and extent 3.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Overlap in x and y only: the play plane is 2D.
    bool Intersects2D(const Bounds& b) const {
        // Edges that just touch count as overlapping.
        return std::fabs(center.x - b.center.x) <= extents.x + b.extents.x && std::fabs(center.y - b.center.y) <= extents.y + b.extents.y;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace kesh
