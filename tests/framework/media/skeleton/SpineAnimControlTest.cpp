/*
 * Exercises the static front end that keeps one shared SpineEntity handle per skeleton component,
 * and the queries that read animations, skins and events from skeleton data. Play calls create the
 * handle on first use, and later calls reuse it until Remove drops it together with its callbacks
 * and listeners. SkAnimData and SpineController are two further ways to reach a handle, from a
 * target component or from the controller's own object. The tests advance time with Step and
 * collect the callbacks that ran in calls.
 */
#include "framework/media/skeleton/SpineAnimControl.h"

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;

namespace {

using Names = std::vector<std::string>;

class SpineAnimControlTest : public test::SpineTest {
protected:
    // Owner and name identify the callback, and the lambda copies the name so that it stays valid
    // until completion.
    SpineCompleteCallback Callback(const std::string& what) {
        return {this, what, [this, what] { calls.push_back(what); }};
    }
    SkeletonDataAsset* Asset() { return world->skeletonDataAsset.get(); }
    std::vector<std::string> calls;
};

TEST_F(SpineAnimControlTest, GuardedPlayRefusesTheCurrentAnimationUntilTheTrackIsCleared) {
    EXPECT_FALSE(SpineAnimControl::PlayAnimation(world, "", false));  // empty track 0 reads as ""
    EXPECT_TRUE(SpineAnimControl::PlayAnimation(world, "wave", true, Callback("first")));
    // Twelve frames are 0.2 s, so the refused call below meets an animation that is visibly under
    // way.
    Step(12);
    skeleton::TrackEntry* running = world->state()->GetCurrent(0);
    float played = running->trackTime;

    // A refusal changes nothing at all: the entry, its time and its loop flag stay, although false
    // was passed for the loop, and the new callback is dropped.
    EXPECT_FALSE(SpineAnimControl::PlayAnimation(world, "wave", false, Callback("second")));
    EXPECT_EQ(world->state()->GetCurrent(0), running);
    EXPECT_TRUE(running->loop);
    EXPECT_FLOAT_EQ(running->trackTime, played);
    // Together with the first twelve frames this makes 1.2 s, enough for one completion of the 1 s
    // loop.
    Step(60);
    EXPECT_EQ(calls, (Names{"first"}));

    // An empty track no longer names "wave" as current, so the same animation is accepted again
    // and takes the new loop flag.
    SpineAnimControl::ClearTrack(world, 0);
    EXPECT_TRUE(SpineAnimControl::PlayAnimation(world, "wave", false, Callback("third")));
    EXPECT_FALSE(world->state()->GetCurrent(0)->loop);
    EXPECT_FALSE(SpineAnimControl::PlayAnimation(nullptr, "wave", true));
}

TEST_F(SpineAnimControlTest, RemoveDropsTheSharedHandleAndTheNextUseBuildsAFreshOne) {
    // The pointer belongs to the control and is shared by all users of this component, so one
    // user's Remove ends it for the others too.
    SpineEntity* shared = SpineAnimControl::GetOrCreateAnimCtl(world);
    EXPECT_EQ(SpineAnimControl::GetOrCreateAnimCtl(world), shared);
    SpineAnimControl::PlayAnimation(world, "wave", false, Callback("first owner"));

    SpineAnimControl::Remove(world);  // the first owner goes away
    EXPECT_FALSE(SpineAnimControl::IsRegistered(world));
    // 70 frames exceed the 1 s of "wave", so a surviving callback would have shown up.
    Step(70);
    EXPECT_TRUE(calls.empty());  // its records and listeners went with the handle

    EXPECT_TRUE(SpineAnimControl::PlayAnimation(world, "raise", false, Callback("second owner")));
    EXPECT_TRUE(SpineAnimControl::IsRegistered(world));
    // "raise" lasts 2 s, or 120 frames; 130 go past its end.
    Step(130);
    EXPECT_EQ(calls, (Names{"second owner"}));

    SpineAnimControl::Remove(graphic);  // unregistered: nothing, and no handle is made
    EXPECT_FALSE(SpineAnimControl::IsRegistered(graphic));
}

// The control has to stand the handle being removed while that handle is still reporting a
// completion. The callback runs before the listeners, so the listener added first is never
// reached.
TEST_F(SpineAnimControlTest, CompletionCallbackMayRemoveItsOwnHandle) {
    SpineAnimControl::GetOrCreateAnimCtl(world)->AddCompleteListener(
        {this, "listener", [this](skeleton::TrackEntry*) { calls.push_back("listener"); }});
    SpineAnimControl::PlayAnimation(world, "wave", false, {this, "remove", [this] {
                                                               calls.push_back("remove");
                                                               SpineAnimControl::Remove(world);
                                                           }});
    Step(70);
    EXPECT_EQ(calls, (Names{"remove"}));
    EXPECT_FALSE(SpineAnimControl::IsRegistered(world));
}

TEST_F(SpineAnimControlTest, ForwardsMixesSkinsAndSortingToTheHandle) {
    SpineAnimControl::SetDefaultMix(world, 0.3f);
    EXPECT_FLOAT_EQ(SpineAnimControl::GetDefaultMix(world), 0.3f);
    EXPECT_FLOAT_EQ(SpineAnimControl::GetDefaultMix(nullptr), 0);
    // Mixes are directional: this one covers the change from "wave" to "rest", which is the pair
    // read back below.
    SpineAnimControl().SetMix(world, "wave", "rest", 0.5f);
    const auto* wave = world->skeleton()->Data().FindAnimation("wave");
    const auto* rest = world->skeleton()->Data().FindAnimation("rest");
    EXPECT_FLOAT_EQ(world->state()->Data().GetMix(wave, rest), 0.5f);
    SpineAnimControl::SetDefaultMix(world, 0);

    SpineAnimControl::ChangeSkin(graphic, "red");
    EXPECT_EQ(graphic->skeleton()->GetSkin()->name, "red");

    auto* renderer = world->gameObject()->GetComponent<Renderer>();
    SpineAnimControl::UpdateAnimationSorting(world, "Front", 4);
    EXPECT_EQ(renderer->sortingLayerName, "Front");
    EXPECT_EQ(renderer->sortingOrder, 4);
    SpineAnimControl::UpdateAnimationSorting(graphic, "Front", 4);  // UI skeletons have no sorting
}

TEST_F(SpineAnimControlTest, DataQueriesListTheAssetInDataOrder) {
    EXPECT_EQ(SpineAnimControl::GetSpineAnimations(Asset()), (Names{"wave", "raise", "rest"}));
    // The cast selects the overload taking a component instead of a data asset.
    EXPECT_EQ(SpineAnimControl::GetSpineAnimations(static_cast<Component*>(graphic)), (Names{"wave", "raise", "rest"}));
    EXPECT_EQ(SpineAnimControl::GetSpineSkinNames(static_cast<Component*>(world)), (Names{"default", "red"}));
    // Without usable data the result is false rather than an empty list, so callers can tell "no
    // skeleton" from "no animations".
    EXPECT_FALSE(SpineAnimControl::GetSpineAnimations(static_cast<SkeletonDataAsset*>(nullptr)));
    // These queries need the skeleton component itself. Its transform is not resolved to it,
    // unlike the target of SkAnimData further down.
    EXPECT_FALSE(SpineAnimControl::GetSpineAnimations(world->transform()));

    auto broken = SkeletonDataAsset::FromJson("not a skeleton", "Broken");
    // Drops whatever loading the broken asset logged, so the check below sees only the queries.
    log.Clear();
    EXPECT_FALSE(SpineAnimControl::GetSpineAnimations(broken.get()));
    EXPECT_FALSE(SpineAnimControl::GetSpineSkinNames(broken.get()));
    EXPECT_TRUE(log.Lines().empty());  // read quietly

    struct Case {
        std::string name;
        bool has;
    };
    // Names must match exactly, including case, and the asset and component overloads have to
    // agree.
    for (const Case& c : {Case{"raise", true}, Case{"Raise", false}, Case{"", false}, Case{"fly", false}}) {
        EXPECT_EQ(SpineAnimControl::HasSpineAnimation(Asset(), c.name), c.has) << c.name;
        EXPECT_EQ(SpineAnimControl::HasSpineAnimation(world, c.name), c.has) << c.name;
    }
    EXPECT_FALSE(SpineAnimControl::HasSpineAnimation(static_cast<Component*>(nullptr), "wave"));
}

TEST_F(SpineAnimControlTest, EventQueriesFindTheNamedAnimationsEventKeys) {
    // Event queries answer a missing animation, event or asset with an empty list, unlike the name
    // queries, which return a false result.
    EXPECT_EQ(SpineAnimControl::GetAnimationEvents(Asset(), "wave").size(), 1u);
    EXPECT_EQ(SpineAnimControl::GetAnimationEventTimeLines(Asset(), "wave").size(), 1u);
    EXPECT_TRUE(SpineAnimControl::GetAnimationEvents(Asset(), "raise").empty());
    EXPECT_TRUE(SpineAnimControl::GetAnimationEventTimeLines(Asset(), "missing").empty());

    auto steps = SpineAnimControl::GetEventDatas(Asset(), "wave", "step");
    ASSERT_EQ(steps.size(), 1u);
    // This is the value set on the key at 0.5 s, not the event's own default.
    EXPECT_EQ(steps[0]->intValue, 7);
    EXPECT_FLOAT_EQ(steps[0]->time, 0.5f);
    EXPECT_TRUE(SpineAnimControl::GetEventDatas(Asset(), "wave", "jump").empty());
    EXPECT_TRUE(SpineAnimControl::GetEventDatas(nullptr, "wave", "step").empty());
}

TEST_F(SpineAnimControlTest, SkAnimDataPrefersSpineTargetAndNamesAnimsByIndex) {
    struct Case {
        Component* target;
        Component* spineTarget;
        Component* chosen;
    };
    Component* other = graphic;
    // The dedicated spine target wins when both are set, and target serves only as the fallback.
    for (const Case& c : {Case{world, other, other}, Case{world, nullptr, world}, Case{nullptr, other, other}}) {
        SkAnimData data;
        data.target = c.target;
        data.spineTarget = c.spineTarget;
        EXPECT_EQ(data.SpineTarget(), c.chosen);
    }

    SkAnimData data;
    data.anims = {"wave", "raise", "rest"};
    EXPECT_EQ(data.GetAnim(2), "rest");
    // An index outside the three names, on either side, gives an empty name instead of failing.
    EXPECT_EQ(data.GetAnim(3), "");
    EXPECT_EQ(data.GetAnim(-1), "");
    // A missing target is logged once and the failure is not remembered: the same object yields a
    // handle as soon as target is set.
    EXPECT_EQ(data.Controller(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "未设置target"), 1);

    data.target = world->transform();  // the skeleton on the target's object
    SpineEntity* handle = data.Controller();
    ASSERT_NE(handle, nullptr);
    // Repeated calls must return the same handle, otherwise callbacks would be split between
    // several.
    EXPECT_EQ(data.Controller(), handle);
    handle->PlayAnimation("raise", false);
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "raise");
}

TEST_F(SpineAnimControlTest, SpineControllerBuildsAHandleForItsOwnObject) {
    auto* controller = world->gameObject()->AddComponent<SpineController>();
    // No target is assigned here: the controller takes the skeleton from the object it sits on.
    ASSERT_NE(controller->Controller(), nullptr);
    controller->Controller()->PlayAnimation("rest", true);
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "rest");
}

}  // namespace
