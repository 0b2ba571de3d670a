/*
 * Rebuilds the skeleton's quads in world space on each call, once to submit them for drawing and
 * once to measure them. Nothing is kept in between, so both follow the pose of the moment.
 */
#include "engine/skeleton/SkeletonMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace kesh {

namespace {
std::function<Vector2(Vector2)> WorldPlacement(const WorldSkeleton& ws) {
    // Matrix and scale are copied into the returned function, which therefore holds no reference
    // to the component.
    Matrix4x4 m = ws.transform()->localToWorldMatrix();
    float scale = ws.meshScale;
    return [m, scale](Vector2 p) { return Vector2(m.MultiplyPoint(Vector3(p.x * scale, p.y * scale, 0))); };
}
}  // namespace

WorldSkeleton* SkeletonMeshRenderer::Skeleton() const { return gameObject() ? gameObject()->GetComponent<WorldSkeleton>() : nullptr; }

void SkeletonMeshRenderer::BuildDraw(RenderContext& ctx) {
    WorldSkeleton* ws = Skeleton();
    if (!ws || !ws->skeleton()) return;
    std::vector<DrawMesh> meshes;
    BuildSkeletonMeshes(*ws->skeleton(), WorldPlacement(*ws), Color::white(), meshes);
    for (auto& m : meshes) ctx.Submit(*this, std::move(m));
}

Bounds SkeletonMeshRenderer::bounds() const {
    WorldSkeleton* ws = Skeleton();
    if (!ws || !ws->skeleton()) return Renderer::bounds();
    std::vector<DrawMesh> meshes;
    BuildSkeletonMeshes(*ws->skeleton(), WorldPlacement(*ws), Color::white(), meshes);
    bool any = false;
    Bounds b;
    for (const auto& m : meshes)
        for (const auto& v : m.vertices) {
            Vector3 p(v.position.x, v.position.y, ws->transform()->position().z);
            // The first vertex starts the box, so that whatever a default Bounds covers is not
            // included.
            if (!any) b = Bounds(p, Vector3::zero());
            else b.Encapsulate(p);
            any = true;
        }
    return any ? b : Renderer::bounds();
}

}  // namespace kesh

KESH_TYPE(kesh::SkeletonMeshRenderer) {}
