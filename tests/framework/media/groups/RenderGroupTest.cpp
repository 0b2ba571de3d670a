/*
 * Checks the components that apply one alpha, colour, sorting value or light intensity to a whole
 * set of objects. The renderer and light groups work on lists that are filled by an explicit call,
 * so the fixtures build the hierarchy first and collect the members afterwards. The canvas group
 * instead combines CanvasGroup components with the colour of skeleton graphics. Tweens are then
 * started on the groups and frames are stepped, after which the tests read the values from the
 * members themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonMeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/media/groups/KeshCanvasGroup.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "framework/media/groups/Light2DGroup.h"
#include "framework/tween/components/KeshPlayTween.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;

namespace {

// Compares channel by channel with a small floating-point tolerance, since tweened values need not
// match bit for bit.
void ExpectColour(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// A group object "Group" with a tinted sprite "Leaf" (member 0) and the world skeleton "Waver"
// under it as members, in that order.
class RendererGroupTest : public test::SpineTest {
protected:
    void SetUp() override {
        test::SpineTest::SetUp();
        GameObject* groupObject = GameObject::Create("Group");
        group = groupObject->AddComponent<KeshRendererGroup>();
        GameObject* leaf = GameObject::Create("Leaf");
        leaf->transform()->SetParent(groupObject->transform(), false);
        sprite = leaf->AddComponent<SpriteRenderer>();
        sprite->color = Color(1, 0, 0, 1);
        world->gameObject()->transform()->SetParent(groupObject->transform(), false);
        world->skeleton()->color = Color(0, 0, 1, 1);
        // Collects the members only now that both are attached. The list is a snapshot, so a test
        // that changes the hierarchy has to call this again or edit the list itself.
        group->SetRenderList();
        ASSERT_EQ(group->rendererList.size(), 2u);
    }

    KeshRendererGroup* group = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(RendererGroupTest, SetRenderListTakesInactiveDescendantsInHierarchyOrder) {
    sprite->gameObject()->SetActive(false);
    group->SetRenderList();
    ASSERT_EQ(group->rendererList.size(), 2u);
    EXPECT_EQ(group->rendererList[0].get(), sprite);
    EXPECT_EQ(group->rendererList[1].get(), world->gameObject()->GetComponent<SkeletonMeshRenderer>());
}

// Only the alpha channel is written: red stays red and blue stays blue, where one shared colour
// would overwrite both.
TEST_F(RendererGroupTest, SetAlphaKeepsEachMembersOwnColour) {
    group->SetAlpha(0.5f);
    ExpectColour(sprite->color, {1, 0, 0, 0.5f});
    ExpectColour(world->skeleton()->color, {0, 0, 1, 0.5f});
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

TEST_F(RendererGroupTest, SetColourSetsAllFourChannelsOfEveryMember) {
    group->SetColour(Color(0.2f, 0.4f, 0.6f, 0.8f));
    ExpectColour(sprite->color, {0.2f, 0.4f, 0.6f, 0.8f});
    ExpectColour(world->skeleton()->color, {0.2f, 0.4f, 0.6f, 0.8f});
}

TEST_F(RendererGroupTest, SortingReachesEveryLiveMember) {
    // Adds an empty reference at index 2, which the sorting setters have to step over; the loop
    // below reads just the two live members.
    group->rendererList.emplace_back();  // a missing entry is skipped
    group->SetSortingLayer("Front");
    group->SetSortingOrder(7);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(group->rendererList[i]->sortingLayerName, "Front");
        EXPECT_EQ(group->rendererList[i]->sortingOrder, 7);
    }
}

// Alpha and RenderBound read from member zero and fall back to 1 and a zero box when it is gone.
// SetAlpha visits the whole list, so the skeleton behind the dead entry still fades.
TEST_F(RendererGroupTest, DestroyedFirstMemberReadsOpaqueAndZeroBoxButOthersStillFade) {
    DestroyImmediate(sprite->gameObject());
    ASSERT_FALSE(group->rendererList[0]);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(group->RenderBound(), Bounds(Vector3{}, Vector3{}));
    group->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(world->skeleton()->color.a, 0.25f);
}

// The box starts at member zero and is extended by each live member. These sprites have no extent
// of their own, so the corners come from the positions: x runs from -2 to 4 and y from 0 to 2.
TEST_F(RendererGroupTest, RenderBoundGrowsFromMemberZero) {
    group->rendererList.clear();
    const Vector3 places[] = {{0, 0, 0}, {4, 2, 0}, {-2, 1, 0}};
    for (Vector3 p : places) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(p);
        group->rendererList.emplace_back(go->AddComponent<SpriteRenderer>());
    }
    group->rendererList.emplace(group->rendererList.begin() + 1);  // missing entries are skipped
    Bounds box = group->RenderBound();
    EXPECT_EQ(box.min(), Vector3(-2, 0, 0));
    EXPECT_EQ(box.max(), Vector3(4, 2, 0));
}

// An empty list reads alpha 0, whereas a list whose first member was destroyed reads 1. Callers
// that use Alpha as the start of a fade get different values in the two cases.
TEST_F(RendererGroupTest, EmptyGroupReadsAlphaZeroButVisible) {
    KeshRendererGroup* empty = GameObject::Create("Empty")->AddComponent<KeshRendererGroup>();
    EXPECT_FLOAT_EQ(empty->Alpha(), 0);
    EXPECT_TRUE(empty->IsVisible());
    EXPECT_EQ(empty->RenderBound(), Bounds(Vector3{}, Vector3{}));
    // Members no camera saw make the group invisible.
    EXPECT_FALSE(group->IsVisible());
}

TEST_F(RendererGroupTest, UnbuiltSkeletonReadsWhiteUntilSetColourBuildsIt) {
    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);  // its skeleton is not built before it wakes
    auto* lateSkeleton = late->AddComponent<WorldSkeleton>();
    auto* lateRenderer = late->AddComponent<SkeletonMeshRenderer>();
    lateSkeleton->skeletonDataAsset = Ptr<SkeletonDataAsset>(Resources::Load<SkeletonDataAsset>("Skeletons/Two"));
    ASSERT_FALSE(lateSkeleton->IsValid());
    // Reading a colour does not build the skeleton; white is returned in its place, as it is for a
    // null renderer.
    ExpectColour(KeshRendererGroup::GetColor(lateRenderer), Color::white());
    // Writing does need the skeleton, so this call builds it even though the object is still
    // inactive.
    KeshRendererGroup::SetColour(lateRenderer, Color(0, 1, 0, 0.5f));
    ASSERT_TRUE(lateSkeleton->skeleton());
    ExpectColour(lateSkeleton->skeleton()->color, {0, 1, 0, 0.5f});
    ExpectColour(KeshRendererGroup::GetColor(nullptr), Color::white());
}

TEST_F(RendererGroupTest, ShortcutsFadeAndColourTheGroup) {
    using KeshGame::Tween::ShortcutExtensions;
    // Both tweens run on the group at the same time. The colour target has alpha 1, yet the result
    // must be 0.5, so the colour tween must not undo the fade.
    ShortcutExtensions::TweenColor(group, 1, Color::white(), Color(0, 1, 0, 1));
    ShortcutExtensions::TweenFade(group, 1, 1, 0.5f);
    StepSeconds(1.5f);
    ExpectColour(group->GroupColour(), Color(0, 1, 0, 0.5f));
    KeshCanvasGroup* canvasGroup = GameObject::Create("Panel")->AddComponent<KeshCanvasGroup>();
    ShortcutExtensions::TweenFade(canvasGroup, 1, 1, 0.25f);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(canvasGroup->Alpha(), 0.25f);
}

TEST_F(RendererGroupTest, AlphaTweenFadesTheGroup) {
    // A duration of 0 reaches the target in the first stepped frame.
    auto* tween = TweenAlpha::Begin(group->gameObject(), 0, 0.3f);
    ASSERT_TRUE(tween);
    Step();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.3f);
    EXPECT_FLOAT_EQ(world->skeleton()->color.a, 0.3f);
}

// "Panel" under the canvas holds the skeleton graphic "Badge" and an image "Icon".
class CanvasGroupTest : public test::SpineTest {
protected:
    void SetUp() override {
        test::SpineTest::SetUp();
        panel = GameObject::Create("Panel");
        panel->transform()->SetParent(GameObject::Find("Canvas")->transform(), false);
        graphic->gameObject()->transform()->SetParent(panel->transform(), false);
        GameObject* icon = GameObject::Create("Icon");
        icon->transform()->SetParent(panel->transform(), false);
        icon->AddComponent<Image>();
        group = panel->AddComponent<KeshCanvasGroup>();
        // Three different channels, so that a fade which touched anything besides alpha would
        // show.
        graphic->color = Color(0.5f, 0.6f, 0.7f, 1);
    }
    GameObject* panel = nullptr;
    KeshCanvasGroup* group = nullptr;
};

// The panel has no CanvasGroup at this point, and the alpha still reads as fully opaque.
TEST_F(CanvasGroupTest, AlphaReadsOneBeforeAnySet) { EXPECT_FLOAT_EQ(group->Alpha(), 1); }

// The skeleton takes the alpha through its own colour, so its added CanvasGroup ignores the
// parents and stays at 1. If the panel's group also applied, the skeleton would be faded twice, to
// 0.4 * 0.4 = 0.16.
TEST_F(CanvasGroupTest, SkeletonFadesOnlyByItsColourAndTheRestByTheOwnGroup) {
    auto* own = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(own->alpha, 0.4f);
    auto* badgeGroup = graphic->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(badgeGroup);
    EXPECT_TRUE(badgeGroup->ignoreParentGroups);
    EXPECT_TRUE(badgeGroup->interactable);
    EXPECT_FLOAT_EQ(badgeGroup->alpha, 1);
    ExpectColour(graphic->color, {0.5f, 0.6f, 0.7f, 0.4f});
    // The icon is faded once, by the panel's group.
    EXPECT_FLOAT_EQ(CanvasGroup::Combined(GameObject::Find("Canvas/Panel/Icon")).alpha, 0.4f);
    // Setting again adds no second group to the skeleton.
    group->SetAlpha(0.2f);
    EXPECT_EQ(graphic->gameObject()->GetComponents<CanvasGroup>().size(), 1u);
}

// With no CanvasGroup on the panel, the alpha lands on the group that was added to the skeleton.
// The icon is outside that group and stays at 1.
TEST_F(CanvasGroupTest, WithoutAnOwnGroupTheSkeletonsAddedGroupTakesTheAlpha) {
    group->SetAlpha(0.5f);
    auto* badgeGroup = graphic->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(badgeGroup);
    EXPECT_FLOAT_EQ(badgeGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::Combined(GameObject::Find("Canvas/Panel/Icon")).alpha, 1);
}

// An inactive skeleton gets neither an added group nor a new colour alpha.
TEST_F(CanvasGroupTest, InactiveSkeletonsAreLeftAlone) {
    graphic->gameObject()->SetActive(false);
    group->SetAlpha(0.5f);
    EXPECT_FALSE(graphic->gameObject()->GetComponent<CanvasGroup>());
    EXPECT_FLOAT_EQ(graphic->color.a, 1);
}

class Light2DGroupTest : public test::EngineTest {
protected:
    // Each frame lasts a quarter of a second, so a one-second tween ends after four frames and a
    // single Step shows it in progress.
    Light2DGroupTest() { frameDelta = 0.25f; }
    void SetUp() override {
        test::EngineTest::SetUp();
        WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {}})");
        GameObject* root = GameObject::Create("Lights");
        group = root->AddComponent<Light2DGroup>();
        // Different values, so that a tween which treats the lights as one would be noticed.
        const float intensities[] = {0.3f, 2};
        for (float intensity : intensities) {
            GameObject* go = GameObject::Create("Lamp");
            go->transform()->SetParent(root->transform(), false);
            go->AddComponent<Light2D>()->intensity = intensity;
        }
        group->SetLightList();
        ASSERT_EQ(group->light2DList.size(), 2u);
    }
    float Intensity(size_t i) const { return group->light2DList[i]->intensity; }
    Light2DGroup* group = nullptr;
};

TEST_F(Light2DGroupTest, SetLightListTakesInactiveLights) {
    // Both lamps share this name, and the path finds one of them; the list must still hold two.
    GameObject::Find("Lights/Lamp")->SetActive(false);
    group->light2DList.clear();
    group->SetLightList();
    EXPECT_EQ(group->light2DList.size(), 2u);
}

TEST_F(Light2DGroupTest, SetIntensityReachesEveryLight) {
    group->SetIntensityLight(0.7f);
    EXPECT_FLOAT_EQ(Intensity(0), 0.7f);
    EXPECT_FLOAT_EQ(Intensity(1), 0.7f);
}

// The flag set to true means towards zero in both families. TweenIntensityLights otherwise goes to
// 1, while KeshTweenIntensityLight goes from zero to the intensity each light had at the start.
TEST_F(Light2DGroupTest, TweensEndAtTheirTargets) {
    struct Case {
        const char* name;
        std::function<Light2DGroup::Tweens(Light2DGroup&)> start;
        float end0, end1;
    };
    const Case cases[] = {
        {"to one", [](Light2DGroup& g) { return g.TweenIntensityLights(1, false); }, 1, 1},
        {"to zero", [](Light2DGroup& g) { return g.TweenIntensityLights(1, true); }, 0, 0},
        {"from zero to own", [](Light2DGroup& g) { return g.KeshTweenIntensityLight(1, false); }, 0.3f, 2},
        {"from own to zero", [](Light2DGroup& g) { return g.KeshTweenIntensityLight(1, true); }, 0, 0},
        {"given values",
         [](Light2DGroup& g) {
             // The first list holds the start values and the second the targets, one entry per
             // light in list order.
             return g.TweenIntensityLight(1, {1, 2}, {0.5f, 4});
         },
         0.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for each case, because the previous one left its end values behind. After "to
        // zero", for example, "from zero to own" would find 0 as each light's own intensity.
        group->light2DList[0]->intensity = 0.3f;
        group->light2DList[1]->intensity = 2;
        Light2DGroup::Tweens tweens = c.start(*group);
        ASSERT_EQ(tweens.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(tweens[i]);
            EXPECT_EQ(tweens[i]->gameObject(), group->light2DList[i]->gameObject());
        }
        StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(Intensity(0), c.end0);
        EXPECT_FLOAT_EQ(Intensity(1), c.end1);
    }
}

// A play group of group 0 on a lamp (content tweens) must not restart its light tween.
TEST_F(Light2DGroupTest, LightTweensStayOutOfGroupZeroPlayGroups) {
    Light2DGroup::Tweens tweens = group->TweenIntensityLights(1, false);
    Step();
    GameObject* lamp = group->light2DList[0]->gameObject();
    // Freezes the tween after one frame, so a later restart would show as a change from stoppedAt.
    KeshGame::Tween::KeshTweenPro::Stop(lamp);
    float stoppedAt = Intensity(0);
    // The light tween carries the default tween group and not group 0, which is what keeps the
    // play component below from picking it up.
    EXPECT_EQ(tweens[0]->tweenGroup, KeshGame::Tween::KeshTweenPro::Default_Tween_Group);
    lamp->AddComponent<KeshPlayTween>()->Play(true);
    Step();
    EXPECT_FALSE(tweens[0]->enabled());
    EXPECT_FLOAT_EQ(Intensity(0), stoppedAt);
}

// Every light has its own target, so after one frame the values are 0.3 * 0.25 = 0.075 and 2 *
// 0.25 = 0.5.
TEST_F(Light2DGroupTest, FromZeroTweensRunIndependentlyPerLight) {
    group->KeshTweenIntensityLight(1, false);
    Step();  // a quarter of the way, linear by default
    EXPECT_NEAR(Intensity(0), 0.3f * 0.25f, 1e-4);
    EXPECT_NEAR(Intensity(1), 2 * 0.25f, 1e-4);
}

// The start list has one value for two lights. The whole call is refused, so even the first light,
// which has both values, keeps its 0.3.
TEST_F(Light2DGroupTest, TooFewGivenValuesStartNothing) {
    EXPECT_TRUE(group->TweenIntensityLight(1, {1}, {0, 0}).empty());
    EXPECT_TRUE(log.Contains("fewer tween values than lights"));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Intensity(0), 0.3f);
}

}  // namespace
