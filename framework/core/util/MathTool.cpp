// MathTool: the signed angle about a centre.

#include "framework/core/util/MathTool.h"

namespace kesh {

float MathTool::GetPointAngle2D(Vector3 from, Vector3 centre, Vector3 to) {
    Vector3 a = (from - centre).Normalized(), b = (to - centre).Normalized();
    Vector2 u{a.x, a.y}, w{b.x, b.y};
    // The directions were normalized with z included and then flattened, so their lengths still
    // need dividing out. From (1, 0) to (0, 1) about the origin gives -90.
    float q = std::sqrt(u.SqrMagnitude() * w.SqrMagnitude());
    float angle = q < 1e-15f ? 0.f : std::acos(std::clamp(Vector2::Dot(u, w) / q, -1.f, 1.f)) * 57.29578f;
    return u.x * w.y - u.y * w.x > 0 ? -angle : angle;
}

}  // namespace kesh
