#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/RunState.h"

namespace kesh {

void DrawMesh::AddQuad(const Vector2 pos[4], const Vector2 uv[4], const Color col[4]) {
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], col[i], uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void DrawMesh::AddQuad(const Vector2 pos[4], const Vector2 uv[4], Color col) {
    const Color cols[4] = {col, col, col, col};
    AddQuad(pos, uv, cols);
}

void DrawMesh::Append(const DrawMesh& other) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int i : other.indices) indices.push_back(base + i);
}

namespace {
// Float bits mapped so that unsigned order is numeric order.
std::uint32_t OrderedBits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// 8 bits of layer, 16 of order, 32 of depth (larger depth first). A value out of its range takes
// the lowest or highest key of the range it is clamped to, so that a smaller key always means
// drawn first, and equal keys fall back to the full comparison.
std::uint64_t PackKey(const WorldSortFields& w) {
    constexpr std::uint64_t Rest = 0xffffffffffffull;  // the order and depth bits
    int layer = w.inGroup ? w.groupLayer : w.sortingLayer;
    int ord = w.inGroup ? w.groupOrder : w.sortingOrder;
    if (layer < 0) return 0;
    if (layer > 255) return 255ull << 48 | Rest;
    std::uint64_t high = static_cast<std::uint64_t>(layer) << 48;
    if (ord < -32768) return high;
    if (ord > 32767) return high | Rest;
    float depth = w.depth == 0 ? 0.f : w.depth;  // -0 and 0 alike
    return high | static_cast<std::uint64_t>(ord + 32768) << 32 | (~OrderedBits(depth) & 0xffffffffu);
}

// The largest key PackKey makes: its top byte is free, so a key shifted left by one keeps its order.
constexpr std::uint64_t MaxPacked = 255ull << 48 | 0xffffffffffffull;
static_assert(MaxPacked >> 63 == 0);
// The entry of a key PackKey never makes (set by hand): above every packed entry shifted.
constexpr std::uint64_t WideKey = ~0ull;
static_assert((MaxPacked << 1 | 1) < WideKey);

// A key says everything but submission order: no group, nothing clamped.
bool ExactKey(const WorldSortFields& w) {
    return !w.inGroup && w.sortingLayer >= 0 && w.sortingLayer <= 255 && w.sortingOrder >= -32768 && w.sortingOrder <= 32767;
}

std::uint64_t KeyEntry(const WorldSortFields& w) {
    if (w.sortKey > MaxPacked) return WideKey;
    return w.sortKey << 1 | (ExactKey(w) ? 1u : 0u);
}

bool WorldBefore(const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
    int la = a.inGroup ? a.groupLayer : a.sortingLayer, lb = b.inGroup ? b.groupLayer : b.sortingLayer;
    if (la != lb) return la < lb;
    int oa = a.inGroup ? a.groupOrder : a.sortingOrder, ob = b.inGroup ? b.groupOrder : b.sortingOrder;
    if (oa != ob) return oa < ob;
    if (a.depth != b.depth) return a.depth > b.depth;
    std::uintptr_t ga = a.inGroup ? a.groupKey : 0, gb = b.inGroup ? b.groupKey : 0;
    if (ga != gb) return ga < gb;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
}
}  // namespace

void DrawList::AddWorld(WorldDrawItem item) {
    if (item.mesh.indices.empty()) {
        Keep(item.mesh);
        return;
    }
    WorldDrawItem& slot = NextSlot();
    DrawMesh old = std::move(slot.mesh);
    slot = std::move(item);
    slot.quadStamp = 0;
    Keep(old);
    building = true;
    CommitWorld();
}

WorldDrawItem& DrawList::BeginWorld() {
    WorldDrawItem& slot = NextSlot();
    // Every field but the mesh back to its default; the mesh keeps its buffers and texture.
    slot.mesh.vertices.clear();
    slot.mesh.indices.clear();
    static_cast<WorldSortFields&>(slot) = WorldSortFields{};
    slot.quadStamp = 0;
    building = true;
    return slot;
}

