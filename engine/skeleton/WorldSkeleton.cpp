/*
 * Connects a SkeletonPlayer to the component's life: Awake makes sure there is a renderer and
 * builds, Update advances by the frame's time. Listeners run between posing and the world
 * transforms, and after each build.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonMeshRenderer.h"
#include "engine/time/Time.h"

namespace kesh {

void WorldSkeleton::Initialize(bool overwrite) {
    if (player.IsValid() && !overwrite) return;
    if (!player.Build(skeletonDataAsset.get(), initialSkinName, this)) return;
    player.skeleton->color = color;
    if (!animationName.empty()) {
        if (const auto* anim = player.skeleton->Data().FindAnimation(animationName)) {
            player.state->SetAnimation(0, anim, loop);
            // A zero step poses the first frame of the animation, so OnRebuild listeners don't
            // meet the setup pose.
            player.Advance(0);
        }
    }
    OnRebuild.Invoke(this);
}

void WorldSkeleton::SetAnimationName(const std::string& name) {
    Initialize(false);
    if (!player.IsValid()) return;
    const skeleton::TrackEntry* current = player.state->GetCurrent(0);
    // The same name with a changed `loop` goes on and starts the animation again.
    if (name == animationName && current && current->loop == loop) return;
    animationName = name;
    if (name.empty()) {
        player.state->ClearTrack(0);
        return;
    }
    if (const auto* anim = player.skeleton->Data().FindAnimation(name)) player.state->SetAnimation(0, anim, loop);
}

void WorldSkeleton::UpdateAnimation(float delta) {
    if (!player.UpdateAndApply(delta * timeScale)) return;
    OnUpdateLocal.Invoke(this);
    // A listener may have called Initialize(true) with an asset that fails to build, which leaves
    // no skeleton to update.
    if (!player.IsValid()) return;
    player.skeleton->UpdateWorldTransform();
}

void WorldSkeleton::Awake() {
    if (!gameObject()->GetComponent<SkeletonMeshRenderer>()) gameObject()->AddComponent<SkeletonMeshRenderer>();
    Initialize(false);
}

void WorldSkeleton::Update() { UpdateAnimation(Time::deltaTime()); }

}  // namespace kesh

KESH_TYPE(kesh::WorldSkeleton) {
    using W = kesh::WorldSkeleton;
    KESH_FIELDS(W, skeletonDataAsset, initialSkinName, animationName, loop, timeScale, meshScale);
    t.Info().fields.push_back(kesh::FieldInfo{
        "color",
        [](kesh::Reflectable& r, const kesh::Json& j, kesh::ReadContext& ctx) {
            auto& w = static_cast<W&>(r);
            kesh::ReadValue(w.color, j, ctx);
            // Before the first build there is no skeleton to tint; the stored colour waits for
            // Initialize to hand it over.
            if (w.skeleton()) w.skeleton()->color = w.color;
        },
        [](const kesh::Reflectable& r, kesh::WriteContext& ctx) {
            const auto& w = static_cast<const W&>(r);
            return kesh::WriteValue(w.skeleton() ? w.skeleton()->color : w.color, ctx);
        }});
    t.Method("SetAnimationName", &W::SetAnimationName);
}
