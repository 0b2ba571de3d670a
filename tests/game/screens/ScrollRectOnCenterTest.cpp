/*
 * Tests a horizontal list that pulls one item to the middle of its viewport, along with the two
 * components that restyle labels by their distance from there. The fixture builds a real list of
 * five level buttons and enters each in LevelScrollData's strip, through which the list finds its
 * items. Tests place the content by its x, set `toIndex` and `speed`, step frames and compare
 * positions worked out by hand. Dragging also sets a flag in VellicorGameManager, which is shared
 * outside the list.
 */
#include "game/screens/ScrollRectOnCenter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LevelButton.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Gives null for an object without a RectTransform, so callers pass objects created with `true` as
// the last argument.
RectTransform* CenterListRect(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// A horizontal list 1000 wide whose viewport's middle is at world x 0, with five items 100 wide in
// a row; item i's middle is at the content's x plus 50 + 100 i, so item 0 starts 50 from the middle.
class ScrollRectOnCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("List", nullptr, true);
        // Inactive until the viewport, content and strip entries are in place, so the list does
        // not wake half built.
        root->SetActive(false);
        CenterListRect(root)->sizeDelta = {1000, 100};
        list = root->AddComponent<ScrollRectOnCenter>();
        list->horizontal = true;
        list->vertical = false;
        // With no limits and no inertia from the base scroll rect, the content moves only by the
        // code under test.
        list->movementType = ScrollRect::MovementType::Unrestricted;
        list->inertia = false;
        GameObject* viewport = GameObject::Create("Viewport", root->transform(), true);
        CenterListRect(viewport)->sizeDelta = {1000, 100};
        GameObject* content = GameObject::Create("Content", viewport->transform(), true);
        // With the pivot on the left edge, the content's x is the x of that edge, which keeps the
        // item arithmetic simple.
        CenterListRect(content)->pivot = {0, 0.5f};
        CenterListRect(content)->sizeDelta = {500, 100};
        list->viewport = Ptr<RectTransform>(CenterListRect(viewport));
        list->content = Ptr<RectTransform>(CenterListRect(content));
        for (int i = 0; i < 5; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), content->transform(), true);
            // Anchored to the content's left edge, so that 50 + 100 i counts from there.
            CenterListRect(item)->anchorMin = CenterListRect(item)->anchorMax = {0, 0.5f};
            CenterListRect(item)->sizeDelta = {100, 100};
            CenterListRect(item)->anchoredPosition = {50.f + 100.f * static_cast<float>(i), 0};
            auto* button = item->AddComponent<LevelButton>();
            button->Init(i, LevelVO(1900 + i, "", "Level190" + std::to_string(i) + "B", true));
            auto& entry = LevelScrollData::Instance().bLst.emplace_back(std::make_shared<LevelScrollData::Button>());
            entry->levelData = button->levelData;
            // The strip holds a handle to the button, not the button itself; once the button is
            // destroyed the entry remains but leads to no rectangle.
            entry->view = Ptr<LevelButton>(button);
        }
        root->SetActive(true);
    }
    float ContentX() const { return list->content->position().x; }
    // Sets the anchored position while ContentX reads the world position. The two agree here
    // because the viewport's middle is at world x 0.
    void SetContentX(float x) { list->content->anchoredPosition.x = x; }
    // Where the item's middle is, seen from the viewport's middle.
    float ItemOffset(int i) const { return RectInfo(*list->ItemRect(i)).CenterPos().x - list->ViewportInfo().CenterPos().x; }

    ScrollRectOnCenter* list = nullptr;
};

