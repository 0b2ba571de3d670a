/*
 * Checks areas that step through a fixed set of states on each click, in a variant that saves its
 * state and one that keeps it in a counter. A click plays the click animation, and when it ends
 * the next state's loop, event and face object take over. The tests read the state back through
 * the shown faces, the loop events and the saved status. They reload by destroying the clock and
 * building another of the same name, which finds the same save entry.
 */
#include "game/world/areas/SpineCycleArea.h"

#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

class SpineCycleAreaTest : public AreaTest {
protected:
    // A clock with three states; state i is shown by the hit object "Face<i>" at x = 2 + 2i.
    template <class T>
    T* Clock() {
        // The clock itself stands away from the faces, which are at x 2, 4 and 6, so that clicks
        // land on a face.
        T* area = SkeletonArea<T>("Clock", -10);
        // A test may build a second clock after destroying the first, and the old face pointers
        // must not stay in the list.
        faces.clear();
        for (int i = 0; i < 3; ++i) {
            GameObject* face = HitObject("Face" + std::to_string(i), 2.f + 2.f * static_cast<float>(i), area->gameObject());
            faces.push_back(face);
            area->objectAreas.push_back(Ptr<GameObject>(face));
        }
        area->animClickName = {"wave", "wave", "wave"};
        // The loop tells the state apart: rest for 0, raise for 1 and wave for 2. Wave is also the
        // click animation, so state 2 needs the faces or the events as further proof.
        area->animLoopName = {"rest", "raise", "wave"};
        // The list must have its three elements before a listener is added to each by index.
        area->onLoopEvent.resize(3);
        for (int i = 0; i < 3; ++i)
            area->onLoopEvent[static_cast<size_t>(i)].AddListener(
                EventHandle<>(this, "loop" + std::to_string(i), [this, i] { loops.push_back(i); }));
        return area;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (GameObject* face : faces) shown.push_back(face->activeSelf());
        return shown;
    }
    // Clicks the face of the current state and lets the click animation end.
    void ClickState(int index) {
        // State 2, for example, is clicked at x 6. The face must be the one shown.
        Click(2.f + 2.f * static_cast<float>(index));
        StepSeconds(1.1f);
    }
    std::vector<GameObject*> faces;
    std::vector<int> loops;
};

TEST_F(SpineCycleAreaTest, ThreeStatesCycleAndTheRoomComesBackInTheSavedOne) {
    auto* clock = Clock<ClickSpinePlayMSingleArea>();
    Activate(clock->gameObject());
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Anim(clock->gameObject()), "rest");
    ClickState(0);
    ClickState(1);
    EXPECT_EQ(clock->GetStatusIndex(), 2);
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("LevelVOClock"), 2);
    // The 0 comes from the load, the 1 and 2 from the two clicks.
    EXPECT_EQ(loops, (std::vector<int>{0, 1, 2}));

    DestroyImmediate(clock->gameObject());
    // Leaves just the events of the reloaded clock in the list.
    loops.clear();
    auto* reloaded = Clock<ClickSpinePlayMSingleArea>();
    Activate(reloaded->gameObject());
    Step();
    EXPECT_EQ(Anim(reloaded->gameObject()), "wave") << "state 2 shows loop 2";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(loops, std::vector<int>{2});
    // From state 2 the next one wraps round to 0.
    ClickState(2);
    EXPECT_EQ(reloaded->GetStatusIndex(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Anim(reloaded->gameObject()), "rest");
}

TEST_F(SpineCycleAreaTest, SecondClickDuringTheClickAnimationIsIgnored) {
    auto* clock = Clock<ClickSpinePlayMSingleArea>();
    Activate(clock->gameObject());
    Step();
    Click(2);
    StepSeconds(0.3f);
    clock->OnClickPlay();
    // 0.3 s plus 0.8 s is enough for one click animation. Had the second call restarted it, it
    // would still be running now.
    StepSeconds(0.8f);
    EXPECT_EQ(clock->GetStatusIndex(), 1);
    EXPECT_EQ(Anim(clock->gameObject()), "raise");
}

TEST_F(SpineCycleAreaTest, StateSoundFollowsTheNumberOfIds) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> heard;  // over the states 0, 1, 2
    };
    // One id is heard once in a whole round and two are heard once each, in order. Three ids give
    // no sound at all.
    const Case cases[] = {
        {{}, {}},
        {{"a"}, {"a"}},
        {{"a", "b"}, {"a", "b"}},
        {{"a", "b", "c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        log.Clear();
        // Puts the saved state back to 0, so that each case starts from the same face.
        SpineSaveManager::Instance().SetStatus("LevelVOClock", 0, true);
        auto* clock = Clock<ClickSpinePlayMSingleArea>();
        clock->audioIds = c.ids;
        Activate(clock->gameObject());
        Step();
        for (int state = 0; state < 3; ++state) ClickState(state);
        EXPECT_EQ(Sounds(), c.heard);
        // Removes this clock and its faces before the next case builds new ones at the same
        // places.
        DestroyImmediate(clock->gameObject());
    }
}

TEST_F(SpineCycleAreaTest, InitStatusSavesZeroButLeavesTheShownObject) {
    auto* clock = Clock<ClickSpinePlayMSingleArea>();
    Activate(clock->gameObject());
    Step();
    ClickState(0);
    loops.clear();
    clock->SetToInitStatus();
    EXPECT_EQ(clock->GetStatusIndex(), 0);
    EXPECT_EQ(Anim(clock->gameObject()), "rest");
    EXPECT_EQ(loops, std::vector<int>{0});
    // The state is 0 again and its loop plays, yet the face of state 1 stays on.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    clock->ActiveNextArea();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(SpineCycleAreaTest, IndexOutsideTheStatesCountsAsStateZero) {
    // Valid states are 0 to 2. A saved 7 is read as 0 and logged.
    SpineSaveManager::Instance().SetStatus("LevelVOClock", 7, true);
    auto* clock = Clock<ClickSpinePlayMSingleArea>();
    Activate(clock->gameObject());
    Step();
    EXPECT_EQ(clock->GetStatusIndex(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.Contains("state 7 out of range on Clock"));
    // Reading the index again must not log a second time.
    clock->GetStatusIndex();
    EXPECT_EQ(log.Count("out of range on Clock"), 1);
}

TEST_F(SpineCycleAreaTest, UnsavedCycleStartsAtZeroAfterEveryLoad) {
    auto* clock = Clock<ClickSpineMSingleNotSaveArea>();
    Activate(clock->gameObject());
    Step();
    ClickState(0);
    ClickState(1);
    EXPECT_EQ(clock->counter, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Two clicks moved the counter to 2 while the save entry stayed at 0, so a reload starts from
    // the first face.
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("LevelVOClock"), 0);
    loops.clear();
    clock->SetToInitStatus();
    EXPECT_EQ(clock->counter, 0);
    // Unlike the saving variant, this reset fires no loop event.
    EXPECT_TRUE(loops.empty());

    DestroyImmediate(clock->gameObject());
    auto* reloaded = Clock<ClickSpineMSingleNotSaveArea>();
    Activate(reloaded->gameObject());
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace kesh::test
