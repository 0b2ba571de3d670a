// Grid layout (lines, pivots, sorting, raster snapping, child list edits, the once-per-enable
// lifecycle, springs) and the wrap-content list with its view and drag area.

#include <gtest/gtest.h>

#include "framework/media/lists/KeshGrid.h"
#include "framework/media/lists/KeshWrapContent.h"
#include "framework/media/lists/KeshWrapDragArea.h"
#include "framework/tween/components/SpringPosition.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace kesh::test {
namespace {

class GridTest : public DragTest {
protected:
    // Children are named "a", "b", "c" and so on in hierarchy order. No frame is stepped here, so
    // a test can still change the grid's settings before the first layout.
    KeshGrid* MakeGrid(int children) {
        GameObject* go = GameObject::Create("Grid");
        auto* grid = go->AddComponent<KeshGrid>();
        for (int i = 0; i < children; ++i) {
            GameObject* child = GameObject::Create(std::string(1, static_cast<char>('a' + i)));
            child->transform()->SetParent(go->transform(), false);
        }
        return grid;
    }
    // The index is the place in the hierarchy, not in the grid's sorted or filtered child list.
    static Vector3 Pos(KeshGrid* grid, int child) { return grid->transform()->GetChild(child)->localPosition(); }
    static void ExpectAt(KeshGrid* grid, int child, float x, float y) {
        EXPECT_NEAR(Pos(grid, child).x, x, 1e-5f) << "child " << child;
        EXPECT_NEAR(Pos(grid, child).y, y, 1e-5f) << "child " << child;
    }
};

// Seven children at three per line make lines of 3, 3 and 1. With cells 2 wide and 1 high the
// block spans 4 by 2, so Center shifts every child by (-2, 1) and BottomRight by (-4, 2). Child 6
// of the horizontal grid sits at (0, -2) for TopLeft and thus at (-2, -1) for Center.
TEST_F(GridTest, LinesWrapAtMaxPerLineAndThePivotShiftsTheBlock) {
    struct Case {
        KeshGrid::Arrangement arrangement;
        KeshPivot pivot;
        std::vector<Vector2> want;  // children 0, 2, 3, 6
    } cases[] = {
        {KeshGrid::Arrangement::Horizontal, KeshPivot::TopLeft, {{0, 0}, {4, 0}, {0, -1}, {0, -2}}},
        {KeshGrid::Arrangement::Horizontal, KeshPivot::Center, {{-2, 1}, {2, 1}, {-2, 0}, {-2, -1}}},
        {KeshGrid::Arrangement::Horizontal, KeshPivot::BottomRight, {{-4, 2}, {0, 2}, {-4, 1}, {-4, 0}}},
        {KeshGrid::Arrangement::Vertical, KeshPivot::TopLeft, {{0, 0}, {0, -2}, {2, 0}, {4, 0}}},
        {KeshGrid::Arrangement::Vertical, KeshPivot::Center, {{-2, 1}, {-2, -1}, {0, 1}, {2, 1}}},
    };
    for (const auto& c : cases) {
        auto* grid = MakeGrid(7);
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        grid->maxPerLine = 3;
        grid->cellWidth = 2;
        grid->Reposition();
        // The first child, the end of the first line, and the starts of the second and third
        // lines.
        int children[] = {0, 2, 3, 6};
        for (int k = 0; k < 4; ++k) ExpectAt(grid, children[k], c.want[static_cast<size_t>(k)].x, c.want[static_cast<size_t>(k)].y);
    }
}

// Names and positions are chosen so that the orders differ. Horizontal sorts by rising x (-1, 2,
// 5), while Vertical sorts by falling y (3, 1, -4), from top to bottom.
TEST_F(GridTest, SortingOrdersTheChildList) {
    auto* grid = MakeGrid(3);
    Transform* a = grid->transform()->GetChild(0);
    Transform* b = grid->transform()->GetChild(1);
    Transform* c = grid->transform()->GetChild(2);
    a->gameObject()->name = "zeta";
    a->SetLocalPosition({5, 1, 0});
    b->gameObject()->name = "alpha";
    b->SetLocalPosition({-1, 3, 0});
    c->gameObject()->name = "mid";
    c->SetLocalPosition({2, -4, 0});
    struct Case {
        KeshGrid::Sorting sorting;
        std::vector<Transform*> order;
    } cases[] = {
        {KeshGrid::Sorting::None, {a, b, c}},
        {KeshGrid::Sorting::Alphabetic, {b, c, a}},
        {KeshGrid::Sorting::Horizontal, {b, c, a}},
        {KeshGrid::Sorting::Vertical, {b, a, c}},
    };
    for (const auto& cs : cases) {
        grid->sorting = cs.sorting;
        EXPECT_EQ(grid->GetChildList(), cs.order) << static_cast<int>(cs.sorting);
    }
    grid->sorting = KeshGrid::Sorting::Custom;
    grid->onCustomSort = [](Transform* x, Transform* y) { return x->localPosition().x > y->localPosition().x; };
    EXPECT_EQ(grid->GetChildList(), (std::vector<Transform*>{a, c, b}));
    // Snapping ignores the sorting, even the custom one still set here, and returns the children
    // in hierarchy order.
    grid->arrangement = KeshGrid::Arrangement::CellSnap;
    EXPECT_EQ(grid->GetChildList(), (std::vector<Transform*>{a, b, c}));
}

TEST_F(GridTest, CellSnapRoundsHalvesToTheEvenMultiple) {
    auto* grid = MakeGrid(3);
    grid->arrangement = KeshGrid::Arrangement::CellSnap;
    grid->offset = {0, 0.25f};
    grid->transform()->GetChild(0)->SetLocalPosition({2.5f, 0.4f, 3});
    grid->transform()->GetChild(1)->SetLocalPosition({3.5f, -1.6f, 0});
    grid->transform()->GetChild(2)->SetLocalPosition({-0.7f, 0.5f, 0});
    grid->Reposition();
    ExpectAt(grid, 0, 2, 0.25f);
    EXPECT_FLOAT_EQ(Pos(grid, 0).z, 3);
    ExpectAt(grid, 1, 4, -1.75f);
    ExpectAt(grid, 2, -1, 0.25f);  // 0.5 rounds to the even 0
}

TEST_F(GridTest, ChildListEditsAndLookups) {
    auto* grid = MakeGrid(3);
    // Leaves inactive children out of the list, so it holds two entries: index 2 is out of range
    // and the hidden child has no index.
    grid->hideInactive = true;
    Transform* hidden = grid->transform()->GetChild(1);
    hidden->gameObject()->SetActive(false);
    hidden->SetLocalPosition({9, 9, 0});
    EXPECT_EQ(grid->GetChildList().size(), 2u);
    EXPECT_EQ(grid->GetChild(2), nullptr);
    EXPECT_EQ(grid->GetIndex(hidden), -1);
    EXPECT_FALSE(grid->RemoveChild(hidden));
    EXPECT_FLOAT_EQ(hidden->localPosition().x, 9);  // nothing laid out

    Transform* last = grid->transform()->GetChild(2);
    // Removal only leaves the child out of this one layout and does not detach it. That is why the
    // remaining child is still hierarchy index 2 below.
    EXPECT_TRUE(grid->RemoveChild(grid->transform()->GetChild(0)));
    ExpectAt(grid, 2, 0, 0);  // the remaining child moved into the first cell
    EXPECT_EQ(last->parent(), grid->transform());

    GameObject* added = GameObject::Create("added");
    grid->AddChild(added->transform());
    EXPECT_EQ(added->transform()->parent(), grid->transform());
    // The list is built afresh from the hierarchy, so the child removed above counts again and the
    // new one comes third, at x = 2 with cells 1 wide.
    EXPECT_EQ(grid->GetIndex(added->transform()), 2);
    EXPECT_NEAR(added->transform()->localPosition().x, 2, 1e-5f);
}

// The grid lays out in its first frame and then disables itself, so later changes to its settings
// have no effect until a new layout is requested.
TEST_F(GridTest, LaysOutBeforeTheFirstFrameAndOncePerRepositionNow) {
    auto* grid = MakeGrid(2);
    int repositions = 0;
    grid->onReposition = [&] { ++repositions; };
    grid->animateSmoothly = true;
    Step();
    EXPECT_FALSE(grid->enabled());
    EXPECT_EQ(repositions, 1);
    ExpectAt(grid, 1, 1, 0);  // placed at once despite animateSmoothly
    EXPECT_EQ(grid->transform()->GetChild(1)->gameObject()->GetComponent<SpringPosition>(), nullptr);
    EXPECT_TRUE(grid->animateSmoothly);

    grid->cellWidth = 3;
    // Passing false requests nothing, so the new cell width is not applied in the next frame.
    grid->repositionNow(false);
    Step();
    EXPECT_EQ(repositions, 1);
    // Passing true sets the flag and enables the grid again; the layout itself waits for the next
    // frame, which clears both.
    grid->repositionNow(true);
    EXPECT_TRUE(grid->mReposition);
    Step();
    EXPECT_EQ(repositions, 2);
    EXPECT_FALSE(grid->enabled());
    EXPECT_FALSE(grid->mReposition);
    // From the second layout on, animateSmoothly applies: the child gets a spring towards x = 3
    // instead of being placed there.
    auto* spring = grid->transform()->GetChild(1)->gameObject()->GetComponent<SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->target.x, 3);
    EXPECT_TRUE(spring->ignoreTimeScale);
    // Long enough for the spring to settle on its target.
    StepSeconds(2);
    ExpectAt(grid, 1, 3, 0);
}

