// BezierGenerate: curve points and the drawing component.

#include "framework/core/util/BezierGenerate.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

KESH_TYPE(kesh::BezierGenerate) { KESH_FIELDS(kesh::BezierGenerate, nodeCount, beginTF, control01TF, control02TF, endTF, nodePositions); }

namespace kesh {

std::optional<Vector3> BezierGenerate::CreatePoint(float t, const std::vector<Vector3>& points) {
    if (points.empty()) return std::nullopt;
    std::vector<Vector3> level = points;
    while (level.size() > 1) {
        for (size_t i = 0; i + 1 < level.size(); ++i) level[i] = level[i] * (1 - t) + level[i + 1] * t;
        level.pop_back();
    }
    return level[0];
}

std::vector<Vector3> BezierGenerate::GeneratePosArr(int num, const std::vector<Vector3>& points) {
    std::vector<Vector3> out;
    float step = 1.f / static_cast<float>(num - 1);
    float t = 0;
    for (int i = 0; i < num; ++i) {
        // Without control points the result still has num entries, all zero vectors.
        out.push_back(CreatePoint(t, points).value_or(Vector3{}));
        t += step;
    }
    return out;
}

// Fixes the number of points: Update fills this array but never resizes it. A negative count gives
// an empty one.
void BezierGenerate::Start() { nodePositions.assign(static_cast<size_t>(std::max(nodeCount, 0)), Vector3{}); }

void BezierGenerate::Update() {
    // While one of these three is missing, the points and the line keep their last state.
    if (!beginTF || !control01TF || !endTF) return;
    std::vector<Vector3> controls{beginTF->position(), control01TF->position(), endTF->position()};
    float step = 1.f / static_cast<float>(nodeCount - 1);
    float t = 0;
    for (auto& node : nodePositions) {
        node = CreatePoint(t, controls).value_or(Vector3{});
        t += step;
    }
    if (auto* line = GetComponent<LineRenderer>()) {
        line->SetPositionCount(static_cast<int>(nodePositions.size()));
        line->SetPositions(nodePositions);
    }
}

}  // namespace kesh