std::uint64_t DrawList::SortKey(const WorldSortFields& fields) { return PackKey(fields); }

namespace {
constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Gives the mesh four vertices and the quad's indices, keeping what is already so.
void ShapeAsQuad(DrawMesh& mesh) {
    auto& idx = mesh.indices;
    if (idx.size() != 6 || idx[0] != 0 || idx[1] != 1 || idx[2] != 2 || idx[3] != 0 || idx[4] != 2 || idx[5] != 3)
        idx.assign(QuadIndices, QuadIndices + 6);
    if (mesh.vertices.size() != 4) mesh.vertices.resize(4);
}
}  // namespace

WorldDrawItem& DrawList::BeginQuad() {
    WorldDrawItem& slot = NextSlot();
    ShapeAsQuad(slot.mesh);
    static_cast<WorldSortFields&>(slot) = WorldSortFields{};
    slot.quadStamp = 0;
    building = true;
    return slot;
}

void DrawList::SetKey(size_t slot, const WorldSortFields& fields) { keys[slot] = KeyEntry(fields); }

void DrawList::WriteQuad(const WorldSortFields& fields, const DrawVertex corners[4], const Ptr<Texture2D>& texture, std::uint64_t stamp) {
    WorldDrawItem& slot = world[worldCount];
    ShapeAsQuad(slot.mesh);
    DrawVertex* v = slot.mesh.vertices.data();
    for (int i = 0; i < 4; ++i) v[i] = corners[i];
    // Compared first: a copy of the same handle would count it up and down.
    if (slot.mesh.texture.get() != texture.get()) slot.mesh.texture = texture;
    static_cast<WorldSortFields&>(slot) = fields;
    slot.quadStamp = stamp;
    SetKey(worldCount, fields);
}

void DrawList::CommitWorld() {
    if (!building) return;
    building = false;
    WorldDrawItem& item = world[worldCount];
    if (item.mesh.indices.empty()) return;
    item.sequence = static_cast<std::uint32_t>(nextSequence++);
    item.sortKey = PackKey(item);
    SetKey(worldCount, item);
    order.push_back(static_cast<std::uint32_t>(worldCount));
    sorted = false;
    ++worldCount;
}

void DrawList::Keep(DrawMesh& m) {
    if (spare.size() >= spareCap || m.vertices.capacity() == 0) return;
    m.Clear();
    m.texture.reset();
    spare.push_back(std::move(m));
}

DrawMesh DrawList::TakeMesh() {
    if (spare.empty()) return {};
    DrawMesh m = std::move(spare.back());
    spare.pop_back();
    return m;
}

namespace {
bool EntryBefore(const DrawList::SortEntry& a, const DrawList::SortEntry& b, const std::vector<WorldDrawItem>& items) {
    if (a.key != b.key) return a.key < b.key;
    if (a.exact && b.exact) return a.index < b.index;
    return WorldBefore(items[a.index], items[b.index]);
}
}  // namespace

