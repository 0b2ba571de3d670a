/*
 * Checks canvas scaling, the layout groups, content fitters and forced rebuilds. A test builds a
 * small tree with Box, sets component fields, runs a frame with Step or calls
 * ForceRebuildLayoutImmediate, and compares rectangles with worked numbers. The later fixtures
 * build one list twice and require the copy laid out from LayoutRebuilder's record to equal the
 * copy laid out without it. LayoutRebuilder's counts, listeners and records are shared static
 * state, so tests compare differences, clear their listeners and drop records with
 * EngineAccess::Clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/EngineAccess.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh {
namespace {

using test::UiTest;

// Allowed difference for values that come out of scaling or float sums. Results expected to be
// exact are compared with EXPECT_EQ instead.
constexpr float kTol = 1e-3f;

TEST_F(UiTest, CanvasScalerAndScreenToLocalAtSeveralScreens) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* child = Box("Child", {100, 50}, {200, 100});
    struct Case {
        int width, height;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // Scales are relative to a 1920 x 1080 reference. Match 0 follows the width (1280 / 1920 =
    // 2/3), match 1 the height (768 / 1080). The canvas size is the screen size divided by the
    // scale: 1024 / (768 / 1080) = 1440.
    const Case cases[] = {
        {1920, 1080, 0, 1, {1920, 1080}},
        {1280, 720, 0, 2.f / 3.f, {1920, 1080}},
        // 4:3 blends width and height on a log scale: sqrt(1024/1920 * 768/1080).
        {1024, 768, 0.5f, 0.615840f, {1024 / 0.615840f, 768 / 0.615840f}},
        {1024, 768, 1, 768.f / 1080.f, {1440, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        scaler->matchWidthOrHeight = c.match;
        // Screen size and match are both in place before the frame, because the scale read below
        // is the one worked out during it.
        EngineAccess::SetSize<Screen>(c.width, c.height);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(r.height, c.canvasSize.y, 0.05f);
        // The child's centre sits (100, 50) canvas units right of and above the screen centre.
        Vector2 centre{c.width / 2.f + 100 * c.scale, c.height / 2.f + 50 * c.scale};
        Vector2 local;
        // The screen offset is multiplied by the scale and comes back in canvas units from the
        // child's centre, so (30, -20) is expected at each screen size.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, centre + Vector2{30 * c.scale, -20 * c.scale}, local));
        EXPECT_NEAR(local.x, 30, kTol);
        EXPECT_NEAR(local.y, -20, kTol);
        // The child is 200 wide, so its edge lies 100 units from the centre; 99 and 101 stand just
        // on either side of it at any scale.
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, centre + Vector2{99 * c.scale, 0}));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, centre + Vector2{101 * c.scale, 0}));
        // Corner 0 is the lower left and corner 2 the upper right, in screen pixels, hence the
        // scaled half sizes of 100 and 50.
        Vector3 corners[4];
        child->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, centre.x - 100 * c.scale, kTol);
        EXPECT_NEAR(corners[2].y, centre.y + 50 * c.scale, kTol);
    }
}

// One row of the grid table. Children 0, 4 and 6 are enough to pin down both steps: 4 sits at
// column 1, row 1, and 6 starts row 2 at column 0.
struct GridCase {
    const char* name;
    bool fit;
    TextAnchor alignment;
    Vector2 containerSize;           // after layout
    Vector2 child0, child4, child6;  // anchored positions (pivot at the centre, anchored top-left)
};

TEST_F(UiTest, GridWithPaddingSpacingAndFitterTable) {
    // Padding l10 r20 t5 b15, cells 100x50, spacing 8x6, three columns, seven children.
    const GridCase cases[] = {
        // Width 10+20+3*100+2*8 = 346; height 5+15+3*50+2*6 = 182; cell i at column i%3, row i/3.
        {"fitted", true, TextAnchor::UpperLeft, {346, 182}, {60, -30}, {168, -86}, {60, -142}},
        // In 500x400, centred: x from 10 + (500-30-316)/2 = 87, y from 5 + (400-20-162)/2 = 114.
        {"centred in a fixed box", false, TextAnchor::MiddleCenter, {500, 400}, {137, -139}, {245, -195}, {137, -251}},
        // Lower right: x from 10 + (500-30-316) = 164, y from 5 + (400-20-162) = 223.
        {"lower right", false, TextAnchor::LowerRight, {500, 400}, {214, -248}, {322, -304}, {214, -360}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* box = Box("Grid", {0, 0}, {500, 400}, nullptr, false);
        auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
        grid->padding = RectOffset(10, 20, 5, 15);
        grid->cellSize = {100, 50};
        grid->spacing = {8, 6};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = c.alignment;
        // Only the fitted case shrinks the box to its content. Otherwise it stays 500 x 400, and
        // the alignment decides where the spare room goes.
        if (c.fit) {
            auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
            fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        }
        std::vector<RectTransform*> cells;
        // The cells start at 10 x 10, so the 100 x 50 size and the top left anchors checked below
        // can come only from the grid.
        for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", {0, 0}, {10, 10}, box));
        Step();
        EXPECT_NEAR(box->rect().width, c.containerSize.x, kTol);
        EXPECT_NEAR(box->rect().height, c.containerSize.y, kTol);
        EXPECT_EQ(cells[4]->sizeDelta, (Vector2{100, 50}));
        EXPECT_EQ(cells[4]->anchorMin, (Vector2{0, 1}));
        EXPECT_EQ(cells[0]->anchoredPosition, c.child0);
        EXPECT_EQ(cells[4]->anchoredPosition, c.child4);
        EXPECT_EQ(cells[6]->anchoredPosition, c.child6);
        // Removed at once, so the next case starts on a canvas without this grid.
        DestroyImmediate(box->gameObject());
    }
}

TEST_F(UiTest, GridFlexibleColumnsFromWidthAndStartCorner) {
    RectTransform* box = Box("Grid", {0, 0}, {330, 400}, nullptr, false);
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    // Column 0 is now the rightmost one: its centre is 2 * 110 + 50 = 270, and the third cell ends
    // at 50. The fourth wraps to the second row, at -(110 + 50) = -160.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Box("Cell", {0, 0}, {10, 10}, box));
    Step();
    // floor((330 + 10) / 110) = 3 columns, filled from the right.
    EXPECT_EQ(cells[0]->anchoredPosition, (Vector2{270, -50}));
    EXPECT_EQ(cells[2]->anchoredPosition, (Vector2{50, -50}));
    EXPECT_EQ(cells[3]->anchoredPosition, (Vector2{270, -160}));
    // Four cells in three columns make two rows: 2 * 100 + 10 = 210.
    EXPECT_NEAR(grid->preferredHeight(), 210, kTol);
}

TEST_F(UiTest, VerticalGroupWithFitterGrowsWhenChildrenAreAdded) {
    RectTransform* box = Box("List", {0, 0}, {200, 10}, nullptr, false);
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = RectOffset(2, 2, 2, 2);
    group->spacing = 4;
    // Without forced expansion the items keep their preferred heights and the list's total is
    // their plain sum with gaps and padding.
    group->childForceExpandHeight = false;
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> items;
    for (float h : {30.f, 40.f, 50.f}) {
        RectTransform* item = Box("Item", {0, 0}, {10, 10}, box);
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = h;
        items.push_back(item);
    }
    int rebuilt = 0;
    // The listener refers to a local counter, so it has to be cleared before the test returns; the
    // last line does that.
    LayoutRebuilder::onLayoutRebuilt().Add(Delegate<void(RectTransform*)>(this, "count", [&](RectTransform*) { ++rebuilt; }));
    Step();
    // Checks for at least one rebuild, leaving open how many a frame needs to settle.
    EXPECT_GE(rebuilt, 1);
    // 2 + 30 + 4 + 40 + 4 + 50 + 2.
    EXPECT_NEAR(box->rect().height, 132, kTol);
    struct Expect {
        Vector2 position, size;
    };
    // Width is 200 - 2 - 2 = 196, so centres lie at x = 2 + 98 = 100. Going down, the first centre
    // is 2 + 15 = 17, the second 2 + 30 + 4 + 20 = 56, the third 2 + 30 + 4 + 40 + 4 + 25 = 105.
    const Expect expected[] = {{{100, -17}, {196, 30}}, {{100, -56}, {196, 40}}, {{100, -105}, {196, 50}}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->anchoredPosition, expected[i].position) << i;
        EXPECT_EQ(items[i]->sizeDelta, expected[i].size) << i;
    }
    // The new item adds its 20 and one gap of 4: 132 + 24 = 156. Its centre is 156 - 2 - 10 = 144
    // below the top.
    RectTransform* extra = Box("Item", {0, 0}, {10, 10}, box);
    extra->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 20;
    Step();
    EXPECT_NEAR(box->rect().height, 156, kTol);
    EXPECT_EQ(extra->anchoredPosition, (Vector2{100, -144}));
    // An ignored child keeps its own placement and takes no room.
    extra->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
    // With the item ignored, both its height and its gap go: 156 - 24 = 132 again.
    LayoutRebuilder::MarkLayoutForRebuild(extra);
    Step();
    EXPECT_NEAR(box->rect().height, 132, kTol);
    LayoutRebuilder::onLayoutRebuilt().Clear();
}

TEST_F(UiTest, HorizontalGroupSharesSurplusByFlexibleWidth) {
    RectTransform* box = Box("Row", {0, 0}, {400, 50}, nullptr, false);
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->spacing = 10;
    RectTransform* fixed = Box("Fixed", {0, 0}, {10, 10}, box);
    fixed->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    RectTransform* flex = Box("Flex", {0, 0}, {10, 10}, box);
    auto* e = flex->gameObject()->AddComponent<LayoutElement>();
    e->preferredWidth = 50;
    e->flexibleWidth = 1;
    Step();
    // 400 - (100 + 10 + 50) = 240 of surplus, all to the flexible child.
    EXPECT_EQ(fixed->sizeDelta.x, 100);
    EXPECT_EQ(flex->sizeDelta.x, 290);
    // The first child and the gap take 110, and the centre is half of 290 further on.
    EXPECT_EQ(flex->anchoredPosition.x, 110 + 145);
    // Changed in place (as a tween does), the element's sizes reach the layout on the next frame.
    fixed->gameObject()->GetComponent<LayoutElement>()->flexibleWidth = 1;
    // With equal flexible widths the surplus of 240 splits into 120 each: 100 + 120 = 220 and 50 +
    // 120 = 170.
    Step();
    EXPECT_EQ(fixed->sizeDelta.x, 220);
    EXPECT_EQ(flex->sizeDelta.x, 170);
}

TEST_F(UiTest, LabelsReportTheirTextSizeToLayout) {
    RectTransform* box = Box("Tag", {0, 0}, {10, 10}, nullptr, false);
    auto* label = box->gameObject()->AddComponent<TextMeshLabelUI>();
    label->settings.fontSize = 30;
    // Without wrapping the text stays on one line, so its preferred width grows with its length.
    label->settings.wordWrapping = false;
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    label->SetText("Hi");
    Step();
    // Exact sizes depend on the font, so the test checks relations alone: larger than the starting
    // box, and much wider for 23 characters than for 2.
    float shortWidth = box->rect().width;
    EXPECT_GT(shortWidth, 10);
    EXPECT_GT(box->rect().height, 20);
    label->SetText("Hi there, a longer line");
    Step();
    EXPECT_GT(box->rect().width, shortWidth * 3);
}

// A forced rebuild with nothing changed leaves every rectangle as it is and runs no layout; each
// kind of input the layout reads, changed in place, makes the next forced rebuild run again.
TEST_F(UiTest, ForcedRebuildRunsOnlyWhenSomethingTheLayoutReadsChanged) {
    struct List {
        RectTransform* box;
        VerticalLayoutGroup* group;
        std::vector<RectTransform*> items;
    };
    // Heights follow from three items and two gaps. One item at 30: 20 + 30 + 20 + 8 = 78. Spacing
    // 10: 60 + 20 = 80. A hidden or ignored item takes its gap along: 40 + 4 = 44. A disabled
    // element leaves an item of height 0 that keeps its place and its gap: 40 + 8 = 48.
    struct Case {
        const char* name;
        std::function<void(List&)> change;
        bool rebuilds;
        float height;  // the fitted list after the rebuild
    };
    // 3 items of 20 with 4 between: 68.
    const Case cases[] = {
        {"nothing", [](List&) {}, false, 68},
        {"element size", [](List& l) { l.items[1]->GetComponent<LayoutElement>()->preferredHeight = 30; }, true, 78},
        {"group spacing", [](List& l) { l.group->spacing = 10; }, true, 80},
        {"group padding", [](List& l) { l.group->padding.top = 6; }, true, 74},
        {"child moved by hand",
         [](List& l) {
             // The layout writes this position itself, yet also counts it as something it reads: a
             // value other than the one it left makes the next call run.
             l.items[0]->anchoredPosition = {5, 5};
         },
         true, 68},
        {"child resized by hand",
         [](List& l) {
             l.items[2]->sizeDelta = {1, 1};
         },
         true, 68},
        {"child hidden", [](List& l) { l.items[2]->gameObject()->SetActive(false); }, true, 44},
        {"child ignored", [](List& l) { l.items[0]->GetComponent<LayoutElement>()->ignoreLayout = true; }, true, 44},
        {"element disabled", [](List& l) { l.items[0]->GetComponent<LayoutElement>()->SetEnabled(false); }, true, 48},
        {"fitter off", [](List& l) { l.box->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::Unconstrained; },
         true, 68},
        {"child order", [](List& l) { l.items[2]->SetAsFirstSibling(); }, true, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List l;
        l.box = Box("List", {0, 0}, {200, 10}, nullptr, false);
        l.group = l.box->gameObject()->AddComponent<VerticalLayoutGroup>();
        l.group->spacing = 4;
        l.group->childForceExpandHeight = false;
        l.box->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            RectTransform* item = Box("Item", {0, 0}, {10, 10}, l.box);
            item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 20;
            l.items.push_back(item);
        }
        // The first call lays the list out and leaves the record that the later calls compare
        // with.
        LayoutRebuilder::ForceRebuildLayoutImmediate(l.box);
        ASSERT_NEAR(l.box->rect().height, 68, kTol);
        const Vector2 first = l.items[0]->anchoredPosition;
        // The counts are running totals shared by the whole program, so the test takes
        // differences.
        LayoutRebuilder::Counts before = LayoutRebuilder::RebuildCounts();
        c.change(l);
        LayoutRebuilder::ForceRebuildLayoutImmediate(l.box);
        LayoutRebuilder::Counts after = LayoutRebuilder::RebuildCounts();
        // A forced call on one root adds to exactly one of the two counts: rebuilt when the layout
        // ran, unchanged when the record still matched.
        EXPECT_EQ(after.rebuilt - before.rebuilt, c.rebuilds ? 1u : 0u);
        EXPECT_EQ(after.unchanged - before.unchanged, c.rebuilds ? 0u : 1u);
        EXPECT_NEAR(l.box->rect().height, c.height, kTol);
        // A hand-placed child is put back where the layout wants it.
        if (std::string(c.name) == "child moved by hand") {
            EXPECT_EQ(l.items[0]->anchoredPosition, first);
        }
        if (std::string(c.name) == "child resized by hand") {
            EXPECT_NEAR(l.items[2]->rect().height, 20, kTol);
        }
        // Settled: the same call again changes nothing.
        LayoutRebuilder::ForceRebuildLayoutImmediate(l.box);
        // Holds for the repaired cases as well: once the layout has put a hand-edited child back,
        // the record matches what the rectangles hold.
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().rebuilt, after.rebuilt);
        DestroyImmediate(l.box->gameObject());
    }
}

TEST_F(UiTest, ForcedRebuildOfADestroyedRootDoesNotMatchItsOldRecord) {
    // A new root built the same way after the old one is destroyed still gets its layout.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RectTransform* box = Box("List", {0, 0}, {200, 10}, nullptr, false);
        box->gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
        box->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        Box("Item", {0, 0}, {10, 10}, box)->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 25;
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        // A new box starts 10 high. If the second round took the destroyed root's record as its
        // own, the layout would be skipped and the height would stay 10 instead of 25.
        EXPECT_NEAR(box->rect().height, 25, kTol);
        DestroyImmediate(box->gameObject());
    }
}

// A list laid out, changed, and laid out again through its record ends where the same list with
// the same history laid out without any record ends: every rectangle, nested group included.
class LayoutRecordTest : public UiTest {
protected:
    // Indices 0 to 2 are direct children of the root; 3 and 4 are cells one level down inside the
    // row. The root therefore has four children, although `items` holds five entries.
    struct List {
        RectTransform* root = nullptr;
        VerticalLayoutGroup* group = nullptr;
        HorizontalLayoutGroup* row = nullptr;  // a nested group, the list's last item
        std::vector<RectTransform*> items;     // three sized items, then the row's two cells
    };
    // Called twice per case with the same sizes, so the two trees start equal in all but their
    // names. Item heights are 20, 25 and 30, and the four paddings differ, so swapped items or
    // sides would show up in the positions.
    List Make(const char* name) {
        List l;
        l.root = Box(name, {0, 0}, {200, 10}, nullptr, false);
        l.group = l.root->gameObject()->AddComponent<VerticalLayoutGroup>();
        l.group->padding = RectOffset(3, 5, 2, 4);
        l.group->spacing = 4;
        l.group->childForceExpandHeight = false;
        l.root->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            RectTransform* item = Box("Item", {0, 0}, {10, 10}, l.root, false);
            item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 20.f + 5.f * static_cast<float>(i);
            l.items.push_back(item);
        }
        RectTransform* row = Box("Row", {0, 0}, {10, 10}, l.root, false);
        l.row = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        l.row->childForceExpandWidth = false;
        l.row->spacing = 2;
        // Gives the row a content width of 30 + 2 + 40 = 72 and a height of 12, so the outer
        // list's layout depends on a nested result.
        for (float w : {30.f, 40.f}) {
            RectTransform* cell = Box("Cell", {0, 0}, {10, 10}, row, false);
            auto* e = cell->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidth = w;
            e->preferredHeight = 12;
            l.items.push_back(cell);
        }
        return l;
    }
    // Every rect field of the two subtrees, side by side.
    static void ExpectSameRects(const Transform* a, const Transform* b, const std::string& path) {
        // A differing child count ends this subtree's comparison, because the loop below uses one
        // tree's count to index both. The casts need each node to be a RectTransform, which holds
        // for trees made with Box.
        ASSERT_EQ(a->childCount(), b->childCount()) << path;
        auto* ra = static_cast<const RectTransform*>(a);
        auto* rb = static_cast<const RectTransform*>(b);
        EXPECT_EQ(ra->anchorMin, rb->anchorMin) << path;
        EXPECT_EQ(ra->anchorMax, rb->anchorMax) << path;
        // Compared without tolerance: the recorded path and the full path must arrive at the very
        // same floats.
        EXPECT_EQ(ra->anchoredPosition, rb->anchoredPosition) << path;
        EXPECT_EQ(ra->sizeDelta, rb->sizeDelta) << path;
        EXPECT_EQ(ra->rect().height, rb->rect().height) << path;
        for (int i = 0; i < a->childCount(); ++i) ExpectSameRects(a->GetChild(i), b->GetChild(i), path + "/" + std::to_string(i));
    }
};

TEST_F(LayoutRecordTest, RecordedLayoutMatchesAFreshOneAfterEachKindOfChange) {
    // An edit gets the list it works on as its argument, so one function can give both copies the
    // same history. It must not depend on which copy it is given.
    struct Case {
        const char* name;
        std::function<void(List&)> change;
    };
    const Case cases[] = {
        {"preferred size", [](List& l) { l.items[1]->GetComponent<LayoutElement>()->preferredHeight = 33; }},
        {"child added",
         [this](List& l) {
             Box("Added", {0, 0}, {10, 10}, l.root, false)->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 7;
         }},
        {"child removed", [](List& l) { DestroyImmediate(l.items[0]->gameObject()); }},
        {"child reordered", [](List& l) { l.items[2]->SetAsFirstSibling(); }},
        {"child deactivated", [](List& l) { l.items[1]->gameObject()->SetActive(false); }},
        {"element disabled", [](List& l) { l.items[2]->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"element added", [](List& l) { l.row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50; }},
        {"element removed", [](List& l) { DestroyImmediate(l.items[1]->GetComponent<LayoutElement>()); }},
        {"ignore layout", [](List& l) { l.items[0]->GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"padding", [](List& l) { l.group->padding.left = 11; }},
        {"spacing", [](List& l) { l.group->spacing = 9; }},
        {"reverse arrangement", [](List& l) { l.group->reverseArrangement = true; }},
        {"nested group spacing", [](List& l) { l.row->spacing = 15; }},
        {"nested group disabled", [](List& l) { l.row->SetEnabled(false); }},
        {"nested cell size", [](List& l) { l.items[4]->GetComponent<LayoutElement>()->preferredHeight = 40; }},
        {"child placed by hand",
         [](List& l) {
             l.items[3]->anchoredPosition = {7, 7};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kept list goes through its record, the fresh one will lose it. Both are laid out
        // once before the edit, since what a rectangle held earlier is part of the history to be
        // matched.
        List kept = Make("Kept"), fresh = Make("Fresh");
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        LayoutRebuilder::Counts before = LayoutRebuilder::RebuildCounts();
        c.change(kept);
        c.change(fresh);
        // Only the kept list is laid out here. The fresh one waits, so that its own layout can run
        // after the records are dropped.
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().rebuilt - before.rebuilt, 1u);
        // Settled: asked again, nothing is laid out.
        before = LayoutRebuilder::RebuildCounts();
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().rebuilt, before.rebuilt);
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().unchanged - before.unchanged, 1u);
        // The same history without any record: the full layout runs.
        EngineAccess::Clear<LayoutRebuilder>();
        // Dropping the records drops the kept list's too, so the checks of its counts had to come
        // first.
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        ExpectSameRects(kept.root, fresh.root, "root");
        DestroyImmediate(kept.root->gameObject());
        DestroyImmediate(fresh.root->gameObject());
    }
}

TEST_F(LayoutRecordTest, DestroyedRootsAndChildrenLeaveNoRecordBehind) {
    // Roots destroyed and made again (often at the same address) are laid out as new; the
    // records of many dead roots are dropped as new ones come.
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // The root destroyed at the end of the last round may have had this address, so the
        // comparison fails if its old record is taken for the new root's.
        List kept = Make("Kept");
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        List fresh = Make("Fresh");
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        ExpectSameRects(kept.root, fresh.root, "root");
        // A destroyed child's place in the record is never read again.
        DestroyImmediate(kept.items[round % 5]->gameObject());
        // round % 5 goes through the three sized items and the two nested cells in turn, so
        // removals happen at both levels, 30 times for each index.
        DestroyImmediate(fresh.items[round % 5]->gameObject());
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        // Both lists now have records that mention a destroyed child, and must still agree after
        // laying out what remains.
        ExpectSameRects(kept.root, fresh.root, "root");
        DestroyImmediate(kept.root->gameObject());
        DestroyImmediate(fresh.root->gameObject());
    }
}

TEST_F(LayoutRecordTest, ALayoutMarksChangedOnlyTheRectanglesItMoves) {
    List l = Make("List");
    LayoutRebuilder::ForceRebuildLayoutImmediate(l.root);
    // The flag stays set until someone clears it, and building and first laying out the list set
    // it. Clearing it here leaves just the second layout's marks.
    for (RectTransform* item : l.items) item->hasChanged = false;
    // The last sized item grows: the items above it stay, it and the row below move.
    l.items[2]->GetComponent<LayoutElement>()->preferredHeight = 60;
    LayoutRebuilder::ForceRebuildLayoutImmediate(l.root);
    // Item 2 grows from 30 to 60, which shifts its own centre and moves the row down by 30. The
    // two cells are placed relative to the row, so their own fields stay as they were.
    const bool expected[] = {false, false, true, false, false};
    for (size_t i = 0; i < l.items.size(); ++i) EXPECT_EQ(l.items[i]->hasChanged, expected[i]) << i;
    EXPECT_TRUE(l.row->rectTransform()->hasChanged);
}

}  // namespace
}  // namespace kesh

namespace kesh {
namespace {

// Content whose height follows its width, as wrapped text would: 2400 square units of area.
class AreaGraphic : public Graphic {
    KESH_OBJECT(AreaGraphic, Graphic)
public:
    // Wider than the lists in this file can offer, so the width the graphic really gets is set by
    // the list's room.
    float preferredWidth() const override { return 500; }
    // Reads the current width, so the answer is right only once widths have been laid out. At a
    // width of 152 it is about 15.8, at 92 about 26.1. The lower bound of 1 keeps a width of zero
    // from dividing by zero.
    float preferredHeight() const override { return 2400 / std::max(1.f, static_cast<RectTransform*>(transform())->rect().width); }
};

}  // namespace
}  // namespace kesh

// Placed at global scope with the full type name, which is why the namespaces close just before
// it.
KESH_TYPE(kesh::AreaGraphic) {}

namespace kesh {
namespace {

// A list laid out from its record after a change matches the same list laid out by the groups'
// own passes with no record: every rect field, which rectangles were marked moved, the group's
// totals. Each case sets a list up, changes it (the next rebuild walks again when the change is
// to the structure), then changes one item's sizes in place, which the list solver lays out
// wherever the list has that shape.
class ListSolverTest : public test::UiTest {
public:
    // A 10 x 10 rectangle without a graphic under `parent`, for the cases' edits.
    RectTransform* Add(const char* name, Transform* parent) { return Box(name, {0, 0}, {10, 10}, parent, false); }

protected:
    // elements[i] belongs to items[i] for the four items from Make. Some cases append items that
    // have no LayoutElement, so `items` can be longer than `elements`. The group is held by its
    // base type, so the same edits serve both directions.
    struct List {
        RectTransform* root = nullptr;
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        std::vector<RectTransform*> items;
        std::vector<LayoutElement*> elements;
    };
    // Items are 30, 36, 42 and 48 wide and 20, 25, 30 and 35 high. A vertical list thus needs 110
    // + 3 * 4 + 2 + 4 = 128 in height.
    List Make(const char* name, bool horizontal) {
        List l;
        l.root = Box(name, {0, 0}, {200, 10}, nullptr, false);
        if (horizontal)
            l.group = l.root->gameObject()->AddComponent<HorizontalLayoutGroup>();
        else
            l.group = l.root->gameObject()->AddComponent<VerticalLayoutGroup>();
        l.group->padding = RectOffset(3, 5, 2, 4);
        l.group->spacing = 4;
        // Expansion is off on both axes, so spare room stays visible to the alignment and
        // flexible-size cases until they change it.
        l.group->childForceExpandWidth = l.group->childForceExpandHeight = false;
        // Fits just the axis along which the list runs; across it the root keeps the size given to
        // Box.
        l.fitter = l.root->gameObject()->AddComponent<ContentSizeFitter>();
        (horizontal ? l.fitter->horizontalFit : l.fitter->verticalFit) = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 4; ++i) {
            // Item 2 alone carries a graphic, so its sizes come from two components, the image and
            // the LayoutElement.
            RectTransform* item = Box("Item", {0, 0}, {10, 10}, l.root, i == 2);
            auto* e = item->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidth = 30.f + 6.f * static_cast<float>(i);
            e->preferredHeight = 20.f + 5.f * static_cast<float>(i);
            l.items.push_back(item);
            l.elements.push_back(e);
        }
        return l;
    }
    static void ExpectSame(const RectTransform* a, const RectTransform* b, const std::string& path) {
        ASSERT_EQ(a->childCount(), b->childCount()) << path;
        EXPECT_EQ(a->anchorMin, b->anchorMin) << path;
        EXPECT_EQ(a->anchorMax, b->anchorMax) << path;
        EXPECT_EQ(a->anchoredPosition, b->anchoredPosition) << path;
        EXPECT_EQ(a->sizeDelta, b->sizeDelta) << path;
        // The moved flags must match as well, so both trees need ClearMoved at the same point
        // before the layouts being compared.
        EXPECT_EQ(a->hasChanged, b->hasChanged) << path;
        // Cached rectangles (read between rebuilds by some cases) agree with the fields.
        for (const RectTransform* rt : {a, b}) {
            // A rectangle read before the layout may have been cached. If the layout wrote new
            // fields without making that value stale, rect() would differ from the size worked out
            // from the fields here.
            const Rect cached = rt->rect(), fields = FieldsRect(rt);
            EXPECT_EQ(cached.width, fields.width) << path;
            EXPECT_EQ(cached.height, fields.height) << path;
        }
        for (int i = 0; i < a->childCount(); ++i)
            ExpectSame(static_cast<const RectTransform*>(a->GetChild(i)), static_cast<const RectTransform*>(b->GetChild(i)),
                       path + "/" + std::to_string(i));
    }
    // Works the rectangle out from the fields alone, up through the parents, without any cached
    // value. A size is the parent's size times the anchor span plus sizeDelta: a fill with anchors
    // 0 to 1 and sizeDelta (-4, -4) in a 36 x 25 item is 32 x 21. The pivot then places the
    // origin.
    static Rect FieldsRect(const RectTransform* rt) {
        Rect parent;
        if (rt->parent() && rt->parent()->isRectTransform()) parent = FieldsRect(static_cast<const RectTransform*>(rt->parent()));
        Vector2 size{parent.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                     parent.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
        return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    }
    // Under item 1 a stretched fill, under item 2 a pinned badge with a stretched inset.
    static void AddInsides(ListSolverTest& t, List& l) {
        // The fill's size follows item 1, so resizing the item must reach it. The badge keeps its
        // 10 x 10 when item 2 changes, and the inset inside it stays 8 x 8, although it stretches
        // within the badge.
        RectTransform* fill = t.Add("Fill", l.items[1]);
        fill->anchorMin = {0, 0}, fill->anchorMax = {1, 1}, fill->sizeDelta = {-4, -4};
        RectTransform* badge = t.Add("Badge", l.items[2]);
        RectTransform* inset = t.Add("Inset", badge);
        inset->anchorMin = {0, 0}, inset->anchorMax = {1, 1}, inset->sizeDelta = {-2, -2};
    }
    // Every rectangle below the root read (cached) as the layout left it.
    static void ReadAll(const Transform* t) {
        for (int i = 0; i < t->childCount(); ++i) {
            // The returned value is dropped on purpose: reading is what puts a rectangle into the
            // cache that the next layout has to deal with.
            static_cast<const RectTransform*>(t->GetChild(i))->rect();
            ReadAll(t->GetChild(i));
        }
    }
    // Clears the whole tree, root included, since ExpectSame compares the flag at each level.
    static void ClearMoved(Transform* t) {
        t->hasChanged = false;
        for (int i = 0; i < t->childCount(); ++i) ClearMoved(t->GetChild(i));
    }
};

// Runs three rebuilds on the kept list: after the setup, after the change and after the tweak. The
// third is the one examined. The fresh list goes through the same edits but loses its records
// before its second and third rebuild, so its groups lay it out themselves.
TEST_F(ListSolverTest, SolvedListMatchesTheGroupsOwnLayout) {
    using Edit = std::function<void(ListSolverTest&, List&)>;
    struct Case {
        const char* name;
        bool horizontal;
        Edit setup, change, tweak;  // tweak: null for the default, item 1's preferred sizes
        bool solved;                // the tweak's rebuild is the list solver's
    };
    const Edit none = [](ListSolverTest&, List&) {};
    // A fixed 260 x 300 root leaves spare room around the 128 of content, without which alignment,
    // expansion and flexible sizes would have nothing to act on.
    const Edit unfitted = [](ListSolverTest&, List& l) {
        l.fitter->verticalFit = l.fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
        l.root->sizeDelta = {260, 300};
    };
    const Case cases[] = {
        {"element size", false, none, [](ListSolverTest&, List& l) { l.elements[0]->preferredHeight = 41; }, nullptr, true},
        {"spacing", false, none, [](ListSolverTest&, List& l) { l.group->spacing = 9; }, nullptr, true},
        {"padding", false, none, [](ListSolverTest&, List& l) { l.group->padding = RectOffset(7, 1, 9, 2); }, nullptr, true},
        {"alignment", false, unfitted, [](ListSolverTest&, List& l) { l.group->childAlignment = TextAnchor::LowerRight; }, nullptr, true},
        {"centred across", false, unfitted, [](ListSolverTest&, List& l) { l.group->childAlignment = TextAnchor::MiddleCenter; },
         [](ListSolverTest&, List& l) { l.elements[3]->preferredWidth = 400; }, true},
        {"sizes not controlled", false, [](ListSolverTest&, List& l) { l.group->childControlWidth = l.group->childControlHeight = false; },
         [](ListSolverTest&, List& l) {
             // With child sizes not controlled, the group takes an item's sizeDelta as its size,
             // so this edit is an input and is not overwritten.
             l.items[1]->sizeDelta = {44, 13};
         },
         [](ListSolverTest&, List& l) {
             l.items[2]->sizeDelta = {17, 29};
         },
         true},
        {"expanded", false, unfitted,
         [](ListSolverTest&, List& l) { l.group->childForceExpandWidth = l.group->childForceExpandHeight = true; }, nullptr, true},
        {"flexible sizes", false, unfitted,
         [](ListSolverTest&, List& l) {
             // The items and gaps need 122 of the 294 inside the padding, so 172 is spare. Shares
             // of 1 and 3 give 43 and 129; the tweak to 0.5 splits the same room 2 to 1.
             l.elements[0]->flexibleHeight = 1;
             l.elements[2]->flexibleHeight = 3;
         },
         [](ListSolverTest&, List& l) { l.elements[2]->flexibleHeight = 0.5f; }, true},
        {"squeezed to min sizes", false,
         [](ListSolverTest&, List& l) {
             l.fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
             // 60 lies between the minimum total of 4 * 8 + 12 + 6 = 50 and the preferred 128, so
             // items get sizes in between. Raising one minimum to 15 brings the total to 57, which
             // still fits.
             l.root->sizeDelta = {200, 60};
             for (LayoutElement* e : l.elements) e->minHeight = 8;
         },
         [](ListSolverTest&, List& l) { l.elements[2]->minHeight = 15; }, nullptr, true},
        {"ignore layout", false, none, [](ListSolverTest&, List& l) { l.elements[1]->ignoreLayout = true; },
         [](ListSolverTest&, List& l) { l.elements[1]->ignoreLayout = false; }, true},
        {"inactive child", false, none, [](ListSolverTest&, List& l) { l.items[2]->gameObject()->SetActive(false); }, nullptr, true},
        {"reversed", false, none, [](ListSolverTest&, List& l) { l.group->reverseArrangement = true; }, nullptr, true},
        {"graphic sizes", false,
         [](ListSolverTest& t, List& l) {
             // This item has no LayoutElement: its sizes come from the label, so a change of text
             // or font has to count as a changed input.
             RectTransform* tag = t.Add("Tag", l.root);
             auto* label = tag->gameObject()->AddComponent<TextMeshLabelUI>();
             label->settings.fontSize = 24;
             label->SetText("Hi");
             l.items.push_back(tag);
         },
         [](ListSolverTest&, List& l) { l.items[4]->GetComponent<TextMeshLabelUI>()->SetText("Hi there, longer"); },
         [](ListSolverTest&, List& l) {
             l.items[4]->GetComponent<TextMeshLabelUI>()->settings.fontSize = 40;
             l.elements[1]->preferredHeight = 33;
         },
         true},
        {"content height following the width", false,
         [](ListSolverTest& t, List& l) {
             l.items.push_back(t.Add("Area", l.root));
             l.items.back()->gameObject()->AddComponent<AreaGraphic>();
         },
         [](ListSolverTest&, List& l) { l.root->sizeDelta.x = 160; }, [](ListSolverTest&, List& l) { l.root->sizeDelta.x = 100; }, true},
        {"nested group", false,
         [](ListSolverTest& t, List& l) {
             // The one shape here that the list solver does not take on: an item that is itself a
             // layout group. The rebuild still has to be right, but is expected to go the general
             // way.
             RectTransform* row = t.Add("Row", l.root);
             row->gameObject()->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
             t.Add("Cell", row)->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 12;
         },
         [](ListSolverTest&, List& l) { l.elements[0]->preferredHeight = 41; }, nullptr, false},
        {"horizontal", true, none, [](ListSolverTest&, List& l) { l.elements[3]->preferredWidth = 70; },
         [](ListSolverTest&, List& l) { l.elements[1]->preferredWidth = 51; }, true},
        {"horizontal reversed, unfitted", true, unfitted, [](ListSolverTest&, List& l) { l.group->reverseArrangement = true; },
         [](ListSolverTest&, List& l) { l.elements[0]->minWidth = 90; }, true},
        {"child added", false, none,
         [](ListSolverTest& t, List& l) { t.Add("Added", l.root)->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 7; },
         nullptr, true},
        {"child removed", false, none, [](ListSolverTest&, List& l) { DestroyImmediate(l.items[0]->gameObject()); },
         [](ListSolverTest&, List& l) { l.elements[3]->preferredHeight = 3; }, true},
        {"child reordered", false, none, [](ListSolverTest&, List& l) { l.items[3]->SetAsFirstSibling(); }, nullptr, true},
        {"element removed", false, none, [](ListSolverTest&, List& l) { DestroyImmediate(l.elements[0]); },
         [](ListSolverTest&, List& l) { l.elements[2]->preferredHeight = 12; }, true},
        {"child placed by hand", false, none,
         [](ListSolverTest&, List& l) {
             // A position the list had written is changed from outside, so the layout has to put
             // it back even though no size changed.
             l.items[1]->anchoredPosition = {7, 7};
         },
         nullptr, true},
        {"root resized", false, unfitted,
         [](ListSolverTest&, List& l) {
             l.root->sizeDelta = {140, 90};
         },
         nullptr, true},
        {"stretched insides of resized items", false, [](ListSolverTest& t, List& l) { AddInsides(t, l); },
         [](ListSolverTest&, List& l) {
             // Caches the rectangles first, so the resize that follows has stale values to replace
             // inside item 2.
             ReadAll(l.root);
             l.elements[2]->preferredHeight = 61;
         },
         [](ListSolverTest&, List& l) {
             ReadAll(l.root);
             l.elements[1]->preferredHeight = 33;
             l.elements[1]->preferredWidth = 47;
         },
         true},
        {"a pinned inside turned stretching in place", false, [](ListSolverTest& t, List& l) { AddInsides(t, l); },
         [](ListSolverTest&, List& l) {
             ReadAll(l.root);
             auto* badge = static_cast<RectTransform*>(l.items[2]->GetChild(0));
             // From here the badge follows item 2, with its 10 x 10 sizeDelta added on top. When
             // the tweak makes the item 70 x 44, the badge becomes 70 + 10 = 80 by 22 + 10 = 32,
             // and the inset follows it.
             badge->anchorMin = {0, 0}, badge->anchorMax = {1, 0.5f};
         },
         [](ListSolverTest&, List& l) {
             l.elements[2]->preferredHeight = 44;
             l.elements[2]->preferredWidth = 70;
         },
         true},
        {"an item's rect read between rebuilds, then moved by hand", false, [](ListSolverTest& t, List& l) { AddInsides(t, l); },
         [](ListSolverTest&, List& l) {
             ReadAll(l.root);
             l.elements[1]->preferredHeight = 27;
         },
         [](ListSolverTest&, List& l) {
             ReadAll(l.root);
             // Both values were cached a moment ago and are about to be written again by the
             // layout, so hand edit, cache and solver meet on one item.
             l.items[1]->sizeDelta = {13, 9};
             l.items[1]->anchoredPosition = {3, 3};
         },
         true},
        {"fitter on both axes", false, none,
         [](ListSolverTest&, List& l) { l.fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize; },
         [](ListSolverTest&, List& l) { l.elements[1]->minWidth = 150; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List kept = Make("Kept", c.horizontal), fresh = Make("Fresh", c.horizontal);
        c.setup(*this, kept);
        c.setup(*this, fresh);
        // A nullptr tweak makes an empty std::function, which tests false here and is replaced by
        // the default edit of item 1's two preferred sizes.
        const Edit tweak = c.tweak ? c.tweak : [](ListSolverTest&, List& l) {
            l.elements[1]->preferredHeight = 33;
            l.elements[1]->preferredWidth = 47;
        };
        int keptRebuilt = 0;
        // Listeners hear about each root, so the callback filters for the kept one. It refers to
        // locals of this iteration and must be cleared before they go.
        LayoutRebuilder::onLayoutRebuilt().Add(Delegate<void(RectTransform*)>(this, "count", [&](RectTransform* root) {
            if (root == kept.root) ++keptRebuilt;
        }));
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        c.change(*this, kept);
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        tweak(*this, kept);
        // Done after the tweak and right before the rebuild, so marks left by the two earlier
        // rebuilds and by the edit itself do not count.
        ClearMoved(kept.root);
        LayoutRebuilder::Counts before = LayoutRebuilder::RebuildCounts();
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        LayoutRebuilder::Counts after = LayoutRebuilder::RebuildCounts();
        EXPECT_EQ(after.rebuilt - before.rebuilt, 1u);
        // Shows which path did the work. Without this check a case could pass with the general
        // layout running and the solver left untried.
        EXPECT_EQ(after.listSolved - before.listSolved, c.solved ? 1u : 0u);
        // One notice for each of the three rebuilds, so a solved list reports itself just as a
        // walked one does.
        EXPECT_EQ(keptRebuilt, 3);
        // Copied straight after the examined rebuild. The solver must leave the group's totals as
        // the group's own passes would, because an outer layout may ask for them.
        const float keptTotals[] = {kept.group->minWidth(),  kept.group->preferredWidth(),  kept.group->flexibleWidth(),
                                    kept.group->minHeight(), kept.group->preferredHeight(), kept.group->flexibleHeight()};
        // Settled: asked again, nothing is laid out.
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().rebuilt, after.rebuilt);
        LayoutRebuilder::onLayoutRebuilt().Clear();

        // The same history without any record.
        c.change(*this, fresh);
        // Dropped after the edit and before the rebuild, so nothing remembered can be used for
        // this layout.
        EngineAccess::Clear<LayoutRebuilder>();
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        tweak(*this, fresh);
        ClearMoved(fresh.root);
        EngineAccess::Clear<LayoutRebuilder>();
        // Read again after the records are dropped, as a new base for the check below.
        before = LayoutRebuilder::RebuildCounts();
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        // Confirms that the fresh list was not laid out by the solver; otherwise the comparison
        // would hold the solver against itself.
        EXPECT_EQ(LayoutRebuilder::RebuildCounts().listSolved, before.listSolved);
        ExpectSame(kept.root, fresh.root, "root");
        const float freshTotals[] = {fresh.group->minWidth(),  fresh.group->preferredWidth(),  fresh.group->flexibleWidth(),
                                     fresh.group->minHeight(), fresh.group->preferredHeight(), fresh.group->flexibleHeight()};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(keptTotals[i], freshTotals[i]) << i;
        DestroyImmediate(kept.root->gameObject());
        DestroyImmediate(fresh.root->gameObject());
    }
}

// A longer list edited in turn, each edit followed by a rebuild: the solver resumes at the first
// item whose inputs changed, and every step matches the same list laid out with no record.
TEST_F(ListSolverTest, EditsInTurnMatchAFreshLayoutAtEveryStep) {
    using Edit = std::function<void(List&)>;
    // Adds eight items to the four from Make, giving indices 0 to 11. The new ones are 20 to 27
    // wide and 11 to 32 high, in steps of 3.
    auto widen = [this](List& l) {
        for (int i = 0; i < 8; ++i) {
            RectTransform* item = Add("More", l.root);
            auto* e = item->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidth = 20.f + static_cast<float>(i);
            e->preferredHeight = 11.f + 3.f * static_cast<float>(i);
            l.items.push_back(item);
            l.elements.push_back(e);
        }
    };
    // Inside this test the struct hides the fixture's Step(), which is not called here.
    struct Step {
        const char* name;
        Edit edit;
    };
    // The edits pile up, so their order matters: a step starts from whatever the ones before it
    // left. The squeezing steps, for example, need the fit switched off and the root height set
    // earlier, until the fitter is turned on again.
    const Step steps[] = {
        {"a late item grows", [](List& l) { l.elements[9]->preferredHeight = 50; }},
        {"an early item grows", [](List& l) { l.elements[1]->preferredHeight = 31; }},
        {"the late item back", [](List& l) { l.elements[9]->preferredHeight = 35; }},
        {"the last item", [](List& l) { l.elements[11]->preferredHeight = 2; }},
        {"two items at once", [](List& l) { l.elements[4]->preferredHeight = 14, l.elements[8]->preferredHeight = 70; }},
        {"a min size", [](List& l) { l.elements[6]->minHeight = 90; }},
        {"a flexible size (no fit: stretched)",
         [](List& l) {
             l.fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
             // Counting item 6 at its minimum of 90, the content needs 440 by now. A height of 900
             // leaves 460, which goes to item 3 alone until item 10 joins with half its share. The
             // later height of 300 is below 440 and squeezes the items instead.
             l.root->sizeDelta.y = 900;
             l.elements[3]->flexibleHeight = 2;
         }},
        {"another flexible size", [](List& l) { l.elements[10]->flexibleHeight = 1; }},
        {"squeezed below the preferred sizes", [](List& l) { l.root->sizeDelta.y = 300; }},
        {"an item squeezed further", [](List& l) { l.elements[7]->minHeight = 12; }},
        {"fitted again", [](List& l) { l.fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"an item moved by hand",
         [](List& l) {
             // No size changes, so a solver that resumes at the first changed input has to count
             // this position as one.
             l.items[5]->anchoredPosition = {1, 1};
         }},
        {"an item's width", [](List& l) { l.elements[2]->preferredWidth = 300; }},
        {"an item ignored", [](List& l) { l.elements[0]->ignoreLayout = true; }},
        {"an item after it", [](List& l) { l.elements[1]->preferredHeight = 17; }},
        {"reversed", [](List& l) { l.group->reverseArrangement = true; }},
        {"a late item while reversed", [](List& l) { l.elements[9]->preferredHeight = 44; }},
    };
    // Item 2's image (sizes read anew on each pass) is disabled in the run that may resume.
    for (bool image : {false, true}) {
        SCOPED_TRACE(image ? "with an image" : "without images");
        List kept = Make("Kept", false), fresh = Make("Fresh", false);
        widen(kept), widen(fresh);
        // Set on both lists alike, since an enabled image is part of what item 2 reports to the
        // layout.
        for (List* l : {&kept, &fresh}) l->items[2]->GetComponent<Image>()->SetEnabled(image);
        LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
        LayoutRebuilder::ForceRebuildLayoutImmediate(fresh.root);
        std::uint64_t solved = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.edit(kept);
            step.edit(fresh);
            // Cleared on both lists after the edit, so the flags compared below show just this
            // step's layout.
            ClearMoved(kept.root);
            ClearMoved(fresh.root);
            const LayoutRebuilder::Counts before = LayoutRebuilder::RebuildCounts();
            LayoutRebuilder::ForceRebuildLayoutImmediate(kept.root);
            // Adds up how many steps the solver handled, for the check after the loop.
            solved += LayoutRebuilder::RebuildCounts().listSolved - before.listSolved;
            // The fresh list laid out by its group's and fitter's own passes, with no record (the
            // kept one's stays): sizes, then places, widths before heights.
            fresh.group->CalculateLayoutInputHorizontal();
            // The fitter comes between the group's two calls on each axis: it needs the total just
            // worked out, and the group then places its children inside the size the fitter gives.
            // Heights come last, as they may depend on the widths.
            fresh.fitter->SetLayoutHorizontal();
            fresh.group->SetLayoutHorizontal();
            fresh.group->CalculateLayoutInputVertical();
            fresh.fitter->SetLayoutVertical();
            fresh.group->SetLayoutVertical();
            // Compared after each edit and not just at the end, so a wrong start left by one step
            // shows under that step's name.
            ExpectSame(kept.root, fresh.root, "root");
            for (int i = 0; i < 6; ++i) {
                // Minimum, preferred and flexible totals for each axis, compared exactly like the
                // rectangles.
                const float k[] = {kept.group->minWidth(),  kept.group->preferredWidth(),  kept.group->flexibleWidth(),
                                   kept.group->minHeight(), kept.group->preferredHeight(), kept.group->flexibleHeight()};
                const float f[] = {fresh.group->minWidth(),  fresh.group->preferredWidth(),  fresh.group->flexibleWidth(),
                                   fresh.group->minHeight(), fresh.group->preferredHeight(), fresh.group->flexibleHeight()};
                EXPECT_EQ(k[i], f[i]) << i;
            }
        }
        // Each step must have gone through the solver, in both runs. A step that fell back to the
        // general layout would still match the fresh list and go unnoticed without this.
        EXPECT_EQ(solved, std::size(steps));
        DestroyImmediate(kept.root->gameObject());
        DestroyImmediate(fresh.root->gameObject());
    }
}

}  // namespace
}  // namespace kesh
