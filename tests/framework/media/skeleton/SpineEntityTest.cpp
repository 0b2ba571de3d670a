/*
 * Tests SpineEntity, the handle that drives a skeleton through one of two controllers, for world
 * skeletons and for UI graphics. Calls go from the handle to its controller and on to the
 * animation state, while completions come back from that state to a per-track record and then to
 * the listeners. World and UI controllers differ in how they repeat a play and in when they
 * subscribe again after a rebuild. Step runs 60 frames per second, so 70 frames outlast the 1 s
 * "wave" and 130 the 2 s "raise".
 */
#include "framework/media/skeleton/SpineEntity.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;

namespace {

class SpineEntityTest : public test::SpineTest {
protected:
    // Records what ran, in order.
    SpineCompleteCallback Callback(const std::string& what) {
        return {this, what, [this, what] { calls.push_back(what); }};
    }
    // Notes animation and track, so the order of completions on several tracks can be read from
    // calls.
    PlayCompleteHandle Listener(const std::string& what) {
        return {this, what, [this, what](skeleton::TrackEntry* e) {
                    calls.push_back(what + " " + e->AnimationName() + " " + std::to_string(e->trackIndex));
                }};
    }
    // One full pass of the 1 s "wave" loop outside the frame loop.
    template <class S>
    static void PassOnce(S* component) {
        // Ten updates of 0.105 s make 1.05 s, safely past the end of the loop in spite of
        // rounding. Updating the component directly also keeps end-of-frame work from running.
        for (int i = 0; i < 10; ++i) component->UpdateAnimation(0.105f);
    }
    std::vector<std::string> calls;
};

TEST_F(SpineEntityTest, PicksTheControllerForTheComponentOrLogsUnsupported) {
    SpineEntity onWorld(world);
    SpineEntity onGraphic(graphic);
    SpineEntity onTransform(world->transform());  // any component stands for the skeleton on its object
    EXPECT_NE(dynamic_cast<SKAnimCtl*>(onWorld.Controller()), nullptr);
    EXPECT_NE(dynamic_cast<SkGraphicCtl*>(onGraphic.Controller()), nullptr);
    // An assertion rather than an expectation, because the static_cast below relies on this type.
    ASSERT_NE(dynamic_cast<SKAnimCtl*>(onTransform.Controller()), nullptr);
    EXPECT_EQ(static_cast<SKAnimCtl*>(onTransform.Controller())->SkAnim(), world);
    EXPECT_EQ(log.Count(LogType::Error, "SpineEntity不支持该组件:"), 0);

    GameObject* plain = GameObject::Create("Plain");
    SpineEntity none(plain->transform());
    SpineEntity null(nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "SpineEntity不支持该组件:"), 2);
    // An unsupported handle stays usable: commands do nothing and getters return null, zero, false
    // or an empty name, so callers need not test the controller first.
    for (SpineEntity* h : {&none, &null}) {
        EXPECT_EQ(h->Controller(), nullptr);
        h->PlayAnimation("wave", true);
        h->GotoAndStopFrame(10);
        h->ChangeSkin("red");
        h->Destroy();
        EXPECT_EQ(h->SetAnimation(0, "wave", true), nullptr);
        EXPECT_EQ(h->AnimationName(), "");
        EXPECT_EQ(h->TotalFrame(), 0);
        EXPECT_EQ(h->PlayScale(), 0);
        EXPECT_FALSE(h->HasSkin("red"));
    }
}

TEST_F(SpineEntityTest, GotoFrameMovesEveryTrackAndStopFreezes) {
    SpineEntity h(world);
    h.SetAnimation(0, "raise", true);
    h.SetAnimation(2, "wave", true);
    // Frame 45 at 30 per second is 1.5 s. Track 2 gets the same time although "wave" lasts only 1
    // s, because the track time of a loop is not wrapped.
    h.GotoAndPlayFrame(45);
    for (int track : {0, 2}) EXPECT_FLOAT_EQ(world->state()->GetCurrent(track)->trackTime, 1.5f) << track;
    EXPECT_FLOAT_EQ(h.PlayScale(), 1);

    h.GotoAndStopFrame(45);
    EXPECT_FLOAT_EQ(h.PlayScale(), 0);
    // Stopping works through a play scale of 0, so frames go by without moving the time until the
    // scale is set back.
    Step(10);
    EXPECT_FLOAT_EQ(h.CurrentTime(), 1.5f);
    h.SetPlayScale(1);
    // Six frames at 60 per second add 0.1 s to the frozen 1.5 s.
    Step(6);
    EXPECT_NEAR(h.CurrentTime(), 1.6f, 1e-4);
}

