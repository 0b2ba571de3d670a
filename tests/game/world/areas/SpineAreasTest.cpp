/*
 * Exercises the areas and players that run skeleton animations on a press, a call or an animation
 * event. Each test builds its objects, fills in the names, activates them and steps once before it
 * acts. Time is then stepped past the animation length, and the test compares the current
 * animation with the sounds heard so far. Saved status matters for the one-shot chest, whose key
 * is LevelVO followed by the object name.
 */
#include "game/world/areas/SpineAreas.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

class SpineAreasTest : public AreaTest {};

class PointerSpinePlayAreaTest : public SpineAreasTest {
protected:
    // Builds a lever at x 0. Pressing plays act and then holds loop2, and releasing plays act2 and
    // then stays in loop. The names are filled in before the object is activated.
    PointerSpinePlayArea* Lever() {
        auto* area = SkeletonArea<PointerSpinePlayArea>("Lever", 0);
        area->act = "wave";  // press, 1 s
        area->loop2 = "raise";
        area->act2 = "rest";  // release, 1 s
        area->loop = "wave";
        area->audioId = "down";
        area->audioId2 = "up";
        Activate(area->gameObject());
        Step();
        return area;
    }
};

TEST_F(PointerSpinePlayAreaTest, ReleaseDuringThePressAnimationPlaysRightAfterIt) {
    auto* lever = Lever();
    GameObject* go = lever->gameObject();
    Press(0);
    EXPECT_EQ(Anim(go), "wave");
    Release();
    EXPECT_EQ(Anim(go), "wave") << "the release waits for the press animation";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"down"});
    // The press animation lasts 1 s, so the waiting release starts here, and its sound comes with
    // it rather than at the moment of Release().
    StepSeconds(1);
    EXPECT_EQ(Anim(go), "rest");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"down", "up"}));
    // 1.1 s covers the 1 s of act2, after which loop takes over and the lever accepts input again.
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(go), "wave");
    EXPECT_FALSE(lever->_busy);
}

TEST_F(PointerSpinePlayAreaTest, ReleaseOrLeavingWithoutAPressDoesNothing) {
    auto* lever = Lever();
    Input::InjectMouseMove({0, 0});
    Step();
    MoveAway();
    Release();
    EXPECT_EQ(Anim(lever->gameObject()), "rest");
    // The release animation is also called rest, so the empty sound list is the real proof that
    // nothing was played.
    EXPECT_TRUE(Sounds().empty());

    // A held press that leaves the object releases once the press animation is over.
    Press(0);
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(lever->gameObject()), "raise");
    // With the press animation already over, leaving starts the release without a wait. The
    // Release() that follows must not add a second up.
    MoveAway();
    EXPECT_EQ(Anim(lever->gameObject()), "rest");
    Release();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"down", "up"}));
}

TEST_F(SpineAreasTest, CalledOneShotPlaysOnceAndNeverUnlocks) {
    auto* one = SkeletonArea<SetStatusPlaySpine>("Chest", 0);
    one->animClickName = "wave";
    one->animLoopName = "raise";
    one->audioId1 = "creak";
    Activate(one->gameObject());
    Step();
    one->OnSetStatusPlayAnim();
    // The second call comes while the first animation still runs and adds no sound.
    one->OnSetStatusPlayAnim();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"creak"});
    StepSeconds(1.2f);
    // A room run on its own: neither the loop nor the save at the end.
    EXPECT_EQ(Anim(one->gameObject()), "wave");
    EXPECT_EQ(SpineSaveManager::Instance().GetStatus("LevelVOChest"), 0);
    // The lock outlasts the animation: this call comes after its end and still plays nothing.
    one->OnSetStatusPlayAnim();
    EXPECT_EQ(Sounds().size(), 1u);

    // A saved Done makes the next chest come up in its loop instead of waiting for a call.
    SpineSaveManager::Instance().SetStatus("LevelVOChest", StatusCondition::Done, true);
    auto* done = SkeletonArea<SetStatusPlaySpine>("Chest", 5);
    done->animLoopName = "raise";
    Activate(done->gameObject());
    Step();
    EXPECT_EQ(Anim(done->gameObject()), "raise");
    done->OnSetStatusPlayAnim();
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(SpineAreasTest, PlayerPlaysThenLoopsOrClearsItsTrackWithADelayedSound) {
    GameObject* holder = HitObject("Holder", 0);
    auto* skeleton = SkeletonArea<AnimTrackPlayCtrl>("Puppet", 5)->gameObject();
    auto* player = holder->AddComponent<PlaySpine>();
    player->target = Ptr<Transform>(skeleton->transform());
    player->act = "wave";
    player->loop = "raise";
    player->track = 2;
    player->au_act = "hop";
    // The sound is due at 0.5 s, between the checks at 0.45 s and 0.55 s.
    player->auDelay = 0.5f;
    Activate(holder);
    Activate(skeleton);
    Step();
    player->Play();
    EXPECT_EQ(Anim(skeleton), "wave");
    StepSeconds(0.45f);
    EXPECT_TRUE(Sounds().empty());
    StepSeconds(0.1f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"hop"});
    // This brings the total to 1.05 s, just past the 1 s of wave, so the loop has begun.
    StepSeconds(0.5f);
    EXPECT_EQ(Anim(skeleton), "raise");

    player->PlayAndClearTrack();
    EXPECT_EQ(Anim(skeleton, 2), "wave");
    // Long enough for both the end of wave, which empties track 2, and the second delayed hop.
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(skeleton, 2), "");
    EXPECT_EQ(Sounds().size(), 2u);

    auto* track = skeleton->GetComponent<AnimTrackPlayCtrl>();
    track->animName = "rest";
    track->track = 3;
    // Makes the track empty once rest has ended; Anim then returns an empty string.
    track->clearTrackOnEnd = true;
    track->Play();
    EXPECT_EQ(Anim(skeleton, 3), "rest");
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(skeleton, 3), "");
}

