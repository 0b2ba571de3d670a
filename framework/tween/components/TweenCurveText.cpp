/*
 * Bends a text's quads into an arc whose height is the strength. A tween writes the strength
 * through SetCurveStrength, which only stores it and marks the graphic's vertices dirty. The
 * bending itself happens in ModifyMesh, on the vertices it is handed.
 */
#include "framework/tween/components/TweenCurveText.h"

#include <algorithm>
#include <cmath>

namespace kesh {

void TextCurveEffect::SetCurveStrength(float value) {
    // An unchanged strength costs no mesh rebuild.
    if (value == strength) return;
    strength = value;
    if (auto* graphic = gameObject()->GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void TextCurveEffect::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || strength == 0) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    Rect r = rect ? rect->rect() : Rect{-50, -50, 100, 100};
    // At least 1, so a rectangle of zero width does not divide by zero below.
    float half = std::max(r.width * 0.5f, 1.0f);
    float centre = r.x + r.width * 0.5f;
    for (size_t q = 0; q + 3 < vh.vertices.size(); q += 4) {
        Vector3 mid;
        for (size_t i = q; i < q + 4; ++i) mid = mid + vh.vertices[i].position * 0.25f;
        float u = (mid.x - centre) / half;
        // With strength 10 and width 200, a character 50 units off centre has u = 0.5 and rises
        // 7.5.
        float rise = strength * (1 - u * u);
        float angle = std::atan(-2 * strength * u / half);  // slope of the arc at the character
        float c = std::cos(angle), s = std::sin(angle);
        for (size_t i = q; i < q + 4; ++i) {
            Vector3 p = vh.vertices[i].position - mid;
            vh.vertices[i].position = {mid.x + p.x * c - p.y * s, mid.y + rise + p.x * s + p.y * c, p.z + mid.z};
        }
    }
}

}  // namespace kesh

KESH_TYPE(kesh::TextCurveEffect) { KESH_FIELDS(kesh::TextCurveEffect, strength); }

KESH_TYPE(kesh::TweenCurveText) {
    kesh::DescribeValueTween(t);
    KESH_FIELDS(kesh::TweenCurveText, curveEffect);
}
