#pragma once
// KeshRendererGroup: a list of world renderers (sprites and world skeletons) treated as one for
// alpha, colour, sorting, bounds and visibility. Tweens fade it through SetAlpha and colour it
// through SetColour; the list is filled when the scene is authored (SetRenderList).

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/display/KeshSortingIntegration.h"
#include "framework/tween/components/TweenAlpha.h"

namespace kesh {

class KeshRendererGroup : public BaseObject, public IAlphaGroup, public IColourGroup, public IRendererGroup {
    KESH_OBJECT(KeshRendererGroup, BaseObject)
public:
    // The members in order; entries may be missing (destroyed renderers).
    std::vector<Ptr<Renderer>> rendererList;
    // Authored values that no operation reads.
    Color color = Color::white();
    bool updateColour = false;

    // Refills the list with every renderer on this object and its descendants, inactive ones
    // included, in hierarchy order.
    void SetRenderList();

    // A sprite's colour, else a built world skeleton's colour, else opaque white.
    static Color GetColor(Renderer* renderer);
    // Colours a sprite, then (independently) the world skeleton on the same object, built on demand.
    static void SetColour(Renderer* renderer, Color colour);
    void SetColour(Color colour) override;
    // Member 0's colour; opaque white for an empty list or a missing member 0.
    Color GroupColour() const override;
    // Every member keeps its own RGB and gets this alpha.
    void SetAlpha(float alpha) override;
    void SetSortingLayer(const std::string& name) override;
    void SetSortingOrder(int order) override;

    // 0 for an empty list; else member 0's alpha (1 when member 0 is missing).
    float Alpha() const override;
    // True for an empty list; else whether any member is seen by some camera.
    bool IsVisible() const override;
    // Member 0's bounds grown to hold every later member; the zero box when member 0 is missing.
    Bounds RenderBound() const override;
    Kind AlphaGroupKind() const override { return Kind::RendererGroup; }
    float GroupAlpha() const override { return Alpha(); }

    void OnGizmosSelectedHandle() override;
};

}  // namespace kesh
