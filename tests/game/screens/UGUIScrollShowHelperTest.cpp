/*
 * Tests a helper that switches off the graphics of scroll content lying outside the view and
 * switches them on again inside it. The helper measures the view along one axis, given by its type
 * or taken from the content's layout group, and goes through the items when the scroll view
 * reports a change. The fixture therefore sets up items first, then adds the helper and activates
 * the view, and finally moves the content. Toggle marks and input placeholders have states of
 * their own, which the helper must not override.
 */
#include "game/screens/UGUIScrollShowHelper.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// A 400 x 300 scroll view on a screen-space canvas; its content hangs from the view's top left.
class UGUIScrollShowHelperTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        GameObject* viewObject = GameObject::Create("View", canvasObject->transform(), true);
        view = static_cast<RectTransform*>(viewObject->transform());
        view->sizeDelta = {400, 300};
        // Kept inactive until Helper has set the type, so the helper wakes with its final
        // settings.
        viewObject->SetActive(false);
        scroll = viewObject->AddComponent<ScrollRect>();
        content = static_cast<RectTransform*>(GameObject::Create("Content", view, true)->transform());
        // With anchors and pivot at the top left, content position {0, 0} puts both top left
        // corners together. Visible places then have x from 0 to 400 and y from 0 down to -300.
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {2000, 2000};
        scroll->content = Ptr<RectTransform>(content);
        scroll->viewport = Ptr<RectTransform>(view);
    }
    // A 100 x 100 item of the content at that anchored position.
    Image* Item(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name, content, true);
        auto* rect = static_cast<RectTransform*>(go->transform());
        // The pivot stays at the item's centre, so the anchored position is its middle and its
        // edges lie 50 units to either side.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->sizeDelta = {100, 100};
        rect->anchoredPosition = at;
        return go->AddComponent<Image>();
    }
    UGUIScrollShowHelper* Helper(UGUIScrollShowHelper::ShowType type) {
        auto* helper = content->gameObject()->AddComponent<UGUIScrollShowHelper>();
        helper->type = type;
        view->gameObject()->SetActive(true);
        // One frame lets the helper start and measure the view before a test reads scrollSize or
        // scrolls.
        Step();
        return helper;
    }
    // Moves the content so the scroll view reports a change.
    void ScrollTo(Vector2 at) {
        // The scroll view notices the move in the next frame. Passing the position the content
        // already has would report nothing.
        content->anchoredPosition = at;
        Step();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UGUIScrollShowHelperTest, ItemsOutsideTheViewStopDrawingOnBothAxes) {
    struct Case {
        const char* what;
        UGUIScrollShowHelper::ShowType type;
        Vector2 item;
        Vector2 contentAt;
        bool shown;
    };
    using T = UGUIScrollShowHelper::ShowType;
    // An item is shown horizontally while its x plus the content's x is strictly between -50 and
    // 450, and vertically while the y sum is between -350 and 50. Touching an edge counts as
    // outside. For example 500 - 200 = 300 is in, 200 - 300 = -100 is out, and -500 + 300 = -200
    // is in.
    const Case cases[] = {
        {"inside", T::Horizontal, {200, -150}, {0, 0}, true},
        {"right edge touching the left side", T::Horizontal, {-50, -150}, {0, 0}, false},
        {"one unit in on the left", T::Horizontal, {-49, -150}, {0, 0}, true},
        {"left edge touching the right side", T::Horizontal, {450, -150}, {0, 0}, false},
        {"one unit in on the right", T::Horizontal, {449, -150}, {0, 0}, true},
        {"brought in by the scroll", T::Horizontal, {500, -150}, {-200, 0}, true},
        {"taken out by the scroll", T::Horizontal, {200, -150}, {-300, 0}, false},
        {"vertical inside", T::Vertical, {200, -150}, {0, 0}, true},
        {"bottom edge touching the top", T::Vertical, {200, 50}, {0, 0}, false},
        {"one unit below the top", T::Vertical, {200, 49}, {0, 0}, true},
        {"top edge touching the bottom", T::Vertical, {200, -350}, {0, 0}, false},
        {"one unit above the bottom", T::Vertical, {200, -349}, {0, 0}, true},
        {"vertical scroll brings it in", T::Vertical, {200, -500}, {0, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->anchoredPosition = {0, 1};  // another place first, so the move below is a change
        Image* item = Item("Item", c.item);
        UGUIScrollShowHelper* helper = Helper(c.type);
        EXPECT_EQ(helper->scrollSize, c.type == T::Horizontal ? 400 : 300);
        ScrollTo(c.contentAt);
        EXPECT_EQ(item->enabled(), c.shown);
        // Immediate destruction and the deactivated view return the shared content to its starting
        // state, so the next case has a single item and a helper that wakes anew.
        DestroyImmediate(item->gameObject());
        DestroyImmediate(helper);
        view->gameObject()->SetActive(false);
    }
}

TEST_F(UGUIScrollShowHelperTest, TheHandlersHearEachItemAndTheLayoutPicksTheAxis) {
    // Disabled, the layout group still tells the helper which axis to use but does not move the
    // items from their places.
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->SetEnabled(false);
    Image* inside = Item("Inside", {200, -150});
    // Centred at -600, its top edge is at -550, well below the view's bottom at -300.
    Image* below = Item("Below", {200, -600});
    UGUIScrollShowHelper* helper = Helper(UGUIScrollShowHelper::ShowType::None);
    EXPECT_EQ(helper->scrollSize, 300) << "a vertical layout measures the height";
    std::vector<std::string> heard;
    // The handlers come in addition to the switching of the images, as the checks on enabled()
    // below show. They are set after the helper's first frame, so the list holds the calls of one
    // scroll.
    helper->showHandler = [&heard](RectTransform* r) { heard.push_back("show " + r->gameObject()->name); };
    helper->unShowHandler = [&heard](RectTransform* r) { heard.push_back("hide " + r->gameObject()->name); };
    ScrollTo({0, 1});
    EXPECT_TRUE(inside->enabled());
    EXPECT_FALSE(below->enabled());
    // The items are heard in the order in which they were added to the content.
    EXPECT_EQ(heard, (std::vector<std::string>{"show Inside", "hide Below"}));
}

TEST_F(UGUIScrollShowHelperTest, AnOffTogglesCheckMarkAndAFilledFieldsPlaceholderKeepTheirState) {
    // The mark is the graphic of a toggle on its own object, and the toggle is off, so the toggle
    // has its own say in whether the mark is drawn.
    auto offToggleMark = [this](const char* name, Vector2 at) {
        Image* mark = Item(name, at);
        auto* toggle = mark->gameObject()->AddComponent<Toggle>();
        toggle->graphic = Ptr<Graphic>(mark);
        toggle->SetIsOnWithoutNotify(false);
        return mark;
    };
    Image* markOut = offToggleMark("MarkOut", {-300, -150});
    Image* markIn = offToggleMark("MarkIn", {200, -150});
    Image* placeholder = Item("Placeholder", {100, -150});
    auto* field = placeholder->gameObject()->AddComponent<InputField>();
    field->placeholder = Ptr<Graphic>(placeholder);
    field->text = "typed";
    Helper(UGUIScrollShowHelper::ShowType::Horizontal);
    // The three states are set to the opposite of what position alone would give: the mark outside
    // is on, the mark and the placeholder inside are off. If they survive the scroll, the helper
    // has passed them over.
    markOut->SetEnabled(true);
    markIn->SetEnabled(false);
    placeholder->SetEnabled(false);
    ScrollTo({0, 1});
    EXPECT_TRUE(markOut->enabled()) << "an off toggle's mark outside is not switched off";
    EXPECT_FALSE(markIn->enabled()) << "an off toggle's mark inside is not switched on";
    EXPECT_FALSE(placeholder->enabled()) << "the filled field's placeholder is not switched on";
    field->text.clear();
    // A different position from the last one, so that the scroll view reports a change again. The
    // placeholder at x 100 is inside and its field is now empty, so it is switched on.
    ScrollTo({0, 2});
    EXPECT_TRUE(placeholder->enabled()) << "an empty field's placeholder shows";
}

TEST_F(UGUIScrollShowHelperTest, WidthsOfStretchedRectanglesComeFromTheirParents) {
    RectTransform* stretched = static_cast<RectTransform*>(GameObject::Create("Half", view, true)->transform());
    stretched->anchorMin = {0.25f, 0};
    stretched->anchorMax = {0.75f, 0.5f};
    RectTransform* inner = static_cast<RectTransform*>(GameObject::Create("Inner", stretched, true)->transform());
    inner->anchorMin = {0, 0};
    inner->anchorMax = {0.5f, 1};
    // The view is 400 by 300, so the stretched one is (0.75 - 0.25) * 400 = 200 wide and 0.5 * 300
    // = 150 high. The inner one takes its share of those results, 0.5 * 200 = 100 and 1 * 150 =
    // 150, so the calculation has to climb through the parents.
    EXPECT_FLOAT_EQ(UGUIScrollShowHelper::Width(stretched), 200);
    EXPECT_FLOAT_EQ(UGUIScrollShowHelper::Height(stretched), 150);
    EXPECT_FLOAT_EQ(UGUIScrollShowHelper::Width(inner), 100);
    EXPECT_FLOAT_EQ(UGUIScrollShowHelper::Height(inner), 150);
}

}  // namespace
}  // namespace kesh::test
