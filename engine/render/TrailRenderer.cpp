/*
 * Keeps a time-limited list of recorded positions and turns it into a ribbon mesh. BuildDraw
 * changes the list (expire, then append) and submits the mesh, while bounds reads the same list
 * and so reflects the points left by the last BuildDraw or Clear.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

KESH_TYPE(kesh::TrailRenderer) {
    KESH_FIELDS(kesh::TrailRenderer, time, startWidth, endWidth, widthMultiplier, startColor, endColor, emitting);
    t.Method("Clear", &kesh::TrailRenderer::Clear);
}

namespace kesh {

Bounds TrailRenderer::bounds() const {
    if (points.empty()) return Renderer::bounds();
    Bounds b;
    b.SetMinMax(points[0].position, points[0].position);
    for (const Point& p : points) b.Encapsulate(p.position);
    // Half of the wider end, the ribbon's reach to either side of its centre line: widths 0.1 and
    // 0.4 with multiplier 2 give 0.4.
    float w = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    b.extents += Vector3{w, w, 0};
    return b;
}

void TrailRenderer::BuildDraw(RenderContext& ctx) {
    float now = Time::time();
    // Expiry runs even while `emitting` is off, so a stopped trail shrinks away within `time`
    // seconds.
    std::erase_if(points, [&](const Point& p) { return now - p.born > time; });
    if (emitting) points.push_back({transform()->position(), now});
    // Drawn from the newest point, where the start width and colour apply.
    std::vector<Vector2> line;
    line.reserve(points.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) line.push_back(it->position);
    DrawMesh mesh;
    BuildPolyline(line, startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor, false, mesh);
    ctx.Submit(*this, std::move(mesh));
}

}  // namespace kesh
