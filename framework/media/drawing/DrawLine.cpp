/*
 * Shows line segments by configuring pooled LineRenderer objects. The pool is cacheLines, and an
 * object's own active switch marks whether its line is in use: drawing switches a line on, Clean
 * switches it off and so frees it for the next draw. Segments add up until Clean is called.
 */
#include "framework/media/drawing/DrawLine.h"

#include "framework/core/util/KeshTool.h"

namespace kesh {

void DrawLine::OnAwake() {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* line = parent->GetChild(i)->gameObject()->GetComponent<LineRenderer>()) cacheLines.emplace_back(line);
}

void DrawLine::DrawByPoints(const std::vector<DrawLineVO>& segments) {
    for (const DrawLineVO& segment : segments) DrawLineBy(segment);
}

void DrawLine::DrawLineBy(const DrawLineVO& segment) {
    LineRenderer* line = GetCacheRender();
    if (!line) {
        line = KeshTool::Instance<LineRenderer>(lineInstance.get(), parent.get());
        // Kept even when missing, so a template without a line shows as a missing entry.
        cacheLines.emplace_back(line);
    } else {
        line->gameObject()->SetActive(true);
    }
    // A null result also leaves a null entry in cacheLines, which is why the loops over the cache
    // test each entry.
    if (!line) return;
    line->useWorldSpace = useWorldSpace;
    line->sortingLayerName = sortLayerName;
    line->sortingOrder = sortOrder;
    if (material) line->SetMaterial(material.get());
    line->endWidth = thick;
    line->startWidth = thick;
    line->endColor = segment.color;
    line->startColor = segment.color;
    // A reused or copied line may hold fewer than two positions, and the two writes below need
    // both slots.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, segment.from);
    line->SetPosition(1, segment.to);
}

// Tests the object's own switch, not whether it is visible: under a hidden parent, lines in use
// would otherwise look free and be overwritten.
LineRenderer* DrawLine::GetCacheRender() const {
    for (const auto& line : cacheLines)
        if (line && !line->gameObject()->activeSelf()) return line.get();
    return nullptr;
}

// Editor tools outside play would destroy the children of `parent`; this engine always plays.
void DrawLine::Clean() {
    for (const auto& line : cacheLines)
        if (line) line->gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::DrawLine) {
    KESH_FIELDS(kesh::DrawLine, lineInstance, parent, material, useWorldSpace, thick, sortLayerName, sortOrder, cacheLines);
    t.Method("Clean", &kesh::DrawLine::Clean);
}
