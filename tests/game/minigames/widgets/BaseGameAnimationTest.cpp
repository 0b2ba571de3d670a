/*
 * Checks how a BaseGameAnimation turns an index into a named animation on its skeleton and reports
 * the end of a play. Make builds a fresh object around a skeleton asset written by SetUp, and the
 * tests call the play forms and read the result back from track 0. A play reports either to the
 * shared `action` event, counted in `actions`, or to a completion passed with the call. The
 * remaining tests cover a play before the first frame, indices outside the list and destruction in
 * the middle of a play.
 */
#include "game/minigames/frame/BaseGameAnimation.h"

#include "engine/core/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// A skeleton with "wave" (1 s), "raise" (2 s) and "rest" (1 s), addressed as 0, 1 and 2.
class BaseGameAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        // Frames of 0.01 s let the steps stop close to the ends of the 1 s and 2 s animations.
        frameDelta = 1.0f / 100.0f;
        EngineTest::SetUp();
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        owner = GameObject::Create("Owner");
        Make();
    }
    // A fresh object; the previous one, if any, is destroyed.
    void Make() {
        if (anim) DestroyImmediate(anim->gameObject());
        actions = 0;
        GameObject* go = GameObject::Create("Dart");
        // The object stays off until the asset, the list and the listener are in place, so its
        // components do not wake half filled.
        go->SetActive(false);
        skeleton = go->AddComponent<WorldSkeleton>();
        skeleton->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Two");
        anim = go->AddComponent<BaseGameAnimation>();
        anim->anims = {"wave", "raise", "rest"};
        // The listener belongs to `owner`, which outlives the objects that Make replaces.
        anim->action.AddListener(Delegate<void()>(owner, "action", [this] { ++actions; }));
        go->SetActive(true);
    }
    // Gives an empty string while there is no state or no entry on track 0, so a comparison with a
    // name fails instead of crashing.
    std::string Current() const {
        auto* state = skeleton->state();
        skeleton::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }

    GameObject* owner = nullptr;
    WorldSkeleton* skeleton = nullptr;
    BaseGameAnimation* anim = nullptr;
    int actions = 0;
};

TEST_F(BaseGameAnimationTest, EachFormPlaysItsEntryAndEndsWithItsCompletion) {
    struct Case {
        const char* form;
        void (*play)(BaseGameAnimation&, const SpineCompleteCallback&);
        std::string name;
        bool loop;
        float seconds;  // past the end of one play
        int actions, own;
    };
    // An `actions` of -1 stands for "at least one", since a loop may complete more than once. In
    // the last row the passed completion takes the place of `action`: 0 shared reports, 1 own.
    const Case cases[] = {
        {"first", [](BaseGameAnimation& a, const SpineCompleteCallback&) { a.PlayAnimation(); }, "wave", false, 1.1f, 1, 0},
        {"index", [](BaseGameAnimation& a, const SpineCompleteCallback&) { a.PlayAnimation(1); }, "raise", false, 2.1f, 1, 0},
        {"loop flag", [](BaseGameAnimation& a, const SpineCompleteCallback&) { a.PlayAnimation(2, true); }, "rest", true, 1.1f, -1, 0},
        {"loop form", [](BaseGameAnimation& a, const SpineCompleteCallback&) { a.PlayAnimationLoop(0); }, "wave", true, 1.1f, -1, 0},
        {"own completion", [](BaseGameAnimation& a, const SpineCompleteCallback& own) { a.PlayAnimation(2, own); }, "rest", false, 1.1f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Make();
        int own = 0;
        // One frame first, so these plays find an object that has already started; the next test
        // plays before any frame.
        Step();
        c.play(*anim, SpineCompleteCallback(owner, "own", [&own] { ++own; }));
        Step();
        EXPECT_EQ(Current(), c.name);
        EXPECT_EQ(skeleton->loop, c.loop);
        StepSeconds(c.seconds);
        if (c.actions >= 0) {
            EXPECT_EQ(actions, c.actions);
        }
        else EXPECT_GE(actions, 1) << "a looped play still reports its completion";
        EXPECT_EQ(own, c.own);
        if (c.loop) {
            EXPECT_EQ(Current(), c.name) << "a loop keeps playing";
        }
    }
}

TEST_F(BaseGameAnimationTest, TheHandleIsMadeOnDemandBeforeTheFirstFrame) {
    EXPECT_EQ(anim->_spineEntity, nullptr);
    anim->PlayAnimation(1);
    ASSERT_NE(anim->_spineEntity, nullptr);
    Step();
    EXPECT_EQ(Current(), "raise");
    SpineEntity* made = anim->_spineEntity.get();
    Step();
    EXPECT_EQ(anim->_spineEntity.get(), made) << "the start step keeps the handle it finds";
}

TEST_F(BaseGameAnimationTest, AnIndexOutsideTheListLogsAndPlaysNothing) {
    Step();
    anim->PlayAnimation(0);
    Step();
    // The list has three entries, so -1 and 3 are the nearest indices on either side of it.
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        log.Clear();
        anim->PlayAnimation(index, true);
        EXPECT_EQ(log.Count(LogType::Error, "no animation at index " + std::to_string(index)), 1);
        Step();
        // "wave" lasts 1 s and only a few 0.01 s frames have passed, so it is still the current
        // entry if the bad call touched nothing.
        EXPECT_EQ(Current(), "wave");
    }
}

TEST_F(BaseGameAnimationTest, DestroyedMidPlayRunsNoCompletion) {
    Step();
    anim->PlayAnimation(0);
    StepSeconds(0.5f);
    // Only the component goes. The skeleton's object lives on and is stepped past the 1 s end of
    // "wave", where a completion still attached would count.
    DestroyImmediate(anim);
    StepSeconds(1);
    EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace kesh::test
