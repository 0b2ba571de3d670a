#pragma once
// KeshSortingIntegration: one sorting, colour and visibility interface over whichever of a
// sorting group or a single renderer a scene object carries (looked up on the object itself).
// The renderer-group branch joins when the media layer's KeshRendererGroup exists.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"

namespace kesh {

class Renderer;
class SortingGroup;

class KeshSortingIntegration {
public:
    explicit KeshSortingIntegration(GameObject* target);

    Ptr<SortingGroup> sortingGroup;
    // Looked up only when there is no sorting group.
    Ptr<Renderer> render;

    int SortingOrder() const;
    void SetSortingOrder(int order);
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& layer);
    Bounds RenderBound() const;
    // A sprite renderer's colour, else opaque white.
    Color RenderColor() const;
    void SetRenderColor(Color colour);
    float Alpha() const { return RenderColor().a; }
    void SetAlpha(float alpha);
    bool IsVisible() const { return true; }
};

}  // namespace kesh