TEST_F(ScrollRectOnCenterTest, DragMovesTheContentSixtyUnitsPerDragUnitAndMarksTheStripPastAFifth) {
    struct Case {
        const char* name;
        std::vector<Vector2> deltas;
        bool dragged;
        float moved;
    };
    // The distance is the sum of the x deltas times 60: 0.15 gives 9 and 0.25 gives 15. The
    // threshold of 0.2 looks at the signed sum, so 0.15 out and back counts as 0 although the
    // travel was 0.3.
    const Case cases[] = {
        {"under 0.2 in total", {{0.1f, 0}, {0.05f, 0}}, false, 9},
        {"past 0.2 in total", {{0.15f, 0}, {0.1f, 0}}, true, 15},
        {"leftwards", {{-0.25f, 0}}, true, -15},
        {"there and back nets nothing", {{0.15f, 0}, {-0.15f, 0}}, false, 0},
        {"vertical travel is ignored", {{0, 3}, {0.05f, -3}}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetContentX(0);
        list->OnBeginDrag();
        for (Vector2 d : c.deltas) list->OnDrag(d);
        EXPECT_EQ(VellicorGameManager::scrollDraging(), c.dragged);
        EXPECT_NEAR(list->content->anchoredPosition.x, c.moved, 1e-4);
        EXPECT_EQ(list->content->anchoredPosition.y, 0);
        list->OnEndDrag();
        EXPECT_FALSE(VellicorGameManager::scrollDraging());
    }
}

TEST_F(ScrollRectOnCenterTest, TheCentringGoesOnDuringASmallDragAndPausesDuringARealOne) {
    list->speed = 10;
    list->toIndex = 2;
    list->OnBeginDrag();
    list->OnDrag({0.1f, 0});
    float before = ContentX();
    Step();
    EXPECT_LT(ContentX(), before - 1);  // item 2 at +256 is brought back towards the middle
    // Brings the drag's total to 0.3, past 0.2, so the next frame must leave the content where the
    // drag put it.
    list->OnDrag({0.2f, 0});
    before = ContentX();
    Step();
    EXPECT_FLOAT_EQ(ContentX(), before);
    int ends = 0;
    list->onDragEnd.Add(Delegate<void()>(list, "count", [&ends] { ++ends; }));
    list->OnEndDrag();
    EXPECT_EQ(ends, 1);
    // Item 0 is the nearest as long as the content's x is above -100, the point where items 0 and
    // 1 are both 50 away.
    EXPECT_EQ(list->toIndex, 0);  // the nearest item is the new target
}

TEST_F(ScrollRectOnCenterTest, DraggingFarStopsTheOuterEdgeAnEighthOfTheViewportFromTheMiddle) {
    // Asks for 6000 units, but the content's left edge stops at 1000 / 8 = 125. The drag back asks
    // for 12000 the other way and stops with the right edge at -125.
    list->OnDrag({100, 0});
    EXPECT_NEAR(RectInfo(*list->content).minX, 125, 1e-3);
    list->OnDrag({-200, 0});
    EXPECT_NEAR(RectInfo(*list->content).maxX, -125, 1e-3);
    EXPECT_FALSE(list->CheckContentPos());
}

TEST_F(ScrollRectOnCenterTest, LineMotionSnapsWithinTenUnitsAndLerpOnlyApproaches) {
    struct Case {
        ScrollRectOnCenter::MoveModel model;
        float speed;
        bool exact;
    };
    // Line at 420 units per second: 7 a frame, 250 to go; from 5 away it snaps.
    const Case cases[] = {{ScrollRectOnCenter::MoveModel::Line, 420, true}, {ScrollRectOnCenter::MoveModel::Lerp, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        SetContentX(0);
        list->ChageMoveModel(c.model);
        list->speed = c.speed;
        list->toIndex = 2;
        // Line covers 35 × 7 = 245 units and snaps over the last 5 in frame 36. Lerp at speed 10
        // closes a sixth of the gap per frame, which leaves 250 × (5/6)^36, about 0.35, hence the
        // bounds of 0.1 and 1.
        Step(36);
        if (c.exact) {
            EXPECT_NEAR(ItemOffset(2), 0, 1e-3);
        } else {
            EXPECT_GT(ItemOffset(2), 0.1f);
            EXPECT_LT(ItemOffset(2), 1);
        }
    }
}

TEST_F(ScrollRectOnCenterTest, ScrollIndexImmediatelyCentresAtTheEndOfTheFrameFromIndexOneInsideTheList) {
    struct Case {
        int index;
        float contentX;  // after the frame
        int toIndexAfterNextFrame;
    };
    // Index 0 and indices past the list are only stored; the next frame clamps the latter.
    const Case cases[] = {{0, 0, 0}, {3, -350, 3}, {4, -450, 4}, {7, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Without speed the gradual centring cannot move the content, so any change comes from the
        // immediate jump.
        list->speed = 0;
        SetContentX(0);
        list->ScrollIndexImmediately(c.index);
        // Still in place right after the call; the jump waits for the end of the frame.
        EXPECT_FLOAT_EQ(ContentX(), 0);
        Step();
        EXPECT_EQ(list->toIndex, c.index);
        EXPECT_NEAR(ContentX(), c.contentX, 1e-3);
        Step();
        EXPECT_EQ(list->toIndex, c.toIndexAfterNextFrame);
    }
}

TEST_F(ScrollRectOnCenterTest, AnEmptyListResetsTheTargetAndNothingMoves) {
    LevelScrollData::Instance().bLst.clear();
    list->toIndex = 3;
    // With items present this target and speed would move the content, so the unchanged position
    // comes from the empty strip.
    list->speed = 10;
    Step();
    EXPECT_EQ(list->toIndex, -1);
    EXPECT_EQ(list->scrollIndex, -1);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(ScrollRectOnCenterTest, NearestItemAndFractionalPosition) {
    SetContentX(-130);  // middles at -80, 20, 120, ...
    list->GetScrollIndex();
    EXPECT_EQ(list->scrollIndex, 1);
    // Item 1 is 20 right of the middle and items are 100 apart, so the middle lies at 1 - 20 / 100
    // = 0.8.
    EXPECT_NEAR(list->scrollRealIndex, 0.8f, 1e-5);
    // The closest, item 4, is then at -4550, so no item is in range and both results become -1.
    SetContentX(-5000);  // every item beyond 4000 units
    list->GetScrollIndex();
    EXPECT_EQ(list->scrollIndex, -1);
    EXPECT_EQ(list->scrollRealIndex, -1);
}

TEST_F(ScrollRectOnCenterTest, AButtonThatIsGoneIsNoItem) {
    SetContentX(-50);  // item 0 in the middle
    DestroyImmediate(list->ItemRect(0)->gameObject());
    EXPECT_EQ(list->ItemRect(0), nullptr);
    list->GetCurrentIndex();
    // Item 1, at 100, is the nearest one left. It keeps its index, since the strip still has the
    // entry of item 0.
    EXPECT_EQ(list->toIndex, 1);
    list->toIndex = 0;
    list->speed = 10;
    Step();  // the target has no rectangle: nothing moves
    EXPECT_FLOAT_EQ(ContentX(), -50);
}

TEST_F(ScrollRectOnCenterTest, LabelsAreRestyledByTheirDistanceFromTheMiddle) {
    list->speed = 0;
    for (int i = 0; i < 5; ++i) {
        Transform* item = list->content->GetChild(i);
        // Each item gets both kinds of label: the first component restyles the Text, the Pro one
        // the mesh label.
        GameObject::Create("Label", item, true)->AddComponent<Text>();
        GameObject::Create("Mesh", item, true)->AddComponent<TextMeshLabelUI>();
    }
    auto* show = list->gameObject()->AddComponent<ScrollRectOnCenterShow>();
    SetContentX(-200);  // middles at -150, -50, 50, 150, 250: 1.5, 0.5, 0.5, 1.5 and 2.5 items away
    Step();
    struct Case {
        int item;
        int fontSize;
        float alpha, rotation;
    };
    // Each further item takes 5 off the font size and 0.1 off the alpha. The tilt fits 90 d / (d +
    // 1) for a distance d: 30 at 0.5, 54 at 1.5 and about 64.3 at 2.5. Item 2 is left out as the
    // mirror of item 1.
    const Case cases[] = {{0, 45, 0.85f, 54}, {1, 50, 0.95f, 30}, {3, 45, 0.85f, 54}, {4, 40, 0.75f, 2.5f * 90 / 3.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Text* label = list->content->GetChild(c.item)->gameObject()->GetComponentInChildren<Text>();
        EXPECT_EQ(label->fontSize, c.fontSize);
        EXPECT_NEAR(label->color.a, c.alpha, 1e-5);
        EXPECT_NEAR(label->transform()->localEulerAngles().x, c.rotation, 1e-3);
    }
    EXPECT_EQ(ScrollRectOnCenterShow::FontSizeAt(50, 12), 0);  // never below nothing

    // Switches the first component off, leaving the Pro one to do the styling from here on.
    show->SetEnabled(false);
    auto* pro = list->gameObject()->AddComponent<ScrollRectOnCenterShowPro>();
    pro->color = {1, 0.5f, 1, 1};
    Step();
    auto* mesh = list->content->GetChild(0)->gameObject()->GetComponentInChildren<TextMeshLabelUI>();
    EXPECT_FLOAT_EQ(mesh->settings.fontSize, 45);
    EXPECT_NEAR(mesh->color.a, 0.55f, 1e-5);
    // The fade of 0.55 scales the colour as well as the alpha: 0.5 × 0.55 = 0.275.
    EXPECT_NEAR(mesh->color.g, 0.275f, 1e-5);
    EXPECT_NEAR(mesh->transform()->localEulerAngles().x, 0, 1e-5);

    int calls = 0;
    pro->onShow = [&calls](ScrollRectOnCenterShow*) { ++calls; };
    Step();
    // One call per frame for the whole list, not one for each of the five labels.
    EXPECT_EQ(calls, 1);
}

TEST_F(ScrollRectOnCenterTest, AStillStripKeepsItsLabelMeshesAndAMovedOneRebuildsThem) {
    list->speed = 0;
    std::vector<Text*> labels;
    for (int i = 0; i < 5; ++i) {
        labels.push_back(GameObject::Create("Label", list->content->GetChild(i), true)->AddComponent<Text>());
        labels.back()->text = std::to_string(1908 + i);
    }
    list->gameObject()->AddComponent<ScrollRectOnCenterShow>();
    SetContentX(-200);
    Step();
    // Asks each label for its meshes before reading the running total, so that rebuilds caused by
    // restyling are included in the count.
    auto build = [&labels] {
        for (Text* l : labels) l->Meshes();
        return Graphic::MeshRebuildCount();
    };
    const std::uint64_t built = build();
    Step(3);  // restyled every frame to the same size and colour
    EXPECT_EQ(build(), built);
    SetContentX(-230);  // every label's distance changes, so does its colour
    Step();
    // At -230 the distances become 1.8, 0.8, 0.2, 1.2 and 2.2 items. All five differ from before,
    // so each label is rebuilt exactly once.
    EXPECT_EQ(build(), built + labels.size());
}

}  // namespace
}  // namespace kesh::test
