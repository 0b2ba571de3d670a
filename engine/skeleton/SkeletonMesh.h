#pragma once
// Builds the quads of a posed skeleton: one run of quads per texture, back to front.

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

namespace kesh {

// `place` maps a point of skeleton space to the mesh's space. `tint` multiplies every colour.
// Appends to `meshes`, starting a new mesh whenever the texture changes.
void BuildSkeletonMeshes(const skeleton::Skeleton& skeleton, const std::function<Vector2(Vector2)>& place, Color tint,
                         std::vector<DrawMesh>& meshes);

}  // namespace kesh
