#pragma once
// TrailRenderer: a ribbon behind its moving object. Each drawn frame it records the object's world
// position and drops points older than `time` seconds; widths and colours run from the newest
// point (start) to the oldest (end).

#include <vector>

#include "engine/render/Renderer.h"

namespace kesh {

class TrailRenderer : public Renderer {
    KESH_OBJECT(TrailRenderer, Renderer)
public:
    float time = 5;  // seconds a point lives
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    bool emitting = true;

    int positionCount() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }

    Bounds bounds() const override;
    void BuildDraw(RenderContext& ctx) override;

private:
    struct Point {
        Vector2 position;
        float born;  // game time
    };
    std::vector<Point> points;  // oldest first
};

}  // namespace kesh
