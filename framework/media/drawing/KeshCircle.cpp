/*
 * Approximates a circle with straight segments stepped by angle in the local XY plane. ReDraw
 * frees the old lines first; calling DrawCircle(false) directly adds a second set on top.
 */
#include "framework/media/drawing/KeshCircle.h"

#include <cmath>

namespace kesh {

void KeshCircle::OnStart() {
    if (drawAtStart) ReDraw();
}

void KeshCircle::OnGizmosSelectedHandle() { DrawCircle(true); }

void KeshCircle::ReDraw() {
    if (drawLine) drawLine->Clean();
    DrawCircle(false);
}

void KeshCircle::DrawCircle(bool useGizmos) {
    // A step of 0 or less would never bring t to the full turn, and the loop would not end.
    if (theta <= 0) theta = 0.01f;
    constexpr float fullTurn = 6.2831855f;
    Vector3 first{}, previous{};
    // Example: theta 0.1 gives 63 points, from 0 to about 6.2, joined by 62 segments plus the
    // closing one.
    for (float t = 0; t < fullTurn; t += theta) {
        Vector3 p{radius * std::cos(t), radius * std::sin(t), 0};
        if (t == 0)
            first = p;
        else
            DrawLine(previous, p, useGizmos);
        previous = p;
    }
    // Closes the chain from the first point to the last one.
    DrawLine(first, previous, useGizmos);
}

void KeshCircle::DrawLine(Vector3 fromPos, Vector3 toPos, bool useGizmos) {
    if (useGizmos) return;  // gizmo lines exist only in the editor
    if (drawLine) drawLine->DrawLineBy({fromPos, toPos, color});
}

}  // namespace kesh

KESH_TYPE(kesh::KeshCircle) {
    KESH_FIELDS(kesh::KeshCircle, drawLine, color, drawAtStart, radius, theta);
    t.Method("ReDraw", &kesh::KeshCircle::ReDraw);
}
