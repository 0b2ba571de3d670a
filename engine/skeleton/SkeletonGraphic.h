#pragma once
// SkeletonGraphic: a skeleton shown inside the UI layer, under a canvas. It starts its starting
// animation when built; its colour (the graphic's) tints the whole skeleton, and the canvas groups
// above it fade it like any graphic. A canvas graphic draws one texture: the first image the
// skeleton shows. Its mesh is built again only when the pose, its rectangle, colour, material or
// its own fields changed: a still or paused skeleton builds nothing.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace kesh {

class SkeletonGraphic : public MaskableGraphic {
    KESH_OBJECT(SkeletonGraphic, MaskableGraphic)
public:
    Ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    // UI pixels per skeleton unit; the skeleton's origin sits at the rectangle's pivot.
    float meshScale = 1;

    void Initialize(bool overwrite);
    bool IsValid() const { return player.IsValid(); }
    skeleton::Skeleton* skeleton() const { return player.skeleton.get(); }
    skeleton::AnimationState* state() const { return player.state.get(); }

    // Advances by `delta` game seconds (times timeScale) and poses the skeleton.
    void UpdateAnimation(float delta);

    Event<void(SkeletonGraphic*)> OnRebuild;

    Texture2D* mainTexture() const override;

    void Awake() override;
    void Update() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;

private:
    SkeletonPlayer player;
    // Raised by every build of the skeleton: a new one may take the old one's address.
    std::uint64_t builds = 0;
};

}  // namespace kesh
