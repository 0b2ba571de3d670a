/*
 * Turns a list of points into a strip of triangles with width and colour interpolated by distance
 * along the line. LineRenderer flattens its positions to 2D world points, feeds them to
 * BuildPolyline and submits the mesh; UI callers enter through BuildUnitPolyline, which first
 * scales 0..1 points into a rectangle.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"

KESH_TYPE(kesh::LineRenderer) {
    KESH_FIELDS(kesh::LineRenderer, positions, startWidth, endWidth, widthMultiplier, startColor, endColor, loop, useWorldSpace);
}

namespace kesh {

void BuildPolyline(const std::vector<Vector2>& in, float startWidth, float endWidth, Color startColor, Color endColor, bool loop,
                   DrawMesh& out) {
    std::vector<Vector2> pts;
    // Drops a point within about 1e-6 of the last one kept, since a segment without length has no
    // direction to build a normal from.
    for (Vector2 p : in)
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(p);
    // The closing segment is added below, so a last point that repeats the first would make it
    // zero length.
    if (loop && pts.size() > 2 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-12f) pts.pop_back();
    size_t n = pts.size();
    if (n < 2) return;
    std::vector<float> along(n, 0.f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    float total = along.back() + (loop ? Vector2::Distance(pts.back(), pts.front()) : 0.f);
    if (total <= 0) return;
    size_t count = loop ? n + 1 : n;  // a loop repeats its first point at the end
    int base = static_cast<int>(out.vertices.size());
    for (size_t k = 0; k < count; ++k) {
        size_t i = k % n;
        // The repeated first point of a loop needs t = 1, as along[0] would give 0. A closed unit
        // square has total 4 and t = 0, 0.25, 0.5, 0.75, 1.
        float t = k == n ? 1.f : along[i] / total;
        Vector2 prev = (k == 0) ? (loop ? pts[n - 1] : pts[0]) : pts[(k - 1) % n];
        Vector2 next = (k + 1 >= count) ? (loop ? pts[1 % n] : pts[i]) : pts[(k + 1) % n];
        Vector2 dirIn = (pts[i] - prev).Normalized(), dirOut = (next - pts[i]).Normalized();
        // At an open end prev or next is the point itself, so that direction is zero and the other
        // one is used.
        if (dirIn.SqrMagnitude() == 0) dirIn = dirOut;
        if (dirOut.SqrMagnitude() == 0) dirOut = dirIn;
        Vector2 tangent = (dirIn + dirOut).Normalized();
        // When the line doubles straight back the two directions cancel out; the outgoing one then
        // sets the normal.
        if (tangent.SqrMagnitude() == 0) tangent = dirOut;
        Vector2 normal{-tangent.y, tangent.x};
        Vector2 segNormal{-dirOut.y, dirOut.x};
        // Mitre joins, limited so sharp corners do not spike.
        float cosHalf = std::max(0.25f, std::fabs(Vector2::Dot(normal, segNormal)));
        // At a right-angle corner cosHalf is about 0.707, so width 1 gives half = 0.5 / 0.707 =
        // 0.707. The 0.25 floor caps the stretch at four times the half width.
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f / cosHalf;
        Color c = Color::Lerp(startColor, endColor, t);
        out.vertices.push_back({pts[i] - normal * half, c, {t, 1}});
        out.vertices.push_back({pts[i] + normal * half, c, {t, 0}});
    }
    for (size_t k = 0; k + 1 < count; ++k) {
        int a = base + static_cast<int>(2 * k);
        // Each point added two vertices, so quad k joins pairs k and k + 1: with base 0 the first
        // is 0,1,3 and 0,3,2. base keeps the indices right when out already holds vertices.
        for (int idx : {a, a + 1, a + 3, a, a + 3, a + 2}) out.indices.push_back(idx);
    }
}

void BuildUnitPolyline(const std::vector<Vector2>& points, Rect rect, float width, Color startColor, Color endColor, bool loop,
                       DrawMesh& out) {
    std::vector<Vector2> placed;
    placed.reserve(points.size());
    for (Vector2 p : points) placed.push_back({rect.x + p.x * rect.width, rect.y + p.y * rect.height});
    BuildPolyline(placed, width, width, startColor, endColor, loop, out);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    // An index outside the list is ignored; it does not grow the line.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> pts;
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& p : positions) pts.push_back(useWorldSpace ? Vector2(p) : Vector2(m.MultiplyPoint(p)));
    return pts;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return Renderer::bounds();
    Bounds b;
    b.SetMinMax(pts[0], pts[0]);
    for (auto& p : pts) b.Encapsulate(p);
    float w = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    b.extents += Vector3{w, w, 0};
    return b;
}

void LineRenderer::BuildDraw(RenderContext& ctx) {
    DrawMesh mesh;
    BuildPolyline(WorldPoints(), startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor, loop, mesh);
    ctx.Submit(*this, std::move(mesh));
}

}  // namespace kesh
