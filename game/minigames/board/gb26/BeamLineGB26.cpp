/*
 * Turns a list of points into a coloured line mesh, rebuilt after SetPoints marks the graphic
 * dirty.
 */
#include "game/minigames/board/gb26/BeamLineGB26.h"

#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"

namespace kesh::gb26 {

void BeamLineGB26::SetPoints(const std::vector<Vector2>& p) {
    points = p;
    SetVerticesDirty();
}

void BeamLineGB26::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    // The mesh is already cleared, so fewer than two points erase the old line.
    if (points.size() < 2 || !rectTransform()) return;
    DrawMesh mesh;
    const Color c = DrawColor();
    BuildUnitPolyline(points, rectTransform()->rect(), width, c, c, false, mesh);
    for (const DrawVertex& v : mesh.vertices) vh.AddVert({v.position.x, v.position.y, 0}, v.color, v.uv);
    // The indices fit unchanged because the vertices went into an empty helper in the same order.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) vh.AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
}

}  // namespace kesh::gb26

KESH_TYPE(kesh::gb26::BeamLineGB26) { KESH_FIELDS(kesh::gb26::BeamLineGB26, points, width); }
