/*
 * Checks that DrawList puts world items in the right drawing order, and that what it carries over
 * from one frame to the next does not change the result. A frame runs as Clear, adding items,
 * perhaps edits through WorldMutable, then SortWorld, after which WorldOrder gives indexes into
 * World. The expected order is worked out separately from the plain fields, or by a list with no
 * history, and compared through tags stored in objectLayer. Stamped quads may stay in their slots
 * between frames, and the ReusedSorts counter tells whether the last order was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

using namespace kesh;

namespace {

// Builds a white unit square. The tests here look at order and not at geometry, so the mesh is the
// same for every tag.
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
    // An ungrouped item uses its own layer and order in the first two places and 0 as its group
    // key, so its group fields have no effect. Depth is negated because the sort is ascending:
    // depth 5 becomes -5 and comes before depth 0.
    auto key = [&](size_t i) {
        const WorldDrawItem& w = items[i];
        return std::make_tuple(w.inGroup ? w.groupLayer : w.sortingLayer, w.inGroup ? w.groupOrder : w.sortingOrder, -w.depth,
                               w.inGroup ? w.groupKey : 0, w.sortingLayer, w.sortingOrder);
    };
    // The stable sort leaves items with equal keys in submission order. 0.f and -0.f compare
    // equal, so they tie here as well.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<int> out;
    for (size_t i : idx) out.push_back(items[i].objectLayer);
    return out;
}

// WorldOrder is read only after SortWorld has filled it. World itself stays in submission order,
// and the order is a list of indexes into it.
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
        // All four tie with the ungrouped items at layer 1, order 2, depth 3.5, which come first
        // because their group key counts as 0. Then key 0x10 goes before 0x20, and within a group
        // the lower own layer wins, so the tags come out as 103, 102, 101, 100.
        WorldDrawItem w = Item(5 - i, i, 0, 100 + i);
        w.inGroup = true;
        w.groupLayer = 1;
        w.groupOrder = 2;
        w.groupKey = i < 2 ? 0x20 : 0x10;
        w.depth = 3.5f;
        items.push_back(w);
    }
    // A fixed seed makes a failing round repeatable. Shuffling changes the submission order, so
    // ties must resolve differently from round to round.
    std::mt19937 rng(3);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(items.begin(), items.end(), rng);
        // A new list each round has no earlier order to keep, so every round tests the sort
        // itself.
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
            // Taken from the pool that Clear refills: the content is gone but the capacity stays.
            w.mesh = list.TakeMesh();
            EXPECT_TRUE(w.mesh.vertices.empty());
            EXPECT_TRUE(w.mesh.indices.empty());
            EXPECT_FALSE(w.mesh.texture);
            // The first frame may find the pool empty. From the second on, a capacity of at least
            // 4 shows that a buffer which held a quad came back.
            if (frame > 0) {
                EXPECT_GE(w.mesh.vertices.capacity(), 4u) << "frame " << frame;
            }
            Vector2 pos[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Vector2 uv[4] = {};
            w.mesh.AddQuad(pos, uv, Color::white());
            // Moved so that the pooled buffer itself goes into the list, and the next Clear can
            // recover it.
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
        // Nothing in the frame called SortWorld, so adding items must leave the list marked as
        // unsorted.
        EXPECT_FALSE(list.WorldSorted());
    }
    list.Clear();
    // Drains the pool to count it: once it is empty, TakeMesh returns a mesh without capacity and
    // the loop ends. The limit of 210 is the 10 world and 200 screen meshes of one frame.
    int pooled = 0;
    while (list.TakeMesh().vertices.capacity() > 0) ++pooled;
    EXPECT_LE(pooled, 210);
}

TEST(DrawListTest, AnOrderThatStillHoldsIsKeptAndAnyOtherIsSortedAgain) {
    // Frames of the same list with changes between them: each frame must sort to the full rule,
    // keeping the last order only when it is still right.
    std::vector<WorldDrawItem> items = {Item(0, 0, 0, 0),  Item(0, 0, 0, 1),   Item(0, 1, 2, 2),  Item(0, 1, 1, 3),     Item(1, -2, 0, 4),
                                        Item(1, -2, 5, 5), Item(300, 0, 0, 6), Item(-3, 0, 0, 7), Item(0, 40000, 0, 8), Item(2, 2, 2, 9)};
    // Two members of one group with own layers 4 and 3, so tag 21 is drawn before tag 20 although
    // it is submitted later.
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
        // Edits the shared items, so changes add up from frame to frame.
        std::function<void(std::vector<WorldDrawItem>&)> change;
        // Whether this frame's sort must keep the last order, seen as ReusedSorts growing by one.
        bool kept;
    };
    // The tag must be present, since the result of the search is dereferenced unchecked.
    auto find = [](std::vector<WorldDrawItem>& v, int tag) -> WorldDrawItem& {
        return *std::find_if(v.begin(), v.end(), [tag](const WorldDrawItem& w) { return w.objectLayer == tag; });
    };
    // Tag 5 going from depth 5 to 4 is still farther than the group at 1 and tag 4 at 0, so the
    // order holds; tag 4 going to 9 passes it. Swapping two equal items keeps the order too,
    // because it is made of positions and the tie goes to submission either way. Tag 20 dropping
    // to own layer 0 overtakes tag 21 at layer 3.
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
        // ReusedSorts is a running total, so it is read before Sorted calls SortWorld and compared
        // as a difference.
        std::uint64_t kept = list.ReusedSorts();
        EXPECT_EQ(Sorted(list), Expected(items)) << f.name;
        EXPECT_EQ(list.ReusedSorts() - kept, f.kept ? 1u : 0u) << f.name;
    }
}

}  // namespace

namespace {
// The key is packed from the other fields as they stand, so it is computed last; a caller that
// changes a field afterwards has to pack it again.
WorldSortFields Fields(int layer, int order, float depth, int tag) {
    WorldSortFields f;
    f.sortingLayer = layer;
    f.sortingOrder = order;
    f.depth = depth;
    f.objectLayer = tag;
    f.sortKey = DrawList::SortKey(f);
    return f;
}

// x goes into both the positions and the red channel, so quads made with different x differ in
// each corner's position and color. The caller provides room for four vertices.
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
    // Two calls must give different stamps, or a changed quad could be taken for the one already
    // in its slot.
    EXPECT_NE(DrawList::NewQuadStamp(), stamp);
    DrawVertex quad[4];
    Corners(quad, 2);
    const WorldSortFields fields = Fields(1, 2, 0.5f, 7);
    struct Between {
        const char* name;
        std::function<void(DrawList&)> write;
    };
    // Each case writes the first slot, the one the stamped quad used in the frame before.
    const std::vector<Between> cases = {
        {"nothing", [](DrawList&) {}},
        {"a mesh item", [](DrawList& l) { l.AddWorld(Item(3, 3, 3, 99)); }},
        {"an item built in place",
         [](DrawList& l) {
             WorldDrawItem& w = l.BeginWorld();
             Vector2 pos[4] = {{5, 5}, {5, 6}, {6, 6}, {6, 5}};
             Vector2 uv[4] = {};
             w.mesh.AddQuad(pos, uv, Color(0, 0, 0, 1));
             // A second quad makes 8 vertices and 12 indices, so the slot has to shrink back to 4
             // and 6 when the stamped quad returns.
             w.mesh.AddQuad(pos, uv, Color(0, 0, 0, 1));
             l.CommitWorld();
         }},
        {"a quad built in place",
         [](DrawList& l) {
             WorldDrawItem& w = l.BeginQuad();
             // BeginQuad hands out a mesh that already has its vertices, so they are overwritten
             // and not appended.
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
             // Edits through WorldMutable must end the stamp's claim on the slot. Otherwise the
             // next AddQuad with the same stamp would leave the corner at -9 and the order at 40.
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
        // Clear empties the list but leaves the slot's content behind, which is what a matching
        // stamp relies on. The second Clear brings the following AddQuad back to the same slot.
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
        // Assigning through the base type copies just the sort fields and leaves the mesh alone;
        // CommitWorld then packs the key from them.
        static_cast<WorldSortFields&>(built) = fields;
        other.CommitWorld();
        EXPECT_EQ(w.sortKey, other.World()[0].sortKey);
    }
}

namespace {
// The slot's content as AddQuad wrote it: corners, fields, key and texture.
void ExpectQuad(const WorldDrawItem& w, const WorldSortFields& fields, const DrawVertex corners[4], const Texture2D* texture) {
    // Stops this helper before the loop can read past a shorter vertex list. A failed ASSERT
    // returns from the helper only, so the calling test goes on.
    ASSERT_EQ(w.mesh.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.mesh.vertices[i].position, corners[i].position);
        EXPECT_EQ(w.mesh.vertices[i].color, corners[i].color);
    }
    EXPECT_EQ(w.mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(w.sortingOrder, fields.sortingOrder);
    EXPECT_EQ(w.objectLayer, fields.objectLayer);
    EXPECT_EQ(w.sortKey, fields.sortKey);
    EXPECT_EQ(w.mesh.texture.get(), texture);
}
}  // namespace

TEST(DrawListTest, AQuadIsWrittenUnlessItsSlotStillHoldsItsStamp) {
    // A first frame adds quad A; the checked frame adds quad B (other fields, corners and
    // texture) with the stamp the case names. A slot still holding that stamp keeps A whole,
    // texture included; anything else writes B.
    enum class Stamp { Same, Fresh, None };
    struct Case {
        const char* name;
        Stamp stamp;
        std::function<void(DrawList&)> between;  // run after the first frame's quad, or as a frame of its own
        // An own frame gets a Clear after it, so the step writes the slot itself; otherwise the
        // step acts on quad A within the first frame.
        bool ownFrame;
        bool destroyA;  // A's texture is destroyed before the checked frame
        bool written;
    };
    // Returns a step that adds a quad with a stamp of its own. x is captured by value because the
    // step runs after this call has returned.
    auto other = [](float x) {
        return [x](DrawList& l) {
            DrawVertex v[4];
            Corners(v, x);
            l.AddQuad(Fields(0, 0, 0, 98), v, nullptr, DrawList::NewQuadStamp());
        };
    };
    const std::vector<Case> cases = {
        {"same stamp", Stamp::Same, nullptr, false, false, false},
        {"same stamp, the texture destroyed", Stamp::Same, nullptr, false, true, false},
        {"new stamp, another texture", Stamp::Fresh, nullptr, false, false, true},
        {"new stamp, the old texture destroyed", Stamp::Fresh, nullptr, false, true, true},
        {"no stamp", Stamp::None, nullptr, false, false, true},
        {"no stamp, the texture destroyed", Stamp::None, nullptr, false, true, true},
        {"same stamp after an item built in place", Stamp::Same,
         [](DrawList& l) {
             WorldDrawItem& w = l.BeginWorld();
             Vector2 pos[4] = {{5, 5}, {5, 6}, {6, 6}, {6, 5}};
             Vector2 uv[4] = {};
             w.mesh.AddQuad(pos, uv, Color(0, 0, 0, 1));
             l.CommitWorld();
         },
         true, false, true},
        {"same stamp after an empty item built in place (dropped)", Stamp::Same,
         [](DrawList& l) {
             // Nothing is drawn into the item, so the commit drops it, yet the slot was opened for
             // writing and its old stamp must no longer match.
             l.BeginWorld();
             l.CommitWorld();
         },
         true, false, true},
        {"same stamp after a quad built in place", Stamp::Same,
         [](DrawList& l) {
             l.BeginQuad();
             l.CommitWorld();
         },
         true, false, true},
        {"same stamp after a mesh item", Stamp::Same, [](DrawList& l) { l.AddWorld(Item(3, 3, 3, 99)); }, true, false, true},
        {"same stamp after another stamped quad", Stamp::Same, other(9), true, false, true},
        {"same stamp after the slot was handed out", Stamp::Same, [](DrawList& l) { (void)l.WorldMutable(); }, false, false, true},
        {"same stamp after the slot was handed out, texture destroyed", Stamp::Same, [](DrawList& l) { (void)l.WorldMutable(); }, false,
         true, true},
    };
    auto texA = std::make_unique<Texture2D>(2, 2), texB = std::make_unique<Texture2D>(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since an earlier one may have destroyed it; texB lives through
        // all of them.
        texA = std::make_unique<Texture2D>(2, 2);
        const Ptr<Texture2D> a(texA.get()), b(texB.get());
        DrawVertex quadA[4], quadB[4];
        Corners(quadA, 1);
        Corners(quadB, 4);
        // A and B differ in order, 2 against -3, in tag, 7 against 8, and in corners, so a slot
        // holding a mix of both would show.
        const WorldSortFields fieldsA = Fields(1, 2, 0.5f, 7), fieldsB = Fields(1, -3, 0.5f, 8);
        // 0 means no stamp. In the cases without one both frames pass 0, and the equal zeros must
        // not count as a match.
        const std::uint64_t first = c.stamp == Stamp::None ? 0 : DrawList::NewQuadStamp();
        DrawList list;
        list.AddQuad(fieldsA, quadA, a, first);
        if (c.between && !c.ownFrame) c.between(list);
        list.Clear();
        if (c.between && c.ownFrame) {
            c.between(list);
            list.Clear();
        }
        // Done after A is in the slot, so the reference the slot holds goes dead before the
        // checked AddQuad runs.
        if (c.destroyA) texA.reset();
        const std::uint64_t stamp = c.stamp == Stamp::Same ? first : c.stamp == Stamp::Fresh ? DrawList::NewQuadStamp() : 0;
        list.AddQuad(fieldsB, quadB, b, stamp);
        ASSERT_EQ(list.World().size(), 1u);
        const WorldDrawItem& w = list.World()[0];
        // A kept slot ignores the fields, corners and texture just passed in. Callers therefore
        // need a new stamp for every change, or the old quad stays.
        if (c.written)
            ExpectQuad(w, fieldsB, quadB, texB.get());
        else
            ExpectQuad(w, fieldsA, quadA, a.get());  // a destroyed texture reads as none
        EXPECT_EQ(w.sequence, 0u);
        // Holds in both outcomes: a kept slot already has this stamp and a written one receives
        // it, 0 included.
        EXPECT_EQ(w.quadStamp, stamp);
    }
    // A slot let go by a list that shrank a lot: the same stamp writes the fresh slot.
    texA = std::make_unique<Texture2D>(2, 2);
    DrawVertex quadA[4], quadB[4];
    Corners(quadA, 1);
    Corners(quadB, 4);
    const WorldSortFields fieldsA = Fields(1, 2, 0.5f, 7), fieldsB = Fields(1, -3, 0.5f, 8);
    DrawList list;
    // Fills slots 0 to 599, which puts the stamped quad into slot 600.
    for (int i = 0; i < 600; ++i) list.AddQuad(fieldsB, quadB, nullptr);
    const std::uint64_t far = DrawList::NewQuadStamp();
    list.AddQuad(fieldsA, quadA, Ptr<Texture2D>(texA.get()), far);
    list.Clear();
    // The second Clear ends a frame without items, so the list sees its use fall from 601 to none
    // and can let slots go.
    list.Clear();
    for (int i = 0; i < 600; ++i) list.AddQuad(fieldsB, quadB, nullptr);
    // Lands at index 600 again with the old stamp, but the content it stood for is gone, so B must
    // be written.
    list.AddQuad(fieldsB, quadB, Ptr<Texture2D>(texB.get()), far);
    ExpectQuad(list.World()[600], fieldsB, quadB, texB.get());
}

namespace {
// A quad of a frame-to-frame test: its fields, its x and its stamp (new at every change).
struct Quad {
    WorldSortFields fields;
    float x = 0;
    std::uint64_t stamp = 0;
    bool built = false;  // added by BeginQuad and CommitWorld instead
};

// The tag doubles as x, so each quad has corners of its own.
Quad MakeQuad(int layer, int order, float depth, int tag) {
    return {Fields(layer, order, depth, tag), static_cast<float>(tag), DrawList::NewQuadStamp()};
}

// All quads made here share one group, so their own layer and order decide between them.
Quad GroupQuad(int layer, int order, int tag) {
    Quad q = MakeQuad(layer, order, 1, tag);
    q.fields.inGroup = true;
    q.fields.groupLayer = 1;
    q.fields.groupOrder = -2;
    q.fields.groupKey = 0x40;
    // MakeQuad packed the key before the group fields were set, so it has to be packed again.
    q.fields.sortKey = DrawList::SortKey(q.fields);
    return q;
}

// Throws on an unknown tag, so a mistake in the frame table ends the test with a message instead
// of a bad reference. The reference holds until the vector is changed.
Quad& Tagged(std::vector<Quad>& v, int tag) {
    auto it = std::find_if(v.begin(), v.end(), [tag](const Quad& q) { return q.fields.objectLayer == tag; });
    if (it == v.end()) throw std::runtime_error("no quad tagged " + std::to_string(tag));
    return *it;
}

// A changed quad: a new key and a new stamp.
void Touch(Quad& q) {
    // Call after editing the fields. Without a new key the quad would sort by its old place, and
    // without a new stamp AddQuad would leave the old content in the slot.
    q.fields.sortKey = DrawList::SortKey(q.fields);
    q.stamp = DrawList::NewQuadStamp();
}

// The order a list that never sorted before gives the same items.
std::vector<std::uint32_t> FullSort(const DrawList& list) {
    DrawList fresh;
    // Each item is passed as its own sort fields, so a key set by hand carries over unchanged. No
    // stamp is given, and the submission order stays the same so that ties fall alike.
    for (const WorldDrawItem& w : list.World()) fresh.AddQuad(w, w.mesh.vertices.data(), nullptr);
    fresh.SortWorld();
    return fresh.WorldOrder();
}
}  // namespace

TEST(DrawListTest, TheKeptOrderOfStampedQuadsEqualsAFullSortAfterEveryEdit) {
    // Frames of stamped quads, most kept in their slots: each frame's order must be the one a
    // full sort of the same items gives, the last order kept only when it still holds.
    std::vector<Quad> quads = {
        MakeQuad(0, 0, 0, 0),   MakeQuad(0, 0, 0, 1),       MakeQuad(0, 1, 2, 2),     MakeQuad(0, 1, 1, 3),       MakeQuad(300, 0, 0, 4),
        MakeQuad(301, 0, 0, 5), MakeQuad(-3, 0, 0, 6),      MakeQuad(0, 40000, 0, 7), GroupQuad(4, 0, 8),         GroupQuad(3, 0, 9),
        MakeQuad(2, 2, 2, 10),  MakeQuad(0, -40000, 0, 11), MakeQuad(-5, 0, 0, 12),   MakeQuad(0, -50000, 0, 13),
    };
    using Items = std::span<WorldDrawItem>;
    auto at = [](Items items, int tag) -> WorldDrawItem& {
        auto it = std::find_if(items.begin(), items.end(), [tag](const WorldDrawItem& w) { return w.objectLayer == tag; });
        if (it == items.end()) throw std::runtime_error("no item tagged " + std::to_string(tag));
        return *it;
    };
    struct Frame {
        const char* name;
        std::function<void(std::vector<Quad>&)> change;  // before the frame's quads are added
        // Such edits last for one frame only: the quads themselves are unchanged and are added
        // again in the next frame.
        std::function<void(Items)> inPlace;              // through WorldMutable, after
        bool kept;
        // False where a key is set by hand: the order then no longer follows from the fields, and
        // only the comparison with FullSort applies.
        bool byRule = true;  // every key is SortKey's (the full rule applies)
    };
    const auto none = [](std::vector<Quad>&) {};
    // Tags 4 and 5 start at layers 300 and 301, beyond the packed range, so their keys cannot tell
    // them apart. Layer 299 leaves tag 4 in front and 302 moves it behind. Likewise tag 11 passes
    // tag 13 when its order goes from -40000 to -60000 against -50000, and tag 6 passes tag 12
    // when its layer goes from -3 to -9 against -5.
    const std::vector<Frame> frames = {
        {"first", none, nullptr, false},
        {"unchanged", none, nullptr, true},
        {"a key changed", [](std::vector<Quad>& v) { Tagged(v, 2).fields.sortingOrder = -1, Touch(Tagged(v, 2)); }, nullptr, false},
        {"unchanged after a sort", none, nullptr, true},
        {"a depth moves within its place", [](std::vector<Quad>& v) { Tagged(v, 3).fields.depth = 1.5f, Touch(Tagged(v, 3)); }, nullptr,
         true},
        {"equal keys swap submission", [](std::vector<Quad>& v) { std::swap(v[0], v[1]); }, nullptr, true},
        {"clamped layers keep their order", [](std::vector<Quad>& v) { Tagged(v, 4).fields.sortingLayer = 299, Touch(Tagged(v, 4)); },
         nullptr, true},
        {"clamped layers pass each other", [](std::vector<Quad>& v) { Tagged(v, 4).fields.sortingLayer = 302, Touch(Tagged(v, 4)); },
         nullptr, false},
        {"clamped orders pass each other", [](std::vector<Quad>& v) { Tagged(v, 11).fields.sortingOrder = -60000, Touch(Tagged(v, 11)); },
         nullptr, false},
        {"negative layers pass each other", [](std::vector<Quad>& v) { Tagged(v, 6).fields.sortingLayer = -9, Touch(Tagged(v, 6)); },
         nullptr, false},
        {"a grouped item moves inside its group", [](std::vector<Quad>& v) { Tagged(v, 8).fields.sortingLayer = 0, Touch(Tagged(v, 8)); },
         nullptr, false},
        {"a group moves",
         [](std::vector<Quad>& v) {
             for (int tag : {8, 9}) Tagged(v, tag).fields.groupLayer = 0, Touch(Tagged(v, tag));
         },
         nullptr, false},
        {"an item fewer", [](std::vector<Quad>& v) { v.erase(v.begin() + 3); }, nullptr, false},
        {"an item more", [](std::vector<Quad>& v) { v.push_back(MakeQuad(0, -5, 0, 30)); }, nullptr, false},
        {"the same count, another item", [](std::vector<Quad>& v) { v.back() = MakeQuad(9, 9, 0, 31); }, nullptr, false},
        {"unchanged again", none, nullptr, true},
        {"a quad now built in place, moved",
         [](std::vector<Quad>& v) {
             Quad& q = Tagged(v, 10);
             // Stays set for the remaining frames, so tag 10 goes through BeginQuad from here on.
             q.built = true;
             q.fields.sortingLayer = 0;
             q.fields.sortingOrder = -20;
             Touch(q);
         },
         nullptr, false},
        {"built in place again", none, nullptr, true},
        {"built in place, moved back",
         [](std::vector<Quad>& v) {
             Quad& q = Tagged(v, 10);
             q.fields.sortingLayer = 2;
             q.fields.sortingOrder = 2;
             Touch(q);
         },
         nullptr, false},
        {"an order edited in place", none,
         [&](Items items) {
             at(items, 10).sortingLayer = 0;
             at(items, 10).sortingOrder = -9;
             // The sort goes by the stored key, so an edit in place has to pack it again for the
             // new layer and order to count.
             at(items, 10).sortKey = DrawList::SortKey(at(items, 10));
         },
         false},
        {"back from the edit in place", none, nullptr, false},
        {"a depth edited in place within its place", none,
         [&](Items items) {
             // Tag 2 is by now the only item at layer 0, order -1, so no depth can change its
             // place.
             at(items, 2).depth = 1.25f;
             at(items, 2).sortKey = DrawList::SortKey(at(items, 2));
         },
         true},
        {"an item grouped in place", none,
         [&](Items items) {
             WorldDrawItem& w = at(items, 0);
             w.inGroup = true;
             w.groupLayer = 1;
             w.groupOrder = 5;
             w.groupKey = 0x40;
             // Tag 0 now sorts by group layer 1 and order 5 and so leaves the layer 0 items; its
             // own layer and order count only inside the group.
             w.sortKey = DrawList::SortKey(w);
         },
         false},
        {"a key set by hand above every packed key", none, [&](Items items) { at(items, 1).sortKey = ~0ull - 3; }, false, false},
        {"two keys set by hand, equal", none,
         [&](Items items) {
             // With equal keys the tie must fall as it does in a list that never sorted before.
             at(items, 1).sortKey = ~0ull - 3;
             at(items, 2).sortKey = ~0ull - 3;
         },
         false, false},
        {"the same keys by hand again", none,
         [&](Items items) {
             // AddQuad put the packed keys back before this edit, so the same order results again
             // and is kept. Calling WorldMutable does not by itself force a new sort.
             at(items, 1).sortKey = ~0ull - 3;
             at(items, 2).sortKey = ~0ull - 3;
         },
         true, false},
    };
    // One list serves all frames, since both the kept order and the slots carry over from frame to
    // frame.
    DrawList list;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        f.change(quads);
        list.Clear();
        for (const Quad& q : quads) {
            DrawVertex v[4];
            Corners(v, q.x);
            if (q.built) {
                // The fields and corners are filled in between BeginQuad and CommitWorld, which
                // packs the key from the fields.
                WorldDrawItem& w = list.BeginQuad();
                static_cast<WorldSortFields&>(w) = q.fields;
                std::copy(v, v + 4, w.mesh.vertices.begin());
                list.CommitWorld();
            } else {
                list.AddQuad(q.fields, v, nullptr, q.stamp);
            }
        }
        // Called only for frames that edit: handing out the items ends their stamps, and quads
        // would then be written again in the next frame instead of being kept.
        if (f.inPlace) f.inPlace(list.WorldMutable());
        const std::uint64_t kept = list.ReusedSorts();
        list.SortWorld();
        // Compares positions and not tags, so two equal items in swapped places would be noticed.
        EXPECT_EQ(list.WorldOrder(), FullSort(list));
        EXPECT_EQ(list.ReusedSorts() - kept, f.kept ? 1u : 0u);
        if (f.byRule) {
            std::vector<WorldDrawItem> items(list.World().begin(), list.World().end());
            std::vector<int> tags;
            for (std::uint32_t i : list.WorldOrder()) tags.push_back(list.World()[i].objectLayer);
            EXPECT_EQ(tags, Expected(items));
        }
    }
}
