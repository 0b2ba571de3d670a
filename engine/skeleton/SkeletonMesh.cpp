/*
 * Turns each visible slot of a skeleton into one tinted quad, taken in draw order. A quad joins
 * the last mesh when their textures match and opens a new mesh otherwise.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include "engine/render/Texture2D.h"

namespace kesh {

void BuildSkeletonMeshes(const skeleton::Skeleton& skeleton, const std::function<Vector2(Vector2)>& place, Color tint,
                         std::vector<DrawMesh>& meshes) {
    static const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    Color skeletonTint = tint * skeleton.color;
    for (int slotIndex : skeleton.DrawOrder()) {
        const skeleton::Slot& slot = skeleton.Slots()[slotIndex];
        const skeleton::Attachment* a = slot.attachment;
        if (!a) continue;
        Color c = skeletonTint * slot.color * a->color;
        if (c.a <= 0) continue;
        Texture2D* texture = a->path.empty() ? nullptr : Resources::Load<Texture2D>(a->path);
        // Just the last mesh is compared, so textures A, B, A give three meshes; merging the two A
        // runs would break the back-to-front order.
        if (meshes.empty() || meshes.back().texture.get() != texture) {
            meshes.emplace_back();
            meshes.back().texture = Ptr<Texture2D>(texture);
        }
        Vector2 pos[4];
        for (int i = 0; i < 4; ++i) pos[i] = place(slot.bone->LocalToWorld(a->corners[i]));
        meshes.back().AddQuad(pos, uv, c);
    }
}

}  // namespace kesh
