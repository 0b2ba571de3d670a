#pragma once
// KeshCircle: draws a circle of a radius as a closed chain of segments through a DrawLine, the
// points centred on 0 (the drawer's world-space flag and parent decide where they appear).

#include "framework/media/drawing/DrawLine.h"

namespace kesh {

class KeshCircle : public BaseObject {
    KESH_OBJECT(KeshCircle, BaseObject)
public:
    Ptr<kesh::DrawLine> drawLine;
    Color color = Color::white();
    bool drawAtStart = true;
    float radius = 1;
    // Angle step in radians between two points; 0 or less becomes 0.01 when drawn.
    float theta = 0.1f;

    void OnStart() override;
    void OnGizmosSelectedHandle() override;

    // Cleans the drawer, then draws the circle again.
    void ReDraw();
    void DrawCircle(bool useGizmos);
    // With useGizmos an editor line (not drawn by this engine); else one segment of the drawer.
    void DrawLine(Vector3 fromPos, Vector3 toPos, bool useGizmos);
};

}  // namespace kesh