class WrapTest : public DragTest {
protected:
    void Build(bool horizontal, int items = 5) {
        GameObject* viewObject = GameObject::Create("View");
        view = viewObject->AddComponent<KeshWrapView>();
        GameObject* contentObject = GameObject::Create("Content");
        contentObject->transform()->SetParent(viewObject->transform(), false);
        for (int i = 0; i < items; ++i)
            GameObject::Create("item" + std::to_string(i))->transform()->SetParent(contentObject->transform(), false);
        // Added after the items exist and configured before any frame runs, so the first frame
        // already arranges all of them and reports through the callback set below.
        content = contentObject->AddComponent<KeshWrapContent>();
        content->isHorizontal = horizontal;
        // Off by default here, so items outside the view stay active; the culling test turns it on
        // again before the first frame.
        content->cullContent = false;
        content->onInitializeItem = Delegate<void(GameObject*, int, int)>(this, "item", [this](GameObject* go, int wrap, int real) {
            reports.push_back({go->name, wrap, real});
        });
    }
    // Position along the scrolling axis, with the child given by its hierarchy index.
    float Coord(int child) const {
        Vector3 p = content->transform()->GetChild(child)->localPosition();
        return content->isHorizontal ? p.x : p.y;
    }

    // One callback call: the item's name, its fixed index among the children and its position
    // index in the endless list. The defaulted comparison lets whole vectors be checked at once.
    struct Report {
        std::string name;
        int wrap, real;
        bool operator==(const Report&) const = default;
    };
    KeshWrapView* view = nullptr;
    KeshWrapContent* content = nullptr;
    std::vector<Report> reports;
};

