/*
 * Checks the components around dragging: a clock whose hands are turned by the finger, a follower
 * that eases after a target, and a component that hands drags on to a scroll view. In the clock
 * tests a drag changes the control's time, and the control passes it to a text clock, so hands,
 * counters and label can be compared after each move. The scroll test puts a recording scroll view
 * above the dragged item and compares the full list of calls it received.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/actions/KeshFollowTarget.h"
#include "framework/media/drag/ClockDragControl.h"
#include "framework/media/drag/KeshDragScrollRect.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace drag_test {

// Counts the drags passed on to it instead of scrolling.
class SpyScroll : public kesh::ScrollRect {
    KESH_OBJECT(SpyScroll, kesh::ScrollRect)
public:
    std::vector<std::string> got;
    // None of these overrides calls the base class, so the view records the drags and does not
    // scroll.
    void OnInitializePotentialDrag(kesh::PointerEventData&) override { got.push_back("init"); }
    void OnBeginDrag(kesh::PointerEventData&) override { got.push_back("begin"); }
    void OnDrag(kesh::PointerEventData&) override { got.push_back("drag"); }
    void OnEndDrag(kesh::PointerEventData&) override { got.push_back("end"); }
};

}  // namespace drag_test

KESH_TYPE(drag_test::SpyScroll) {}

namespace {

using namespace kesh;
using Names = std::vector<std::string>;

// The screen point at `degrees` (counter-clockwise from the right) on a circle around the origin.
Vector2 At(float degrees) {
    float r = degrees * 3.14159265f / 180;
    return {960 + 200 * std::cos(r), 540 + 200 * std::sin(r)};
}

// The control and its two hands sit on one face, while the text clock is on an object of its own
// and is reached only through control->clock. Without that link the label would not follow the
// drags.
class ClockTest : public test::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        GameObject* face = GameObject::Create("Clock");
        control = face->AddComponent<ClockDragControl>();
        control->hourStick = GameObject::Create("Hour", face->transform())->transform();
        control->mimutesStick = GameObject::Create("Minute", face->transform())->transform();
        GameObject* shown = GameObject::Create("Label");
        auto* label = shown->AddComponent<TextMeshLabel>();
        clock = shown->AddComponent<ExampleClock>();
        clock->label = label;
        // Writes 00:00 into the label, so a later text must come from the test's own calls.
        clock->CheckUnlock(0, 0);
        control->clock = clock;
    }
    std::string Shown() const { return clock->label->GetText(); }
    ClockDragControl* control = nullptr;
    ExampleClock* clock = nullptr;
};

TEST_F(ClockTest, PassingTwelveClockwiseAddsAnHourAndBackTakesItAway) {
    // Minute 59 stands 59 * 6 = 354 degrees clockwise, which is 360 - 354 = 6 counted
    // counter-clockwise.
    control->UpdateClock(11, 59);
    EXPECT_NEAR(control->CurrentAngle(), 6, 1e-4);
    // Aligned to the minute hand: finger angle 90 shows 6 degrees.
    Begin(control->gameObject(), 1, At(90));
    // Three degrees clockwise turn 6 into 3, or 357 clockwise: 357 / 6 = 59.5, shown as minute 59.
    Move(control->gameObject(), 1, At(87));
    EXPECT_EQ(Shown(), "11:59");
    // Five degrees more give 3 - 5 = -2, so the hand is 2 degrees past the top. That is less than
    // one minute, hence minute 0 and one hour more.
    Move(control->gameObject(), 1, At(82));  // 358: past 12 clockwise
    // curHour keeps counting past 12, while CurrentHour is its remainder by 12; the label shows
    // the remainder.
    EXPECT_EQ(control->curHour, 12);
    EXPECT_EQ(control->CurrentHour(), 0);
    EXPECT_EQ(control->curMinutes, 0);
    EXPECT_EQ(Shown(), "00:00");
    Move(control->gameObject(), 1, At(87));  // back through 12
    EXPECT_EQ(control->curHour, 11);
    EXPECT_EQ(control->curMinutes, 59);
    EXPECT_EQ(Shown(), "11:59");
    End(control->gameObject(), 1, At(87));
}

TEST_F(ClockTest, HandsAndTextFollowTheTime) {
    control->UpdateClock(3, 30);
    // At 3:30 the hour hand has gone 3 * 30 + 15 = 105 degrees clockwise and the minute hand 30 *
    // 6 = 180. The z angle runs counter-clockwise, hence 360 - 105.
    EXPECT_NEAR(KeshTool::RotationBetween360(control->hourStick->localEulerAngles().z), 360 - 105, 1e-3);
    EXPECT_NEAR(KeshTool::RotationBetween360(control->mimutesStick->localEulerAngles().z), 180, 1e-3);
    clock->CheckUnlock(3, 7);
    EXPECT_EQ(Shown(), "03:07");
    // The remainder keeps its sign, as % does in C++: -13 gives -1, not 11.
    control->curHour = -13;
    EXPECT_EQ(control->CurrentHour(), -1);
    auto* fresh = GameObject::Create("Fresh")->AddComponent<ExampleClock>();
    EXPECT_FALSE(fresh->label);  // without a label it shows nothing and does not fail
}

TEST_F(ClockTest, ALoadedClockShowsMidnight) {
    // The label reference names object 1, the clock's own object, which also holds the
    // TextMeshLabel. The text must be there as soon as loading returns, with no frame stepped.
    WriteContent("Scenes/Clock.json", R"({"objects": [{"id": 1, "name": "Face", "components": [
        {"type": "TextMeshLabel"}, {"type": "ExampleClock", "fields": {"label": {"ref": 1}}}]}]})");
    SceneManager::LoadSceneNow("Clock");
    auto* loaded = GameObject::Find("Face")->GetComponent<ExampleClock>();
    ASSERT_TRUE(loaded && loaded->label);
    EXPECT_EQ(loaded->label->GetText(), "00:00");
}

class FollowTest : public test::EngineTest {};

TEST_F(FollowTest, EasesAfterTheTargetOnTheChosenAxesAndSnapsAtFullSpeed) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({10, 10, 10});
    auto* follow = GameObject::Create("Follower")->AddComponent<KeshFollowTarget>();
    follow->target = target;
    follow->offset = {1, 0, 0};
    follow->followZ = false;
    follow->tweenSpeed = 0.5f / Time::fixedDeltaTime();  // half the way in each step
    // Called directly so that exactly one step runs. The goal is (10, 10, 10) + (1, 0, 0), so half
    // the way from the origin is (5.5, 5), and z stays 0 because followZ is off.
    follow->FixedUpdate();
    Vector3 p = follow->transform()->position();
    EXPECT_NEAR(p.x, 5.5f, 1e-3);
    EXPECT_NEAR(p.y, 5, 1e-3);
    EXPECT_EQ(p.z, 0);
    follow->tweenSpeed = 1000;  // t clamped to 1: one step snaps
    follow->FixedUpdate();
    EXPECT_EQ(follow->transform()->position(), (Vector3{11, 10, 0}));
    // The distance runs to the target itself, not to the offset goal, and includes the axis that
    // is not followed: differences of 1, 0 and 10 give sqrt(101).
    EXPECT_NEAR(follow->GetDistance(), std::sqrt(1.f + 100.f), 1e-3);
}

class DragScrollRectTest : public test::DragTest {};

TEST_F(DragScrollRectTest, DragsReachTheScrollViewAboveOnlyWhileActive) {
    GameObject* view = GameObject::Create("View", nullptr, true);
    auto* scroll = view->AddComponent<drag_test::SpyScroll>();
    GameObject* item = GameObject::Create("Item", view->transform(), true);
    auto* pass = item->AddComponent<KeshDragScrollRect>();
    // scrollView is not set by hand; after one frame the component must have found the view above
    // it.
    Step(1);
    EXPECT_EQ(pass->scrollView.get(), scroll);
    EXPECT_TRUE(pass->mAutoFind);
    auto data = Pointer(1, {0, 0});
    ExecuteEvents::Execute(item, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    Begin(item, 1, {0, 0});
    Move(item, 1, {1, 0});
    End(item, 1, {1, 0});
    pass->SetEnabled(false);
    pass->OnDrag(data);  // called directly while disabled: not passed on
    EXPECT_FALSE(pass->mScroll);
    EXPECT_EQ(scroll->got, (Names{"init", "begin", "drag", "end"}));
}

}  // namespace
