// KeshSortingIntegration: sorting group first, then the renderer group, else the object's own renderer.

#include "framework/core/display/KeshSortingIntegration.h"

#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"

namespace kesh {

// A null target leaves all three pointers null; the getters then return defaults such as order 0
// and white, and the setters do nothing.
KeshSortingIntegration::KeshSortingIntegration(GameObject* target) {
    if (!target) {
        Debug::LogError("对象不可未空!");
        return;
    }
    sortingGroup = Ptr<SortingGroup>(target->GetComponent<SortingGroup>());
    if (!sortingGroup) render = Ptr<Renderer>(target->GetComponent<Renderer>());
    // The first component that implements IRendererGroup wins. It is stored as a Component, and
    // Group() casts it back on each use.
    for (const auto& c : target->Components())
        if (dynamic_cast<IRendererGroup*>(c.get())) {
            rendererGroup = Ptr<Component>(c.get());
            break;
        }
    if (!sortingGroup && !render) Debug::LogError("未找到对应的Render对象！" + target->name, target);
}

// IRendererGroup has no getter for the order, so without a sorting group the value comes from the
// object's own renderer.
int KeshSortingIntegration::SortingOrder() const {
    if (sortingGroup) return sortingGroup->sortingOrder;
    return render ? render->sortingOrder : 0;
}

void KeshSortingIntegration::SetSortingOrder(int order) {
    if (sortingGroup)
        sortingGroup->sortingOrder = order;
    else if (auto* group = Group())
        group->SetSortingOrder(order);
    else if (render)
        render->sortingOrder = order;
}

std::string KeshSortingIntegration::SortingLayerName() const {
    if (sortingGroup) return sortingGroup->sortingLayerName;
    return render ? render->sortingLayerName.get() : "";
}

void KeshSortingIntegration::SetSortingLayerName(const std::string& layer) {
    if (sortingGroup)
        sortingGroup->sortingLayerName = layer;
    else if (auto* group = Group())
        group->SetSortingLayer(layer);
    else if (render)
        render->sortingLayerName = layer;
}

// Here the object's own renderer comes before the group, the reverse of the sorting setters. With
// a sorting group render is null, so the group answers, or an empty Bounds.
Bounds KeshSortingIntegration::RenderBound() const {
    if (render) return render->bounds();
    auto* group = Group();
    return group ? group->RenderBound() : Bounds{};
}

Color KeshSortingIntegration::RenderColor() const {
    auto* sprite = dynamic_cast<SpriteRenderer*>(render.get());
    return sprite ? sprite->color : Color::white();
}

// Not a choice between the two: a sprite renderer and a renderer group on the same object both
// take the colour.
void KeshSortingIntegration::SetRenderColor(Color colour) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(render.get())) sprite->color = colour;
    if (auto* group = Group()) group->SetColour(colour);
}

float KeshSortingIntegration::Alpha() const {
    auto* group = Group();
    return group ? group->Alpha() : RenderColor().a;
}

void KeshSortingIntegration::SetAlpha(float alpha) {
    if (auto* group = Group()) {
        group->SetAlpha(alpha);
        return;
    }
    // No group exists at this point, so only a sprite can change. Its red, green and blue are
    // kept: (1, 0.5, 0, 1) with alpha 0.3 becomes (1, 0.5, 0, 0.3).
    Color c = RenderColor();
    SetRenderColor({c.r, c.g, c.b, alpha});
}

bool KeshSortingIntegration::IsVisible() const {
    // Visibility is a group's answer; an object without one counts as visible.
    auto* group = Group();
    return group ? group->IsVisible() : true;
}

}  // namespace kesh