TEST_F(SpineAreasTest, EventSoundsPlayOnlyWhileSwitchedOn) {
    auto* sounds = SkeletonArea<EventAudioPlay>("Walker", 0);
    SpineEventAudio entry;
    entry.spineEventName = "step";
    entry.audioId = "tap";
    sounds->eventAudios = {entry};
    GameObject* go = sounds->gameObject();
    Activate(go);
    Step();
    auto* state = go->GetComponent<WorldSkeleton>()->state();
    state->SetAnimation(0, "wave", false);
    StepSeconds(1);
    // The second run of wave passes the same step event, but with the switch off it adds no tap.
    sounds->SetPlayAudio(false);
    state->SetAnimation(0, "wave", false);
    StepSeconds(1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"});
}

// The same sounds from a skeleton drawn in the UI.
TEST_F(SpineAreasTest, EventSoundsPlayFromAUiSkeletonGraphic) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Doll", canvas->transform(), true);
    // Kept inactive while the fields are filled in, so that the graphic and the sounds start with
    // all of them set.
    go->SetActive(false);
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Two");
    graphic->startingAnimation = "rest";
    graphic->startingLoop = true;
    auto* sounds = go->AddComponent<EventAudioPlay>();
    SpineEventAudio entry;
    entry.spineEventName = "step";
    entry.audioId = "tap";
    sounds->eventAudios = {entry};
    go->SetActive(true);
    Step();
    // Stops the test here, since the next line would use a null state.
    ASSERT_NE(graphic->state(), nullptr);
    graphic->state()->SetAnimation(0, "wave", false);
    StepSeconds(1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"tap"});
}

TEST_F(SpineAreasTest, DiaryBookRunsOnePageAtATimeAndLocksOnlyBeforeTheBeadsAreSet) {
    GameObject* book = SkeletonArea<AnimTrackPlayCtrl>("Book", 0)->gameObject();
    GameObject* holder = HitObject("Diary", 5);
    auto* diary = holder->AddComponent<ClickSpineDairyGMArea>();
    diary->target1 = Ptr<Transform>(book->transform());
    diary->idleName = "rest";
    diary->clickOpenName = "wave";
    diary->loopOpenName = "raise";
    // Opening and locking share the wave animation and differ in what follows: raise after
    // opening, rest after locking.
    diary->clickLockName = "wave";
    Activate(book);
    Activate(holder);
    Step();
    EXPECT_EQ(Anim(book), "rest");
    int opened = 0;
    diary->OpenDiary([&] { ++opened; });
    // Adding 10 makes a wrongly accepted second call visible, as opened would then not be 1.
    diary->OpenDiary([&] { opened += 10; });  // locked meanwhile
    StepSeconds(1.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Anim(book), "raise");
    diary->OnClickLock();  // no bead puzzle: its lock holds
    EXPECT_EQ(Anim(book), "wave");
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(book), "rest");
}

}  // namespace
}  // namespace kesh::test
