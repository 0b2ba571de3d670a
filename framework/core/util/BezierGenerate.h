#pragma once
// BezierGenerate: points on the Bezier curve of control points (repeated interpolation of
// neighbours), and a component that draws the quadratic curve of three transforms into its
// object's line renderer every frame.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kesh {

class BezierGenerate : public MonoBehaviour {
    KESH_OBJECT(BezierGenerate, MonoBehaviour)
public:
    int nodeCount = 4;
    Ptr<Transform> beginTF, control01TF, control02TF, endTF;
    std::vector<Vector3> nodePositions;

    void Start() override;
    void Update() override;

    // The curve point at t; none for no points.
    static std::optional<Vector3> CreatePoint(float t, const std::vector<Vector3>& points);
    // `num` points, t from 0 in steps of 1 / (num - 1) added in single precision.
    static std::vector<Vector3> GeneratePosArr(int num, const std::vector<Vector3>& points);
    static std::vector<Vector3> GeneratePosArr(Vector3 begin, Vector3 control01, Vector3 end, int num) {
        return GeneratePosArr(num, {begin, control01, end});
    }
};

}  // namespace kesh
