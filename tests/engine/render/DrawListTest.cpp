#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

using namespace kesh;

namespace {

WorldDrawItem Item(int layer, int order, float depth, int tag) {
    WorldDrawItem w;
    Vector2 pos[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vector2 uv[4] = {};
    w.mesh.AddQuad(pos, uv, Color::white());
    w.sortingLayer = layer;
    w.sortingOrder = order;
    w.depth = depth;
    w.objectLayer = tag;  // identifies the item in the expected order
    return w;
}

// The drawing order by the full rule: layer, order, depth (far first), group, inner layer and
// order, then submission.
std::vector<int> Expected(const std::vector<WorldDrawItem>& items) {
    std::vector<size_t> idx(items.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    auto key = [&](size_t i) {
        const WorldDrawItem& w = items[i];
        return std::make_tuple(w.inGroup ? w.groupLayer : w.sortingLayer, w.inGroup ? w.groupOrder : w.sortingOrder, -w.depth,
                               w.inGroup ? w.groupKey : 0, w.sortingLayer, w.sortingOrder);
    };
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<int> out;
    for (size_t i : idx) out.push_back(items[i].objectLayer);
    return out;
}

std::vector<int> Sorted(DrawList& list) {
    list.SortWorld();
    std::vector<int> out;
    for (std::uint32_t i : list.WorldOrder()) out.push_back(list.World()[i].objectLayer);
    return out;
}

TEST(DrawListTest, SortMatchesTheFullRuleAtTheEdgesOfThePackedKey) {
    // Layers and orders beyond the packed ranges, negative, zero and signed-zero depths, ties.
    const std::vector<std::tuple<int, int, float>> cases = {
        {0, 0, 0.f},      {0, 0, -0.f},   {0, 0, 0.f},     {0, -1, 5.f},    {0, 1, -5.f},       {300, 0, 0.f},
        {256, 0, 0.f},    {255, 0, 0.f},  {-3, 0, 0.f},    {0, 40000, 0.f}, {0, 32767, 0.f},    {0, -40000, 0.f},
        {0, -32768, 1.f}, {1, 2, 1e-30f}, {1, 2, -1e-30f}, {1, 2, 1e30f},   {1, 2, -1e30f},     {1, 2, 3.5f},
        {1, 2, 3.25f},    {1, 2, 3.5f},   {7, -7, -2.f},   {7, -7, -2.5f},  {-400, 70000, 9.f}, {-400, 70000, 8.f},
    };
    std::vector<WorldDrawItem> items;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto [layer, order, depth] = cases[i];
        items.push_back(Item(layer, order, depth, static_cast<int>(i)));
    }
    // Grouped items sort as their group, then by their own layer and order inside it.
    for (int i = 0; i < 4; ++i) {
        WorldDrawItem w = Item(5 - i, i, 0, 100 + i);
        w.inGroup = true;
        w.groupLayer = 1;
        w.groupOrder = 2;
        w.groupKey = i < 2 ? 0x20 : 0x10;
        w.depth = 3.5f;
        items.push_back(w);
    }
    std::mt19937 rng(3);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(items.begin(), items.end(), rng);
        DrawList list;
        for (const auto& w : items) list.AddWorld(w);
        EXPECT_EQ(Sorted(list), Expected(items)) << "round " << round;
    }
}

TEST(DrawListTest, ClearedMeshBuffersComeBackEmptyWithoutGrowingThePool) {
    DrawList list;
    for (int frame = 0; frame < 5; ++frame) {
        list.Clear();
        for (int i = 0; i < 10; ++i) {
            WorldDrawItem w;
            w.mesh = list.TakeMesh();
            EXPECT_TRUE(w.mesh.vertices.empty());
            EXPECT_TRUE(w.mesh.indices.empty());
            EXPECT_FALSE(w.mesh.texture);
            if (frame > 0) {
                EXPECT_GE(w.mesh.vertices.capacity(), 4u) << "frame " << frame;
            }
            Vector2 pos[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Vector2 uv[4] = {};
            w.mesh.AddQuad(pos, uv, Color::white());
            list.AddWorld(std::move(w));
        }
        // Meshes made elsewhere (screen items) join the pool only up to what a frame uses.
        for (int i = 0; i < 200; ++i) {
            ScreenDrawItem s;
            Vector2 pos[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Vector2 uv[4] = {};
            s.mesh.AddQuad(pos, uv, Color::white());
            list.AddScreen(std::move(s));
        }
        EXPECT_EQ(list.World().size(), 10u);
        EXPECT_FALSE(list.WorldSorted());
    }
    list.Clear();
    int pooled = 0;
    while (list.TakeMesh().vertices.capacity() > 0) ++pooled;
    EXPECT_LE(pooled, 210);
}

TEST(DrawListTest, AnOrderThatStillHoldsIsKeptAndAnyOtherIsSortedAgain) {
    // Frames of the same list with changes between them: each frame must sort to the full rule,
    // keeping the last order only when it is still right.
    std::vector<WorldDrawItem> items = {Item(0, 0, 0, 0),  Item(0, 0, 0, 1),   Item(0, 1, 2, 2),  Item(0, 1, 1, 3),     Item(1, -2, 0, 4),
                                        Item(1, -2, 5, 5), Item(300, 0, 0, 6), Item(-3, 0, 0, 7), Item(0, 40000, 0, 8), Item(2, 2, 2, 9)};
    for (int i = 0; i < 2; ++i) {
        WorldDrawItem w = Item(4 - i, 0, 0, 20 + i);
        w.inGroup = true;
        w.groupLayer = 1;
        w.groupOrder = -2;
        w.groupKey = 0x40;
        w.depth = 1;
        items.push_back(w);
    }
    struct Frame {
        const char* name;
        std::function<void(std::vector<WorldDrawItem>&)> change;
        bool kept;
    };
    auto find = [](std::vector<WorldDrawItem>& v, int tag) -> WorldDrawItem& {
        return *std::find_if(v.begin(), v.end(), [tag](const WorldDrawItem& w) { return w.objectLayer == tag; });
    };
    const std::vector<Frame> frames = {
        {"first", [](std::vector<WorldDrawItem>&) {}, false},
        {"unchanged", [](std::vector<WorldDrawItem>&) {}, true},
        {"a depth moves within its place", [&](std::vector<WorldDrawItem>& v) { find(v, 5).depth = 4; }, true},
        {"equal items swap submission", [](std::vector<WorldDrawItem>& v) { std::swap(v[0], v[1]); }, true},
        {"an order changes", [&](std::vector<WorldDrawItem>& v) { find(v, 2).sortingOrder = -1; }, false},
        {"unchanged after a sort", [](std::vector<WorldDrawItem>&) {}, true},
        {"a depth passes another", [&](std::vector<WorldDrawItem>& v) { find(v, 4).depth = 9; }, false},
        {"a grouped item moves inside its group", [&](std::vector<WorldDrawItem>& v) { find(v, 20).sortingLayer = 0; }, false},
        {"an item fewer", [](std::vector<WorldDrawItem>& v) { v.erase(v.begin() + 3); }, false},
        {"an item more", [](std::vector<WorldDrawItem>& v) { v.push_back(Item(0, -5, 0, 30)); }, false},
        {"the same count, another item", [](std::vector<WorldDrawItem>& v) { v.back() = Item(9, 9, 0, 31); }, false},
    };
    DrawList list;
    for (const Frame& f : frames) {
        f.change(items);
        list.Clear();
        for (const auto& w : items) list.AddWorld(w);
        std::uint64_t kept = list.ReusedSorts();
        EXPECT_EQ(Sorted(list), Expected(items)) << f.name;
        EXPECT_EQ(list.ReusedSorts() - kept, f.kept ? 1u : 0u) << f.name;
    }
}

}  // namespace

namespace {
WorldSortFields Fields(int layer, int order, float depth, int tag) {
    WorldSortFields f;
    f.sortingLayer = layer;
    f.sortingOrder = order;
    f.depth = depth;
    f.objectLayer = tag;
    f.sortKey = DrawList::SortKey(f);
    return f;
}

void Corners(DrawVertex out[4], float x) {
    const Vector2 pos[4] = {{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}};
    const Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) out[i] = {pos[i], Color(x, 1, 1, 1), uv[i]};
}
}  // namespace

TEST(DrawListTest, AQuadKeptInItsSlotReadsAsTheQuadAddedWhateverWroteTheSlotBetween) {
    // Frames that write other items into the slot a stamped quad held: every frame's item must be
    // the quad as given, with the sort key CommitWorld would give it.
    const std::uint64_t stamp = DrawList::NewQuadStamp();
    EXPECT_NE(DrawList::NewQuadStamp(), stamp);
    DrawVertex quad[4];
    Corners(quad, 2);
    const WorldSortFields fields = Fields(1, 2, 0.5f, 7);
    struct Between {
        const char* name;
        std::function<void(DrawList&)> write;
    };
    const std::vector<Between> cases = {
        {"nothing", [](DrawList&) {}},
        {"a mesh item", [](DrawList& l) { l.AddWorld(Item(3, 3, 3, 99)); }},
        {"an item built in place",
         [](DrawList& l) {
             WorldDrawItem& w = l.BeginWorld();
             Vector2 pos[4] = {{5, 5}, {5, 6}, {6, 6}, {6, 5}};
             Vector2 uv[4] = {};
             w.mesh.AddQuad(pos, uv, Color(0, 0, 0, 1));
             w.mesh.AddQuad(pos, uv, Color(0, 0, 0, 1));
             l.CommitWorld();
         }},
        {"a quad built in place",
         [](DrawList& l) {
             WorldDrawItem& w = l.BeginQuad();
             for (auto& v : w.mesh.vertices) v = {{7, 7}, Color(0, 1, 0, 1), {0, 0}};
             l.CommitWorld();
         }},
        {"an unstamped quad",
         [](DrawList& l) {
             DrawVertex v[4];
             Corners(v, 9);
             l.AddQuad(Fields(0, 0, 0, 98), v, nullptr);
         }},
        {"the same quad, then edited in place",
         [&](DrawList& l) {
             l.AddQuad(fields, quad, nullptr, stamp);
             for (WorldDrawItem& w : l.WorldMutable()) {
                 w.mesh.vertices[0].position = {-9, -9};
                 w.sortingOrder = 40;
             }
         }},
    };
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.AddQuad(fields, quad, nullptr, stamp);
        list.Clear();
        c.write(list);
        list.Clear();
        list.AddQuad(fields, quad, nullptr, stamp);
        ASSERT_EQ(list.World().size(), 1u);
        const WorldDrawItem& w = list.World()[0];
        ASSERT_EQ(w.mesh.vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.mesh.vertices[i].position, quad[i].position);
            EXPECT_EQ(w.mesh.vertices[i].color, quad[i].color);
            EXPECT_EQ(w.mesh.vertices[i].uv, quad[i].uv);
        }
        EXPECT_EQ(w.mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
        EXPECT_EQ(w.sortingOrder, 2);
        EXPECT_EQ(w.objectLayer, 7);
        EXPECT_EQ(w.sequence, 0u);
        // The key CommitWorld packs for the same fields.
        DrawList other;
        WorldDrawItem& built = other.BeginQuad();
        static_cast<WorldSortFields&>(built) = fields;
        other.CommitWorld();
        EXPECT_EQ(w.sortKey, other.World()[0].sortKey);
    }
}