TEST_F(SpineEntityTest, FramesAreTruncatedAtThirtyPerSecond) {
    SpineEntity h(world);
    h.SetAnimation(0, "raise", false);  // 2 s
    struct Case {
        float time;
        int frame;
    };
    // Frames are cut off, not rounded: 0.999 * 30 = 29.97 gives 29 and 1.9999 * 30 = 59.997 gives
    // 59. The total of 60 is thus not reached just before the end.
    for (const Case& c : {Case{0.999f, 29}, Case{1.0f, 30}, Case{0.0f, 0}, Case{1.9999f, 59}}) {
        h.GotoAndPlayTime(c.time);
        EXPECT_EQ(h.CurrentFrame(), c.frame) << c.time;
    }
    EXPECT_EQ(h.TotalFrame(), 60);
    EXPECT_FLOAT_EQ(h.TotalTime(), 2.0f);
}

TEST_F(SpineEntityTest, GotoPercentClampsToTrackZerosDuration) {
    SpineEntity h(world);
    h.SetAnimation(0, "raise", false);  // 2 s
    h.SetAnimation(1, "wave", false);
    struct Case {
        float percent;
        float time;
    };
    // The share is limited to 0..1 and multiplied by the 2 s of track 0: 1.5 gives 2.0 s and 0.25
    // gives 0.5 s. Track 1 receives that same time, not a share of its own 1 s.
    for (const Case& c : {Case{1.5f, 2.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.5f}}) {
        h.GotoAndPlayPercent(c.percent);
        EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, c.time) << c.percent;
        EXPECT_FLOAT_EQ(world->state()->GetCurrent(1)->trackTime, c.time) << c.percent;
    }
    h.ClearTrack(0);
    // Any time other than 0 will do here, so that the reset below is visible.
    world->state()->GetCurrent(1)->trackTime = 0.7f;
    h.GotoAndStopPercent(0.5f);  // no track 0: every track to 0
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(1)->trackTime, 0);
    EXPECT_FLOAT_EQ(h.PlayScale(), 0);
}

TEST_F(SpineEntityTest, WorldPlayKeepsTheRunningLoopUntilClearedOrTheLoopFlagChanges) {
    SpineEntity h(world);
    h.PlayAnimation("wave", true, Callback("first"));
    Step(12);
    skeleton::TrackEntry* running = world->state()->GetCurrent(0);
    float played = running->trackTime;
    ASSERT_GT(played, 0.1f);

    // Same name and same loop flag: the running entry goes on without a jump, yet the callback is
    // replaced. The guarded play of SpineAnimControl, by contrast, refuses such a call together
    // with its callback.
    h.PlayAnimation("wave", true, Callback("second"));
    EXPECT_EQ(world->state()->GetCurrent(0), running);
    EXPECT_FLOAT_EQ(running->trackTime, played);
    Step(60);  // a completion: only the replaced callback runs
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    // Clearing the track is the way to force a restart of the same loop.
    h.ClearTrack(0);
    h.PlayAnimation("wave", true);
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, 0);
    Step(12);
    // A different loop flag counts as a new play, so the time returns to 0.
    h.PlayAnimation("wave", false);
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, 0);
    EXPECT_FALSE(world->state()->GetCurrent(0)->loop);
}

TEST_F(SpineEntityTest, UiPlayRestartsAndShowsTheFirstPoseAtOnce) {
    SpineEntity h(graphic);
    h.PlayAnimation("raise", true);
    // "raise" starts at 90 degrees. Reading it before any Step shows that play itself applies the
    // pose.
    EXPECT_FLOAT_EQ(Arm(graphic->skeleton()), 90);  // posed without a frame
    Step(12);
    EXPECT_GT(h.CurrentTime(), 0.1f);
    // Unlike the world controller, the UI one restarts even when name and loop flag are unchanged.
    h.PlayAnimation("raise", true);
    EXPECT_FLOAT_EQ(h.CurrentTime(), 0);
    // The graphic's starting fields follow each play, so a later Reset starts the same animation
    // again.
    EXPECT_EQ(graphic->startingAnimation, "raise");
    EXPECT_TRUE(graphic->startingLoop);
}

