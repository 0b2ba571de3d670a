/*
 * Drives the UI controls through injected input and checks their values, callbacks and looks. A
 * test places a control with Box, adds listeners that record into local variables, and runs frames
 * with Step; input is injected before the Step that is to see it. Clicks, toggles, slider drags
 * and text entry use the plain fixture, while ScrollTest adds a masked list taller than its view.
 * Expected numbers follow from the sizes set up in the test and from the mapping between canvas
 * units, screen and design pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh {
namespace {

using test::UiTest;

TEST_F(UiTest, CanvasGroupDecidesWhetherClicksReachWhatLiesBelow) {
    struct Case {
        const char* name;
        bool blocksRaycasts, interactable, buttonInteractable;
        int clicks;
    };
    // Cover lies over the button at the same size. The last three cases let raycasts through it,
    // so a missing click there comes from interactability and not from the cover.
    const Case cases[] = {
        {"cover blocks", true, true, true, 0},
        {"cover lets raycasts through", false, true, true, 1},
        {"group not interactable", false, false, true, 0},
        {"button not interactable", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* root = Box("Root", {0, 0}, {600, 400}, nullptr, false);
        RectTransform* back = Box("Back", {0, 0}, {300, 200}, root);
        auto* button = back->gameObject()->AddComponent<Button>();
        button->interactable = c.buttonInteractable;
        int clicks = 0;
        button->onClick.AddListener(Delegate<void()>(this, "click", [&] { ++clicks; }));
        RectTransform* cover = Box("Cover", {0, 0}, {300, 200}, root);
        auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.blocksRaycasts;
        // The group over the button's parent decides interactability below it.
        auto* rootGroup = root->gameObject()->AddComponent<CanvasGroup>();
        rootGroup->interactable = c.interactable;
        Step();
        Click(ScreenAt({10, 10}));
        EXPECT_EQ(clicks, c.clicks);
        // Destroyed within the round, because the listener refers to this round's clicks variable
        // and the next round puts its own boxes in the same place.
        DestroyImmediate(root->gameObject());
        StepSeconds(1);
    }
}

TEST_F(UiTest, ButtonCallbackRunsOncePerClickAndOnlyOverIt) {
    RectTransform* rt = Box("Button", {0, 0}, {200, 100});
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(Delegate<void()>(this, "click", [&] { ++clicks; }));
    Step();
    for (int i = 0; i < 3; ++i) {
        Click(ScreenAt({0, 0}));
        StepSeconds(0.5f);
    }
    EXPECT_EQ(clicks, 3);
    // Pressed on it, released outside: no click.
    Input::InjectMouseMove(ScreenAt({0, 0}));
    Input::InjectMouseButton(0, true);
    Step();
    // The button ends at x 100, so the release at 400 falls well outside.
    Input::InjectMouseMove(ScreenAt({400, 0}));
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, 3);
    // Pressing tints its image.
    Input::InjectMouseMove(ScreenAt({0, 0}));
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->stateColor, button->colors.pressedColor);
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = Box("Toggle", {-200.f + 200 * i, 0}, {100, 100});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        // Set straight on the field, before the group and the listener are attached, so the
        // starting state does not appear in changes.
        t->isOnField = i == 0;
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            Delegate<void(bool)>(t, "log", [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(t);
    }
    Step();
    Click(ScreenAt({0, 0}));
    // The order matters: the group turns the old toggle off before the new one reports that it is
    // on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    StepSeconds(1);
    // The only toggle on stays on without switch-off.
    Click(ScreenAt({0, 0}));
    EXPECT_TRUE(toggles[1]->isOn());
    StepSeconds(1);
    group->allowSwitchOff = true;
    Click(ScreenAt({0, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderValueFollowsADragFromScriptSteps) {
    // 1280 x 720 shows design pixels at 2/3: the slider spans design x 660..1260 around y 540.
    RectTransform* rt = Box("Slider", {0, 0}, {400, 40});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    RectTransform* area = Box("Area", {0, 0}, {0, 0}, rt, false);
    // Anchored to the corners with no size of its own, the area fills the slider, so the handle's
    // anchorMin.x is directly the fraction of the way along.
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    RectTransform* handle = Box("Handle", {0, 0}, {20, 40}, area);
    slider->handleRect = Ptr<RectTransform>(handle);
    std::vector<float> values;
    slider->onValueChanged.AddListener(Delegate<void(float)>(this, "v", [&](float v) { values.push_back(v); }));
    Step();
    // (720 - 660) / 600 = 0.1 gives value 1, and (1110 - 660) / 600 = 0.75 gives 7.5.
    ASSERT_TRUE(ScriptRunner::Run("drag 720 540 to 1110 540 frames 5\n"));
    // From a tenth of the way along to three quarters.
    EXPECT_NEAR(values.front(), 1.0f, 0.01f);
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
    // One value from the press and one from each of the five frames of the drag.
    EXPECT_EQ(values.size(), 6u);
    EXPECT_NEAR(handle->anchorMin.x, 0.75f, 1e-3f);
    slider->wholeNumbers = true;
    // With whole numbers on, a value set from code is rounded as well.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
}

TEST_F(UiTest, InputFieldTypingByContentTypeAndLimit) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // The limit counts characters, not bytes: the two-byte letter is one of the four kept. Its
    // literal is split because a hex escape would otherwise take the following c as another digit.
    // In the filtered types a character that does not fit is dropped and typing goes on: a minus
    // sign counts at the front only, and a second point or @ is left out.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hello, w\xC3\xB6rld", "Hello, w\xC3\xB6rld"},
        {InputField::ContentType::Standard, 4,
         "ab\xC3\xB6"
         "cdef",
         "ab\xC3\xB6"
         "c"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "a b_9", "ab9"},
        {InputField::ContentType::EmailAddress, 0, "me@x@y.z", "me@xy.z"},
        {InputField::ContentType::Pin, 0, "12ab34", "1234"},
    };
    RectTransform* rt = Box("Field", {0, 0}, {300, 60});
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* labelRt = Box("Label", {0, 0}, {300, 60}, rt, false);
    auto* label = labelRt->gameObject()->AddComponent<Text>();
    // Keeps the label, which covers the whole field, from being the pointer's target in place of
    // the field's own image.
    label->raycastTarget = false;
    field->textComponent = Ptr<LabelGraphic>(label);
    std::string submitted;
    field->onSubmit.AddListener(Delegate<void(std::string)>(this, "s", [&](std::string s) { submitted = s; }));
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        Click(ScreenAt({0, 0}));
        ASSERT_TRUE(field->isFocused());
        Input::InjectText(c.typed);
        Step();
        EXPECT_EQ(field->text, c.expected);
        EXPECT_EQ(label->text, c.expected);
        // Return both submits the text and ends editing, so the next round has to click the field
        // again to gain focus.
        Input::InjectKey(KeyCode::Return, true);
        Step();
        Input::InjectKey(KeyCode::Return, false);
        Step();
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(submitted, c.expected);
        StepSeconds(1);
    }
    // Backspace removes a whole character; Escape restores the text from before editing.
    field->contentType = InputField::ContentType::Standard;
    field->characterLimit = 0;
    field->SetText("ok");
    Click(ScreenAt({0, 0}));
    // One letter of two bytes; a single Backspace must take both and leave the earlier text whole.
    Input::InjectText("\xC3\xA9");
    Step();
    Input::InjectKey(KeyCode::Backspace, true);
    Step();
    EXPECT_EQ(field->text, "ok");
    Input::InjectKey(KeyCode::Backspace, false);
    Input::InjectText("!!");
    Step();
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    EXPECT_EQ(field->text, "ok");
    EXPECT_FALSE(field->isFocused());

    // A held Backspace repeats after half a second, twenty times a second: 57 frames at 1/60 s
    // delete one at once and nine more (at 0.5, 0.55 ... 0.9 s).
    Input::InjectKey(KeyCode::Escape, false);
    field->SetText("abcdefghijklmnop");
    StepSeconds(1);
    Click(ScreenAt({0, 0}));
    Input::InjectKey(KeyCode::Backspace, true);
    // Counted from the press, the last of the 57 frames comes at 56 / 60 = 0.933 s, between the
    // repeats at 0.9 and 0.95, so a small rounding error cannot change the count. Sixteen letters
    // less ten leaves six.
    Step(57);
    EXPECT_EQ(field->text, "abcdef");
    // Still held when editing starts again: nothing more goes until it is pressed anew.
    Input::InjectKey(KeyCode::Return, true);
    Step();
    Input::InjectKey(KeyCode::Return, false);
    // Read after editing has ended, because the held key may still have deleted something in the
    // frame of the Return press.
    std::string ended = field->text;
    StepSeconds(1);
    Click(ScreenAt({0, 0}));
    ASSERT_TRUE(field->isFocused());
    // Forty frames are 0.67 s, longer than the half second before repeating starts, so a key still
    // counted as held would have shown.
    Step(40);
    EXPECT_EQ(field->text, ended);
}

class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 300 x 400 view over a 300 x 2000 content anchored at its top.
        view = Box("View", {0, 0}, {300, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("Content", {0, 0}, {300, 2000}, view, false);
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        // The anchors now stretch across the view, so the width here is added to the parent's: 0
        // gives 300, while the 300 passed to Box would give 600.
        content->sizeDelta = {0, 2000};
        for (int i = 0; i < 20; ++i) {
            // Items are 90 high at a spacing of 100, so item i is centred 50 + 100 * i units below
            // the top of the content.
            RectTransform* item = Box("Item", {0, -50.f - 100 * i}, {300, 90}, content);
            item->anchorMin = item->anchorMax = {0.5f, 1};
        }
        scroll->content = Ptr<RectTransform>(content);
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->scrollSensitivity = 10;
        Step();
    }
    RectTransform *view = nullptr, *content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, WheelMovesContentAndClampsAtTheEnds) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    Input::InjectMouseMove(ScreenAt({0, 0}));
    // Scroll times sensitivity is the distance: 30 * 10 = 300 units. The content can travel 2000 -
    // 400 = 1600, so the normalized position, 1 at the top and 0 at the end, becomes 1 - 300 /
    // 1600 = 0.8125.
    Input::InjectScroll({0, -30});
    Step();
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.f / 1600.f, 1e-4f);
    // Asks for 10000 units, far more than are left, so the clamp at 1600 decides.
    Input::InjectScroll({0, -1000});
    Step();
    EXPECT_NEAR(content->anchoredPosition.y, 1600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3f);
}

TEST_F(ScrollTest, DragMovesContentThenInertiaCarriesItOn) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener(Delegate<void(Vector2)>(this, "c", [&](Vector2 v) { changes.push_back(v); }));
    Input::InjectMouseMove(ScreenAt({0, -100}));
    Input::InjectMouseButton(0, true);
    Step();
    for (int i = 1; i <= 10; ++i) {
        Input::InjectMouseMove(ScreenAt({0, -100.f + 20 * i}));
        Step();
    }
    // The drag starts where it crossed the threshold: the first 20-unit move is not carried.
    float dragged = content->anchoredPosition.y;
    // Ten moves of 20 units make 200, less the first one: 180.
    EXPECT_NEAR(dragged, 180, 1e-3f);
    Input::InjectMouseButton(0, false);
    Step();
    StepSeconds(0.5f);
    EXPECT_GT(content->anchoredPosition.y, dragged + 50);
    EXPECT_FALSE(changes.empty());
    // Elastic: pulled past the top, it springs back.
    scroll->StopMovement();
    content->anchoredPosition = {0, -150};
    StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1);
}

TEST_F(ScrollTest, MaskHidesScrolledOutItemsFromPointersAndClipsTheirDrawing) {
    // Item 5 lies 550 units down: outside the 400-unit view until scrolled.
    Transform* item5 = content->GetChild(5);
    Vector2 at = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(item5)).center();
    PointerEventData data(EventSystem::current());
    data.position = at;
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    for (auto& h : hits) EXPECT_NE(h.gameObject.get(), item5->gameObject());
    // The drawing walk still lists an item that is wholly outside the view; it carries the view's
    // rect as its clip instead of being left out.
    auto items = WalkCanvas(canvas, WalkPurpose::Draw);
    bool found = false;
    for (auto& it : items) {
        if (it.graphic->gameObject() != item5->gameObject()) continue;
        found = true;
        EXPECT_TRUE(it.clip);
        EXPECT_EQ(it.clipRect, RectTransformUtility::ScreenRect(view));
    }
    EXPECT_TRUE(found);
    // Scrolls 400 units down, which puts the centre of item 5 at 550 - 400 = 150 units below the
    // top of the view.
    scroll->SetVerticalNormalizedPosition(1 - 400.f / 1600.f);
    Step();
    // The item has moved on the screen with the content, so the point has to be worked out again.
    at = RectTransformUtility::ScreenRect(static_cast<RectTransform*>(item5)).center();
    data.position = at;
    EventSystem::current()->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), item5->gameObject());
}

TEST_F(ScrollTest, ScrollbarFollowsTheListAndDrivesItBack) {
    RectTransform* track = Box("Track", {200, 0}, {20, 400});
    RectTransform* handle = Box("Handle", {0, 0}, {0, 0}, track);
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->direction = ScrollbarDirection::BottomToTop;
    bar->handleRect = Ptr<RectTransform>(handle);
    // The bar is assigned while the ScrollRect is disabled, so enabling it starts with the bar
    // already in place.
    scroll->SetEnabled(false);
    scroll->verticalScrollbar = Ptr<Scrollbar>(bar);
    scroll->SetEnabled(true);
    Step();
    // 400 of 2000 units visible, at the top.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
    // A handle of size 0.2 can move over the remaining 0.8 of the track, and value 1 puts its
    // lower edge at 1 * 0.8.
    EXPECT_NEAR(handle->anchorMin.y, 0.8f, 1e-4f);
    Input::InjectMouseMove(ScreenAt({0, 0}));
    // 80 * 10 = 800 units is half of the 1600 the content can travel.
    Input::InjectScroll({0, -80});
    Step();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // Dragging the handle to the bottom of the track scrolls to the end.
    Input::InjectMouseMove(ScreenAt({200, 0}));
    Input::InjectMouseButton(0, true);
    Step();
    for (int i = 1; i <= 4; ++i) {
        // The handle is 80 units high and needs 160 to reach the bottom from the middle. The drag
        // goes 320, past the end of the track, so the value must stop at 0.
        Input::InjectMouseMove(ScreenAt({200, -80.f * i}));
        Step();
    }
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_NEAR(bar->value(), 0, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition.y, 1600, 1e-2f);
}

}  // namespace
}  // namespace kesh
