/*
 * Drives the skeleton alpha tween and the fade and colour shortcuts on the fixture's two
 * skeletons, then reads the tint back from the skeleton itself. The tests start a change, step
 * time beyond its duration and compare the channels. Fading must leave red, green and blue alone,
 * and a second call for the same target must hand back the object the first one returned.
 */
#include "framework/media/skeleton/SpineTweenAlpha.h"

#include "framework/tween/typed/KeshTweenPro.h"

#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;

namespace {

class SpineTweenAlphaTest : public test::SpineTest {
protected:
    // Returned by reference, so a test sets the live skeleton's colour through it and later reads
    // what the tween wrote there.
    Color& Tint() { return world->skeleton()->color; }
};

TEST_F(SpineTweenAlphaTest, BeginWithoutDurationSetsTheAlphaAtOnceAndStaysDisabled) {
    Tint() = Color(0.2f, 0.4f, 0.6f, 1);
    // With duration 0 the end alpha 0.3 is written before Begin returns, and the disabled tween
    // leaves it alone during the ten steps.
    SpineTweenAlpha* tween = SpineTweenAlpha::Begin(world->gameObject(), 0, 1, 0.3f);
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(Tint().a, 0.3f);
    EXPECT_FLOAT_EQ(Tint().r, 0.2f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FLOAT_EQ(tween->Alpha(), 0.3f);
    Step(10);
    EXPECT_FLOAT_EQ(Tint().a, 0.3f);
}

TEST_F(SpineTweenAlphaTest, BeginRunsFromTheGivenAlphaToTheEndAndReusesItsComponent) {
    SpineTweenAlpha* tween = SpineTweenAlpha::Begin(world->gameObject(), 1, 1, 0);
    // Half of the one second from 1 to 0 gives about 0.5; the tolerance leaves room for whole
    // frames.
    StepSeconds(0.5f);
    EXPECT_NEAR(Tint().a, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Tint().a, 0);
    EXPECT_EQ(SpineTweenAlpha::Begin(world->gameObject(), 1, 0, 1), tween);
}

TEST_F(SpineTweenAlphaTest, AlphaOfAnUnbuiltSkeletonBuildsItFirst) {
    GameObject* bare = GameObject::Create("Bare");
    auto* tween = bare->AddComponent<SpineTweenAlpha>();
    tween->SetEnabled(false);
    EXPECT_FLOAT_EQ(tween->Alpha(), 0);  // no skeleton component
    tween->SetAlpha(0.5f);               // and nothing to write

    auto* skeletonComponent = bare->AddComponent<WorldSkeleton>();
    EXPECT_FALSE(skeletonComponent->IsValid());  // added without data
    // The data arrives only after the component was added, so the SetAlpha below has to build the
    // skeleton before it can write 0.5.
    skeletonComponent->skeletonDataAsset = world->skeletonDataAsset;
    tween->SetAlpha(0.5f);
    ASSERT_TRUE(skeletonComponent->IsValid());
    EXPECT_FLOAT_EQ(skeletonComponent->skeleton()->color.a, 0.5f);
}

TEST_F(SpineTweenAlphaTest, FadeKeepsTheColourChannelsAndColourTweensThemAll) {
    Tint() = Color(0.2f, 0.4f, 0.6f, 1);
    auto* fade = SpineShortcutExtensions::TweenFade(world, 0.5f, 1, 0);
    ASSERT_NE(fade, nullptr);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Tint().a, 0);
    EXPECT_FLOAT_EQ(Tint().r, 0.2f);
    EXPECT_FLOAT_EQ(Tint().g, 0.4f);
    EXPECT_FLOAT_EQ(Tint().b, 0.6f);
    EXPECT_EQ(SpineShortcutExtensions::TweenFade(world, 0.5f, 0, 1), fade);  // one tweener per slot
    // In the front end's group, which play groups of content tweens (group 0) leave alone.
    EXPECT_EQ(fade->tweenGroup, KeshGame::Tween::KeshTweenPro::Default_Tween_Group);

    auto* tint = SpineShortcutExtensions::TweenColor(graphic, 0.5f, Color(1, 1, 1, 1), Color(1, 0, 0, 0.5f));
    ASSERT_NE(tint, nullptr);
    StepSeconds(0.6f);
    EXPECT_EQ(graphic->skeleton()->color, Color(1, 0, 0, 0.5f));
    // A null target yields a null tweener instead of a crash.
    EXPECT_EQ(SpineShortcutExtensions::TweenColor(nullptr, 1, Color(), Color()), nullptr);
}

}  // namespace