// Five items of size 1 make a length of 5 and a half of 2.5. The first frame reports each item
// twice, once when it is placed and once when the wrapping is applied, and item3 moves from 3 to 3
// - 5 = -2.
TEST_F(WrapTest, ItemsBeyondHalfTheSetJumpByItsWholeLength) {
    Build(true);
    Step();
    // Items at 0..4 around a view centred on 0: the two beyond 2.5 jump to -2 and -1.
    EXPECT_EQ(reports, (std::vector<Report>{{"item0", 0, 0},
                                            {"item1", 1, 1},
                                            {"item2", 2, 2},
                                            {"item3", 3, 3},
                                            {"item4", 4, 4},
                                            {"item0", 0, 0},
                                            {"item1", 1, 1},
                                            {"item2", 2, 2},
                                            {"item3", 3, -2},
                                            {"item4", 4, -1}}));
    reports.clear();
    // Moving the view right by 2 scrolls the content: the window is now at content x -3..-1.
    view->LocalPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(view->clipOffset.x, -2);
    // The centre is now at -2. Item1 is 3 away and jumps from 1 to -4, item2 is 4 away and jumps
    // to -3, and item0, only 2 away, stays and is not reported.
    EXPECT_EQ(reports, (std::vector<Report>{{"item1", 1, -4}, {"item2", 2, -3}}));
    EXPECT_FLOAT_EQ(Coord(1), -4);
    EXPECT_FLOAT_EQ(Coord(2), -3);
    reports.clear();
    view->LocalPosition({-3, 0, 0});
    // Window at content x 2..4: every item lies more than 2.5 to its left.
    EXPECT_EQ(reports, (std::vector<Report>{{"item0", 0, 5}, {"item1", 1, 1}, {"item2", 2, 2}, {"item3", 3, 3}, {"item4", 4, 4}}));
}

