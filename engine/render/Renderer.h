#pragma once
// Renderer: the base of every world renderer (sprites, lines, text meshes, skeletons). It carries
// the sorting layer and order, the material and a property block, and gets visibility notices
// ("OnBecameVisible" / "OnBecameInvisible" sent to its object). Subclasses build their meshes in
// BuildDraw and hand them to RenderContext::Submit.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawField.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace kesh {

class Renderer;
class SortingGroup;

// What the frame keeps of a renderer: one per live renderer, in creation order (beside
// Renderer::All()), reached from the renderer through its life slot, so it stays found as the
// records close up. While the object's change version is the one seen and no field of the
// renderer was written, the frame reads these instead of the renderer, its object and transform.
// One cache line.
enum class DrawKeep : unsigned char {
    None,    // the frame asks the renderer
    Quad,    // a plain sprite's one-quad item: the stamp, sprite and bounds below stand for it
    Hidden,  // not drawn and not visible: nothing to do
};
struct alignas(64) DrawRecord {
    Renderer* renderer = nullptr;
    // The kept quad item: the sprite's handle (held alive by the renderer's own), its shape when
    // the item was made, the item's stamp in the draw list and its bounds (x and y, min then max).
    const ObjectHandle* spriteHandle = nullptr;
    std::uint64_t spriteShape = 0;
    std::uint64_t itemStamp = 0;
    float boundsMin[2] = {0, 0}, boundsMax[2] = {0, 0};
    std::uint32_t changeSlot = 0;  // the object's ChangeVersions slot (0: not taken yet)
    std::uint32_t versionSeen = 0;
    int objectLayer = 0;
    bool objectDrawn = false;  // active in the hierarchy and not a template
    // The fields above are the object's as of `versionSeen`, its transform is a plain chain, and
    // a sprite's kept quad is that of its world matrix then. Cleared by any write to the renderer.
    bool kept = false;
    DrawKeep keep = DrawKeep::None;
    bool visible = false;  // the renderer's isVisible()
};
static_assert(sizeof(DrawRecord) == 64);

// The lights of a frame, applied to lit meshes as a multiply tint per vertex.
class LightField {
public:
    bool Empty() const { return !any; }
    Color At(Vector2 worldPoint, int sortingLayer) const;
    void Gather();
    // The same lights as `other` (what At answers depends on nothing else).
    bool SameLights(const LightField& other) const;
    // Names these lights for the frame: equal versions (never 0) mean the same lights, so a mesh
    // lit under one version may be kept while the version stays. 0: unnamed, keep nothing.
    std::uint64_t Version() const { return version; }
    void SetVersion(std::uint64_t v) { version = v; }

private:
    struct PointLight {
        Vector2 position;
        Color color;
        float inner, outer, falloff;
        std::vector<int> layers;  // empty: every layer
        bool operator==(const PointLight&) const = default;
    };
    bool any = false;
    Color ambient = Color::black();
    std::vector<std::pair<Color, std::vector<int>>> globals;
    std::vector<PointLight> points;
    std::uint64_t version = 0;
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
    // Submit in two steps: the tint and lights applied to a mesh's colours, then the shaded
    // mesh added (a renderer that keeps a shaded mesh submits a copy of it again).
    void Shade(const Renderer& renderer, DrawMesh& mesh, const MaterialEffects& fx, bool lit = true) const;
    void SubmitShaded(const Renderer& renderer, DrawMesh mesh, const MaterialEffects& fx, BlendMode blend = BlendMode::Alpha);
    DrawList& list;
    const LightField& lights;
};

