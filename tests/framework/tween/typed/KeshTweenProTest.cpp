/*
 * Checks the tween front end from the computed punch and shake paths up to the verbs that control
 * running tweens. Path tests look at points and durations directly, while tween tests pass a
 * setter that stores what is written and then advance time with Step. A tween belongs to a slot of
 * its object, named by its TweenClassType, and starting another one in that slot reuses it. The
 * verb tests share an object that carries typed tweens beside a component tween, to show which of
 * them a verb reaches.
 */
#include "framework/tween/typed/KeshTweenPro.h"

#include <numeric>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/platform/Random.h"
#include "framework/tween/components/KeshPlayTween.h"
#include "framework/tween/components/TweenPosition.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;

namespace {

using KeshTweenProTest = test::TweenTest;

// The 0.0f start keeps the sum in float; with an int 0 each partial sum would be cut to a whole
// number, and durations such as 0.25 would vanish.
float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

TEST_F(KeshTweenProTest, PunchPointsSwingBackAndDieOut) {
    struct Case {
        Vector3 direction;
        int vibrato;
        float elasticity;
        std::vector<Vector3> points;
    };
    // Point i has the length of the direction times (1 - i / count), odd points are turned round
    // and scaled by the elasticity, and the last point is zero. With direction 2 and five points,
    // point 2 is 2 * (1 - 2/5) = 1.2.
    const Case cases[] = {
        {{0, 1, 0}, 4, 1, {{0, 1, 0}, {0, -0.75f, 0}, {0, 0.5f, 0}, {0, 0, 0}}},
        {{0, 1, 0}, 1, 1, {{0, 1, 0}, {0, 0, 0}}},                                // at least two points
        {{2, 0, 0}, 5, 0, {{2, 0, 0}, {}, {1.2f, 0, 0}, {}, {}}},                 // no swing back
        {{0, 1, 0}, 4, 3, {{0, 1, 0}, {0, -0.75f, 0}, {0, 0.5f, 0}, {0, 0, 0}}},  // elasticity clamped to 1
    };
    for (const Case& c : cases) {
        // The duration of 2 does not change the number of points, which follows the vibrato alone:
        // 4 gives four points, and 1 is raised to two.
        KeshTweenPro::Path path = KeshTweenPro::PunchPath(2, c.direction, c.vibrato, c.elasticity);
        ASSERT_EQ(path.points.size(), c.points.size()) << c.vibrato;
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(path.points[i].x, c.points[i].x, 1e-5f) << c.vibrato << " point " << i;
            EXPECT_NEAR(path.points[i].y, c.points[i].y, 1e-5f) << c.vibrato << " point " << i;
        }
        // Later points last longer; together they last the duration.
        ASSERT_EQ(path.durations.size(), c.points.size());
        EXPECT_NEAR(Sum(path.durations), 2, 1e-5f);
        EXPECT_LT(path.durations.front(), path.durations.back());
    }
}

