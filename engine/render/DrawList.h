#pragma once
// DrawList: everything one frame draws. World renderers (sprites, lines, text meshes, skeletons)
// add world items, sorted per camera by sorting layer, order and depth; screen-space layers (UI
// canvases) add screen items, drawn after every camera (overlay) or inside one camera's pass.
//
// Units: world items are in world units (100 pixels per unit at the design size); screen items
// are in design pixels (1920 x 1080), origin at the lower-left corner, y up.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kesh {

class Camera;
class Texture2D;

struct DrawVertex {
    Vector2 position;  // world units (world items) or design pixels (screen items)
    Color color;       // multiplies the texture colour; premultiplied never
    Vector2 uv;        // 0..1 across the texture, v = 0 at the top row
};

// Triangles of one texture (none: plain colour).
struct DrawMesh {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // three per triangle, into `vertices`
    Ptr<Texture2D> texture;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends a quad of corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vector2 pos[4], const Vector2 uv[4], const Color col[4]);
    void AddQuad(const Vector2 pos[4], const Vector2 uv[4], Color col);
    // Appends another mesh of the same texture.
    void Append(const DrawMesh& other);
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply };

// What a world item sorts and culls by. 48 bytes, so that a slot's first line holds them with
// the stamp.
struct WorldSortFields {
    int sortingLayer = 0;  // the layer's place in the sorting-layer list (SortingLayers::Value)
    int sortingOrder = 0;
    float depth = 0;      // world z; at equal layer and order, larger z is drawn first (further away)
    int objectLayer = 0;  // the game object's layer, tested against a camera's culling mask
    // Items under a sorting group sort as the group; `groupKey` keeps them together.
    int groupLayer = 0, groupOrder = 0;
    // Set by the draw list: submission order within the frame, the last tie-break.
    std::uint32_t sequence = 0;
    BlendMode blend = BlendMode::Alpha;
    bool inGroup = false;
    std::uintptr_t groupKey = 0;
    // Set by the draw list: layer, order and depth packed so that a smaller key draws first.
    std::uint64_t sortKey = 0;
};

// Two cache lines: the first holds all an unchanged quad's frame reads and writes (the sort
// fields and the stamp), the mesh follows (its first word ends the first line).
struct alignas(64) WorldDrawItem : WorldSortFields {
    // Set by AddQuad: the quad item the slot holds, kept from frame to frame while it is the
    // same (0: none). Any other write to the slot clears it.
    std::uint64_t quadStamp = 0;
    DrawMesh mesh;
};
static_assert(sizeof(WorldDrawItem) == 128);
static_assert(sizeof(WorldSortFields) + sizeof(std::uint64_t) <= 64);

struct ScreenDrawItem {
    DrawMesh mesh;
    // Clip rectangle in design pixels (lower-left origin); used when `clip` is set.
    bool clip = false;
    Rect clipRect;
    // Overlay items (no camera) draw after every camera, in ascending `sortKey`, then submission.
    std::int64_t sortKey = 0;
    // A camera-space canvas: drawn inside that camera's pass, sorted with its world items by
    // sorting layer and order, at distance `planeDistance` in front of the camera.
    Ptr<Camera> camera;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float planeDistance = 100;
    BlendMode blend = BlendMode::Alpha;
    std::uint64_t sequence = 0;
};

