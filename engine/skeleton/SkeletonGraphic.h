#pragma once
// SkeletonGraphic: a skeleton shown inside the UI layer, under a canvas. It starts its starting
// animation when built; its colour tints the whole skeleton and is what canvas-group fades set.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace kesh {

class SkeletonGraphic : public MonoBehaviour {
    KESH_OBJECT(SkeletonGraphic, MonoBehaviour)
public:
    Ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    Color color;
    // Units of the skeleton per UI pixel.
    float meshScale = 1;

    void Initialize(bool overwrite);
    bool IsValid() const { return player.IsValid(); }
    skeleton::Skeleton* skeleton() const { return player.skeleton.get(); }
    skeleton::AnimationState* state() const { return player.state.get(); }

    // Advances by `delta` game seconds (times timeScale) and poses the skeleton.
    void UpdateAnimation(float delta);

    Event<void(SkeletonGraphic*)> OnRebuild;

    void Awake() override;
    void Update() override;

private:
    SkeletonPlayer player;
};

}  // namespace kesh
