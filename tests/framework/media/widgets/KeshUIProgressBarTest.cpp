// Progress bar and slider: stepped values with halves to even, silent moves inside a step, steps
// by index, stepped pans, thumb placement per direction, and pointer control of the slider with
// the grab offset of a thumb drag. The camera of DragTest maps 100 pixels to a unit with the
// screen centre at the world origin.

#include <gtest/gtest.h>

#include "framework/core/events/UIEventListener.h"
#include "framework/media/widgets/KeshUISlider.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace kesh::test {
namespace {

// Each test builds its bars through MakeBar and reads the result from three places: value(), the
// thumb's local position and onChangeCount. Start logic runs in Step(), so whatever a test does
// before its first Step() happens to a bar that has not started yet.
class ProgressBarTest : public DragTest {
protected:
    // A bar whose own object carries a 4 x 1 box (local x from -2 to 2) and a thumb child.
    template <class T = KeshUIProgressBar>
    T* MakeBar(int steps, FillDirection dir = FillDirection::LeftToRight) {
        // The box makes the expected thumb positions easy to work out: filling from left to right,
        // value v sits at local x = -2 + 4v, so 0.25 is at -1 and 0.75 at 1.
        GameObject* go = GameObject::Create("Bar");
        go->AddComponent<BoxCollider2D>()->size = {4, 1};
        GameObject* thumbObject = GameObject::Create("Thumb");
        thumbObject->transform()->SetParent(go->transform(), false);
        auto* bar = go->AddComponent<T>();
        bar->numberOfSteps = steps;
        bar->fillDirection = dir;
        bar->background = Ptr<GameObject>(go);
        bar->thumb = Ptr<Transform>(thumbObject->transform());
        // The counter belongs to the fixture, so a second MakeBar in one test restarts it, while
        // the earlier bar's listener still adds to it.
        onChangeCount = 0;
        bar->onChange.AddListener(Delegate<void()>(this, "change", [this] { ++onChangeCount; }));
        return bar;
    }
    Vector3 ThumbPos(KeshUIProgressBar* bar) const { return bar->thumb->localPosition(); }
    // The screen point over world (x, y).
    static Vector2 Screen(float x, float y) { return {960 + x * 100, 540 + y * 100}; }
    // H is deduced from the handler pointer, so one helper serves press, drag and release. The
    // event goes straight to the given object without a hit test, which lets a test choose between
    // background and thumb.
    template <class H>
    static void Send(GameObject* go, void (H::*fn)(PointerEventData&), Vector2 pos) {
        auto data = DragTest::Pointer(0, pos);
        ExecuteEvents::Execute(go, data, fn);
    }