TEST_F(KeshTweenProTest, APunchPassesItsPointsAndEndsAtTheStart) {
    GameObject* go = GameObject::Create("Bell");
    std::vector<Vector3> written;
    auto* punch = KeshTweenPro::Punch(
        go, 1, {0, 0, 0}, [&written](Vector3 v) { written.push_back(v); }, TweenClassType::localPosition, {0, 1, 0}, 4, 1);
    ASSERT_TRUE(punch);
    EXPECT_EQ(punch->tweenGroup, KeshTweenPro::Default_Tween_Group);
    EXPECT_NEAR(Sum(punch->plugOptions.durations), 1, 1e-5f);
    Step(5);
    // The start is written first, then the four points, then the start once more. Comparing the
    // whole list also checks the order and number of the writes.
    const std::vector<Vector3> expected{{0, 0, 0}, {0, 1, 0}, {0, -0.75f, 0}, {0, 0.5f, 0}, {0, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(punch->enabled());
}

TEST_F(KeshTweenProTest, ASeededShakeIsRepeatableAndStaysInItsPlane) {
    Random::InitState(7);
    // The three flags are, in order: stay in the xy plane, take the strength per axis, and fade
    // out. The checks below depend on that order, since swapped flags would still compile.
    KeshTweenPro::Path path = KeshTweenPro::ShakePath(1.5f, {2, 5, 7}, 10, 90, true, false, true);
    // The points are drawn from the shared random state, so it has to be seeded again; without
    // this the second path would go on from where the first one stopped.
    Random::InitState(7);
    KeshTweenPro::Path again = KeshTweenPro::ShakePath(1.5f, {2, 5, 7}, 10, 90, true, false, true);
    ASSERT_EQ(path.points.size(), 10u);
    EXPECT_EQ(path.points, again.points);
    // The last point is left out because the path closes at zero, where the fading rule would
    // still give 2 * (1 - 9/10) = 0.2.
    for (size_t i = 0; i + 1 < path.points.size(); ++i) {
        EXPECT_EQ(path.points[i].z, 0) << i;
        // Not vector based: the radius is strength.x, fading by a tenth per point.
        EXPECT_NEAR(path.points[i].Magnitude(), 2 * (1 - i / 10.0f), 1e-4f) << i;
    }
    EXPECT_EQ(path.points.back(), Vector3::zero());
    EXPECT_NEAR(Sum(path.durations), 1.5f, 1e-5f);
    EXPECT_LT(path.durations.front(), path.durations.back());

    // Without fading every point has the same radius and the same time.
    KeshTweenPro::Path even = KeshTweenPro::ShakePath(1, {1, 0, 0}, 4, 90, true, false, false);
    for (float d : even.durations) EXPECT_NEAR(d, 0.25f, 1e-6f);
    for (size_t i = 0; i + 1 < even.points.size(); ++i) EXPECT_NEAR(even.points[i].Magnitude(), 1, 1e-5f) << i;
}

TEST_F(KeshTweenProTest, AVectorBasedShakeKeepsEachAxisWithinItsStrength) {
    Random::InitState(3);
    KeshTweenPro::Path flat = KeshTweenPro::ShakePath(1, {1, 0, 0}, 8, 90, false, true, true);
    for (const Vector3& p : flat.points) {
        // An axis with zero strength must stay at exactly zero, so y and z are compared without a
        // tolerance.
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 0);
        EXPECT_LE(std::fabs(p.x), 1 + 1e-5f);
    }
    // Nothing fades here, so only the strength itself holds x within 0.5 and z within 0.25,
    // although y is allowed up to 2.
    KeshTweenPro::Path wide = KeshTweenPro::ShakePath(1, {0.5f, 2, 0.25f}, 8, 90, false, true, false);
    for (const Vector3& p : wide.points) {
        EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(p.z), 0.25f + 1e-5f);
    }
}

TEST_F(KeshTweenProTest, AShakeTweenEndsAtItsStart) {
    GameObject* go = GameObject::Create("Jitter");
    // Starts at a value away from the expected end, so the final check cannot pass unless the
    // setter has run.
    Vector3 last{-1, -1, -1};
    Random::InitState(11);
    auto* shake = KeshTweenPro::Shake(
        go, 1, {3, 4, 0}, [&last](Vector3 v) { last = v; }, TweenClassType::localPosition, {1, 1, 0}, 6, 45, true, false, true);
    ASSERT_TRUE(shake);
    EXPECT_EQ(shake->endValue.size(), 6u);
    Step(6);
    // Path points are offsets from the start value: the closing zero offset gives back (3, 4, 0),
    // not the origin.
    EXPECT_EQ(last, Vector3(3, 4, 0));
    EXPECT_FALSE(shake->enabled());
}

TEST_F(KeshTweenProTest, ToStartsEveryValueKindInTheFrontEndGroup) {
    GameObject* go = GameObject::Create("Values");
    float f = 0;
    Color c;
    Vector3 p;
    auto* floats = KeshTweenPro::To(
        go, 1, 2.0f, 4.0f, [&f](float v) { f = v; }, TweenClassType::floatTween);
    auto* fade = KeshTweenPro::To(
        go, 1, Color(1, 0.5f, 0, 1), 0.0f, [&c](Color v) { c = v; }, TweenClassType::alpha);
    auto* curve = KeshTweenPro::BezierTo(
        go, 1, {0, 0, 0}, {0, 4, 0}, {0, 4, 0}, {4, 0, 0}, [&p](Vector3 v) { p = v; }, TweenClassType::position);
    ASSERT_TRUE(floats && fade && curve);
    for (KeshTweener* t : std::vector<KeshTweener*>{floats, fade, curve}) EXPECT_EQ(t->tweenGroup, KeshTweenPro::Default_Tween_Group);
    EXPECT_EQ(fade->endValue, Color(1, 0.5f, 0, 0));  // the start's colour with the new alpha
    EXPECT_EQ(curve->plugOptions.middle1, Vector3(0, 4, 0));
    Step(2);  // factor 0.5
    EXPECT_FLOAT_EQ(f, 3);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0.5f));
    // This is the middle of the cubic curve with inner points (0, 4, 0) and (4, 4, 0), the second
    // being (0, 4, 0) counted from the end point: x = 3/8 * 4 + 1/8 * 4 = 2 and y = 3/8 * 4 + 3/8
    // * 4 = 3.
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_NEAR(p.y, 3, 1e-3f);
    // The three tweens live side by side because each was started in a slot of its own.
    EXPECT_EQ(KeshTweenPro::GetValidTweeners(go).size(), 3u);
}

