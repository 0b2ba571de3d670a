/*
 * Builds small canvas hierarchies and checks what they yield for drawing and for the pointer. A
 * test makes its boxes with the fixture's Box, calls Step so that the canvases are brought up to
 * date, then reads the DrawList, clicks, or asks the EventSystem for the hits under a point.
 * Canvas sorting decides the expected order first, the hierarchy after it. Positions are canvas
 * units around the centre, turned into screen points by ScreenAt, except on the world-space
 * canvas, which needs a mapping of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh {
namespace {

using test::UiTest;

// Four boxes give three draw items: Top is made with false as the last argument, so it has no
// image and only carries the nested canvas.
TEST_F(UiTest, CanvasMeshesReachTheDrawListInDesignPixels) {
    RectTransform* box = Box("Box", {0, 0}, {100, 100});
    box->gameObject()->GetComponent<Image>()->color = {1, 0, 0, 1};
    box->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Spans x -10 to 90 while its parent ends at 50, so the mask has something to cut.
    RectTransform* clipped = Box("Clipped", {40, 0}, {100, 20}, box);
    box->gameObject()->AddComponent<RectMask2D>();
    // A nested canvas that sorts on its own, above its root.
    RectTransform* top = Box("Top", {300, 0}, {50, 50}, nullptr, false);
    auto* nested = top->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    Box("TopImage", {0, 0}, {50, 50}, top);
    Step();

    DrawList list;
    EngineAccess::RunSources<DrawList>(list);
    ASSERT_EQ(list.Screen().size(), 3u);
    const ScreenDrawItem& first = list.Screen()[0];
    // 1280 x 720 maps to 1920 x 1080: the 100-unit box is 150 design pixels around the centre.
    EXPECT_EQ(first.mesh.vertices[0].position, (Vector2{885, 465}));
    EXPECT_EQ(first.mesh.vertices[2].position, (Vector2{1035, 615}));
    // The group's alpha multiplies into the vertex colour: 1 * 0.5 gives 0.5, and red, green and
    // blue stay as set.
    EXPECT_EQ(first.mesh.vertices[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(first.sortKey, 0);
    const ScreenDrawItem& second = list.Screen()[1];
    EXPECT_TRUE(second.clip);
    // The clip is the mask's whole rect in design pixels (100 * 1.5 = 150 a side), not its overlap
    // with the clipped image.
    EXPECT_EQ(second.clipRect, (Rect{885, 465, 150, 150}));
    EXPECT_EQ(list.Screen()[2].sortKey, 5);
    (void)clipped;
}

// Both buttons cover the same area, so the canvas order alone picks the one that is clicked. Order
// 3 puts the second canvas above the fixture's, and -1 puts it below.
TEST_F(UiTest, HigherSortingCanvasTakesThePointer) {
    GameObject* otherRoot = GameObject::Create("Other", nullptr, true);
    auto* other = otherRoot->AddComponent<Canvas>();
    otherRoot->AddComponent<GraphicRaycaster>();
    other->sortingOrder = 3;
    int lowClicks = 0, highClicks = 0;
    auto* low = Box("Low", {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
    low->onClick.AddListener(Delegate<void()>(this, "low", [&] { ++lowClicks; }));
    auto* high = Box("High", {0, 0}, {200, 200}, otherRoot->transform())->gameObject()->AddComponent<Button>();
    high->onClick.AddListener(Delegate<void()>(this, "high", [&] { ++highClicks; }));
    Step();
    Click(ScreenAt({0, 0}));
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    other->sortingOrder = -1;
    StepSeconds(1);
    Click(ScreenAt({0, 0}));
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
}

// The nested canvas has no raycaster of its own, so its image is found through the root's. Holder
// has no image, which leaves two hits.
TEST_F(UiTest, NestedCanvasThatSortsItselfIsHitAboveLaterSiblings) {
    RectTransform* holder = Box("Holder", {0, 0}, {100, 100}, nullptr, false);
    auto* nested = holder->gameObject()->AddComponent<Canvas>();
    Box("Raised", {0, 0}, {100, 100}, holder);
    Box("Later", {0, 0}, {100, 100});
    Step();
    PointerEventData data(EventSystem::current());
    data.position = ScreenAt({0, 0});
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    // Without its own sorting the nested canvas is drawn in hierarchy order, under the later image.
    EXPECT_EQ(hits[0].gameObject->name, "Later");
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    EventSystem::current()->RaycastAll(data, hits);
    EXPECT_EQ(hits[0].gameObject->name, "Raised");
}

// Label covers the centre and is drawn last, yet the hit there must be Big, since Label is no
// raycast target.
TEST_F(UiTest, GraphicsWithoutRaycastTargetOrOutsideTheirMaskAreNotHit) {
    RectTransform* window = Box("Window", {0, 0}, {100, 100});
    window->gameObject()->AddComponent<Mask>();
    RectTransform* inside = Box("Big", {0, 0}, {400, 400}, window);
    RectTransform* label = Box("Label", {0, 0}, {50, 50}, inside);
    label->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Step();
    PointerEventData data(EventSystem::current());
    struct Case {
        Vector2 at;
        const char* top;
    };
    // Window reaches 50 units from the centre and Big 200. So (45, 45) lies in both, while (150,
    // 0) lies in Big but outside the mask and must hit nothing.
    const Case cases[] = {{{0, 0}, "Big"}, {{45, 45}, "Big"}, {{150, 0}, nullptr}, {{-150, 150}, nullptr}};
    for (const Case& c : cases) {
        data.position = ScreenAt(c.at);
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        if (!c.top) {
            EXPECT_TRUE(hits.empty()) << c.at.x << "," << c.at.y;
            continue;
        }
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject->name, c.top);
        // The masking image is a target itself and lies under its children, so it comes last.
        EXPECT_EQ(hits.back().gameObject->name, "Window");
    }
}

TEST_F(UiTest, WorldSpaceCanvasKeepsItsRectAndPicksThroughTheCamera) {
    GameObject* root = GameObject::Create("World", nullptr, true);
    auto* world = root->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    root->AddComponent<GraphicRaycaster>();
    auto* rt = static_cast<RectTransform*>(root->transform());
    rt->sizeDelta = {4, 2};
    rt->SetLocalPosition({10, 0, 0});
    Box("Panel", {0, 0}, {4, 2}, rt);
    // One world unit is 64 screen pixels here, with no offset: the point (640, 32) used below
    // becomes (10, 0.5), inside a panel that spans x 8 to 12 and y -1 to 1.
    Physics2DRaycaster::SetScreenToWorld([](Vector2 s) { return s / 64.f; });
    Step();
    // A Step must not fit this canvas to the screen; its size stays the one set in sizeDelta.
    EXPECT_EQ(rt->rect().width, 4);
    PointerEventData data(EventSystem::current());
    data.position = {10 * 64, 0.5f * 64};
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name, "Panel");
}

}  // namespace
}  // namespace kesh
