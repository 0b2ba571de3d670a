/*
 * Checks how KeshInputManager turns mouse, touch and scripted input into finger events: down, up,
 * tap, move begin, move and move end. The fixture subscribes a Recorder first; a test that expects
 * events then starts the manager, injects input and steps frame by frame. The recorder turns each
 * event into a short string, and comparing whole lists pins the order of events inside a frame as
 * well as their positions. ScriptedInput replaces the platform source where a test needs phases in
 * an impossible order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/core/input/KeshInputManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// The cast cuts off fractions, so the tests use whole pixels to keep the strings exact.
std::string Point(Vector2 p) { return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")"; }

// Writes every finger event as "down0(10,20)", "tap0(10,20)x1", ...
struct Recorder {
    std::vector<std::string> events;
    void Down(int i, Vector2 p) { events.push_back("down" + std::to_string(i) + Point(p)); }
    void Up(int i, Vector2 p) { events.push_back("up" + std::to_string(i) + Point(p)); }
    void Tap(int i, Vector2 p, int count) { events.push_back("tap" + std::to_string(i) + Point(p) + "x" + std::to_string(count)); }
    void MoveBegin(int i, Vector2 p) { events.push_back("begin" + std::to_string(i) + Point(p)); }
    void Move(int i, Vector2 p) { events.push_back("move" + std::to_string(i) + Point(p)); }
    void MoveEnd(int i, Vector2 p) { events.push_back("end" + std::to_string(i) + Point(p)); }

    // The handlers are bound to this recorder's address, so it must stay in place for as long as
    // events can be raised.
    void Subscribe() {
        KeshInputManager::OnFingerDown().Add({this, &Recorder::Down});
        KeshInputManager::OnFingerUp().Add({this, &Recorder::Up});
        KeshInputManager::OnFingerTap().Add({this, &Recorder::Tap});
        KeshInputManager::OnFingerMoveBegin().Add({this, &Recorder::MoveBegin});
        KeshInputManager::OnFingerMove().Add({this, &Recorder::Move});
        KeshInputManager::OnFingerMoveEnd().Add({this, &Recorder::MoveEnd});
    }
    // Events without the per-frame moves, to read long drags.
    std::vector<std::string> WithoutMoves() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("move", 0) != 0) out.push_back(e);
        return out;
    }
};

// A source that reports what the test scripts for each finger, for phase sequences the platform
// input never produces.
class ScriptedInput : public BaseKeshFingerInput {
public:
    struct Raw {
        FingerPhase phase = FingerPhase::None;
        Vector2 position;
    };
    // One slot for each finger up to MaxFingers, and the getters index it unchecked, so the size
    // and that count must change together. A slot keeps its value until the next Feed, so a plain
    // Step reports the same phase again.
    std::vector<Raw> raw = std::vector<Raw>(2);
    int MaxFingers() const override { return 2; }
    Vector2 GetFingerPosition(const KeshFinger& f) override { return raw[static_cast<size_t>(f.Index())].position; }
    FingerPhase GetFingerPhase(const KeshFinger& f) override { return raw[static_cast<size_t>(f.Index())].phase; }
};

class FingerInputTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        recorder.Subscribe();
    }
    void TearDown() override {
        test::EngineTest::TearDown();
    }
    void MouseTo(float x, float y) {
        Input::InjectMouseMove({x, y});
        Step();
    }
    void Mouse(int button, bool down) {
        Input::InjectMouseButton(button, down);
        Step();
    }
    // The plain pointer is taken before the move because the manager receives ownership. It serves
    // to script and inspect the source afterwards.
    ScriptedInput* StartScripted() {
        auto source = std::make_unique<ScriptedInput>();
        ScriptedInput* raw = source.get();
        KeshInputManager::Init(std::move(source));
        return raw;
    }
    void Feed(ScriptedInput* source, int finger, FingerPhase phase, Vector2 pos = {}) {
        source->raw[static_cast<size_t>(finger)] = {phase, pos};
        Step();
    }

    Recorder recorder;
};

using Events = std::vector<std::string>;

TEST_F(FingerInputTest, ATapIsAPressOfAQuarterSecondOrLess) {
    struct Case {
        int frames;
        float timeScale;
        bool tap;
    };
    // Frames last 1/60 s: 15 frames are 0.25 s. A paused clock never advances the press.
    const Case cases[] = {{1, 1, true}, {15, 1, true}, {16, 1, false}, {120, 1, false}, {120, 0, true}};
    KeshInputManager::Init();
    for (const Case& c : cases) {
        recorder.events.clear();
        Time::SetTimeScale(c.timeScale);
        MouseTo(100, 200);
        Mouse(0, true);
        // The press itself already used one frame, so the release comes exactly c.frames frames
        // after it. For 15 that is 15/60 = 0.25 s, still a tap; 16 gives about 0.267 s and is too
        // long.
        Step(c.frames - 1);
        Mouse(0, false);
        Events expected = {"down0(100,200)", "up0(100,200)"};
        if (c.tap) expected.push_back("tap0(100,200)x1");
        EXPECT_EQ(recorder.events, expected) << c.frames << " frames at time scale " << c.timeScale;
    }
    // The last case leaves the time scale at 0, so it is put back to normal here.
    Time::SetTimeScale(1);
}

TEST_F(FingerInputTest, AFastFlickMovesThenTapsAndEndsTheMoveLast) {
    KeshInputManager::Init();
    MouseTo(0, 0);
    Mouse(0, true);
    for (int x = 10; x <= 40; x += 10) MouseTo(static_cast<float>(x), 0);
    Mouse(0, false);
    // The release comes five frames after the press, about 0.083 s, so it is a tap even though the
    // finger travelled 40 pixels: distance does not rule a tap out. The begin event carries the
    // anchor (0,0), while the move of that same frame carries the new position.
    Events expected = {"down0(0,0)",  "begin0(0,0)", "move0(10,0)",  "move0(20,0)", "move0(30,0)",
                       "move0(40,0)", "up0(40,0)",   "tap0(40,0)x1", "end0(40,0)"};
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(FingerInputTest, MovesStartFivePixelsFromTheAnchor) {
    KeshInputManager::Init();
    MouseTo(50, 50);
    Mouse(0, true);
    // Four pixels in every direction from the press point: still standing.
    for (Vector2 p : {Vector2{54, 50}, Vector2{50, 46}, Vector2{46, 50}, Vector2{50, 54}}) MouseTo(p.x, p.y);
    EXPECT_EQ(recorder.events, Events{"down0(50,50)"});

    // Slow travel of one pixel per frame accumulates from the anchor.
    recorder.events.clear();
    // The button is still held, so the anchor is still (50,50). The steps to 51 up to 54 stay
    // silent and 55, at a distance of exactly 5, starts the move: the limit is inclusive.
    MouseTo(50, 50);
    for (int x = 51; x <= 55; ++x) MouseTo(static_cast<float>(x), 50);
    EXPECT_EQ(recorder.events, (Events{"begin0(50,50)", "move0(55,50)"}));
}

TEST_F(FingerInputTest, APauseOfOneFrameEndsTheMoveAndReanchorsIt) {
    KeshInputManager::Init();
    MouseTo(0, 0);
    Mouse(0, true);
    MouseTo(10, 0);
    Step();  // the pointer stands still for a frame
    MouseTo(13, 0);
    MouseTo(16, 0);
    // The still frame ends the move at (10,0) and makes that point the new anchor. At 13 the
    // distance is 3 and nothing happens; at 16 it is 6, so a second move begins from (10,0).
    Events expected = {"down0(0,0)", "begin0(0,0)", "move0(10,0)", "end0(10,0)", "begin0(10,0)", "move0(16,0)"};
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(FingerInputTest, MouseButtonsAreFingersZeroToTwo) {
    KeshInputManager::Init();
    MouseTo(5, 5);
    // The buttons go down in reverse order within one frame, yet the events come out as 0, 1, 2:
    // fingers are handled by index, not by order of arrival.
    Input::InjectMouseButton(2, true);
    Input::InjectMouseButton(1, true);
    Input::InjectMouseButton(0, true);
    Step();
    ASSERT_TRUE(KeshInputManager::currentInput());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(KeshInputManager::currentInput()->GetFinger(i)->IsDown()) << i;
    // Asking for an index past the last finger gives null, so callers that loop beyond the three
    // mouse fingers must check the result.
    EXPECT_EQ(KeshInputManager::currentInput()->GetFinger(3), nullptr);
    EXPECT_EQ(recorder.events, (Events{"down0(5,5)", "down1(5,5)", "down2(5,5)"}));
}

TEST_F(FingerInputTest, TouchesReachFingersByIdBelowFive) {
    KeshInputManager::Init(std::make_unique<KeshTouchInput>());
    Input::InjectTouch(1, TouchPhase::Began, {20, 0});
    Input::InjectTouch(0, TouchPhase::Began, {10, 0});
    // Id 5 is the first one past the five fingers; all its phases must leave the log untouched.
    Input::InjectTouch(5, TouchPhase::Began, {99, 0});
    Step();
    Input::InjectTouch(0, TouchPhase::Moved, {30, 0});
    Input::InjectTouch(1, TouchPhase::Moved, {40, 0});
    Input::InjectTouch(5, TouchPhase::Moved, {80, 0});
    Step();
    Input::InjectTouch(0, TouchPhase::Canceled, {30, 0});
    Input::InjectTouch(5, TouchPhase::Ended, {80, 0});
    Step();
    // A cancelled touch ends like an ended one; finger 1 stands still in the last frame.
    Events expected = {"down0(10,0)", "down1(20,0)", "begin0(10,0)", "move0(30,0)", "begin1(20,0)",
                       "move1(40,0)", "up0(30,0)",   "tap0(30,0)x1", "end0(30,0)",  "end1(40,0)"};
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(FingerInputTest, OnADesktopTheFirstTouchIsFingerZero) {
    KeshInputManager::Init();
    MouseTo(5, 5);
    // The id is 3, but as the only touch it is reported as finger 0, unlike with KeshTouchInput,
    // where the id picks the finger.
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    Step();
    Input::InjectTouch(3, TouchPhase::Ended, {10, 20});
    Step();
    // One more frame without input shows that nothing is raised after the touch has ended.
    Step();
    EXPECT_EQ(recorder.events, (Events{"down0(10,20)", "up0(10,20)", "tap0(10,20)x1"}));

    // A held left button wins over a touch of the same frames.
    recorder.events.clear();
    Input::InjectMouseButton(0, true);
    Input::InjectTouch(0, TouchPhase::Began, {60, 60});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {60, 60});
    Input::InjectMouseButton(0, false);
    Step();
    Step();
    // The positions are (5,5), where the mouse was left, and not the (60,60) of the touch, so the
    // button supplied the whole press.
    EXPECT_EQ(recorder.events, (Events{"down0(5,5)", "up0(5,5)", "tap0(5,5)x1"}));
}

TEST_F(FingerInputTest, ImpossiblePhasesAreCorrectedOrSkippedWithAWarning) {
    ScriptedInput* source = StartScripted();

    // Moved for a finger that is up: treated as its press.
    Feed(source, 0, FingerPhase::Moved, {7, 8});
    EXPECT_TRUE(log.Contains("Correcting bad FingerPhase transition (FingerPhase.Began skipped)"));
    EXPECT_EQ(recorder.events, Events{"down0(7,8)"});

    // The touch vanishes without an end: closed at its last position.
    recorder.events.clear();
    // The scripted position falls back to (0,0) here, but the finger still goes up at (7,8): the
    // closing event uses the position the finger held before. The press was short, so a tap
    // follows.
    Feed(source, 0, FingerPhase::None);
    EXPECT_TRUE(log.Contains("Correcting bad FingerPhase transition (FingerPhase.Ended skipped)"));
    EXPECT_EQ(recorder.events, (Events{"up0(7,8)", "tap0(7,8)x1"}));
    // The corrected release takes up one frame; only the next poll brings the finger back to None.
    Step();
    EXPECT_EQ(source->GetFinger(0)->Phase(), FingerPhase::None);

    // Began twice: one press.
    recorder.events.clear();
    Feed(source, 1, FingerPhase::Began, {1, 1});
    // The position (2,2) of the repeated press is dropped along with it.
    Feed(source, 1, FingerPhase::Began, {2, 2});
    EXPECT_TRUE(log.Contains("Duplicated FingerPhase.Began - skipping."));
    EXPECT_EQ(recorder.events, Events{"down1(1,1)"});

    // Began while held after a move; Ended while up.
    Feed(source, 1, FingerPhase::Stationary, {1, 1});
    Feed(source, 1, FingerPhase::Began, {3, 3});
    EXPECT_TRUE(log.Contains("Invalid state FingerPhase transition from Stationary to Began - Skipping."));
    Feed(source, 1, FingerPhase::Ended, {3, 3});
    // The finger must return to None first, so that the following Ended arrives at a finger that
    // is already up.
    Feed(source, 1, FingerPhase::None);
    Feed(source, 1, FingerPhase::Ended, {3, 3});
    EXPECT_TRUE(log.Contains("Invalid state FingerPhase transition from None to Ended - Skipping."));
    // The list was last cleared before the first Began, so it covers all the steps for finger 1.
    // The release was fed at (3,3) but is reported at (1,1), the position the finger held before
    // it.
    EXPECT_EQ(recorder.events, (Events{"down1(1,1)", "up1(1,1)", "tap1(1,1)x1"}));
}

TEST_F(FingerInputTest, StartsOnceAndStopsThePollOnDestroy) {
    KeshInputManager::Init();
    BaseKeshFingerInput* first = KeshInputManager::currentInput().get();
    // A second start while running keeps the existing source instead of creating another.
    KeshInputManager::Init();
    EXPECT_EQ(KeshInputManager::currentInput().get(), first);
    MouseTo(1, 1);
    Mouse(0, true);
    EXPECT_EQ(recorder.events, Events{"down0(1,1)"});

    KeshInputManager::Destroy();
    EXPECT_FALSE(KeshInputManager::isInited());
    // Destroy has stopped the poll, so this release goes unseen and the source still takes finger
    // 0 for held. The source and the subscriptions themselves outlive Destroy.
    Mouse(0, false);
    EXPECT_EQ(recorder.events, Events{"down0(1,1)"});
    EXPECT_EQ(KeshInputManager::currentInput().get(), first);
    EXPECT_EQ(KeshInputManager::OnFingerDown().Count(), 1u);

    // Started again: the same source, polled once per frame.
    KeshInputManager::Init();
    EXPECT_EQ(KeshInputManager::currentInput().get(), first);
    recorder.events.clear();
    // The first poll after the restart finds the button up and delivers the release missed
    // earlier, so up0 comes first. Only the first and last events are checked; what may lie
    // between them is left open.
    Mouse(0, false);
    Mouse(0, true);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front(), "up0(1,1)");
    EXPECT_EQ(recorder.events.back(), "down0(1,1)");
    // The recorder is not among these handlers. If a restart added a set on top of one left from
    // the first start, the count would grow and each frame would be polled more than once.
    EXPECT_EQ(KeshInputManager::OnFingersUpdated().Count(), 3u);
}

TEST_F(FingerInputTest, NotStartedRaisesNothing) {
    MouseTo(1, 1);
    Mouse(0, true);
    Mouse(0, false);
    // Before the first start there is no source at all, so code that reads currentInput has to
    // allow for an empty one.
    EXPECT_FALSE(KeshInputManager::currentInput());
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