TEST_F(SpineEntityTest, CompletionRunsTheRecordOnlyWhenItsAnimationCompletes) {
    SpineEntity h(world);
    // Sets a record without playing anything, which lets the test start animations directly on the
    // state.
    h.Controller()->SetAnimOnComplete(0, "raise", Callback("cb"));
    h.AddCompleteListener(Listener("listener"));
    // Track 0 has a record for "raise", so the end of "wave" there is passed over entirely: even
    // the listener stays silent.
    world->state()->SetAnimation(0, "wave", false);  // A, 1 s, behind the handle's back
    Step(70);
    EXPECT_TRUE(calls.empty());

    world->state()->SetAnimation(0, "raise", false);  // B, 2 s
    world->state()->SetAnimation(2, "wave", false);   // a track without a record
    Step(130);
    // A track without a record still reaches the listeners, here at 1 s. At 2 s the record's
    // callback runs before them.
    EXPECT_EQ(calls, (std::vector<std::string>{"listener wave 2", "cb", "listener raise 0"}));

    // A newly built listener is enough for removal, since it matches by owner and name and not by
    // the lambda.
    h.RemoveCompleteListener(Listener("listener"));
    world->state()->SetAnimation(0, "raise", false);
    Step(130);
    EXPECT_EQ(calls.back(), "cb");  // the record stays; the listener is gone
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(SpineEntityTest, RefusedNameRecordsNothingAndQueuedAnimationsRecordNoCallback) {
    for (Component* component : {static_cast<Component*>(world), static_cast<Component*>(graphic)}) {
        SpineEntity h(component);
        // Forgets the first component's lines, so the second has to log the refusal itself.
        log.Clear();
        EXPECT_EQ(h.SetAnimation(1, "fly", true, Callback("fly")), nullptr);
        EXPECT_EQ(h.Controller()->GetTrackParam(1), nullptr);
        EXPECT_TRUE(log.Contains("fly"));  // the runtime says why

        h.SetAnimation(0, "wave", false, Callback("wave"));
        skeleton::TrackEntry* queued = h.AddAnimation(0, "rest", false, 0);
        ASSERT_NE(queued, nullptr);
        // Queueing must leave the record of the running animation alone, or "wave" would lose its
        // callback while still playing.
        EXPECT_EQ(h.Controller()->GetTrackParam(0)->animName, "wave");
        h.ClearTrackMix(0);
        EXPECT_FLOAT_EQ(h.Controller()->GetAnimation(0)->mixDuration, 0);
    }
}

TEST_F(SpineEntityTest, RebuiltWorldSkeletonKeepsCallbacksAndHearsFromTheNextFrame) {
    SpineEntity h(world);
    h.PlayAnimation("wave", true, Callback("cb"));
    // Rebuilding replaces the state the handle had subscribed to. The records live in the
    // controller and survive, but the subscription is gone until the end of the frame.
    h.Reset();  // initialises again: a new animation state
    ASSERT_EQ(h.AnimationName(), "wave");
    EXPECT_FALSE(h.Controller()->hasRegisterCompleteEvent);
    PassOnce(world);  // completes in the rebuild's frame: not heard
    EXPECT_TRUE(calls.empty());
    Step(1);  // the end of the frame subscribes again
    EXPECT_TRUE(h.Controller()->hasRegisterCompleteEvent);
    // The loop now stands just past 1.05 s, so another 1.05 s crosses the 2 s mark and completes
    // exactly once.
    PassOnce(world);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
}

TEST_F(SpineEntityTest, UiResetSubscribesToTheNewStateAtOnce) {
    SpineEntity h(graphic);
    h.PlayAnimation("wave", true, Callback("cb"));
    h.Reset();  // the graphic starts its starting animation, "wave", on a new state
    // No Step comes between Reset and this pass, so the callback can only arrive if the UI
    // controller subscribed during Reset itself.
    PassOnce(graphic);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb"}));
}

TEST_F(SpineEntityTest, AnimationEventCarriesKeyValuesAndTheDefinitionsSound) {
    SpineEntity h(world);
    std::vector<SpineEventData> heard;
    h.AddAnimationEventListener({this, "events", [&heard](const SpineEventData& e) { heard.push_back(e); }});
    h.PlayAnimation("wave", false);
    // 40 frames are about 0.67 s, past the key at 0.5 s but short of the loop's end, so the event
    // is heard once.
    Step(40);
    ASSERT_EQ(heard.size(), 1u);
    const SpineEventData& e = heard[0];
    EXPECT_EQ(e.eventName, "step");
    EXPECT_EQ(e.intValue, 7);  // the key overrides the definition's 3
    EXPECT_FLOAT_EQ(e.floatValue, 0.25f);
    EXPECT_EQ(e.stringValue, "left");
    EXPECT_EQ(e.audioPath, "Audios/step");
    EXPECT_FLOAT_EQ(e.audioVolume, 0.8f);
    EXPECT_FLOAT_EQ(e.audioBalanace, -0.5f);
}

TEST_F(SpineEntityTest, ChangeSkinPosesTheNewSkinAndTheAnimationGoesOn) {
    SpineEntity h(world);
    h.PlayAnimation("wave", true);
    Step(30);
    ASSERT_GT(Arm(world->skeleton()), 10);
    float time = h.CurrentTime();

    // Changing the skin puts the skeleton back into its setup pose at once, so the arm reads 0
    // although the track time is untouched. The next frame applies the animation again.
    h.ChangeSkin("red");
    EXPECT_EQ(h.CurrentSkin(), "red");
    EXPECT_EQ(world->initialSkinName, "red");
    EXPECT_TRUE(h.HasSkin("red"));
    EXPECT_FALSE(h.HasSkin("blue"));
    EXPECT_FLOAT_EQ(Arm(world->skeleton()), 0);
    // The width of 8 comes from the red skin's attachment, so the slot must have been refilled and
    // not only the skin's name changed.
    EXPECT_FLOAT_EQ(world->skeleton()->FindSlot("hand")->attachment->width, 8);
    EXPECT_FLOAT_EQ(h.CurrentTime(), time);
    Step(1);
    EXPECT_GT(Arm(world->skeleton()), 10);
}

TEST_F(SpineEntityTest, DestroyedOrDeletedHandleHearsNothingMore) {
    auto h = std::make_unique<SpineEntity>(world);
    h->PlayAnimation("wave", true, Callback("cb"));
    h->AddCompleteListener(Listener("listener"));
    // Destroy clears listeners and subscription but keeps the controller, so the handle can play
    // again afterwards.
    h->Destroy();
    EXPECT_TRUE(h->Controller()->completeHandles.empty());
    EXPECT_FALSE(h->Controller()->hasRegisterCompleteEvent);
    Step(70);
    EXPECT_TRUE(calls.empty());

    h->PlayAnimation("rest", true, Callback("again"));
    h->Reset();  // a rebuild leaves a pending resubscription behind
    // The rebuild's resubscription is still waiting for the end of this frame. Deleting the handle
    // has to cancel it, or it would run on a deleted controller.
    h.reset();   // the handle goes before that frame ends
    Step(70);
    // A second rebuild checks that the deleted handle no longer listens for rebuilds of the
    // component either.
    world->Initialize(true);
    Step(70);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SpineEntityTest, SortingGoesToTheSkeletonsRenderer) {
    SpineEntity h(world);
    auto* ctl = static_cast<SKAnimCtl*>(h.Controller());
    ASSERT_NE(ctl->MeshRender(), nullptr);
    // Layer and order are set together here, and both must still hold after the second call.
    ctl->UpdateSortingLayer("Front", 7);
    ctl->UpdateSortingLayer("");
    EXPECT_EQ(ctl->MeshRender()->sortingLayerName, "Front");
    EXPECT_EQ(ctl->MeshRender()->sortingOrder, 7);
}

}  // namespace
