/*
 * Drives an animation controller on a real skeleton and checks which track entry ends up playing.
 * Entries are played by name or by index into anims, and the tests compare the returned track
 * entry with the one the animation state holds on that track. Time moves only when a test steps
 * it, so the waits are chosen around the one and two second lengths of the animations. The
 * controller's idea of the current entry and the state's tracks are separate things, and several
 * tests check that one changes while the other does not.
 */
#include "game/world/views/AnimController.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

namespace kesh::test {
namespace {

// The fixture's skeleton: "wave" (1 s), "raise" (2 s), "rest" (1 s).
class AnimControllerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The object is switched off while the component is added and its list filled, so the
        // controller wakes with the entries already in place.
        world->gameObject()->SetActive(false);
        anim = world->gameObject()->AddComponent<AnimController>();
        // Tests refer to these by position: waving 0, once 1, back 2, arm 3, ghost 4. Two entries
        // share the animation "wave", arm is the one entry off track 0, and ghost names an
        // animation the skeleton does not have.
        anim->anims = {Data("waving", "wave", 1, 0, true), Data("once", "wave", 1, 0, false), Data("back", "raise", -1, 0, false),
                       Data("arm", "rest", 1, 1, true), Data("ghost", "nope", 1, 0, false)};
        world->gameObject()->SetActive(true);
    }
    static AnimData Data(const char* playName, const char* animName, float scale, int track, bool loop) {
        AnimData d;
        d.playName = playName;
        d.animName = animName;
        d.scale = scale;
        d.track = track;
        d.loop = loop;
        return d;
    }
    skeleton::TrackEntry* Track(int i) { return world->state()->GetCurrent(i); }
    AnimController* anim = nullptr;
};

TEST_F(AnimControllerTest, PlayingTheSameEntryAgainKeepsItUnlessReset) {
    struct Case {
        const char* playName;
        bool completeFirst;
        bool reset;
        bool sameEntry;
    };
    const Case cases[] = {
        {"waving", false, false, true}, {"waving", true, false, true},                                // a loop keeps running after a pass
        {"waving", false, true, false}, {"once", false, false, true},  {"once", true, false, false},  // a completed one-shot starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playName << " complete " << c.completeFirst << " reset " << c.reset);
        // Clears what the previous case left on track 0; otherwise the first play could hand back
        // that old entry instead of a new one.
        anim->StopAnimTrack(0);
        Step();
        skeleton::TrackEntry* first = anim->PlayAnim(c.playName);
        ASSERT_TRUE(first);
        ASSERT_EQ(Track(0), first);
        // Longer than the 1 s animation, so a one-shot has completed and a loop is in its second
        // pass.
        if (c.completeFirst) StepSeconds(1.2f);
        skeleton::TrackEntry* second = anim->PlayAnim(c.playName, c.reset);
        EXPECT_EQ(second == first, c.sameEntry);
        EXPECT_EQ(Track(0), second);
        ASSERT_TRUE(anim->CurrentAnim());
        EXPECT_EQ(anim->CurrentAnim()->playName, c.playName);
    }
}

TEST_F(AnimControllerTest, NamesAndIndicesThatFindNoAnimationPlayNothing) {
    skeleton::TrackEntry* waving = anim->PlayAnim("waving");
    ASSERT_TRUE(waving);
    EXPECT_EQ(anim->PlayAnim("unknown"), nullptr);
    // The list has five entries, so 5 is one past the end and -1 lies before the start.
    EXPECT_EQ(anim->PlayAnim(5), nullptr);
    EXPECT_EQ(anim->PlayAnim(-1), nullptr);
    EXPECT_EQ(anim->CurrentAnim()->playName, "waving");
    // An entry whose animation the skeleton lacks: none, and the track as it was.
    EXPECT_EQ(anim->PlayAnim("ghost"), nullptr);
    EXPECT_EQ(Track(0), waving);
    EXPECT_EQ(anim->GetAnimData(9), nullptr);
    // The direct play by track and name leaves the current entry alone.
    ASSERT_TRUE(anim->PlayAnim(2, "rest", false, 1));
    // The failed play of ghost did move the current entry, although track 0 kept waving. A caller
    // that reads CurrentAnim() therefore can't take it as proof of what is running.
    EXPECT_EQ(anim->CurrentAnim()->playName, "ghost");
}

TEST_F(AnimControllerTest, NegativeScalePlaysBackwardsFromTheEnd) {
    skeleton::TrackEntry* entry = anim->PlayAnim("back");
    ASSERT_TRUE(entry);
    // With scale -1 the entry starts at the end of the 2 s animation and its time runs down: 2 at
    // the start, about 1 after one second, about 0 after two.
    EXPECT_FLOAT_EQ(entry->trackTime, 2);
    EXPECT_FLOAT_EQ(entry->timeScale, -1);
    EXPECT_TRUE(anim->IsKeepPlay());
    StepSeconds(1);
    EXPECT_NEAR(anim->CurrentAnimTime(), 1, 0.05f);
    EXPECT_TRUE(anim->IsKeepPlay());
    StepSeconds(1);
    EXPECT_FALSE(anim->IsKeepPlay()) << "at or below 0.1 s it counts as done";
}

TEST_F(AnimControllerTest, IsKeepPlayFollowsTrackZeroUntilTheEntryCompletes) {
    EXPECT_FALSE(anim->IsKeepPlay());  // nothing played yet
    anim->PlayAnim("once");
    // Entries 0 and 1 both use "wave", so asking about either one is true while "once" runs. Entry
    // 2 uses "raise" and is not.
    EXPECT_TRUE(anim->IsKeepPlay(1));
    EXPECT_TRUE(anim->IsKeepPlay(0)) << "same animation name as the played entry";
    EXPECT_FALSE(anim->IsKeepPlay(2));
    StepSeconds(1.1f);
    EXPECT_FALSE(anim->IsKeepPlay());
    // Only track 0 counts.
    anim->PlayAnim("arm");
    EXPECT_FALSE(anim->IsKeepPlay());
    EXPECT_EQ(anim->AnimTime(anim->GetAnimData(3)), 0);
}

TEST_F(AnimControllerTest, StopSetScaleFlipAndTheSelectionList) {
    anim->PlayAnim("arm");
    // Stopping puts the empty animation on the track rather than clearing it, so the track still
    // has an entry to look at while CurrentAnim() is already null.
    anim->StopAnim();
    EXPECT_EQ(anim->CurrentAnim(), nullptr);
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), skeleton::AnimationState::EmptyAnimation().name);

    // The entry's own scale is 1, so a factor of 3 gives 3. The next call gives 1 x 2 = 2, not 3 x
    // 2 = 6, because factors do not pile up.
    anim->SetAnimScale("waving", 3);
    EXPECT_FLOAT_EQ(Track(0)->timeScale, 3);
    anim->SetAnimScale("waving", 2);  // the running entry's scale is reset to its own, then scaled
    EXPECT_FLOAT_EQ(Track(0)->timeScale, 2);

    anim->SetAnimFlipX(true);
    EXPECT_TRUE(anim->AnimFlipX());
    EXPECT_FLOAT_EQ(anim->CurrentSkeleton()->scaleX, -1);
    anim->SetAnimFlipX(false);
    EXPECT_FALSE(anim->AnimFlipX());

    // The list opens with "None" at -1 followed by the five entries, so entry i sits at position i
    // + 1: back, index 2, is found at position 3.
    const auto list = anim->PlayNameSelectionList();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], std::make_pair(std::string("None"), -1));
    EXPECT_EQ(list[3], std::make_pair(std::string("(2)back"), 2));
}

}  // namespace
}  // namespace kesh::test