// The fields an unchanged sprite's frame reads come first, right after Behaviour's (its enabled
// flag at 88; the three flags here fill the bytes after it), everything else after them: see
// SpriteRenderer for the whole layout.
class Renderer : public Behaviour {
    KESH_OBJECT(Renderer, Behaviour)
public:
    Renderer();
    ~Renderer() override;

private:
    // The block is not empty; plain sprite (1: a SpriteRenderer itself, no subclass, drawn in one
    // pass with its bounds; -1: not known yet); seen by a camera in the last drawn frame.
    bool hasBlock = false;
    signed char plainSprite = -1;
    bool visible = false;
    // The last looked-up layer value, for the layer list and the name it was found with.
    mutable unsigned layerVersionSeen = 0;

public:
    // Tracked fields: every write marks the renderer's draw record changed (see DrawField.h).
    template <int Id>
    using Place = DrawFieldPlace<Renderer, Id>;
    DrawValue<int, Place<0>> sortingOrder{0};

private:
    mutable int layerValueSeen = 0;

public:
    DrawText<Place<1>> sortingLayerName{"Default"};
    // The material shared with other renderers ("material" in content); null: the default one.
    DrawPtr<Material, Place<2>> sharedMaterial;

private:
    // The seen name in place when it has at most SeenNameBytes bytes (the length in the last
    // byte); LongName in the last byte: kept in the extras.
    static constexpr std::size_t SeenNameBytes = 7;
    static constexpr unsigned char LongName = 0xff;
    mutable char layerNameSeen[SeenNameBytes + 1] = {};
    // What is not read on every frame: the block, the instance material, a long seen name.
    struct Extras;
    mutable std::unique_ptr<Extras> extras;
    bool SameNameSeen() const {
        const std::size_t n = sortingLayerName.size();
        if (n <= SeenNameBytes)
            return static_cast<unsigned char>(layerNameSeen[SeenNameBytes]) == n &&
                   SameLayerName(layerNameSeen, sortingLayerName.data(), n);
        return static_cast<unsigned char>(layerNameSeen[SeenNameBytes]) == LongName && SameLongNameSeen();
    }
    bool SameLongNameSeen() const;

public:
    // Set true to stop drawing without disabling the component.
    DrawValue<bool, Place<3>> forceRenderingOff{false};

    int sortingLayerValue() const {
        if (layerVersionSeen == SortingLayers::Version() && SameNameSeen()) return layerValueSeen;
        return LookUpLayerValue();
    }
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

    // Adds this frame's meshes; called once per frame while active and enabled.
    virtual void BuildDraw(RenderContext& /*ctx*/) {}

    // Every live renderer (templates and inactive objects included), in creation order.
    static const std::vector<Renderer*>& All();
    // Their draw records, in the same order (also for tests of teardown).
    static std::span<const DrawRecord> Records();
    // The closest enabled SortingGroup above or on this object, if any.
    SortingGroup* FindSortingGroup() const;

    // The renderer a tracked field `id` of this class lies in, from the field's address.
    static Renderer& DrawFieldOwner(const void* field, int id);
    // Marks the draw record changed: the next frame asks the renderer again.
    void MarkDrawChanged();

    // A field's place in its object (bytes from its first), and whether an unchanged sprite's
    // frame reads it; for tests of the layout.
    struct FieldPlace {
        const char* name;
        std::size_t offset, size;
        bool frame;
    };

protected:
    void Internal_OnEnabledChanged() override { MarkDrawChanged(); }
    // The places of Renderer's own fields in `r`.
    static void AddFieldPlaces(const Renderer& r, std::vector<FieldPlace>& out);
    // The place of `field`, a member of `o`.
    template <class O, class F>
    static FieldPlace PlaceOf(const O& o, const F& field, const char* name, bool frame) {
        return {name, static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&o)), sizeof(F),
                frame};
    }

private:
    friend struct EngineAccess;
    friend class RenderDevice;
    // visibility after a frame.
    void Internal_SetVisible(bool seen) {
        if (seen != visible) VisibilityChanged(seen);
    }
    void VisibilityChanged(bool seen);
    int LookUpLayerValue() const;
    Extras& Extra() const;
    // The records to update in place (holes closed first), and this renderer's (null when none).
    static std::span<DrawRecord> Internal_Records();
    DrawRecord* Internal_Record();
    // Renderers destroyed so far in this run, for lists that hold them across calls.
    static std::uint64_t Internal_Removals() { return Run().removals; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::uint64_t removals = 0;
        std::uint64_t drawWrites = 0;  // MarkDrawChanged calls
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
