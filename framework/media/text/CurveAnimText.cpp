/*
 * Tilts a UI mesh by rewriting its vertices. ModifyMesh unrolls the indexed mesh into a flat
 * vertex stream, lifts each vertex by its place between the leftmost and rightmost x, then refills
 * the helper from that stream. AppendMeshInputs lists the values the result depends on, and
 * CleanIt removes the markers that ModifyMesh placed.
 */
#include "framework/media/text/CurveAnimText.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

void CurveAnimText::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    stream.reserve(vh.indices.size());
    // A vertex shared by two triangles is copied once per index, so a quad of 4 vertices and 6
    // indices gives 6 entries. Each copy is shifted once.
    for (int index : vh.indices)
        if (index >= 0 && index < vh.currentVertCount()) stream.push_back(vh.vertices[static_cast<size_t>(index)]);
    Debug::Log("verts.Count:" + std::to_string(stream.size()));
    if (stream.empty()) return;

    float minX = stream.front().position.x, maxX = minX;
    for (const auto& v : stream) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // All vertices on one x have no slope: the mesh is left flat.
    float width = maxX - minX;
    for (size_t i = 0; i < stream.size(); ++i) {
        UIVertex& v = stream[i];
        // With strength 10 and x running from 0 to 200, a vertex at x = 50 rises by 50 / 200 * 10
        // = 2.5.
        if (width > 0) v.position.y += (v.position.x - minX) / width * strength;
        if (!parent) continue;
        int n = static_cast<int>(i);
        // Markers are reused by index, so new ones are made only for vertices beyond the present
        // child count.
        if (n >= parent->childCount() && markerTemplate) {
            GameObject* marker = KeshTool::Instance(markerTemplate.get(), parent.get());
            if (marker) marker->name = std::to_string(n);
        }
        if (n < parent->childCount()) parent->GetChild(n)->SetLocalPosition(v.position);
    }
    vh.Clear();
    for (size_t i = 0; i < stream.size(); ++i) vh.AddVert(stream[i]);
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) vh.AddTriangle(i, i + 1, i + 2);
}

bool CurveAnimText::AppendMeshInputs(MeshKey& key) const {
    key.Add(strength);
    key.Add(isActiveAndEnabled());
    key.Add(markerTemplate.get());
    key.Add(parent.get());
    // Markers removed since the last build are placed again.
    key.Add(parent ? parent->childCount() : 0);
    // True only for this exact type, since a subclass may depend on values that the key does not
    // hold.
    return &GetType() == &CurveAnimText::StaticType();
}

void CurveAnimText::CleanIt() {
    if (parent) KeshTool::CleanChildren(parent.get());
}

}  // namespace kesh

KESH_TYPE(kesh::CurveAnimText) {
    KESH_FIELDS(kesh::CurveAnimText, strength, markerTemplate, parent);
    t.Method("CleanIt", &kesh::CurveAnimText::CleanIt);
}
