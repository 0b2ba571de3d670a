#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/time/Time.h"

namespace kesh {

void SkeletonGraphic::Initialize(bool overwrite) {
    if (player.IsValid() && !overwrite) return;
    if (!player.Build(skeletonDataAsset.get(), initialSkinName, this)) return;
    if (!startingAnimation.empty()) {
        if (const auto* anim = player.skeleton->Data().FindAnimation(startingAnimation)) {
            player.state->SetAnimation(0, anim, startingLoop);
            player.Advance(0);
        }
    }
    OnRebuild.Invoke(this);
}

void SkeletonGraphic::UpdateAnimation(float delta) { player.Advance(delta * timeScale); }

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Update() { UpdateAnimation(Time::deltaTime()); }

}  // namespace kesh

KESH_TYPE(kesh::SkeletonGraphic) {
    using G = kesh::SkeletonGraphic;
    t.Field("skeletonDataAsset", &G::skeletonDataAsset);
    t.Field("initialSkinName", &G::initialSkinName);
    t.Field("startingAnimation", &G::startingAnimation);
    t.Field("startingLoop", &G::startingLoop);
    t.Field("timeScale", &G::timeScale);
    t.Field("color", &G::color);
    t.Field("meshScale", &G::meshScale);
}
