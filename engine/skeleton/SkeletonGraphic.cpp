/*
 * Plays a skeleton and feeds its triangles to the UI's mesh building. Awake builds the player
 * through Initialize, and Update advances it each frame without marking the mesh dirty.
 * AppendMeshInputs puts the pose's version in the mesh key, and OnPopulateMesh converts the
 * current pose to vertices.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/time/Time.h"

namespace kesh {

void SkeletonGraphic::Initialize(bool overwrite) {
    if (player.IsValid() && !overwrite) return;
    bool built = player.Build(skeletonDataAsset.get(), initialSkinName, this);
    // Counted even when the build fails, so the mesh key changes then too.
    ++builds;
    if (!built) return;
    if (!startingAnimation.empty()) {
        if (const auto* anim = player.skeleton->Data().FindAnimation(startingAnimation)) {
            player.state->SetAnimation(0, anim, startingLoop);
            // Applies the animation at its start, so the first mesh does not show the setup pose.
            player.Advance(0);
        }
    }
    SetVerticesDirty();
    OnRebuild.Invoke(this);
}

void SkeletonGraphic::UpdateAnimation(float delta) {
    // The mesh follows the pose through AppendMeshInputs: no change, no build.
    player.Advance(delta * timeScale);
}

bool SkeletonGraphic::AppendMeshInputs(MeshKey& key) const {
    key.Add(builds);
    const skeleton::Skeleton* s = player.skeleton.get();
    key.Add(s);
    if (s) key.Add(s->PoseVersion());
    key.Add(meshScale);
    key.Add(material.get());
    // True only for this exact class, since a derived one may draw from inputs the key lacks.
    return &GetType() == &SkeletonGraphic::StaticType();
}

Texture2D* SkeletonGraphic::mainTexture() const {
    if (!player.skeleton) return nullptr;
    // Goes by slot order, not draw order.
    for (const auto& slot : player.skeleton->Slots())
        if (slot.attachment && !slot.attachment->path.empty()) return Resources::Load<Texture2D>(slot.attachment->path);
    return nullptr;
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!player.skeleton) return;
    std::vector<DrawMesh> meshes;
    float scale = meshScale;
    BuildSkeletonMeshes(
        *player.skeleton, [scale](Vector2 p) { return p * scale; }, DrawColor(), meshes);
    for (const auto& m : meshes) {
        // Each mesh's indices start at 0, so they are shifted by the vertices already added: after
        // a 4-vertex mesh, index 2 becomes 6.
        int base = vh.currentVertCount();
        for (const auto& v : m.vertices) vh.AddVert(Vector3(v.position.x, v.position.y, 0), v.color, v.uv);
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
            vh.AddTriangle(base + m.indices[i], base + m.indices[i + 1], base + m.indices[i + 2]);
    }
}

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Update() { UpdateAnimation(Time::deltaTime()); }

}  // namespace kesh

KESH_TYPE(kesh::SkeletonGraphic) {
    using G = kesh::SkeletonGraphic;
    KESH_FIELDS(G, skeletonDataAsset, initialSkinName, startingAnimation, startingLoop, timeScale, meshScale);
}
