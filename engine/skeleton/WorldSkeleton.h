#pragma once
// WorldSkeleton: a skeleton in the world, animated every frame and drawn among the sprites by the
// SkeletonMeshRenderer on the same object (which carries its sorting layer and order; one is added
// when the object has none).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace kesh {

class WorldSkeleton : public MonoBehaviour {
    KESH_OBJECT(WorldSkeleton, MonoBehaviour)
public:
    Ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    // The animation set on track 0 at initialisation, and the name last given to SetAnimationName.
    std::string animationName;
    bool loop = false;
    // Scales the time of every track.
    float timeScale = 1;
    // World units per skeleton unit (skeletons are authored in pixels, 100 to a world unit).
    float meshScale = 0.01f;
    // The tint of the whole skeleton, given to every build. Its field reads the live skeleton's
    // tint, so what code sets on the skeleton (a fade, a hiding action) shows there.
    Color color;

    // Builds the skeleton and its state; with `overwrite` builds again even when valid. Each build
    // raises OnRebuild.
    void Initialize(bool overwrite);
    bool IsValid() const { return player.IsValid(); }
    skeleton::Skeleton* skeleton() const { return player.skeleton.get(); }
    skeleton::AnimationState* state() const { return player.state.get(); }

    const std::string& AnimationName() const { return animationName; }
    // Plays `name` on track 0 with `loop`; nothing when it is already current there with the same
    // loop flag; "" clears track 0; a name the data lacks does nothing.
    void SetAnimationName(const std::string& name);

    // Advances by `delta` game seconds (times timeScale) and poses the skeleton.
    void UpdateAnimation(float delta);

    // Raised after every build of the skeleton and state.
    Event<void(WorldSkeleton*)> OnRebuild;
    // Raised after the animations are applied and before world transforms, to adjust bones.
    Event<void(WorldSkeleton*)> OnUpdateLocal;

    void Awake() override;
    void Update() override;

private:
    SkeletonPlayer player;
};

}  // namespace kesh
