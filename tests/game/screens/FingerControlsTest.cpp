/*
 * Tests two finger handlers, each on its own. The first is driven by injected mouse input and
 * frames, and turns screen movement into world movement through a camera. The second receives its
 * drag calls directly and decides whether the distance counts as a swipe. It also depends on the
 * game state held by VellicorGameManager, so its SetUp marks the game view as up beforehand.
 */
#include "game/screens/FingerControls.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/progression/VellicorGameManager.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class FingerDragTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        drag = GameObject::Create("Finger")->AddComponent<FingerDrag>();
        drag->camera = Ptr<Camera>(camera);
        drag->onDragStart.AddListener(Delegate<void(Vector2)>(&journal, "start", [this](Vector2) { ++starts; }));
        drag->onDragDelta.AddListener(Delegate<void(Vector2)>(&journal, "delta", [this](Vector2 d) { journal.push_back(d); }));
        drag->onDragEnd.AddListener(Delegate<void(Vector2)>(&journal, "end", [this](Vector2) { ++ends; }));
        drag->onDragTimeOver.AddListener(Delegate<void(Vector2)>(&journal, "over", [this](Vector2) { ++timeOvers; }));
    }
    // Presses at (500, 500), passes the threshold, then moves 50 pixels right and 20 up a frame.
    void Drag(int moves) {
        Input::InjectMouseMove({500, 500});
        Input::InjectMouseButton(0, true);
        // The press gets a frame of its own, so that it is seen at (500, 500) and the next 20
        // pixels count as travel from there.
        Step();
        Vector2 at{520, 500};
        Input::InjectMouseMove(at);
        Step();
        // The frame that passed the threshold raised the begin but no delta, so `moves` is also
        // the highest number of deltas that can be reported.
        for (int i = 0; i < moves; ++i) {
            at = at + Vector2{50, 20};
            Input::InjectMouseMove(at);
            Step();
        }
        Input::InjectMouseButton(0, false);
        Step();
    }
    FingerDrag* drag = nullptr;
    std::vector<Vector2> journal;
    int starts = 0, ends = 0, timeOvers = 0;
};

// With `isDetla` set, 17 of the 30 moves are reported before the 18-frame window closes with one
// time-over event. Without it there is no window, so all 30 arrive and that event stays away.
TEST_F(FingerDragTest, ReportsWorldMovementOnlyInTheWindowAfterTheBegin) {
    struct Case {
        bool isDetla;
        size_t deltas;
        int timeOvers;
    };
    // 30 moving frames last half a second; the window closes after 0.3 s (18 frames).
    const Case cases[] = {{true, 17, 1}, {false, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isDetla);
        journal.clear();
        starts = ends = timeOvers = 0;
        drag->isDetla = c.isDetla;
        Drag(30);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(timeOvers, c.timeOvers);
        ASSERT_EQ(journal.size(), c.deltas);
        EXPECT_NEAR(journal[0].x, 0.5f, 1e-4);  // 100 pixels to a world unit
        EXPECT_NEAR(journal[0].y, 0.2f, 1e-4);
        // A further second with the button up shows that the time-over event neither repeats nor
        // comes late.
        StepSeconds(1);
        EXPECT_EQ(timeOvers, c.timeOvers);
    }
}

TEST_F(FingerDragTest, HearsNothingWhileDisabled) {
    drag->SetEnabled(false);
    Drag(3);
    EXPECT_EQ(starts + ends, 0);
    EXPECT_TRUE(journal.empty());
    drag->SetEnabled(true);
    // Three moves fit easily into the window, so all of them must arrive once the component is
    // enabled again.
    Drag(3);
    EXPECT_EQ(journal.size(), 3u);
}

class FingerScrollCtlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VellicorGameManager::gameViewInitialized() = true;
        ctl = GameObject::Create("Swipes")->AddComponent<FingerScrollCtl>();
        // Three tenths of 10.8 is 3.24, so a travel of 3.3 is a swipe and 3 is not.
        ctl->screenHeight = 10.8f;
        ctl->onSwipeUp.AddListener(Delegate<void()>(&ups, "up", [this] { ++ups; }));
        ctl->onSwipeDown.AddListener(Delegate<void()>(&downs, "down", [this] { ++downs; }));
    }
    FingerScrollCtl* ctl = nullptr;
    int ups = 0, downs = 0;
};

// Sideways travel matters only on the way down: an upward swipe passes with 0.5, while a downward
// one passes with 0.2 and fails with 0.3.
TEST_F(FingerScrollCtlTest, SwipesNeedThreeTenthsOfTheScreenAndADownOneLittleSidewaysTravel) {
    struct Case {
        const char* name;
        Vector2 move;
        bool initialised;
        int ups, downs;
    };
    // Each recognised swipe is raised on the move and again at the end.
    const Case cases[] = {
        {"up, even with sideways travel", {0.5f, 3.3f}, true, 2, 0},
        {"down with 0.3 sideways is no swipe", {0.3f, -3.3f}, true, 0, 0},
        {"down", {0.2f, -3.3f}, true, 0, 2},
        {"too short", {0, 3}, true, 0, 0},
        {"before the game view is up", {0, 5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ups = downs = 0;
        VellicorGameManager::gameViewInitialized() = c.initialised;
        ctl->OnDragBegin({});
        ctl->OnDragMove(c.move);
        ctl->OnDragEnd({});
        EXPECT_EQ(ups, c.ups);
        EXPECT_EQ(downs, c.downs);
        EXPECT_FALSE(ctl->isDrag);
        // The end must clear the distance, or a remainder could count towards the next drag.
        EXPECT_EQ(ctl->currentDragDelta, (Vector2{0, 0}));
    }
}

TEST_F(FingerScrollCtlTest, NothingIsFollowedOutsideFreePlay) {
    VellicorGameManager::SetStory();
    ctl->OnDragBegin({});
    EXPECT_FALSE(ctl->isDrag);
    // The view is marked as up and 5 exceeds 3.24, so story mode alone holds this swipe back.
    ctl->OnDragMove({0, 5});
    ctl->OnDragEnd({});
    EXPECT_EQ(ups, 0);
}

}  // namespace
}  // namespace kesh::test
