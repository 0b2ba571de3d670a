#pragma once
// DrawLine: draws straight segments, each as its own two-point line renderer, and keeps the lines
// it made in a cache: a draw reuses a hidden cached line before it copies the template, and Clean
// hides every cached line instead of destroying it.

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

// One segment.
struct DrawLineVO {
    Vector3 from;
    Vector3 to;
    Color color = Color::white();
};

class DrawLine : public BaseObject {
    KESH_OBJECT(DrawLine, BaseObject)
public:
    // The template of one line; it carries a line renderer with two points.
    Ptr<GameObject> lineInstance;
    // The object under which the lines live.
    Ptr<Transform> parent;
    // When set, given to every line drawn.
    Ptr<Material> material;
    bool useWorldSpace = false;
    // Start and end width of every line.
    float thick = 0.1f;
    std::string sortLayerName;
    int sortOrder = 0;
    // Every line renderer made or found so far, in order; entries may be missing.
    std::vector<Ptr<LineRenderer>> cacheLines;

    // Caches the lines left under `parent` when authored, so they are reused.
    void OnAwake() override;

    void DrawByPoints(const std::vector<DrawLineVO>& segments);
    void DrawLineBy(const DrawLineVO& segment);
    // The first cached line whose object is switched off itself; none when there is none.
    LineRenderer* GetCacheRender() const;
    // Hides every cached line; they stay cached.
    void Clean();
};

}  // namespace kesh
