/*
 * Plays the fixture skeleton's wave, raise and rest animations through an AnimationState and
 * checks what comes out: notices, track times, slot attachments and the arm bone's rotation.
 * SetAnimation and AddAnimation fill a track, Run then advances time and poses the skeleton frame
 * by frame, and handlers turn callbacks into strings in `notices`. Where a test changes a field of
 * a returned entry, it does so before the next Run, so that the coming frames use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/skeleton/AnimationState.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

using namespace kesh;
using namespace kesh::skeleton;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        data = SkeletonData::ReadJson(test::TwoAnimationSkeleton(), "two", error);
        ASSERT_TRUE(data) << error;
        skeleton = std::make_unique<Skeleton>(data);
        stateData = std::make_shared<AnimationStateData>(data);
        state = std::make_unique<AnimationState>(stateData);
        Record(state->OnStart, "start");
        Record(state->OnInterrupt, "interrupt");
        Record(state->OnEnd, "end");
        Record(state->OnDispose, "dispose");
        Record(state->OnComplete, "complete");
        state->OnEvent.Add({this, "event", [this](TrackEntry* e, const AnimationEvent* ev) {
                                notices.push_back("event " + ev->data->name + " " + e->AnimationName());
                                lastEvent = *ev;
                            }});
    }

    void Record(TrackEntryEvent& event, const std::string& what) {
        event.Add({this, what, [this, what](TrackEntry* e) { notices.push_back(what + " " + e->AnimationName()); }});
    }

    // Frames of `dt` seconds: update, apply, world transforms.
    void Run(int frames, float dt = 0.125f) {
        // Eighths of a second add up in a float without rounding, so 4 frames are exactly 0.5 s
        // and 8 exactly 1 s. The tests on boundaries rely on this.
        for (int i = 0; i < frames; ++i) {
            state->Update(dt);
            state->Apply(*skeleton);
            skeleton->UpdateWorldTransform();
        }
    }
    int Count(const std::string& notice) const { return static_cast<int>(std::count(notices.begin(), notices.end(), notice)); }
    float ArmRotation() { return skeleton->FindBone("arm")->rotation; }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationStateData> stateData;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> notices;
    AnimationEvent lastEvent;
};

TEST_F(AnimationStateTest, NonLoopingCompletesOnceLoopingAtEveryLoop) {
    struct Case {
        bool loop;
        int frames;  // of 0.125 s
        int completions;
    };
    // Seven frames make 0.875 s, short of the end; the eighth reaches 1.0 and completes. The 28
    // frames cross 1, 2 and 3 s, hence three completions, while 40 frames without looping still
    // give one.
    const Case cases[] = {
        {false, 7, 0}, {false, 8, 1}, {false, 40, 1},  // 1 s animation, held at its end
        {true, 7, 0},  {true, 8, 1},  {true, 28, 3},   // 3.5 s of a 1 s loop
    };
    for (const auto& c : cases) {
        notices.clear();
        state->ClearTracks();
        state->SetAnimation(0, "wave", c.loop);
        Run(c.frames);
        EXPECT_EQ(Count("complete wave"), c.completions) << "loop " << c.loop << " frames " << c.frames;
    }
}

TEST_F(AnimationStateTest, LoopCompletesWhenOneUpdateSpansAWholePass) {
    struct Case {
        float firstStep;  // from the start of the pass
        int completions;
    };
    // A step of 2.5 s passes the ends at 1 and 2 s but gives one completion: it is raised once for
    // the update, not once per pass. Landing exactly on 1.0 counts as the end.
    for (const Case& c : {Case{1.05f, 1}, Case{1.0f, 1}, Case{2.5f, 1}, Case{0.95f, 0}}) {
        notices.clear();
        state->ClearTracks();
        state->SetAnimation(0, "wave", true);
        Run(1, 0);  // applied once at the start of the pass
        Run(1, c.firstStep);
        EXPECT_EQ(Count("complete wave"), c.completions) << c.firstStep;
    }
}

TEST_F(AnimationStateTest, EventFiresOncePerPassWithKeyAndDefinitionValues) {
    state->SetAnimation(0, "wave", true);
    Run(3);  // 0.375 s
    EXPECT_EQ(Count("event step wave"), 0);
    Run(1);  // reaches 0.5 s exactly
    EXPECT_EQ(Count("event step wave"), 1);
    // The definition holds 3 for this field, so a 7 shows that the key's value wins.
    EXPECT_EQ(lastEvent.intValue, 7);        // from the key
    EXPECT_FLOAT_EQ(lastEvent.floatValue, 0.25f);  // the definition's default
    EXPECT_EQ(lastEvent.stringValue, "left");
    EXPECT_EQ(lastEvent.data->audioPath, "Audios/step");
    EXPECT_FLOAT_EQ(lastEvent.data->volume, 0.8f);
    EXPECT_FLOAT_EQ(lastEvent.data->balance, -0.5f);
    Run(20);  // to 3.0 s: passes 2 and 3 each fire once more
    EXPECT_EQ(Count("event step wave"), 3);
}

TEST_F(AnimationStateTest, EventOfALoopPassIsQueuedBeforeItsCompletion) {
    state->SetAnimation(0, "wave", true);
    Run(3);
    notices.clear();
    // One long frame runs past the event and the end of the pass.
    Run(1, 0.75f);
    ASSERT_EQ(notices, (std::vector<std::string>{"event step wave", "complete wave"}));
}

TEST_F(AnimationStateTest, QueuedAnimationStartsWhenItsDelayIsUp) {
    state->SetAnimation(0, "wave", true);
    TrackEntry* rest = state->AddAnimation(0, "rest", false, 0.5f);
    ASSERT_TRUE(rest);
    Run(3);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave");
    Run(1);  // wave reaches 0.5 s
    EXPECT_EQ(state->GetCurrent(0), rest);
    EXPECT_FLOAT_EQ(rest->trackTime, 0.0f);
    Run(2);
    EXPECT_FLOAT_EQ(rest->trackTime, 0.25f);
    // wave is interrupted before rest starts, but its end and dispose notices come after.
    EXPECT_EQ(notices, (std::vector<std::string>{"start wave", "interrupt wave", "start rest", "end wave", "dispose wave"}));
}

TEST_F(AnimationStateTest, QueuedWithoutDelayFollowsTheEndOfTheCurrentPass) {
    struct Case {
        bool loop;
        float playedBeforeQueue;
        float expectedDelay;
    };
    // A non-looping 1 s animation is followed at its end; a looping one at the end of its current pass.
    const Case cases[] = {{false, 0.25f, 1.0f}, {true, 0.25f, 1.0f}, {true, 1.5f, 2.0f}};
    for (const auto& c : cases) {
        state->ClearTracks();
        state->SetAnimation(0, "wave", c.loop);
        Run(static_cast<int>(c.playedBeforeQueue / 0.125f));
        // A delay of 0 is replaced by one counted from the start of the current entry, not from
        // this call. After 1.5 s of looping the second pass ends at 2.0, so 2.0 is stored and 4
        // frames remain.
        TrackEntry* next = state->AddAnimation(0, "rest", false, 0);
        EXPECT_FLOAT_EQ(next->delay, c.expectedDelay) << "loop " << c.loop;
        int framesLeft = static_cast<int>((c.expectedDelay - c.playedBeforeQueue) / 0.125f);
        Run(framesLeft - 1);
        EXPECT_NE(state->GetCurrent(0), next);
        Run(1);
        EXPECT_EQ(state->GetCurrent(0), next);
    }
}

TEST_F(AnimationStateTest, MixBlendsBoneRotationHalfwayAtHalfTheMixTime) {
    // A mix time belongs to an ordered pair, from raise to rest, and is taken when rest is set, so
    // it has to be in place first.
    stateData->SetMix("raise", "rest", 0.5f);
    state->SetAnimation(0, "raise", true);
    // An entry that has not been applied is replaced without a mix, so raise has to be posed once
    // before rest follows it.
    Run(1);
    EXPECT_FLOAT_EQ(ArmRotation(), 90);
    TrackEntry* rest = state->SetAnimation(0, "rest", true);
    EXPECT_FLOAT_EQ(rest->mixDuration, 0.5f);
    Run(2);  // 0.25 s of 0.5
    // Half the mix has passed: 90 degrees from raise and 0 from rest meet at 45.
    EXPECT_NEAR(ArmRotation(), 45, 1e-4);
    Run(2);  // mix complete
    EXPECT_NEAR(ArmRotation(), 0, 1e-4);
    EXPECT_EQ(Count("end raise"), 0);  // ends at the next update, once the full mix was applied
    Run(1);
    EXPECT_EQ(Count("end raise"), 1);
    EXPECT_FALSE(rest->mixingFrom);
}

TEST_F(AnimationStateTest, DefaultMixAppliesToPairsWithoutTheirOwn) {
    stateData->defaultMix = 0.25f;
    // An explicit 0 is a value of its own: this pair switches at once rather than falling back to
    // the default of 0.25.
    stateData->SetMix("wave", "rest", 0);
    state->SetAnimation(0, "raise", true);
    Run(1);
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "wave", true)->mixDuration, 0.25f);
    Run(1);
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "rest", true)->mixDuration, 0.0f);
    EXPECT_FALSE(stateData->SetMix("wave", "missing", 1));
}

TEST_F(AnimationStateTest, EmptyAnimationMixesBackToTheSetupPoseAndEmptiesTheTrack) {
    state->SetAnimation(0, "raise", true);
    Run(1);
    // The empty animation keys nothing, so the arm fades from 90 to its setup rotation of 0. When
    // the mix is over the empty entry ends by itself and GetCurrent gives null.
    state->SetEmptyAnimation(0, 0.5f);
    Run(2);
    EXPECT_NEAR(ArmRotation(), 45, 1e-4);
    Run(3);
    EXPECT_NEAR(ArmRotation(), 0, 1e-4);
    Run(2);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(Count("end <empty>"), 1);
}

TEST_F(AnimationStateTest, HigherTrackLayersOverTrackZeroByAlpha) {
    state->SetAnimation(0, "rest", true);
    TrackEntry* layer = state->SetAnimation(1, "raise", true);
    layer->alpha = 0.5f;
    Run(1);
    EXPECT_NEAR(ArmRotation(), 45, 1e-4);
    state->ClearTrack(1);
    Run(1);
    EXPECT_NEAR(ArmRotation(), 0, 1e-4);  // track 0 poses from setup again
}

TEST_F(AnimationStateTest, HoldPreviousKeepsTheOldPoseUnderTheIncomingOne) {
    struct Case {
        bool hold;
        float armAtHalfMix;  // the empty animation keys nothing: only the held pose stays
    };
    for (const Case c : {Case{false, 45}, Case{true, 90}}) {
        state->ClearTracks();
        state->SetAnimation(0, "raise", true);
        Run(1);
        TrackEntry* out = state->SetEmptyAnimation(0, 0.5f);
        // The flag goes on the incoming entry, not on raise, and before the next Apply. Without it
        // raise fades to 90 × 0.5 = 45; with it raise keeps its full weight and the arm stays at
        // 90.
        out->holdPrevious = c.hold;
        Run(2);
        EXPECT_NEAR(ArmRotation(), c.armAtHalfMix, 1e-4) << "hold " << c.hold;
    }
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    TrackEntry* e = state->SetAnimation(0, "raise", false);
    e->timeScale = 2;
    state->timeScale = 0.5f;
    // Half a second of frames times 2 times 0.5 leaves 0.5 s of track time.
    Run(4);
    EXPECT_FLOAT_EQ(e->trackTime, 0.5f);
    state->timeScale = 0;
    Run(4);
    EXPECT_FLOAT_EQ(e->trackTime, 0.5f);
}

TEST_F(AnimationStateTest, ReplacingNoticesComeInOrderAndClearingEndsEverything) {
    state->SetAnimation(0, "wave", true);
    // The delay of 5 s keeps raise waiting, so it is dropped without having played: it gets a
    // dispose notice but no start or end.
    state->AddAnimation(0, "raise", false, 5);
    Run(1);
    state->SetAnimation(0, "rest", false);  // drops the queued entry, mixes from wave
    EXPECT_EQ(notices, (std::vector<std::string>{"start wave", "dispose raise", "interrupt wave", "start rest"}));
    notices.clear();
    state->ClearTracks();
    // No update has run since rest replaced wave, so wave has not ended yet. Clearing ends both,
    // the current entry first.
    EXPECT_EQ(notices, (std::vector<std::string>{"end rest", "dispose rest", "end wave", "dispose wave"}));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, SettingTwiceBeforeAnyApplyReplacesWithoutMixing) {
    stateData->defaultMix = 0.5f;
    state->SetAnimation(0, "raise", true);
    // No Apply has run, so raise has no pose to mix from; the default of 0.5 is ignored and raise
    // ends within this call.
    TrackEntry* rest = state->SetAnimation(0, "rest", true);
    EXPECT_EQ(rest->mixingFrom, nullptr);
    EXPECT_FLOAT_EQ(rest->mixDuration, 0.0f);
    EXPECT_EQ(notices, (std::vector<std::string>{"start raise", "interrupt raise", "end raise", "dispose raise", "start rest"}));
}

TEST_F(AnimationStateTest, ListenerMayPlayTheNextAnimationFromACompletion) {
    state->OnComplete.Add({this, "chain", [this](TrackEntry* e) {
                               // rest loops and completes too, so the name check keeps it from
                               // restarting itself.
                               if (e->AnimationName() == "wave") state->SetAnimation(0, "rest", true);
                           }});
    state->SetAnimation(0, "wave", false);
    Run(8);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "rest");
    Run(2);
    EXPECT_NEAR(ArmRotation(), 0, 1e-4);
}

TEST_F(AnimationStateTest, UnknownAnimationIsRefusedWithAnError) {
    LogCapture log;
    EXPECT_EQ(state->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state->AddAnimation(0, "fly", true, 0), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Animation not found: fly"), 2);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, AttachmentKeysSwitchTheSlotAndTrackZeroResetsThem) {
    state->SetAnimation(0, "wave", true);
    Run(4);
    EXPECT_EQ(skeleton->FindSlot("hand")->attachmentName, "open");
    state->SetAnimation(0, "rest", true);  // no attachment keys: the slot returns to its setup
    Run(1);
    EXPECT_EQ(skeleton->FindSlot("hand")->attachmentName, "fist");
}

}  // namespace