TEST_F(KeshTweenProTest, ToOnNoObjectLogsAndReturnsNone) {
    EXPECT_FALSE(KeshTweenPro::To(
        nullptr, 1, 0.0f, 1.0f, [](float) {}, TweenClassType::floatTween));
    EXPECT_TRUE(log.Contains("Unable to add FloatTweener to "));
    EXPECT_FALSE(KeshTweenPro::Punch(
        nullptr, 1, {}, [](Vector3) {}, TweenClassType::scale, {1, 0, 0}, 4, 1));
    KeshTweenPro::Kill(nullptr);  // verbs on no object do nothing
    KeshTweenPro::Goto(nullptr, 1);
}

TEST_F(KeshTweenProTest, TheSecondToOfASlotTakesOverTheFirst) {
    GameObject* go = GameObject::Create("Mover");
    int firstWrites = 0;
    Vector3 written;
    auto* first = KeshTweenPro::To(
        go, 1, Vector3(0, 0, 0), Vector3(1, 0, 0), [&firstWrites](Vector3) { ++firstWrites; }, TweenClassType::position);
    auto* second = KeshTweenPro::To(
        go, 1, Vector3(5, 0, 0), Vector3(9, 0, 0), [&written](Vector3 v) { written = v; }, TweenClassType::position);
    EXPECT_EQ(first, second);
    Step(2);
    // Zero writes show two things: starting a tween writes nothing at the call, and the takeover
    // replaces the first setter together with the values. The second run is halfway from 5 to 9,
    // hence 7.
    EXPECT_EQ(firstWrites, 0);
    EXPECT_EQ(written, Vector3(7, 0, 0));
    EXPECT_EQ(go->GetComponents<Vector3Tweener>().size(), 1u);
}

// Three typed tweens and a component tween (group 0) on one object.
class ControlVerbTest : public KeshTweenProTest {
protected:
    // The base fixture is set up first, before objects and tweens are made. Each test then begins
    // with the tweens halfway, a having written 2, so a move to either end is visible.
    void SetUp() override {
        KeshTweenProTest::SetUp();
        go = GameObject::Create("Panel");
        a = KeshTweenPro::To(
            go, 1, 0.0f, 4.0f, [this](float v) { aValue = v; }, TweenClassType::floatTween);
        b = KeshTweenPro::To(
            go, 1, Color(0, 0, 0, 0), Color(1, 1, 1, 1), [this](Color v) { bValue = v; }, TweenClassType::color);
        component = TweenPosition::Begin(go, 1, {8, 0, 0});
        Step(2);  // factor 0.5 everywhere
    }
    GameObject* go = nullptr;
    FloatTweener* a = nullptr;
    ColorTweener* b = nullptr;
    TweenPosition* component = nullptr;
    // Lies outside a's range of 0 to 4, so it cannot be mistaken for a written value.
    float aValue = -1;
    Color bValue;
};

TEST_F(ControlVerbTest, GotoAppliesTheClampedFactorWhateverTheTweensState) {
    a->Pause();
    // A stopped tween is included on purpose: Goto still writes its value but must not enable it
    // again.
    b->Stop();
    KeshTweenPro::Goto(go, 1.5f);
    EXPECT_EQ(aValue, 4);
    EXPECT_EQ(bValue, Color(1, 1, 1, 1));
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(a->IsPause());
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(component->tweenFactor(), 0.5f);  // component tweens are not typed tweens
    KeshTweenPro::Goto(go, -1);
    EXPECT_EQ(aValue, 0);
}

