#pragma once
// SkeletonMeshRenderer: draws the WorldSkeleton of its object among the world's renderers, sorted
// by its sorting layer and order like a sprite.

#include "engine/render/Renderer.h"

namespace kesh {

class WorldSkeleton;

class SkeletonMeshRenderer : public Renderer {
    KESH_OBJECT(SkeletonMeshRenderer, Renderer)
public:
    void BuildDraw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    WorldSkeleton* Skeleton() const;
};

}  // namespace kesh
