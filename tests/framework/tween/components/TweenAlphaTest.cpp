/*
 * Checks how an alpha tween picks the component it fades, and how it behaves at its limits. Begin
 * reads the start value from the object, and stepping or SetValue then writes to whichever
 * component the lookup finds. Reading and writing can settle on different components of one
 * object, so the tests set up competing ones and look at both the one that should change and the
 * one that should not. The fixture supplies a minimal skeleton asset for the skeleton cases.
 */
#include "framework/tween/components/TweenAlpha.h"

#include "engine/skeleton/Skeleton.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace alpha_test {

// Owns an alpha of its own, the way renderer groups do.
class FakeGroup : public MonoBehaviour, public IAlphaGroup {
    KESH_OBJECT(FakeGroup, MonoBehaviour)
public:
    // GroupAlpha and SetAlpha share this field, so a test can read what the tween wrote without
    // going through the interface.
    float alpha = 1;
    Kind AlphaGroupKind() const override { return Kind::RendererGroup; }
    float GroupAlpha() const override { return alpha; }
    void SetAlpha(float v) override { alpha = v; }
};

}  // namespace alpha_test

KESH_TYPE(alpha_test::FakeGroup) {}

namespace {

class TweenAlphaTest : public test::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // The file has to exist before AddSkeleton loads it, where the path drops the Resources
        // folder and the .skeleton.json ending.
        WriteContent("Resources/Skeletons/Bare.skeleton.json", R"({"bones": [{"name": "root"}]})");
    }
    WorldSkeleton* AddSkeleton(GameObject* go) {
        auto* world = go->AddComponent<WorldSkeleton>();
        world->skeletonDataAsset = Ptr<SkeletonDataAsset>(Resources::Load<SkeletonDataAsset>("Skeletons/Bare"));
        // The asset must be assigned first, since the skeleton whose colour the tween writes is
        // built from it here.
        world->Initialize(true);
        return world;
    }
};

// With a duration of 0 the value is written and the tween disabled inside Begin, so a callback
// added afterwards is not called, even when frames pass.
TEST_F(TweenAlphaTest, ZeroDurationBeginLandsAtOnceWithoutFinishing) {
    GameObject* go = GameObject::Create("Faded");
    auto* group = go->AddComponent<CanvasGroup>();
    int finished = 0;
    TweenAlpha* tween = TweenAlpha::Begin(go, 0, 0.5f);
    ASSERT_TRUE(tween);
    tween->AddOnFinished(Counter(finished));
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(tween->enabled());
    Step(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(TweenAlphaTest, PlaysFromTheCurrentAlphaAndStaysWithinItsEndsUnderOvershootingEases) {
    GameObject* go = GameObject::Create("Sprite");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color.a = 0.2f;
    TweenAlpha* tween = TweenAlpha::Begin(go, 1, 0.8f);
    // This ease runs past 1 before settling, which would carry the alpha above 0.8 if the result
    // were not clamped to the two ends.
    tween->SetEasyType(EaseMethod::easeOutBack);
    EXPECT_EQ(tween->from, 0.2f);
    // Six quarter-second frames outlast the one-second tween, so the bounds are checked through
    // the finish as well.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        EXPECT_GE(sprite->color.a, 0.2f - 1e-6f) << frame;
        EXPECT_LE(sprite->color.a, 0.8f + 1e-6f) << frame;
    }
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    EXPECT_FALSE(tween->enabled());
}

// Which component is written and which one is read when an object carries several.
TEST_F(TweenAlphaTest, ChoosesItsWriteAndReadTargetsByTheLookupChain) {
    {
        GameObject* go = GameObject::Create("GroupAndWorldSkeleton");
        auto* group = go->AddComponent<CanvasGroup>();
        group->alpha = 0.3f;
        WorldSkeleton* world = AddSkeleton(go);
        ASSERT_TRUE(world->skeleton());
        // Reads and writes part ways here: the start comes from the canvas group, while SetValue
        // changes the skeleton and leaves the group at 0.3.
        TweenAlpha* tween = TweenAlpha::Begin(go, 1, 0.9f);
        EXPECT_EQ(tween->from, 0.3f);  // read from the canvas group
        tween->SetValue(0.6f);
        EXPECT_EQ(world->skeleton()->color.a, 0.6f);  // written to the skeleton
        EXPECT_EQ(group->alpha, 0.3f);
    }
    {
        // For a UI skeleton the canvas group takes the write and also answers value(), and the
        // graphic keeps its own alpha of 1.
        GameObject* go = GameObject::Create("GroupAndUiSkeleton", nullptr, true);
        auto* group = go->AddComponent<CanvasGroup>();
        auto* graphic = go->AddComponent<SkeletonGraphic>();
        auto* tween = go->AddComponent<TweenAlpha>();
        tween->SetValue(0.4f);
        EXPECT_EQ(group->alpha, 0.4f);
        EXPECT_EQ(graphic->color.a, 1);
        EXPECT_EQ(tween->value(), 0.4f);
    }
    {
        // A component that implements IAlphaGroup comes before the image on the same object, even
        // though the image was added first.
        GameObject* go = GameObject::Create("GroupWrapperAndImage", nullptr, true);
        auto* image = go->AddComponent<Image>();
        auto* group = go->AddComponent<alpha_test::FakeGroup>();
        auto* tween = go->AddComponent<TweenAlpha>();
        tween->SetValue(0.25f);
        EXPECT_EQ(group->alpha, 0.25f);
        EXPECT_EQ(image->color.a, 1);
    }
}

// Reading falls back to 1 when there is nothing to fade. The tween runs towards 0 for longer than
// its second, yet value() still gives that fallback because no write took place.
TEST_F(TweenAlphaTest, WithoutTargetsReadsOneAndWritesNothing) {
    GameObject* go = GameObject::Create("Bare");
    TweenAlpha* tween = TweenAlpha::Begin(go, 1, 0);
    EXPECT_EQ(tween->from, 1);
    Step(6);
    EXPECT_EQ(tween->value(), 1);
}

TEST_F(TweenAlphaTest, TargetsAnotherTransform) {
    GameObject* go = GameObject::Create("Driver");
    GameObject* other = GameObject::Create("Driven");
    auto* sprite = other->AddComponent<SpriteRenderer>();
    auto* tween = go->AddComponent<TweenAlpha>();
    // The renderer is looked up on this transform rather than on the tween's own object, which has
    // none.
    tween->target = Ptr<Transform>(other->transform());
    tween->from = 1;
    tween->to = 0;
    tween->duration = 0.5f;
    Step();  // starts at 0, then half the way

    EXPECT_EQ(sprite->color.a, 0.5f);
}

}  // namespace
