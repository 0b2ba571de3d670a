#pragma once
// LineRenderer: a polyline of world (or local) points with widths and colours interpolated from
// start to end, optionally closed. BuildPolyline makes the same triangles for any caller (the UI
// line graphic uses it in its own 0..1 space).

#include <vector>

#include "engine/render/Renderer.h"

namespace kesh {

// Triangles of a polyline: `widths` and `colors` are interpolated along its length from first to last.
void BuildPolyline(const std::vector<Vector2>& points, float startWidth, float endWidth, Color startColor, Color endColor, bool loop,
                   DrawMesh& out);

// A UI line graphic's triangles: `points` in its own 0..1 space are placed in `rect` (its local
// rectangle); `width` is in the rectangle's units.
void BuildUnitPolyline(const std::vector<Vector2>& points, Rect rect, float width, Color startColor, Color endColor, bool loop,
                       DrawMesh& out);

class LineRenderer : public Renderer {
    KESH_OBJECT(LineRenderer, Renderer)
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    bool loop = false;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& ps) { positions = ps; }

    Bounds bounds() const override;
    void BuildDraw(RenderContext& ctx) override;

private:
    std::vector<Vector2> WorldPoints() const;
};

}  // namespace kesh