// Vertical lists grow downwards, so item1 lies at y = -1 and has index -1; an item that wraps
// above the start gets a positive index.
TEST_F(WrapTest, VerticalItemsCountDownwardsInNegativeIndices) {
    Build(false, 4);
    Step();
    EXPECT_FLOAT_EQ(Coord(1), -1);
    // ext 2: the item at -3 lies beyond -2 and jumps up to 1.
    EXPECT_FLOAT_EQ(Coord(3), 1);
    EXPECT_EQ(reports.back(), (Report{"item3", 3, 1}));
    // The first four reports come from the placement, so entry 5 is item1 in the wrapping pass.
    EXPECT_EQ(reports[static_cast<size_t>(5)], (Report{"item1", 1, -1}));
}

// Changes below a small threshold are dropped entirely: neither the stored value nor the listeners
// see them. A clip change of 0.0005 is ignored while 0.0015 is applied and raises one event.
TEST_F(WrapTest, TinyViewMovesAndClipChangesRaiseNothing) {
    Build(true);
    Step();
    int moves = 0;
    view->onClipMove.Add(Delegate<void(KeshWrapView*)>(&moves, "n", [&](KeshWrapView*) { ++moves; }));
    view->LocalPosition({0.000009f, 0, 0});
    EXPECT_FLOAT_EQ(view->LocalPosition().x, 0);
    view->ClipOffset({0.0005f, 0});
    EXPECT_FLOAT_EQ(view->clipOffset.x, 0);
    EXPECT_EQ(moves, 0);
    view->ClipOffset({0.0015f, 0});
    EXPECT_EQ(moves, 1);
    // The corners follow the clip window, in world space.
    view->transform()->SetPosition({1, 0, 0});
    const auto& corners = view->WorldCorners();
    // Corner 0 is the lower left: position 1 plus clip offset 0.0015 minus the half width of 1.
    EXPECT_NEAR(corners[0].x, 1 + 0.0015f - 1, 1e-5f);
    EXPECT_NEAR(corners[2].y, 1, 1e-5f);
}

TEST_F(WrapTest, CullingHidesItemsOutsideTheView) {
    Build(true, 8);
    content->cullContent = true;
    Step();
    // Items end at 0, 1, 2, 3, 4, -3, -2, -1; the view spans -1..1, one item's margin kept.
    std::vector<bool> active;
    for (int i = 0; i < 8; ++i) active.push_back(content->transform()->GetChild(i)->gameObject()->activeSelf());
    // The items at 0, 1 and -1 stay active, while those at 2 and -2 are already hidden.
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false, false, false, false, true}));
}

TEST_F(WrapTest, DragAreaMovesTheViewAlongItsAxisOnly) {
    Build(true);
    GameObject* areaObject = GameObject::Create("Area");
    auto* area = areaObject->AddComponent<KeshWrapDragArea>();
    area->wrapView = Ptr<KeshWrapView>(view);
    Step();
    Begin(areaObject, 1, {960, 540});
    // The pointer moves 50 pixels right, which is 0.5 units at 100 pixels per unit; the 60 pixels
    // upwards are ignored.
    Move(areaObject, 1, {1010, 600});
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(view->LocalPosition().y, 0);
    // Releasing at the same point must not move the view any further.
    End(areaObject, 1, {1010, 600});
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 1e-4f);

    area->movement = KeshWrapDragArea::Movement::Vertical;
    Begin(areaObject, 1, {960, 540});
    // Now only the 100 pixels downwards count, giving y = -1, and x keeps the 0.5 from the first
    // drag.
    Move(areaObject, 1, {1200, 440});
    EXPECT_NEAR(view->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(view->LocalPosition().y, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace kesh::test
