/*
 * Checks dragging on a canvas in three settings: a free item that follows the pointer, an item
 * that opens a gap in a grid and drops into it, and form items that move between areas of limited
 * size. The fixtures build on one another, so the canvas made by the first SetUp must exist before
 * a grid, an area or an item is created. Pointer events are built by hand and passed straight to
 * the handlers, which leaves the order of begin, drag and end to the test. Time passes only when a
 * test calls Step, and that is when grid children and form items glide.
 */
#include "game/screens/DragItems.h"

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class DragItemsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        canvas = canvasObject->transform();
    }

    // A rectangle under `parent` whose pivot sits at the world point.
    RectTransform* Rect(const char* name, Transform* parent, Vector2 size, Vector3 world = {}) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas, true);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        // Putting both anchors on one point makes sizeDelta the real size, whatever the parent
        // measures. The grid tests rely on this, because their parent starts 0 wide and is resized
        // by the layout.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = size;
        rect->SetPosition(world);
        return rect;
    }

    static PointerEventData At(Vector2 position) {
        PointerEventData e;
        e.position = position;
        return e;
    }

    Transform* canvas = nullptr;
};

// In the offset case the pivot is (-10, 5) away from the grabbed point, so a pointer at (200, 300)
// puts it at (190, 305). In the tween case a tenth of the way from (100, 100) to (200, 300) adds
// (10, 20).
TEST_F(DragItemsTest, ADragItemFollowsThePointerAsConfigured) {
    struct Case {
        const char* name;
        bool hasOffset, hasTween;
        Vector2 grab, move;
        Vector3 expected;
    };
    // The item starts at (100, 100); one frame of 1/60 s at speed 6 is a tenth of the way.
    const Case cases[] = {
        {"no offset: the pivot jumps under the pointer", false, false, {110, 95}, {200, 300}, {200, 300, 0}},
        {"offset: the grabbed point stays under the pointer", true, false, {110, 95}, {200, 300}, {190, 305, 0}},
        {"tween: a tenth of the way per drag event", false, true, {100, 100}, {200, 300}, {110, 120, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item starts at depth 4 so that the check for z 0 below shows that dragging flattens
        // it.
        RectTransform* rect = Rect("Item", nullptr, {50, 50}, {100, 100, 4});
        auto* item = rect->gameObject()->AddComponent<DragItem>();
        item->hasOffset = c.hasOffset;
        item->hasTween = c.hasTween;
        item->speed = 6;
        int begins = 0, drags = 0, ends = 0;
        item->onDragBegin.AddListener(Delegate<void(PointerEventData&)>(this, "b", [&](PointerEventData&) { ++begins; }));
        item->onDrag.AddListener(Delegate<void(PointerEventData&)>(this, "d", [&](PointerEventData&) { ++drags; }));
        item->onDragEnd.AddListener(Delegate<void(PointerEventData&)>(this, "e", [&](PointerEventData&) { ++ends; }));
        Step();
        PointerEventData grab = At(c.grab), move = At(c.move);
        item->OnBeginDrag(grab);
        item->OnDrag(move);
        Vector3 at = rect->position();
        EXPECT_NEAR(at.x, c.expected.x, 0.01f);
        EXPECT_NEAR(at.y, c.expected.y, 0.01f);
        EXPECT_EQ(at.z, 0);
        // The end neither completes an eased move nor moves the item.
        item->OnEndDrag(move);
        // Further frames would let an unfinished ease carry on; the tween case must still stand at
        // x 110.
        Step(3);
        EXPECT_NEAR(rect->position().x, c.expected.x, 0.01f);
        EXPECT_EQ(begins, 1);
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(ends, 1);
        DestroyImmediate(rect->gameObject());
    }
}

class GridTest : public DragItemsTest {
protected:
    // A horizontal grid of three 100-wide children, 10 apart, padded 5 before and 7 after, pivot
    // at its centre, at (500, 500).
    void SetUp() override {
        DragItemsTest::SetUp();
        // The width starts at 0 because Reposition derives it from the children; only the height
        // is given.
        RectTransform* rect = Rect("Grid", nullptr, {0, 80}, {500, 500});
        grid = rect->gameObject()->AddComponent<HorizontalGridTweener>();
        grid->spacing = 10;
        grid->padding = {5, 7, 0, 0};
        for (const char* name : {"A", "B", "C"}) Rect(name, rect, {100, 60});
        // Children, spacing and padding must all be in place before this call, since it reads them
        // to set the width and the positions.
        grid->Reposition();
    }

    std::vector<float> ChildX() const {
        std::vector<float> xs;
        // These positions are measured from the grid's centre, where Rect puts the anchors, which
        // is why the expected values subtract half the width.
        for (Transform* child : grid->transform()->Children()) xs.push_back(dynamic_cast<RectTransform*>(child)->anchoredPosition.x);
        return xs;
    }
    float Width() const { return grid->Rect()->rect().width; }

    // A grid item of 100 width, outside the grid at first.
    GridDragItem* Dragged() {
        RectTransform* rect = Rect("Dragged", nullptr, {100, 60}, {0, 0});
        auto* item = rect->gameObject()->AddComponent<GridDragItem>();
        item->grider = Ptr<GridTweener>(grid);
        return item;
    }

    HorizontalGridTweener* grid = nullptr;
};

TEST_F(GridTest, AHorizontalGridLaysItsChildrenOutFromItsLeadingEdge) {
    // Width 5 + 3 x 100 + 2 x 10 + 7; children centred at 55, 165, 275 from the left edge.
    EXPECT_FLOAT_EQ(Width(), 332);
    EXPECT_EQ(ChildX(), (std::vector<float>{55 - 166, 165 - 166, 275 - 166}));

    // Reversing measures the same distances from the right edge, so the first child goes from -111
    // to 111 and the padding of 5 moves to the right with it.
    grid->isReverse = true;
    grid->Reposition();
    EXPECT_EQ(ChildX(), (std::vector<float>{166 - 55, 166 - 165, 166 - 275}));

    // The child list is copied because destroying a child changes the list the loop would
    // otherwise be walking.
    for (Transform* child : std::vector<Transform*>(grid->transform()->Children())) DestroyImmediate(child->gameObject());
    grid->Reposition();
    // The layout adds n widths and n - 1 spacings, so with no children the spacing term is -10 and
    // the width comes to 2.
    EXPECT_FLOAT_EQ(Width(), 5 - 10 + 7) << "an empty grid keeps only its padding less one spacing";
}

// No spacing is set, so the height is 4 + 50 + 50 + 6 = 110 and the edges lie 55 from the centre.
// The child centres are 4 + 25 = 29 and 79 below the top. Reversed, the same distances count up
// from the bottom, so the padding of 4 stays next to the first child.
TEST_F(GridTest, AVerticalGridFillsFromItsTopAndReversedFromItsBottom) {
    RectTransform* rect = Rect("Column", nullptr, {80, 0}, {200, 200});
    auto* column = rect->gameObject()->AddComponent<VerticalGridTweener>();
    column->padding = {0, 0, 4, 6};
    for (const char* name : {"A", "B"}) Rect(name, rect, {60, 50});
    column->Reposition();
    auto y = [&](int i) { return dynamic_cast<RectTransform*>(rect->GetChild(i))->anchoredPosition.y; };
    EXPECT_FLOAT_EQ(rect->rect().height, 110);
    EXPECT_FLOAT_EQ(y(0), 55 - 29);
    EXPECT_FLOAT_EQ(y(1), 55 - 79);
    column->isReverse = true;
    column->Reposition();
    EXPECT_FLOAT_EQ(y(0), 29 - 55);
    EXPECT_FLOAT_EQ(y(1), 79 - 55);
}

// The landing index is the number of children whose centre the pointer has passed: 360 is left of
// 389 and gives 0, 560 lies between 499 and 609 and gives 2, and 640 is past 609 and gives 3,
// which appends the item.
TEST_F(GridTest, ADraggedItemOpensAGapWhereItWouldLandAndDropsThere) {
    struct Case {
        const char* name;
        Vector2 pointer;
        int gapAt;  // -1: no gap
        bool gridIn;
    };
    // Child centres in world x: 389, 499, 609; the drop zone spans x 334..666, y 450..550.
    const Case cases[] = {
        {"before the first child", {360, 500}, 0, true}, {"between the second and third", {560, 510}, 2, true},
        {"after the last child", {640, 495}, 3, true},   {"above the drop zone", {500, 560}, -1, false},
        {"beside the grid", {700, 500}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridDragItem* item = Dragged();
        int gridIns = 0, ends = 0;
        item->onGridIn.AddListener(Delegate<void()>(this, "in", [&] { ++gridIns; }));
        item->onDragEnd.AddListener(Delegate<void(PointerEventData&)>(this, "end", [&](PointerEventData&) { ++ends; }));
        PointerEventData e = At(c.pointer);
        item->OnBeginDrag(e);
        item->OnDrag(e);
        // The first drag only brings the item from (0, 0) to the pointer; this second one finds it
        // over the grid and opens the gap.
        item->OnDrag(e);
        grid->Reposition();
        std::vector<float> xs = ChildX();
        // The gap pushes the children from the landing index on by 110.
        for (int i = 0; i < 3; ++i) {
            float plain = 55.0f + 110.0f * static_cast<float>(i);
            float shifted = c.gapAt >= 0 && i >= c.gapAt ? 110.0f : 0.0f;
            EXPECT_FLOAT_EQ(xs[static_cast<size_t>(i)], plain + shifted - grid->Rect()->rect().width / 2) << "child " << i;
        }
        EXPECT_FLOAT_EQ(Width(), c.gapAt >= 0 ? 442 : 332);
        item->OnEndDrag(e);
        EXPECT_EQ(gridIns, c.gridIn ? 1 : 0);
        // A drop into the grid raises onGridIn instead of onDragEnd, so a listener that needs both
        // outcomes has to subscribe to both.
        EXPECT_EQ(ends, c.gridIn ? 0 : 1);
        EXPECT_TRUE(grid->itemDic.empty()) << "the drop forgets the pending item";
        if (c.gridIn) {
            EXPECT_EQ(item->transform()->parent(), grid->transform());
            EXPECT_EQ(item->transform()->GetSiblingIndex(), c.gapAt);
        }
        // A dropped item is now a fourth child. It has to go and the grid be laid out again, or
        // the next case would not start with the centres listed above.
        DestroyImmediate(item->gameObject());
        grid->Reposition();
    }
}

TEST_F(GridTest, LeavingTheDropZoneClosesTheGapAndAGridlessItemIgnoresDrags) {
    GridDragItem* item = Dragged();
    PointerEventData inside = At({500, 500}), outside = At({500, 700});
    // Each drag step places the item after testing where it stood.
    item->OnBeginDrag(inside);
    item->OnDrag(inside);
    item->OnDrag(inside);
    // At x 500 the item has just passed the second child's centre at 499, hence index 2.
    EXPECT_EQ(grid->GetIndexItem(2).size(), 1u);
    item->OnDrag(outside);
    // The first drag outside still tested the old place within the zone; this one finds the item
    // outside and withdraws it from the grid.
    item->OnDrag(outside);
    EXPECT_TRUE(grid->itemDic.empty());

    // A pending item destroyed mid-drag is forgotten by the layout.
    item->OnDrag(inside);
    DestroyImmediate(item->gameObject());
    grid->Reposition();
    EXPECT_FLOAT_EQ(Width(), 332);

    GridDragItem* loose = Dragged();
    // Without a grid the handlers leave the item alone: a pointer at (500, 500) would otherwise
    // move it away from x 0.
    loose->grider = nullptr;
    const Vector3 before = loose->transform()->position();
    loose->OnBeginDrag(inside);
    loose->OnDrag(inside);
    loose->OnEndDrag(inside);
    EXPECT_EQ(loose->transform()->position().x, before.x);
    EXPECT_EQ(loose->transform()->parent(), canvas);
}

// Each frame covers 30 / 60 = half of what remains: 100, 50, 25, 12.5, 6.25, 3.125. Below 5 the
// movement stops, so the child rests slightly off its target and code must not wait for it to
// arrive exactly.
TEST_F(GridTest, ATweenedChildStopsWithinFiveUnitsOfItsTarget) {
    grid->hasTween = true;
    grid->speed = 30;
    auto* first = dynamic_cast<RectTransform*>(grid->transform()->GetChild(0));
    // The grid was laid out in SetUp before the tween was turned on, so the child already stands
    // on its target.
    const float target = first->anchoredPosition.x;
    first->anchoredPosition.x = target + 100;
    Step();
    const float oneStep = first->anchoredPosition.x;
    EXPECT_NEAR(oneStep, target + 50, 0.01f) << "half the way at speed 30 and 1/60 s";
    Step(30);
    const float rest = first->anchoredPosition.x - target;
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 5);
    Step(10);
    EXPECT_FLOAT_EQ(first->anchoredPosition.x - target, rest) << "it rests there";
}

// An area's list of items and an item's own target are two records of the same link, so the tests
// look at both sides.
class DragFormTest : public DragItemsTest {
protected:
    UIDragAreaForm* Area(const char* name, int max, Vector3 at) {
        auto* area = Rect(name, nullptr, {100, 100}, at)->gameObject()->AddComponent<UIDragAreaForm>();
        area->maxItemNum = max;
        // Neighbouring slots are 140 apart and the row is centred: two items stand 70 to either
        // side of the area, a single one right on it.
        area->offset = {140, 0};
        return area;
    }
    UIDragItemForm* Item(const char* name, bool isReturn, int* targets = nullptr) {
        RectTransform* rect = Rect(name, nullptr, {50, 50});
        rect->gameObject()->AddComponent<Image>();
        auto* item = rect->gameObject()->AddComponent<UIDragItemForm>();
        item->isReturn = isReturn;
        // Several items may share one counter, which lets a test show that none of them was given
        // a new area.
        if (targets) item->onSetTarget.AddListener(Delegate<void(UIDragAreaForm*)>(this, name, [targets](UIDragAreaForm*) { ++*targets; }));
        return item;
    }
    // A drop with the pointer over `under`.
    static void DropOn(UIDragItemForm* item, Component* under) {
        PointerEventData e;
        // Filling in the raycast result directly lets the test decide what lies under the pointer,
        // wherever things stand on the canvas. A null `under` leaves it empty, as for a drop over
        // nothing.
        if (under) e.pointerCurrentRaycast.gameObject = Ptr<GameObject>(under->gameObject());
        item->DragBegin();
        item->DragEnd(e);
    }
};

TEST_F(DragFormTest, AreasHoldUpToTheirCountCentredOnTheArea) {
    UIDragAreaForm* area = Area("Area", 2, {300, 200});
    UIDragItemForm* a = Item("A", false);
    UIDragItemForm* b = Item("B", false);
    UIDragItemForm* c = Item("C", true);
    EXPECT_FALSE(area->SetItem(nullptr));
    EXPECT_TRUE(area->SetItem(a));
    EXPECT_FALSE(area->SetItem(a)) << "already held";
    EXPECT_TRUE(area->SetItem(b));
    EXPECT_EQ(a->DependTarget(), area);
    EXPECT_FALSE(area->SetItem(c)) << "full";
    EXPECT_EQ(area->GetItemPos(a).x, 230);
    EXPECT_EQ(area->GetItemPos(b).x, 370);

    // Dropped on the full area, the returning item keeps having no area.
    DropOn(c, area);
    EXPECT_EQ(c->DependTarget(), nullptr);

    // A destroyed item leaves its place.
    DestroyImmediate(a->gameObject());
    // Left alone, B moves from 370 to the middle at 300, and the freed place takes C at index 1.
    EXPECT_EQ(area->GetItemPos(b).x, 300);
    EXPECT_TRUE(area->SetItem(c));
    EXPECT_EQ(area->GetItemIndex(c), 1);
}

// When a drop finds no new place, `isReturn` decides: a returning item ends up back in its area,
// any other with none, even over the area it came from. A full area turns the item away, but a
// drop on the item that fills it trades the two, which needs no free place.
TEST_F(DragFormTest, DropsOnAreasItemsAndNothing) {
    struct Case {
        const char* name;
        bool isReturn;
        // 0: nothing under the pointer, 1: the own area, 2: the full other area, 3: the other item
        int under;
        const char* expectedArea;  // "own", "other" or "none"
    };
    const Case cases[] = {
        {"nothing, returning", true, 0, "own"},         {"nothing, not returning", false, 0, "none"},
        {"own area, returning", true, 1, "own"},        {"own area, not returning", false, 1, "none"},
        {"full other area, returning", true, 2, "own"}, {"the other area's item: exchanged", false, 3, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIDragAreaForm* own = Area("Own", 2, {100, 100});
        // A limit of 1 makes this area full once `theirs` is in, which brings about both the
        // refusal and the exchange.
        UIDragAreaForm* other = Area("Other", 1, {400, 100});
        UIDragItemForm* item = Item("Item", c.isReturn);
        UIDragItemForm* theirs = Item("Theirs", false);
        own->SetItem(item);
        other->SetItem(theirs);
        Component* const unders[] = {nullptr, own, other, theirs};
        Component* under = unders[c.under];
        DropOn(item, under);
        std::string got = item->DependTarget() == own ? "own" : item->DependTarget() == other ? "other" : "none";
        EXPECT_EQ(got, c.expectedArea);
        if (c.under == 3) {
            EXPECT_EQ(theirs->DependTarget(), own);
            EXPECT_EQ(own->GetItemIndex(theirs), 0);
            EXPECT_EQ(other->GetItemIndex(item), 0);
        }
        EXPECT_EQ(own->GetItemIndex(item) >= 0, got == "own") << "both sides agree";
        EXPECT_FALSE(item->isDrag);
        // The casts give the list the single element type it needs. All four objects go, so the
        // next case starts with fresh areas.
        for (Component* done :
             {static_cast<Component*>(own), static_cast<Component*>(other), static_cast<Component*>(item), static_cast<Component*>(theirs)})
            DestroyImmediate(done->gameObject());
    }
}

TEST_F(DragFormTest, ASwapInOneAreaKeepsTheAreasAndAFreePlaceTakesTheItemBeside) {
    int targets = 0;
    UIDragAreaForm* area = Area("Area", 3, {0, 0});
    UIDragItemForm* a = Item("A", false, &targets);
    UIDragItemForm* b = Item("B", false, &targets);
    area->SetItem(a);
    area->SetItem(b);
    // Cleared so that only events raised by the exchange are counted; swapping two slots of one
    // area must raise none.
    targets = 0;
    EXPECT_TRUE(area->ExchangeItem(a, b));
    EXPECT_EQ(area->GetItemIndex(b), 0);
    EXPECT_EQ(area->GetItemIndex(a), 1);
    EXPECT_EQ(targets, 0) << "no area changed";

    // Dropped onto an item of an area with room, the item joins that area beside it.
    UIDragAreaForm* roomy = Area("Roomy", 2, {500, 0});
    UIDragItemForm* lone = Item("Lone", false, &targets);
    roomy->SetItem(lone);
    targets = 0;
    // The area has room for a second item, so A is added after `lone` rather than exchanged with
    // it. The single event is A's own: `lone` shares the counter and keeps its area.
    DropOn(a, lone);
    EXPECT_EQ(a->DependTarget(), roomy);
    EXPECT_EQ(roomy->GetItemIndex(a), 1);
    EXPECT_EQ(area->GetItemIndex(a), -1);
    EXPECT_EQ(targets, 1);
}

// Speed 6 at 1/60 s covers a tenth of the way per frame, so the first frame towards the slot at
// 300 ends at x 30. The resting place is also at x 0, so the frame run before SetItem does not
// disturb that figure.
TEST_F(DragFormTest, AnItemGlidesToItsSlotOrRestingPlaceWhenNotDragged) {
    UIDragAreaForm* area = Area("Area", 2, {300, 0});
    UIDragItemForm* item = Item("Item", false);
    Transform* rest = Rect("Rest", nullptr, {10, 10}, {0, 200});
    item->emptyTrans = Ptr<Transform>(rest);
    item->speed = 6;
    Step();
    area->SetItem(item);
    Step();
    EXPECT_NEAR(item->transform()->position().x, 30, 0.01f) << "a tenth of the way to the slot";
    item->DragBegin();
    Step(5);
    EXPECT_NEAR(item->transform()->position().x, 30, 0.01f) << "held while dragged";
    // With nothing under the pointer, an item that does not return loses its area, and
    // `emptyTrans` becomes its goal.
    DropOn(item, nullptr);
    Step(200);
    EXPECT_NEAR(item->transform()->position().y, 200, 0.5f) << "no area: the resting place";
    // The area going away leaves the item resting, not reaching into it.
    item->SetDependTarget(area);
    // No frame runs between setting the target and destroying its area, so the next update meets a
    // target that is already gone and must fall back to the resting place.
    DestroyImmediate(area->gameObject());
    Step(200);
    EXPECT_NEAR(item->transform()->position().y, 200, 0.5f);
}

}  // namespace
}  // namespace kesh::test