    int onChangeCount = 0;
};

// Five steps leave four intervals of 0.25. 0.625 is 2.5 intervals and goes to the even 2, shown as
// 0.5; 0.875 is 3.5 and goes to 4, shown as 1. Input outside 0 to 1 ends at the nearer end: -1
// gives step 0 and 3 gives step 4.
TEST_F(ProgressBarTest, SteppedValueRoundsHalvesToEven) {
    struct Case {
        float set, shown;
        int step;
    } cases[] = {{0.6f, 0.5f, 2}, {0.625f, 0.5f, 2}, {0.875f, 1.0f, 4}, {0.375f, 0.5f, 2}, {-1, 0, 0}, {3, 1, 4}};
    auto* bar = MakeBar(5);
    for (const auto& c : cases) {
        bar->Set(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.shown) << c.set;
        EXPECT_EQ(bar->CurrentStep(), c.step) << c.set;
    }
    // A single step has no interval to divide by, so its index is -1 and its percent 0. Five steps
    // give 1 / (5 - 1) = 0.25.
    EXPECT_EQ(KeshUIProgressBar::GetStepByValue(1, 0.5f), -1);
    EXPECT_FLOAT_EQ(KeshUIProgressBar::GetStepPercent(5), 0.25f);
    EXPECT_FLOAT_EQ(KeshUIProgressBar::GetStepPercent(1), 0.0f);
}

TEST_F(ProgressBarTest, MovesInsideOneStepAreSilent) {
    auto* bar = MakeBar(5);
    // Starting fires onChange once, and every later count in this test builds on that 1.
    Step();
    EXPECT_EQ(onChangeCount, 1);  // once at start
    bar->Set(0.5f);
    EXPECT_EQ(onChangeCount, 2);
    // 0.55 is 2.2 intervals and stays on step 2, so neither the event nor the thumb reacts, yet
    // currentValue keeps the unrounded number.
    bar->Set(0.55f);
    EXPECT_EQ(onChangeCount, 2);
    EXPECT_FLOAT_EQ(bar->currentValue, 0.55f);
    EXPECT_FLOAT_EQ(ThumbPos(bar).x, 0.0f);
    // 0.7 is 2.8 intervals, which rounds to step 3 and value 0.75, so the thumb goes to -2 + 4 *
    // 0.75 = 1.
    bar->Set(0.7f);
    EXPECT_EQ(onChangeCount, 3);
    EXPECT_FLOAT_EQ(ThumbPos(bar).x, 1.0f);
    // Passing false holds back the event only; the thumb still moves to the left end.
    bar->Set(0.0f, false);
    EXPECT_EQ(onChangeCount, 3);
    EXPECT_FLOAT_EQ(ThumbPos(bar).x, -2.0f);
}

TEST_F(ProgressBarTest, ValueSetBeforeStartIsShownAtStart) {
    auto* bar = MakeBar(0);
    bar->Set(0.25f);
    // Before the start a set value is kept without an event; the Step below then places the thumb
    // at -2 + 4 * 0.25 = -1.
    EXPECT_EQ(onChangeCount, 0);
    Step();
    EXPECT_FLOAT_EQ(ThumbPos(bar).x, -1.0f);
    // Starting switches off a plain bar's own collider. A slider must keep its collider on,
    // because its pans depend on it.
    EXPECT_FALSE(bar->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(ProgressBarTest, CurrentStepSetsByIndexOrLogsWithoutSteps) {
    auto* bar = MakeBar(5);
    // Indices run from 0 to 4 here, so index 3 means 3 * 0.25 = 0.75.
    bar->CurrentStep(3);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    auto* plain = MakeBar(0);
    plain->Set(0.4f);
    // With zero steps an index has no value to stand for, so the call logs an error and leaves 0.4
    // as it was.
    plain->CurrentStep(3);
    EXPECT_FLOAT_EQ(plain->value(), 0.4f);
    EXPECT_EQ(log.Count(LogType::Error, "numberOfSteps为0，无法通过step设置value"), 1);
}

// A quarter of the 4 x 1 box is 1 unit along x or 0.25 along y, counted from the end where filling
// begins. From the left that is -2 + 1 = -1, from the top 0.5 - 0.25 = 0.25; the other axis stays
// 0.
TEST_F(ProgressBarTest, ThumbFollowsEachFillDirection) {
    struct Case {
        FillDirection dir;
        float x, y;
    } cases[] = {{FillDirection::LeftToRight, -1, 0},
                 {FillDirection::RightToLeft, 1, 0},
                 {FillDirection::BottomToTop, 0, -0.25f},
                 {FillDirection::TopToBottom, 0, 0.25f}};
    for (const auto& c : cases) {
        auto* bar = MakeBar(0, c.dir);
        bar->Set(0.25f);
        Step();
        EXPECT_FLOAT_EQ(ThumbPos(bar).x, c.x) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(ThumbPos(bar).y, c.y) << static_cast<int>(c.dir);
        // LocalToValue inverts the placement.
        EXPECT_FLOAT_EQ(bar->LocalToValue({c.x, c.y}), 0.25f) << static_cast<int>(c.dir);
    }
}

TEST_F(ProgressBarTest, BarWithoutBackgroundKeepsItsThumb) {
    auto* bar = MakeBar(5);
    // No background means no box to map against. The thumb stays where it was put by hand, and
    // LocalToValue answers with the current value, 0.25, whatever point it is given.
    bar->background = nullptr;
    bar->thumb->SetLocalPosition({0.3f, 0.2f, 0});
    Step();
    bar->Set(0.25f);
    EXPECT_FLOAT_EQ(ThumbPos(bar).x, 0.3f);
    EXPECT_FLOAT_EQ(bar->LocalToValue({1.7f, 0}), 0.25f);
}

TEST_F(ProgressBarTest, SteppedPanMovesOneStepPerPause) {
    auto* bar = MakeBar(5);
    bar->Set(0.5f);
    Step();
    // Two pans in direct succession yield one step together, from 0.5 to 0.75, although the second
    // one alone is 0.8 long.
    bar->OnPan({0.01f, 0});
    bar->OnPan({0.8f, 0});
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    // The wait lets the next pan count again. Its size does not matter: -3 goes back a single step
    // to 0.5, and the y part is ignored on a horizontal bar.
    StepSeconds(0.35f);
    bar->OnPan({-3, 5});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    auto* vertical = MakeBar(0, FillDirection::TopToBottom);
    vertical->Set(0.5f);
    // Without steps each pan adds up at once. Only y counts here, and upward motion lowers a bar
    // that fills downward: 0.5 - 0.1 - 0.1 = 0.3.
    vertical->OnPan({0.3f, 0.1f});
    vertical->OnPan({0, 0.1f});
    EXPECT_FLOAT_EQ(vertical->value(), 0.3f);
}

TEST_F(ProgressBarTest, SliderPanNeedsItsOwnEnabledCollider) {
    auto* slider = MakeBar<KeshUISlider>(0);
    GameObject* bg = GameObject::Create("Background");
    bg->AddComponent<BoxCollider2D>()->size = {4, 1};
    // A separate background object keeps the two colliders apart, so the test shows that the
    // slider's own one decides whether a pan is taken.
    slider->background = Ptr<GameObject>(bg);
    slider->Set(0.5f);
    Step();
    slider->OnPan({0.25f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    slider->ControlEnable(false);
    slider->OnPan({0.25f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // Control is turned on again first, so that the last refused pan can only come from the
    // disabled collider.
    slider->ControlEnable(true);
    slider->GetComponent<BoxCollider2D>()->SetEnabled(false);
    slider->OnPan({0.25f, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(ProgressBarTest, SliderFollowsPressesAndKeepsTheThumbGrabOffset) {
    auto* slider = MakeBar<KeshUISlider>(0);
    slider->thumb->gameObject()->AddComponent<BoxCollider2D>();
    int presses = 0, releases = 0, drags = 0, ends = 0, finished = 0;
    // Each counter's address is the delegate's target, which keeps the four listeners distinct
    // although they share the name "n".
    auto count = [](CallbackList<>& list, int& n) { list.AddListener(Delegate<void()>(&n, "n", [&n] { ++n; })); };
    count(slider->onPress, presses);
    count(slider->onRelease, releases);
    count(slider->onDragStart, drags);
    count(slider->onDragEnd, ends);
    slider->onDragFinished = [&] { ++finished; };
    Step();
    GameObject* bg = slider->gameObject();
    // A press on the background moves the value at once to (x + 2) / 4, here 3 / 4. The drag to -1
    // gives 0.25.
    Send(bg, &IPointerDownHandler::OnPointerDown, Screen(1, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Send(bg, &IDragHandler::OnDrag, Screen(-1, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The release position is applied too, which gives 0.5 and leaves the thumb at x = 0 for the
    // grab below.
    Send(bg, &IPointerUpHandler::OnPointerUp, Screen(0, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);

    // The thumb sits at x = 0; grab it 0.4 to its right: no jump, then follow minus the offset.
    GameObject* thumb = slider->thumb->gameObject();
    Send(thumb, &IPointerDownHandler::OnPointerDown, Screen(0.4f, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // The pointer at 1.4 minus the grab offset 0.4 puts the thumb at 1, so the value is 0.75. The
    // subtraction is inexact in floats, hence the tolerance.
    Send(thumb, &IDragHandler::OnDrag, Screen(1.4f, 0));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    Send(thumb, &IEndDragHandler::OnEndDrag, Screen(1.4f, 0));
    Send(thumb, &IPointerUpHandler::OnPointerUp, Screen(1.4f, 0));
    // Both gestures yield one press, one release, one drag start and one finish. Only the thumb
    // gesture was sent OnEndDrag, so ends is 1.
    EXPECT_EQ((std::vector<int>{presses, releases, drags, ends, finished}), (std::vector<int>{2, 2, 2, 1, 2}));

    slider->ControlEnable(false);
    // With control on, this press at the left end would set 0; with control off neither the value
    // nor the press count changes.
    Send(bg, &IPointerDownHandler::OnPointerDown, Screen(-2, 0));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace kesh::test