void DrawList::SortWorld() {
    // Entries carry their key; exact items break ties by index, which is submission order among
    // world items.
    const auto n = static_cast<std::uint32_t>(worldCount);
    const auto& items = world;
    if (keysStale) {
        for (std::uint32_t i = 0; i < n; ++i) SetKey(i, world[i]);
        keysStale = false;
    }
    // Most frames draw the same items in the same order as the last one: when the last order
    // still has every neighbour strictly before the next, it is the order (the rule is total).
    // The test is EntryBefore's, on the key array; the items are read only for equal keys of
    // items that are not exact, and for keys set by hand.
    if (lastOrder.size() == n) {
        bool still = true;
        std::uint32_t a = n > 0 ? lastOrder[0] : 0;
        std::uint64_t ka = n > 0 ? keys[a] : 0;
        for (std::uint32_t k = 1; k < n && still; ++k) {
            const std::uint32_t b = lastOrder[k];
            const std::uint64_t kb = keys[b];
            if (ka == WideKey || kb == WideKey) {
                const WorldDrawItem &x = world[a], &y = world[b];
                if (x.sortKey != y.sortKey)
                    still = x.sortKey < y.sortKey;
                else if (ExactKey(x) && ExactKey(y))
                    still = a < b;
                else
                    still = WorldBefore(x, y);
            } else if ((ka >> 1) != (kb >> 1)) {
                still = ka < kb;
            } else if (ka & kb & 1) {
                still = a < b;
            } else {
                still = WorldBefore(world[a], world[b]);
            }
            a = b;
            ka = kb;
        }
        if (still) {
            order = lastOrder;
            ++reusedSorts;
            sorted = true;
            return;
        }
    }
    entries.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint64_t k = keys[i];
        if (k == WideKey)
            entries.push_back({world[i].sortKey, i, ExactKey(world[i])});
        else
            entries.push_back({k >> 1, i, (k & 1) != 0});
    }
    std::sort(entries.begin(), entries.end(), [&items](const SortEntry& a, const SortEntry& b) { return EntryBefore(a, b, items); });
    order.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) order[i] = entries[i].index;
    lastOrder = order;
    sorted = true;
}

void DrawList::AddScreen(ScreenDrawItem item) {
    if (item.mesh.indices.empty()) return;
    item.sequence = nextSequence++;
    screen.push_back(std::move(item));
}

void DrawList::Clear() {
    spareCap = std::max<size_t>(64, worldCount + screen.size());
    for (auto& s : screen) Keep(s.mesh);
    // World slots keep their meshes for the next frame; a list that shrank a lot lets most go.
    if (world.size() > 2 * worldCount + 256) {
        world.resize(worldCount + 256);
        keys.resize(world.size());
    }
    worldCount = 0;
    building = false;
    screen.clear();
    order.clear();
    sorted = false;
    nextSequence = 0;
}

struct DrawList::RunData {
    DrawList current;
    std::uint64_t quadStamps = 0;
};

DrawList& DrawList::Current() { return RunState::Get<RunData>().current; }

std::uint64_t DrawList::NewQuadStamp() { return ++RunState::Get<RunData>().quadStamps; }

// Part of the library's registration.
void RegisterDrawListRun() { RunState::Register<DrawList::RunData>(); }

namespace {
struct SourceEntry {
    int id;
    int order;
    // Shared, so that a run holds each source it calls without copying the function.
    std::shared_ptr<const DrawList::Source> fn;
};
std::vector<SourceEntry>& Sources() {
    static std::vector<SourceEntry> sources;
    return sources;
}
int nextSourceId = 1;
}  // namespace

int DrawList::AddSource(Source source, int order) {
    int id = nextSourceId++;
    auto& s = Sources();
    s.push_back({id, order, std::make_shared<const Source>(std::move(source))});
    std::stable_sort(s.begin(), s.end(), [](const SourceEntry& a, const SourceEntry& b) { return a.order < b.order; });
    return id;
}

void DrawList::RemoveSource(int id) {
    std::erase_if(Sources(), [id](const SourceEntry& e) { return e.id == id; });
}

void DrawList::Internal_RunSources(DrawList& list) {
    // A source may add or remove sources: run the list as it was, kept across frames to spare
    // the allocation.
    static std::vector<std::shared_ptr<const Source>> run;
    static bool running = false;
    if (running) {
        std::vector<std::shared_ptr<const Source>> nested;
        for (auto& e : Sources()) nested.push_back(e.fn);
        for (auto& f : nested) (*f)(list);
        return;
    }
    running = true;
    run.clear();
    for (auto& e : Sources()) run.push_back(e.fn);
    for (auto& f : run) (*f)(list);
    run.clear();
    running = false;
}

}  // namespace kesh
