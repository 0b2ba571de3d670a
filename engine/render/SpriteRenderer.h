#pragma once
// SpriteRenderer: draws a sprite at its object (pivot at the origin), tinted, flipped, at its own
// size or a draw size; SortingGroup: makes a subtree's renderers sort as one at the group's layer and order.

#include "engine/core/Matrix.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kesh {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
    KESH_OBJECT(SpriteRenderer, Renderer)
public:
    Ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size used when the draw mode is not Simple.
    Vector2 size{1, 1};

    Bounds bounds() const override;
    void BuildDraw(RenderContext& ctx) override;
    // BuildDraw and bounds() in one pass: the frame's item added, the bounds returned.
    Bounds BuildDrawAndBounds(RenderContext& ctx);

    // Corners of the drawn quad in world space (bottom-left, top-left, top-right, bottom-right).
    void WorldCorners(Vector3 out[4]) const;

    // Times the cached quad and bounds were recomputed (all sprite renderers), for tests.
    static std::uint64_t QuadRefreshes();

private:
    // What the cached quad and bounds were computed from; any difference recomputes them.
    struct QuadInputs {
        std::uint64_t worldStamp = 0;
        const Sprite* sprite = nullptr;
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit = 0;
        int textureWidth = 0, textureHeight = 0;
        bool flipX = false, flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Vector2 size;
    };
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
    mutable QuadInputs quadSeen;
    mutable bool quadValid = false;
    mutable Bounds quadBounds;
    mutable float quadDepth = 0;  // the transform's world z

    // The last one-quad item (no sorting group, no lights, no outline), with what it was made
    // from besides the quad; any difference, or a recomputed quad, makes it again.
    struct ItemInputs {
        Color color, tint;
        int sortingLayer = 0, sortingOrder = 0, objectLayer = 0;
        bool operator==(const ItemInputs&) const = default;
    };
    ItemInputs itemSeen;
    bool itemValid = false;
    std::uint64_t itemStamp = 0;  // DrawList::NewQuadStamp, new for every change
    WorldSortFields itemFields;
    DrawVertex itemCorners[4];
    // Past the fields the frame reads of an unchanged sprite.
    mutable Vector2 quadPos[4], quadUV[4];
    // The local quad (LocalQuad) and its far corner as AddGrid sums it, kept while the sprite's
    // fields, the flips, draw mode and size are the ones in `quadSeen`.
    mutable Vector2 quadLo, quadHi, quadFar;

    // Nine-slice (borders kept, middle stretched) or tiled quads over the draw size.
    void AddSlicedOrTiled(DrawMesh& mesh, const Matrix4x4& m, Vector2 lo, Vector2 hi, const Vector2 uv[4], int grid) const;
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