class DrawList {
public:
    void AddWorld(WorldDrawItem item);
    // A world item built in place: the next slot with its sort fields at their defaults and an
    // empty mesh that keeps the buffers (and texture) the slot had in an earlier frame. Fill it,
    // then CommitWorld; a slot committed without triangles is dropped.
    WorldDrawItem& BeginWorld();
    // The same for a one-quad item: its mesh holds four vertices to fill and the indices of the
    // quad's two triangles (0 1 2, 0 2 3).
    WorldDrawItem& BeginQuad();
    // A one-quad item added whole: `fields` with its sort key already set (SortKey), the corners
    // bottom-left, top-left, top-right, bottom-right. `stamp` names the whole content: fields,
    // corners and the texture handle (a new one for every change of any of them, never reused;
    // 0: none). A slot that still holds it is not written again, its texture not even compared:
    // the frame touches the slot's first line only.
    void AddQuad(const WorldSortFields& fields, const DrawVertex corners[4], const Ptr<Texture2D>& texture, std::uint64_t stamp = 0) {
        WorldDrawItem& slot = NextSlot();
        if (stamp == 0 || slot.quadStamp != stamp) WriteQuad(fields, corners, texture, stamp);
        building = false;
        slot.sequence = static_cast<std::uint32_t>(nextSequence++);
        order.push_back(static_cast<std::uint32_t>(worldCount));
        sorted = false;
        ++worldCount;
    }
    // AddQuad of an item whose stamp is `stamp` (not 0), made without its content: true when the
    // next slot still holds it (then it is added), false when not (nothing is added).
    bool AddKeptQuad(std::uint64_t stamp) {
        if (worldCount == world.size() || world[worldCount].quadStamp != stamp) return false;
        WorldDrawItem& slot = world[worldCount];
        building = false;
        slot.sequence = static_cast<std::uint32_t>(nextSequence++);
        order.push_back(static_cast<std::uint32_t>(worldCount));
        sorted = false;
        ++worldCount;
        return true;
    }
    // A stamp for AddQuad no other content has had.
    static std::uint64_t NewQuadStamp();
    // The packed key CommitWorld gives an item of these fields.
    static std::uint64_t SortKey(const WorldSortFields& fields);
    void CommitWorld();
    void AddScreen(ScreenDrawItem item);
    // Empties the list; item meshes keep their buffers for TakeMesh.
    void Clear();
    // An empty mesh, reusing the buffers of a mesh of an earlier frame when there is one.
    DrawMesh TakeMesh();
    // Orders the world items by sorting layer, order, depth (far first), group and submission.
    void SortWorld();
    // The world items in drawing order after SortWorld (submission order before).
    const std::vector<std::uint32_t>& WorldOrder() const { return order; }
    bool WorldSorted() const { return sorted; }
    // Sorts that found the last frame's order still right and kept it.
    std::uint64_t ReusedSorts() const { return reusedSorts; }

    std::span<const WorldDrawItem> World() const { return {world.data(), worldCount}; }
    const std::vector<ScreenDrawItem>& Screen() const { return screen; }
    // The world items to edit in place; SortWorld reads their sort fields again.
    std::span<WorldDrawItem> WorldMutable() {
        sorted = false;
        keysStale = true;
        for (size_t i = 0; i < worldCount; ++i) world[i].quadStamp = 0;
        return {world.data(), worldCount};
    }

    // The list of the frame being drawn (one per engine run, with the stamps).
    static DrawList& Current();
    // One run's list and stamp counter: the stamps start again with a fresh list, so no slot
    // holds a stamp of an earlier run. Defined in the .cpp.
    struct RunData;

    // A producer called at every frame's draw, after the world renderers, to add its items
    // (a UI layer adds its canvases here). Lower `order` runs first. Returns an id for RemoveSource.
    using Source = std::function<void(DrawList&)>;
    static int AddSource(Source source, int order = 0);
    static void RemoveSource(int id);

private:
    friend struct EngineAccess;
    // runs every source into `list`.
    static void Internal_RunSources(DrawList& list);

private:
    void Keep(DrawMesh& mesh);
    // Writes the quad into the slot at `worldCount`.
    void WriteQuad(const WorldSortFields& fields, const DrawVertex corners[4], const Ptr<Texture2D>& texture, std::uint64_t stamp);
    WorldDrawItem& NextSlot() {
        if (worldCount == world.size()) {
            world.emplace_back();
            keys.push_back(0);
        }
        return world[worldCount];
    }
    void SetKey(size_t slot, const WorldSortFields& fields);
    // Slots past `worldCount` are last frames' items, kept for their buffers.
    std::vector<WorldDrawItem> world;
    // Per slot, what the already-sorted check reads instead of the slot: the sort key shifted
    // left by one with the low bit set when the key says everything but submission order
    // (exact), or WideKey for a key PackKey never makes (the check reads that item). Written
    // wherever a slot's sort fields are; a slot that holds its quad stamp holds its key.
    std::vector<std::uint64_t> keys;
    bool keysStale = false;  // WorldMutable handed the slots out since the keys were written
    size_t worldCount = 0;
    bool building = false;  // between BeginWorld and CommitWorld
    std::vector<ScreenDrawItem> screen;
    std::vector<DrawMesh> spare;
    size_t spareCap = 64;
    std::vector<std::uint32_t> order;

public:
    struct SortEntry {
        std::uint64_t key;
        std::uint32_t index;
        bool exact;
    };

private:
    std::vector<SortEntry> entries;
    std::vector<std::uint32_t> lastOrder;  // the order of the last full sort
    std::uint64_t reusedSorts = 0;
    std::uint64_t nextSequence = 0;
    bool sorted = false;
};

}  // namespace kesh
