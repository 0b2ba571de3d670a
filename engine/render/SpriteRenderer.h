#pragma once
// SpriteRenderer: draws a sprite at its object (pivot at the origin), tinted, flipped, at its own
// size or a draw size; SortingGroup: makes a subtree's renderers sort as one at the group's layer and order.

#include "engine/core/Matrix.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kesh {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// The bytes an unchanged sprite's frame reads (BuildFrame's loop, BuildDrawAndBounds, the visibility
// notice) lie in cache lines 1-4 of the object (aligned to a line), everything else after them:
//    72 Component: owner, ownerCore      88 Behaviour: enabled
//    89 Renderer: hasBlock, plainSprite, visible, layerVersionSeen, sortingOrder, layerValueSeen
//   104 sortingLayerName  136 sharedMaterial  160 layerNameSeen  168 extras  176 forceRenderingOff
//   177 SpriteRenderer: flipX, flipY, quadValid, drawMode  184 color  200 size  208 sprite
//   232 quadSeen (world stamp, sprite shape, size)  256 the seen draw mode and flips, itemTint
//   260 itemSeen (layer, order, object layer, colour)  288 itemStamp  296 quadBounds  320 the rest.
// FrameFields lists them; a test checks the places.
class alignas(64) SpriteRenderer : public Renderer {
    KESH_OBJECT(SpriteRenderer, Renderer)
public:
    template <int Id>
    using Place = DrawFieldPlace<SpriteRenderer, Id>;
    DrawValue<bool, Place<0>> flipX{false};
    DrawValue<bool, Place<1>> flipY{false};

private:
    mutable bool quadValid = false;

public:
    DrawValue<SpriteDrawMode, Place<2>> drawMode{SpriteDrawMode::Simple};
    DrawColor<Place<3>> color{Color::white()};
    // World size used when the draw mode is not Simple.
    DrawVector2<Place<4>> size{Vector2{1, 1}};
    DrawPtr<Sprite, Place<5>> sprite;

    // The renderer a tracked field `id` of this class lies in, from the field's address.
    static Renderer& DrawFieldOwner(const void* field, int id);

    Bounds bounds() const override;
    void BuildDraw(RenderContext& ctx) override;
    // BuildDraw and bounds() in one pass: the frame's item added, the bounds returned.
    Bounds BuildDrawAndBounds(RenderContext& ctx);
    // The same for the frame's records: `objectLayer` is the object's layer, and `transformKept`
    // says the world matrix is the one the quad was last made with (then the transform is not read).
    Bounds BuildDrawAndBounds(RenderContext& ctx, int objectLayer, bool transformKept);
    // True while the kept quad was made with world stamp `worldStamp` (not 0).
    bool QuadKeptAt(std::uint64_t worldStamp) const;
    // Fills `rec`'s kept item (sprite, shape, stamp, bounds) when the last BuildDrawAndBounds
    // added the one-quad item it keeps, without a material or block; false when not.
    bool KeepItem(DrawRecord& rec) const;
    // That kept item added again, where the list's slot holds another.
    void AddKeptItem(DrawList& list) const;

    // Corners of the drawn quad in world space (bottom-left, top-left, top-right, bottom-right).
    void WorldCorners(Vector3 out[4]) const;

    // Times the cached quad and bounds were recomputed (all sprite renderers), for tests.
    static std::uint64_t QuadRefreshes();
    // Where the fields of `r` lie, Renderer's included, for tests.
    static std::vector<FieldPlace> FrameFields(const SpriteRenderer& r);

private:
    // What the cached quad and bounds were computed from besides the flips and draw mode; any
    // difference recomputes them. The sprite is known by its shape version, which no other
    // sprite ever has (0: no sprite).
    struct QuadInputs {
        std::uint64_t worldStamp = 0;
        std::uint64_t spriteShape = 0;
        Vector2 size;
    };
    mutable QuadInputs quadSeen;
    mutable unsigned char drawModeSeen = 0;
    mutable bool flipXSeen = false, flipYSeen = false;
    // The tint of the kept item: white (no material, no block) or itemTintSeen; None: no item kept,
    // or not for the current quad (RefreshQuad sets it).
    enum class ItemTint : unsigned char { None, White, Kept };
    mutable ItemTint itemTint = ItemTint::None;
    // The last one-quad item (no sorting group, no lights, no outline), with what it was made
    // from besides the quad and the tint; any difference, or a recomputed quad, makes it again.
    struct ItemInputs {
        int sortingLayer = 0, sortingOrder = 0, objectLayer = 0;
        Color color;
    };
    ItemInputs itemSeen;
    std::uint64_t itemStamp = 0;  // DrawList::NewQuadStamp, new for every change
    mutable Bounds quadBounds;

    // Past the fields the frame reads of an unchanged sprite.
    mutable float quadDepth = 0;  // the transform's world z
    Color itemTintSeen;           // the tint of a kept item made with a material or block
    WorldSortFields itemFields;
    DrawVertex itemCorners[4];
    mutable Vector2 quadPos[4], quadUV[4];
    // The local quad (LocalQuad) and its far corner as AddGrid sums it, kept while the sprite's
    // shape, the flips, draw mode and size are the seen ones.
    mutable Vector2 quadLo, quadHi, quadFar;
    // The last BuildDrawAndBounds added the kept one-quad item (itemFields, itemCorners, itemStamp).
    bool keptItemAdded = false;

    // Brings the cached quad (world corners and uvs of a one-quad draw) and bounds up to date.
    void RefreshQuad() const { RefreshQuad(*transform()); }
    // True when the quad was recomputed.
    bool RefreshQuad(const Transform& t) const;
    // True while the cached quad is still that of the current inputs (the check RefreshQuad begins with).
    inline bool QuadUnchanged(const Transform& t) const;
    // True while every input of the cached quad but the world stamp is the current one, for sprite `s`.
    inline bool SameShape(const Sprite* s) const;
    Bounds FreshBounds() const;
    // The bounds of the local quad lo..hi under `m`.
    static Bounds QuadBounds(const Matrix4x4& m, Vector2 lo, Vector2 hi);
    // QuadBounds of the quad whose world corners (WorldCorners' order) are `c`.
    static Bounds CornerBounds(const Matrix4x4& m, const Vector3 c[4]);

    // Nine-slice (borders kept, middle stretched) or tiled quads over the draw size.
    void AddSlicedOrTiled(DrawMesh& mesh, const Matrix4x4& m, Vector2 lo, Vector2 hi, const Vector2 uv[4], int grid) const;

    // The last mesh of the general path (a lit grid, sliced or tiled), shaded, with what it was
    // made from: while none of that changes, the frame submits a copy instead of building it.
    struct ShadedMesh;
    std::unique_ptr<ShadedMesh> shaded;
    void BuildMesh(int grid, DrawMesh& mesh) const;

public:
    SpriteRenderer();
    ~SpriteRenderer() override;
};

class SortingGroup : public Behaviour {
    KESH_OBJECT(SortingGroup, Behaviour)
public:
    SortingGroup();
    ~SortingGroup() override;

private:
    friend struct EngineAccess;
    // Live sorting groups (renderers skip looking for one while there are none).
    static int Internal_Count();

public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int sortingLayerValue() const;
};

}  // namespace kesh
