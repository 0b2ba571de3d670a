/*
 * Applies colour, alpha and sorting to a stored list of renderers and answers queries from that
 * same list. Writes visit each entry and skip missing ones, while the colour and alpha queries
 * read the first entry alone. GetColor and SetColour hide the difference between a sprite and a
 * world skeleton, and SetAlpha is built from the two.
 */
#include "framework/media/groups/KeshRendererGroup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace kesh {

void KeshRendererGroup::SetRenderList() {
    // Clearing first keeps a second call from listing the same renderers twice.
    rendererList.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) rendererList.emplace_back(r);
}

Color KeshRendererGroup::GetColor(Renderer* renderer) {
    if (!renderer) return Color::white();
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) return sprite->color;
    auto* world = renderer->gameObject()->GetComponent<WorldSkeleton>();
    if (world && world->skeleton()) return world->skeleton()->color;
    return Color::white();
}

void KeshRendererGroup::SetColour(Renderer* renderer, Color colour) {
    if (!renderer) return;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) sprite->color = colour;
    auto* world = renderer->gameObject()->GetComponent<WorldSkeleton>();
    if (!world) return;
    // GetColor never builds a skeleton, but a write needs one to hold the colour, so it is built
    // here first.
    if (!world->IsValid()) world->Initialize(false);
    if (world->skeleton()) world->skeleton()->color = colour;
}

void KeshRendererGroup::SetColour(Color colour) {
    for (auto& member : rendererList) SetColour(member.get(), colour);
}

Color KeshRendererGroup::GroupColour() const {
    if (rendererList.empty() || !rendererList[0]) return Color::white();
    return GetColor(rendererList[0].get());
}

void KeshRendererGroup::SetAlpha(float alpha) {
    for (auto& member : rendererList) {
        Renderer* r = member.get();
        if (!r) continue;
        // A skeleton that is not built yet reads as white, so an alpha of 0.5 builds it and stores
        // (1, 1, 1, 0.5).
        Color c = GetColor(r);
        SetColour(r, {c.r, c.g, c.b, alpha});
    }
}

void KeshRendererGroup::SetSortingLayer(const std::string& name) {
    for (auto& member : rendererList)
        if (member) member->sortingLayerName = name;
}

void KeshRendererGroup::SetSortingOrder(int order) {
    for (auto& member : rendererList)
        if (member) member->sortingOrder = order;
}

float KeshRendererGroup::Alpha() const {
    if (rendererList.empty()) return 0;
    return GetColor(rendererList[0].get()).a;
}

bool KeshRendererGroup::IsVisible() const {
    if (rendererList.empty()) return true;
    for (auto& member : rendererList)
        if (member && member->isVisible()) return true;
    // Also reached when the list has entries but all are missing, unlike the empty list above.
    return false;
}

Bounds KeshRendererGroup::RenderBound() const {
    if (rendererList.empty() || !rendererList[0]) return Bounds(Vector3{}, Vector3{});
    // Growing starts from a real member's box, because starting from the zero box would pull the
    // world origin into the result.
    Bounds box = rendererList[0]->bounds();
    for (size_t i = 1; i < rendererList.size(); ++i)
        if (rendererList[i]) box.Encapsulate(rendererList[i]->bounds());
    return box;
}

// The editor outlines RenderBound in yellow; this engine draws no gizmos.
void KeshRendererGroup::OnGizmosSelectedHandle() {}

}  // namespace kesh

KESH_TYPE(kesh::KeshRendererGroup) {
    KESH_FIELDS(kesh::KeshRendererGroup, rendererList, color, updateColour);
    t.Method("SetRenderList", &kesh::KeshRendererGroup::SetRenderList);
    t.Method("SetAlpha", &kesh::KeshRendererGroup::SetAlpha);
    t.Method("SetSortingOrder", &kesh::KeshRendererGroup::SetSortingOrder);
}
