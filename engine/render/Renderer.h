#pragma once
// Renderer: the base of every world renderer (sprites, lines, text meshes, skeletons). It carries
// the sorting layer and order, the material and a property block, and gets visibility notices
// ("OnBecameVisible" / "OnBecameInvisible" sent to its object). Subclasses build their meshes in
// BuildDraw and hand them to RenderContext::Submit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace kesh {

class Renderer;
class SortingGroup;

// The lights of a frame, applied to lit meshes as a multiply tint per vertex.
class LightField {
public:
    bool Empty() const { return !any; }
    Color At(Vector2 worldPoint, int sortingLayer) const;
    void Gather();

private:
    struct PointLight {
        Vector2 position;
        Color color;
        float inner, outer, falloff;
        std::vector<int> layers;  // empty: every layer
    };
    bool any = false;
    Color ambient = Color::black();
    std::vector<std::pair<Color, std::vector<int>>> globals;
    std::vector<PointLight> points;
};

class RenderContext {
public:
    RenderContext(DrawList& list, const LightField& lights) : list(list), lights(lights) {}
    // Adds a world mesh (world units) with the renderer's sorting, sorting group, material effects
    // and, when `lit`, the frame's 2D lights.
    void Submit(const Renderer& renderer, DrawMesh mesh, bool lit = true, BlendMode blend = BlendMode::Alpha);
    // The same with the renderer's material effects already resolved.
    void Submit(const Renderer& renderer, DrawMesh mesh, const MaterialEffects& fx, bool lit = true, BlendMode blend = BlendMode::Alpha);
    // One lit quad of one colour (corners bottom-left, top-left, top-right, bottom-right), built
    // in place in the list: the same item Submit makes of the same quad. `depth` is the
    // renderer's world z, as its transform gives it.
    void SubmitQuad(const Renderer& renderer, const Ptr<Texture2D>& texture, const Vector2 pos[4], const Vector2 uv[4], Color color,
                    const MaterialEffects& fx, float depth);
    DrawList& list;
    const LightField& lights;
};

class Renderer : public Behaviour {
    KESH_OBJECT(Renderer, Behaviour)
public:
    Renderer();
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

private:
    // What the frame's pass reads of every renderer, kept together (and the seen name beside
    // the name): the block is not empty; plain sprite; visibility; the last looked-up layer value
    // for the name and layer list it was found with.
    bool hasBlock = false;
    // 1: a SpriteRenderer itself (no subclass), drawn in one pass with its bounds; -1: not known yet.
    signed char plainSprite = -1;
    bool visible = false;
    mutable int layerValueSeen = 0;
    mutable unsigned layerVersionSeen = 0;
    mutable std::string layerNameSeen;

public:
    int sortingLayerValue() const {
        if (layerVersionSeen == SortingLayers::Version() && SameLayerName(layerNameSeen, sortingLayerName)) return layerValueSeen;
        return LookUpLayerValue();
    }
    // The material shared with other renderers ("material" in content); null: the default one.
    Ptr<Material> sharedMaterial;
    // A copy owned by this renderer, made on first use (changes affect only this renderer).
    Material* material();
    void SetMaterial(Material* m) { sharedMaterial = Ptr<Material>(m); }

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return hasBlock; }
    const MaterialPropertyBlock& PropertyBlock() const;

    // World-space bounds of what it draws (empty box at its position when nothing).
    virtual Bounds bounds() const;
    // Seen by any camera in the last drawn frame.
    bool isVisible() const { return visible; }
    // Set false to stop drawing without disabling the component.
    bool forceRenderingOff = false;

    // Adds this frame's meshes; called once per frame while active and enabled.
    virtual void BuildDraw(RenderContext& /*ctx*/) {}

    // Every live renderer (templates and inactive objects included), in creation order.
    static const std::vector<Renderer*>& All();
    // The closest enabled SortingGroup above or on this object, if any.
    SortingGroup* FindSortingGroup() const;

private:
    friend struct EngineAccess;
    // visibility after a frame.
    void Internal_SetVisible(bool seen) {
        if (seen != visible) VisibilityChanged(seen);
    }
    void VisibilityChanged(bool seen);
    int LookUpLayerValue() const;
    // Renderers destroyed so far (all of them), for lists that hold them across calls.
    static std::uint64_t Internal_Removals() { return removals; }

public:
    // Local corners (world space) are kept by subclasses; the base caches the last bounds.

private:
    friend class RenderDevice;
    // Made on the first SetPropertyBlock; kept off the object so the frame's fields stay together.
    std::unique_ptr<MaterialPropertyBlock> block;
    std::unique_ptr<Material> instanceMaterial;
    static inline std::uint64_t removals = 0;
};

}  // namespace kesh
