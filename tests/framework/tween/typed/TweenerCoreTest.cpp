/*
 * Tests the typed tweeners from two sides: how Begin finds, recycles or adds the component that
 * serves a slot on a game object, and what value a plugin writes for a given factor. The slot
 * tests go through Begin and let Step run frames, since destruction and progress show only there.
 * The value tests mostly add a tweener directly, set its start, end and options, and read the
 * result through Written, so no frame has to pass. The last test pins slot names and numbers.
 */
#include "framework/tween/typed/Color2.h"
#include "framework/tween/typed/TweenerCore.h"
#include "framework/tween/typed/TweenPlugin.h"

#include <string>

#include "engine/core/Lifecycle.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;

namespace {

using TweenerCoreTest = test::TweenTest;

// The value a tweener's plugin writes at `factor`.
template <class Tweener, class T>
T Written(Tweener& tweener, float factor) {
    T out{};
    // The setter writes into this call's local, so each call installs its own before sampling. If
    // the plugin writes nothing, the caller gets T{}.
    tweener.setter = [&out](T v) { out = v; };
    tweener.Sample(factor, false);
    return out;
}

TEST_F(TweenerCoreTest, TweenersAreRecycledPerSlotAndType) {
    GameObject* go = GameObject::Create("Mover");
    Vector3Tweener* first = Vector3Tweener::Begin(go, 1, TweenClassType::position);
    Vector3Tweener* again = Vector3Tweener::Begin(go, 2, TweenClassType::position);
    EXPECT_EQ(first, again);
    // The recycled tweener takes the new duration, 2 in place of 1.
    EXPECT_EQ(again->duration, 2);
    Vector3Tweener* local = Vector3Tweener::Begin(go, 1, TweenClassType::localPosition);
    EXPECT_NE(local, first);
    EXPECT_EQ(Vector3Tweener::Begin(go, 1, TweenClassType::localPosition), local);
    // Five calls for two slots leave two components, one for position and one for localPosition.
    EXPECT_EQ(go->GetComponents<Vector3Tweener>().size(), 2u);
    // Another type for the same slot is a tweener of its own.
    EXPECT_TRUE(FloatTweener::Begin(go, 1, TweenClassType::position));
}

TEST_F(TweenerCoreTest, AFirstTweenerThatIsNotRecyclableIsNeverTaken) {
    GameObject* go = GameObject::Create("Mover");
    FloatTweener* held = FloatTweener::Begin(go, 1, TweenClassType::alpha);
    held->isSequenced = true;
    FloatTweener* fresh = FloatTweener::Begin(go, 1, TweenClassType::alpha);
    EXPECT_NE(fresh, held);
    // Sequencing is lifted first, so that the recycle flag alone has to keep the tweener from
    // being taken.
    held->isSequenced = false;
    held->SetRecycleAble(false);
    EXPECT_NE(FloatTweener::Begin(go, 1, TweenClassType::alpha), held);
}

// Behind a recyclable first tweener of another slot, the slot search takes a held tweener too.
TEST_F(TweenerCoreTest, TheSlotSearchCanReturnAHeldTweener) {
    GameObject* go = GameObject::Create("Mover");
    FloatTweener* first = FloatTweener::Begin(go, 1, TweenClassType::alpha);
    // Added without Begin, so its slot is set by hand and `first` stays ahead of it on the object.
    FloatTweener* held = go->AddComponent<FloatTweener>();
    held->tweenClassType = TweenClassType::volume;
    held->isSequenced = true;
    EXPECT_EQ(FloatTweener::Begin(go, 1, TweenClassType::volume), held);
    EXPECT_EQ(first->tweenClassType, TweenClassType::alpha);
}

TEST_F(TweenerCoreTest, KillingClearsTheSlotSoTheNextStartAddsANewTweener) {
    GameObject* go = GameObject::Create("Mover");
    FloatTweener* killed = FloatTweener::Begin(go, 1, TweenClassType::floatTween);
    // The handle turns false once the component is destroyed, which the raw pointer could not
    // show.
    Ptr<FloatTweener> handle(killed);
    Step();  // runs without a setter
    killed->Kill();
    // The slot is cleared at once, but the component itself goes only with the next Step. Until
    // then the cleared slot is what keeps Begin from picking it again.
    EXPECT_EQ(killed->tweenClassType, TweenClassType::none);
    FloatTweener* next = FloatTweener::Begin(go, 1, TweenClassType::floatTween);
    EXPECT_NE(next, killed);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(go->GetComponents<FloatTweener>().size(), 1u);
}

// A tweener destroyed during the frame would take the new tween with it.
TEST_F(TweenerCoreTest, ATweenerAboutToBeDestroyedIsNotTaken) {
    GameObject* go = GameObject::Create("Mover");
    FloatTweener* first = FloatTweener::Begin(go, 1, TweenClassType::alpha);
    FloatTweener* other = FloatTweener::Begin(go, 1, TweenClassType::volume);
    // Destruction waits for the frame to run, so the tweener is still on the object when Begin
    // looks for one.
    Destroy(first);
    FloatTweener* fresh = FloatTweener::Begin(go, 1, TweenClassType::alpha);
    EXPECT_NE(fresh, first);
    // This one sits behind another tweener, so the check also covers a match that is not the first
    // component.
    Destroy(other);
    EXPECT_NE(FloatTweener::Begin(go, 1, TweenClassType::volume), other);
    GameObject* single = GameObject::Create("Single");
    FloatTweener* only = FloatTweener::Begin(single, 1, TweenClassType::alpha);
    Destroy(only);
    EXPECT_NE(FloatTweener::Begin(single, 1, TweenClassType::alpha), only);
    Step();
    // What remains is the replacement for alpha and the one for volume; both destroyed tweeners
    // are gone.
    EXPECT_EQ(go->GetComponents<FloatTweener>().size(), 2u);
    EXPECT_EQ(single->GetComponents<FloatTweener>().size(), 1u);
}

TEST_F(TweenerCoreTest, ARunningTweenerTakenOverRestartsFromZero) {
    GameObject* go = GameObject::Create("Counter");
    float written = -1;
    FloatTweener* tween = FloatTweener::Begin(go, 1, TweenClassType::floatTween);
    tween->startValue = 0;
    tween->endValue = 10;
    tween->setter = [&written](float v) { written = v; };
    Step(2);  // 0 and 0.25 in the first frame, 0.5 in the second
    EXPECT_EQ(written, 5);
    // The setter is not assigned again: the one from the first run stays on the tweener and
    // receives the new values.
    tween = FloatTweener::Begin(go, 1, TweenClassType::floatTween);
    tween->startValue = 100;
    tween->endValue = 200;
    Step();  // the restart's first update takes no time
    // A quarter of the way from 100 to 200 is 125. Had the old progress of 0.5 been kept, the
    // value would be past 150.
    EXPECT_EQ(written, 125);
}

TEST_F(TweenerCoreTest, AddFailureIsLoggedWithThePath) {
    // Without an object Begin returns null and logs the failure; only the fixed front of the
    // message is matched.
    EXPECT_FALSE(FloatTweener::Begin(nullptr, 1, TweenClassType::floatTween));
    EXPECT_TRUE(log.Contains("Unable to add FloatTweener to "));
}

TEST_F(TweenerCoreTest, ScalarPluginsInterpolateWithoutClampingAndIntsTruncate) {
    GameObject* go = GameObject::Create("Values");
    auto* ints = go->AddComponent<IntTweener>();
    ints->startValue = 0;
    ints->endValue = 3;
    // 3 * 0.99 is 2.97, which truncates to 2 where rounding would give 3. The extra parentheses
    // keep the macro from splitting its arguments at the template's comma.
    EXPECT_EQ((Written<IntTweener, int>(*ints, 0.99f)), 2);
    auto* floats = go->AddComponent<FloatTweener>();
    floats->startValue = 1;
    floats->endValue = 3;
    floats->easeMethod = EaseMethod::easeOutBack;  // overshoots past 1 halfway
    EXPECT_GT((Written<FloatTweener, float>(*floats, 0.7f)), 3);
    floats->easeMethod = EaseMethod::linear;
    auto* doubles = go->AddComponent<DoubleTweener>();
    doubles->startValue = 0;
    // Both the end and the halfway value lie beyond a 32-bit int.
    doubles->endValue = 1e10;
    EXPECT_DOUBLE_EQ((Written<DoubleTweener, double>(*doubles, 0.5f)), 5e9);
}

TEST_F(TweenerCoreTest, SnappingRoundsHalvesToEven) {
    struct Case {
        float value, snapped;
    };
    // Rounding halves away from zero would turn 2.5 into 3 and 0.5 into 1; 2.6 shows that other
    // fractions go to the nearest number.
    for (Case c : {Case{2.5f, 2}, Case{-1.5f, -2}, Case{0.5f, 0}, Case{-2.5f, -2}, Case{2.6f, 3}})
        EXPECT_EQ(Snap(c.value), c.snapped) << c.value;
    GameObject* go = GameObject::Create("Rect");
    auto* rect = go->AddComponent<RectTweener>();
    rect->startValue = Rect(0, 0, 0, 0);
    rect->endValue = Rect(5, -3, 1, 10);
    rect->plugOptions.snapping = true;
    // Halfway the rect is (2.5, -1.5, 0.5, 5) before each part is snapped.
    EXPECT_EQ((Written<RectTweener, Rect>(*rect, 0.5f)), Rect(2, -2, 0, 5));
}

TEST_F(TweenerCoreTest, VectorAxisConstraintsMoveOneAxis) {
    GameObject* go = GameObject::Create("Vectors");
    auto* v3 = go->AddComponent<Vector3Tweener>();
    v3->startValue = {1, 2, 3};
    v3->endValue = {7, 8, 9};
    struct Case {
        AxisConstraint axis;
        Vector3 halfway;
    };
    // Halfway between the ends is (4, 5, 6); an axis that is held back keeps its start value from
    // (1, 2, 3).
    for (Case c : {Case{AxisConstraint::Y, {1, 5, 3}}, Case{AxisConstraint::X, {4, 2, 3}}, Case{AxisConstraint::Z, {1, 2, 6}},
                   Case{AxisConstraint::None, {4, 5, 6}}}) {
        v3->plugOptions.axisConstraint = c.axis;
        EXPECT_EQ((Written<Vector3Tweener, Vector3>(*v3, 0.5f)), c.halfway) << static_cast<int>(c.axis);
    }
    // Only the moved axis is rounded.
    v3->startValue = {0.5f, 0.5f, 0.5f};
    v3->endValue = {0.5f, 5.5f, 0.5f};
    v3->plugOptions = {};
    v3->plugOptions.axisConstraint = AxisConstraint::Y;
    v3->plugOptions.snapping = true;
    // y is 0.5 + 0.4 * 5 = 2.5 and snaps to 2, while x and z keep a 0.5 that snapping would have
    // turned into 0.
    EXPECT_EQ((Written<Vector3Tweener, Vector3>(*v3, 0.4f)), Vector3(0.5f, 2, 0.5f));

    auto* v2 = go->AddComponent<Vector2Tweener>();
    v2->startValue = {0, 0};
    v2->endValue = {4, 8};
    v2->plugOptions.axisConstraint = AxisConstraint::X;
    EXPECT_EQ((Written<Vector2Tweener, Vector2>(*v2, 0.5f)), Vector2(2, 0));
    auto* v4 = go->AddComponent<Vector4Tweener>();
    v4->startValue = {0, 0, 0, 0};
    v4->endValue = {2, 2, 2, 2};
    v4->plugOptions.axisConstraint = AxisConstraint::W;
    EXPECT_EQ((Written<Vector4Tweener, Vector4>(*v4, 0.5f)), Vector4(0, 0, 0, 1));
}

TEST_F(TweenerCoreTest, ColourPluginsCanTweenAlphaOnly) {
    GameObject* go = GameObject::Create("Colours");
    auto* colour = go->AddComponent<ColorTweener>();
    colour->startValue = {1, 0, 0, 0};
    colour->endValue = {0, 1, 0, 1};
    colour->plugOptions.alphaOnly = true;
    // Red stays as in the start colour although the end is green; only alpha moves, from 0 to 0.5.
    EXPECT_EQ((Written<ColorTweener, Color>(*colour, 0.5f)), Color(1, 0, 0, 0.5f));
    colour->plugOptions.alphaOnly = false;
    EXPECT_EQ((Written<ColorTweener, Color>(*colour, 0.5f)), Color(0.5f, 0.5f, 0, 0.5f));

    // The two alphas run in opposite directions, 0 to 1 and 1 to 0, and meet at 0.5, while both
    // colours keep their starting RGB.
    Color2 from{{1, 0, 0, 0}, {0, 0, 1, 1}}, to{{0, 1, 0, 1}, {1, 1, 1, 0}};
    Color2 alphaOnly = Color2Plugin::GetValue(from, to, 0.5f, true);
    EXPECT_EQ(alphaOnly, (Color2{{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}}));
}

TEST_F(TweenerCoreTest, QuaternionPluginsTakeTheShortWayWithAClampedFactor) {
    GameObject* go = GameObject::Create("Turner");
    auto* turn = go->AddComponent<QuaternionTweener>();
    turn->startValue = Quaternion::Euler(0, 0, 0);
    turn->endValue = Quaternion::Euler(0, 0, 270);
    // Halfway, a linear and a spherical blend give the same rotation, so one expected angle serves
    // both settings.
    for (bool slerp : {false, true}) {
        turn->plugOptions.quaternionSlerp = slerp;
        // The short way to 270 is 90 degrees backwards, so halfway is -45, read as 315. The long
        // way would read 135.
        EXPECT_NEAR((Written<QuaternionTweener, Quaternion>(*turn, 0.5f)).eulerAngles().z, 315, 1e-2f) << slerp;
        // Past the end the rotation rests at 270; carried on, it would reach -135, read as 225.
        EXPECT_NEAR((Written<QuaternionTweener, Quaternion>(*turn, 1.5f)).eulerAngles().z, 270, 1e-2f) << slerp;
    }
}

// Points are offsets from the start, each taking an equal share of the factor.
TEST_F(TweenerCoreTest, ArrayPluginWalksThePointsAsOffsetsFromTheStart) {
    GameObject* go = GameObject::Create("Path");
    auto* path = go->AddComponent<Vector3ArrayTweener>();
    path->startValue = {10, 0, 0};
    path->endValue = {{3, 0, 0}, {-1.5f, 0, 0}, {0, 0, 0}};
    struct Case {
        float factor, x;
    };
    // Three points give each segment a third of the factor. At 0.5 the offset is midway between 3
    // and -1.5, so 0.75 and x 10.75; at 5/6 it is midway between -1.5 and 0, so x 9.25. Past 1 the
    // last point holds.
    for (Case c :
         {Case{0, 10}, Case{1.0f / 6, 11.5f}, Case{1.0f / 3, 13}, Case{0.5f, 10.75f}, Case{5.0f / 6, 9.25f}, Case{1, 10}, Case{1.2f, 10}}) {
        EXPECT_NEAR((Written<Vector3ArrayTweener, Vector3>(*path, c.factor)).x, c.x, 1e-4f) << c.factor;
    }
    path->endValue = {{1, 1, 1}, {2, 2, 2}, {4, 5, 6}};
    EXPECT_EQ((Written<Vector3ArrayTweener, Vector3>(*path, 1)), Vector3(14, 5, 6));
    // Below zero (overshooting eases) the first segment is extended; an empty list stays at the start.
    Vector3 below;
    path->setter = [&below](Vector3 v) { below = v; };
    // The plugin is called directly with the negative factor. Over three segments -0.5 is -1.5
    // segments, and the first one leads to y 1, so y becomes -1.5.
    Vecotr3ArrayPlugin::Shared().EvaluateAndApply(*path, -0.5f);
    EXPECT_FLOAT_EQ(below.y, -1.5f);
    path->endValue.clear();
    EXPECT_EQ((Written<Vector3ArrayTweener, Vector3>(*path, 0.5f)), Vector3(10, 0, 0));
}

TEST_F(TweenerCoreTest, BezierPluginFollowsTheCurveAndATweenerWithoutPluginWritesNothing) {
    GameObject* go = GameObject::Create("Curve");
    auto* curve = go->AddComponent<BezierTweener>();
    curve->startValue = {0, 0, 0};
    curve->endValue = {4, 0, 0};
    curve->plugOptions.middle1 = {0, 4, 0};
    // The second middle point counts from the end, so the control points are (0, 4) and (4, 4).
    // With the cubic weights 1/8, 3/8, 3/8, 1/8 at 0.5, x is 1.5 + 0.5 = 2 and y is 1.5 + 1.5 = 3.
    // Taken as a plain position it would leave x at 0.5.
    curve->plugOptions.middle2 = {0, 4, 0};
    Vector3 mid = Written<BezierTweener, Vector3>(*curve, 0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-3f);
    EXPECT_NEAR(mid.y, 3, 1e-3f);
    EXPECT_EQ((Written<BezierTweener, Vector3>(*curve, 1)), Vector3(4, 0, 0));

    // With the plugin gone, Sample has to return without calling the setter, not even with a
    // default value.
    curve->tweenPlugin = nullptr;
    int calls = 0;
    curve->setter = [&calls](Vector3) { ++calls; };
    curve->Sample(0.5f, false);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenerCoreTest, SlotNamesFollowTheirNumbers) {
    EXPECT_EQ(EnumToString(TweenClassType::color), "color");
    // The numbers are written out so that a shift in the enum's numbering fails here.
    EXPECT_EQ(static_cast<int>(TweenClassType::alpha), 8);
    EXPECT_EQ(static_cast<int>(TweenClassType::volume), 63);
    EXPECT_EQ(static_cast<int>(TweenClassType::floatTween), 65);
    EXPECT_EQ(EnumToString(TweenClassType::vector3Tween), "vector3Tween");
    EXPECT_EQ(static_cast<int>(TweenClassType::vector3Tween), 75);
}

}  // namespace
