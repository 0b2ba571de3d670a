#pragma once
// KeshSortingIntegration: one sorting, colour and visibility interface over whichever of a
// sorting group, a renderer group or a single renderer a scene object carries (looked up on the
// object itself).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"

namespace kesh {

class Renderer;
class SortingGroup;

// What the sorting interface asks of a renderer group (the media layer's KeshRendererGroup).
class IRendererGroup {
public:
    virtual ~IRendererGroup() = default;
    virtual void SetSortingOrder(int order) = 0;
    virtual void SetSortingLayer(const std::string& name) = 0;
    virtual void SetColour(Color colour) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual float Alpha() const = 0;
    virtual bool IsVisible() const = 0;
    virtual Bounds RenderBound() const = 0;
};

class KeshSortingIntegration {
public:
    explicit KeshSortingIntegration(GameObject* target);

    Ptr<SortingGroup> sortingGroup;
    // The target's renderer group component, null when it has none.
    Ptr<Component> rendererGroup;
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
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsVisible() const;

private:
    IRendererGroup* Group() const { return dynamic_cast<IRendererGroup*>(rendererGroup.get()); }
};

}  // namespace kesh