TEST_F(ControlVerbTest, VerbsActOnTypedTweensOnly) {
    struct Case {
        const char* verb;
        void (*apply)(GameObject*);
        bool enabled, paused;
        float value;  // written to a's property by the verb
    };
    // Stop is wrapped in lambdas because it has a second, defaulted parameter, and a function
    // pointer of type void (*)(GameObject*) cannot carry a default argument.
    const Case cases[] = {
        {"Pause", KeshTweenPro::Pause, true, true, 2},
        {"Stop", [](GameObject* g) { KeshTweenPro::Stop(g); }, false, false, 2},
        {"Stop to beginning", [](GameObject* g) { KeshTweenPro::Stop(g, true); }, false, false, 0},
        {"TogglePlay", KeshTweenPro::TogglePlay, false, false, 2},
        {"Restart", KeshTweenPro::Restart, true, false, 0},
    };
    for (const Case& c : cases) {
        // Puts a back to running at factor 0.5, value 2, so that a row does not depend on what the
        // verb before it left behind.
        a->Replay(true, 0.5f);
        c.apply(go);
        EXPECT_EQ(a->enabled(), c.enabled) << c.verb;
        EXPECT_EQ(a->IsPause(), c.paused) << c.verb;
        EXPECT_EQ(aValue, c.value) << c.verb;
        EXPECT_TRUE(component->enabled()) << c.verb;
        // Lifts the pause left by the Pause row before the next verb is tried.
        KeshTweenPro::UnPause(go);
    }
    KeshTweenPro::TogglePause(go);
    EXPECT_TRUE(a->IsPause() && b->IsPause());
    KeshTweenPro::TogglePause(go);
    EXPECT_FALSE(a->IsPause());
    // Flip turns a started tween back, and Play goes on from where it stands.
    a->Replay(true, 0.5f);
    KeshTweenPro::Flip(go);
    EXPECT_FALSE(a->IsForward());
    // Stop and Play must both keep the direction set by Flip, or the next update would raise the
    // value above 2.
    KeshTweenPro::Stop(go);
    KeshTweenPro::Play(go);
    EXPECT_TRUE(a->enabled());
    Step();
    EXPECT_LT(aValue, 2);  // back from 0.5
}

TEST_F(ControlVerbTest, KillRemovesTheTypedTweensAndLeavesTheComponentTween) {
    // The child has a typed tween in the same slot kind as a, to show that Kill stays on the given
    // object and does not go down the hierarchy.
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(go->transform());
    auto* childTween = KeshTweenPro::To(
        child, 1, 0.0f, 1.0f, [](float) {}, TweenClassType::floatTween);
    // Kill only marks the tween, and the object goes away with the next update. Until then a may
    // still be read; afterwards only this Ptr can tell that it is gone.
    Ptr<FloatTweener> killed(a);
    KeshTweenPro::Kill(go);
    EXPECT_EQ(a->tweenClassType, TweenClassType::none);
    EXPECT_TRUE(KeshTweenPro::GetValidTweeners(go).empty());  // pending ones are skipped
    Step();
    EXPECT_FALSE(killed);
    EXPECT_TRUE(component->enabled());
    EXPECT_EQ(KeshTweenPro::GetTweeners(go).size(), 1u);
    EXPECT_EQ(KeshTweenPro::GetTweeners(go, 0).size(), 1u);
    EXPECT_EQ(KeshTweenPro::GetValidTweeners(child).size(), 1u);
    EXPECT_TRUE(childTween->enabled());
}

TEST_F(ControlVerbTest, AGroupZeroPlayGroupDoesNotDriveTypedTweens) {
    // All three are stopped first, so one that is enabled after Play was started by the player.
    a->Stop();
    b->Stop();
    component->Stop();
    auto* player = go->AddComponent<KeshPlayTween>();
    player->tweenGroup = 0;
    player->Play(true);
    EXPECT_TRUE(component->enabled());
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
}

TEST_F(KeshTweenProTest, AVerbCallbackThatDestroysAnotherTweenIsSurvived) {
    GameObject* go = GameObject::Create("Pair");
    auto* first = KeshTweenPro::To(
        go, 0, 0.0f, 1.0f, [](float) {}, TweenClassType::floatTween);
    auto* second = KeshTweenPro::To(
        go, 1, Color(), Color(), [](Color) {}, TweenClassType::color);
    // Lets the first tween, whose duration is 0, finish before the callback is attached, so that
    // the callback runs inside Restart, while the verb is still going through the object's tweens.
    Step();
    first->OnComplete(TweenCallback(go, "destroy", [second] { DestroyImmediate(second); }), false);
    KeshTweenPro::Restart(go);  // the first finishes at once and destroys the second
    EXPECT_EQ(KeshTweenPro::GetValidTweeners(go).size(), 1u);
}

}  // namespace
