/*
 * Feeds hand-made pointer events to the delta, rotate and tetris drag components and checks which
 * callbacks fire, in what order and with what values. Listeners append to one shared journal, so a
 * single comparison covers order, count and arguments. Begin, Move and End reach the handlers
 * directly, and the tests let time pass through StepSeconds, so a rest or a closing window falls
 * exactly where a test steps the clock.
 */
#include "framework/media/drag/DragDelta.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/framework/media/drag/DragFixture.h"

namespace {

using namespace kesh;
using Names = std::vector<std::string>;

// Rounding to two decimals hides float noise, so entries can be compared as exact text. The sign
// still shows: a tiny negative value prints as -0.00 and would not equal 0.00.
std::string Str(Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f,%.2f", v.x, v.y);
    return buf;
}

// A pixel position 200 pixels from the screen centre, with the angle growing from +x towards +y:
// At(0) is (1160, 540) and At(90) is (960, 740).
Vector2 At(float degrees) {
    float r = degrees * 3.14159265f / 180;
    return {960 + 200 * std::cos(r), 540 + 200 * std::sin(r)};
}

class DragDeltaTest : public test::DragTest {
protected:
    // With isDetla true, moves are reported only until the time window closes; with false they are
    // reported however late they come.
    DragDelta* MakeDelta(bool isDetla) {
        auto* d = GameObject::Create("Delta")->AddComponent<DragDelta>();
        d->isDetla = isDetla;
        d->onDragStart.AddListener({this, "s", [this](Vector2 v) { journal.push_back("start " + Str(v)); }});
        d->onDragDelta.AddListener({this, "d", [this](Vector2 v) { journal.push_back("delta " + Str(v)); }});
        d->onDragNone.AddListener({this, "n", [this] { journal.push_back("none"); }});
        d->onDragEnd.AddListener({this, "e", [this](Vector2 v) { journal.push_back("end " + Str(v)); }});
        d->onDragTimeOver.AddListener({this, "t", [this](Vector2 v) { journal.push_back("over " + Str(v)); }});
        return d;
    }
    Names journal;
};

TEST_F(DragDeltaTest, DeltasAreReportedOnlyInsideTheWindowAndTheRestFollowsEachMove) {
    DragDelta* d = MakeDelta(true);
    // At 100 pixels a unit, 1060 is 1.00 right of the centre, and the pixel delta (50, 20) below
    // is reported as 0.50,0.20.
    Begin(d->gameObject(), 1, {1060, 540});
    Move(d->gameObject(), 1, {1110, 560}, {50, 20});
    StepSeconds(0.3f);  // the finger rests past pauseTime
    // This move is still inside the window and starts a new rest, so the next step gives "over"
    // first and the second "none" after it.
    Move(d->gameObject(), 1, {1120, 560}, {10, 0});
    StepSeconds(0.3f);  // the window closes, then the rest
    Move(d->gameObject(), 1, {1160, 560}, {40, 0});
    // The end comes through although the window has closed, and it carries raw pixels, unlike the
    // start.
    End(d->gameObject(), 1, {1160, 560});
    StepSeconds(0.3f);  // a rest after the end still reports
    EXPECT_EQ(journal, (Names{"start 1.00,0.00", "delta 0.50,0.20", "none", "delta 0.10,0.00", "over 0.00,0.00", "none",
                              "end 1160.00,560.00", "none"}));
}

TEST_F(DragDeltaTest, WithoutTheWindowEveryMoveIsReportedAndNothingTimesOut) {
    DragDelta* d = MakeDelta(false);
    Begin(d->gameObject(), 1, {960, 540});
    // A whole second passes before the first move, yet nothing is journalled for it and both later
    // moves still count.
    StepSeconds(1.f);
    Move(d->gameObject(), 1, {1060, 540}, {100, 0});
    Move(d->gameObject(), 1, {1070, 540}, {10, 0});
    EXPECT_EQ(journal, (Names{"start 0.00,0.00", "delta 1.00,0.00", "delta 0.10,0.00"}));
}

TEST_F(DragDeltaTest, RotateDeltasAreNotWrappedAcrossZero) {
    auto* r = GameObject::Create("Rotate")->AddComponent<DragAroundRotate>();
    r->fixAngle = false;
    r->isDetla = false;
    std::vector<float> deltas;
    r->onDragDelta.AddListener({this, "d", [&deltas](float v) { deltas.push_back(v); }});
    Begin(r->gameObject(), 1, At(2));
    Move(r->gameObject(), 1, At(358));  // clockwise through 0
    Move(r->gameObject(), 1, At(2));    // and back
    ASSERT_EQ(deltas.size(), 2u);
    // The plain difference of angles kept in 0 to 360: 358 - 2 = 356, where the short way round
    // would be -4.
    EXPECT_NEAR(deltas[0], 356, 0.01f);
    EXPECT_NEAR(deltas[1], -356, 0.01f);
}

TEST_F(DragDeltaTest, TetrisReportsPlanePointsAndOnlyLeftButtonPresses) {
    auto* t = GameObject::Create("Tetris")->AddComponent<DragTetris>();
    t->onDragStart.AddListener({this, "s", [this](Vector2 v) { journal.push_back("start " + Str(v)); }});
    t->onDragMove.AddListener({this, "m", [this](Vector2 v) { journal.push_back("move " + Str(v)); }});
    t->onPressDown.AddListener({this, "d", [this] { journal.push_back("down"); }});
    t->onPressUp.AddListener({this, "u", [this] { journal.push_back("up"); }});
    t->onClick.AddListener({this, "c", [this] { journal.push_back("click"); }});
    // Three buttons each send a press, a release and a click, but the journal must hold just one
    // set.
    for (InputButton button : {InputButton::Right, InputButton::Middle, InputButton::Left}) {
        auto data = Pointer(1, {0, 0}, {}, button);
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerDownHandler::OnPointerDown);
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerUpHandler::OnPointerUp);
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerClickHandler::OnPointerClick);
    }
    Begin(t->gameObject(), 1, {960, 640});
    Move(t->gameObject(), 1, {860, 640});
    // No listener is attached for the end, so the journal stops at the move.
    End(t->gameObject(), 1, {860, 640});
    EXPECT_EQ(journal, (Names{"down", "up", "click", "start 0.00,1.00", "move -1.00,1.00"}));
}

}  // namespace

TEST_F(DragDeltaTest, RotateKeepsTheSameWindowAndRest) {
    auto* r = GameObject::Create("Rotate")->AddComponent<DragAroundRotate>();
    r->fixAngle = false;
    r->onDragDelta.AddListener({this, "d", [this](float) { journal.push_back("delta"); }});
    r->onDragNone.AddListener({this, "n", [this] { journal.push_back("none"); }});
    r->onDragTimeOver.AddListener({this, "t", [this](float) { journal.push_back("over"); }});
    Begin(r->gameObject(), 1, At(10));
    Move(r->gameObject(), 1, At(20));
    // With a single move before it, the rest is reported once and ahead of the closing window; the
    // move after it adds nothing.
    StepSeconds(0.6f);  // the rest, then the window closes
    Move(r->gameObject(), 1, At(30));
    EXPECT_EQ(journal, (Names{"delta", "none", "over"}));
}
