// The Param short forms (written by the class generator), checked over the listing of the forms
// it wrote: each starts its member with the parameter object's start, end and duration and
// copies the seven settings onto the tween.

#include "framework/tween/shortcuts/TweenParamShortCutExtensions.h"

#include <string>
#include <string_view>

#include "framework/tween/shortcuts/TweenShortCutForms.h"
#include "tests/framework/tween/shortcuts/ShortcutTargets.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;
using namespace kesh::test;

namespace {

using TweenParamShortCutExtensionsTest = test::TweenTest;

// The float of the material rows.
const std::string name = "_Glow";

// Settings away from every default.
template <class Param>
Param Unusual() {
    Param p;
    p.easeMethod = EaseMethod::easeInOutSine;
    p.style = KeshTweener::Style::PingPong;
    // The middle key lifts the curve to 0.8 at 0.5, so the one sample ExpectSettingsOf takes there
    // tells it from a straight line, which would give 0.5.
    p.animationCurve = AnimationCurve{Keyframe(0, 0, 0, 0), Keyframe(0.5f, 0.8f, 0, 0), Keyframe(1, 1, 0, 0)};
    p.ignoreTimeScale = false;
    p.useFixedTime = true;
    p.delay = 0.5f;
    p.duration = 2;
    return p;
}

// Curves are compared by key count and one sample, not key by key. ASSERT_TRUE on a null tween
// leaves only this helper, so the calling test still goes on.
void ExpectSettingsOf(KeshTweener* tween, const BaseTweenerParam& p) {
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->easeMethod, p.easeMethod);
    EXPECT_EQ(tween->style, p.style);
    EXPECT_EQ(tween->animationCurve.keys.size(), p.animationCurve.keys.size());
    EXPECT_FLOAT_EQ(tween->animationCurve.Evaluate(0.5f), p.animationCurve.Evaluate(0.5f));
    EXPECT_EQ(tween->ignoreTimeScale, p.ignoreTimeScale);
    EXPECT_EQ(tween->useFixedTime, p.useFixedTime);
    EXPECT_FLOAT_EQ(tween->delay, p.delay);
    EXPECT_FLOAT_EQ(tween->duration, p.duration);
}

// The values of plain rows: a start and an end of the property's own kind.
template <class Param, class V>
void SetValues(Param& p, V current) {
    // The kinds must match exactly. Otherwise the body is dropped at compile time, and the
    // parameter object keeps its default values.
    if constexpr (std::is_same_v<decltype(p.fromValue), V>) {
        p.fromValue = current;
        p.toValue = Away(current);
    }
}

// Rows whose values are of the property's kind end at toValue; shakes and punches come back to fromValue.
template <class Target, class Get, class Param>
void ExpectEnd(std::string_view shape, Target* target, Get value, const Param& p) {
    // The condition is the one in SetValues, so the end is checked just for rows that were given
    // values; the others have only their settings checked.
    if constexpr (std::is_same_v<decltype(p.fromValue), decltype(value(target))>) {
        KeshTweenPro::Goto(ObjectOf(target), 1);
        bool back = shape.starts_with("Shake") || shape.starts_with("Punch");
        EXPECT_TRUE(Near(value(target), back ? p.fromValue : p.toValue));
    }
}

TEST_F(TweenParamShortCutExtensionsTest, EachFormTakesItsValuesAndCopiesTheSevenSettings) {
    int forms = 0;
// Value(get) converts the reading to the row's value type, the type SetValues and ExpectEnd
// compare with that of fromValue. Start##shape is pasted into the name of one of the macros below,
// so a shape without such a macro does not compile.
#define CHECK_FORM(form, member, Class, Target, ParamClass, shape, Value, get) \
    {                                                                          \
        SCOPED_TRACE("TweenParamShortCutExtensions." #form " (" #Target ")");  \
        Target* target = MakeTarget<Target>(#form);                            \
        auto value = [](Target* t) { return Value(get); };                     \
        auto p = Unusual<ParamClass>();                                        \
        SetValues(p, value(target));                                           \
        KeshTweener* tween = Start##shape(form, Target, target, p);            \
        ExpectSettingsOf(tween, p);                                            \
        ExpectEnd(#shape, target, value, p);                                   \
        ++forms;                                                               \
    }
#define START_WITH_PARAM(form, Target, target, p) TweenParamShortCutExtensions::form(target, p)
#define StartValue START_WITH_PARAM
#define StartValueOrCurrent START_WITH_PARAM
#define StartSnap START_WITH_PARAM
#define StartAxisSnap START_WITH_PARAM
#define StartAxis START_WITH_PARAM
#define StartUniform START_WITH_PARAM
#define StartEuler START_WITH_PARAM
#define StartResize START_WITH_PARAM
#define StartShake START_WITH_PARAM
#define StartShakeSnap START_WITH_PARAM
#define StartPunch START_WITH_PARAM
#define StartPunchSnap START_WITH_PARAM
#define StartColour START_WITH_PARAM
#define StartColourOrCurrent START_WITH_PARAM
#define StartSpriteFade START_WITH_PARAM
#define StartFade START_WITH_PARAM
#define StartClampEnd START_WITH_PARAM
#define StartAxisSnap2 START_WITH_PARAM
// Material forms take the property name between the target and the parameter object, so they
// cannot share START_WITH_PARAM.
#define StartMaterial(form, Target, target, p) TweenParamShortCutExtensions::form(target, name, p)
    // The listing expands to one block per row. The count after it fails when a row is lost, which
    // would otherwise just go unchecked.
    KESH_TWEEN_PARAM_FORMS(CHECK_FORM)
#undef CHECK_FORM
    EXPECT_EQ(forms, 69);
}

TEST_F(TweenParamShortCutExtensionsTest, ADelayedPingPongWaitsThenSwingsWithoutEnd) {
    Transform* t = MakeTarget<Transform>("Swing");
    FloatTweenParam p;
    p.delay = 0.5f;
    p.style = KeshTweener::Style::PingPong;
    p.fromValue = 0;
    p.toValue = 4;
    KeshTweener* tween = TweenParamShortCutExtensions::TweenMoveX(t, p);
    Step();  // waiting; the update that reaches the delay moves by its whole frame
    EXPECT_FLOAT_EQ(t->position().x, 0);
    // Four updates cross the whole range from 0 to 4, so one update is a quarter of a swing and
    // the next two bring the value back to 2.
    Step(4);
    EXPECT_FLOAT_EQ(t->position().x, 4);
    Step(2);
    EXPECT_FLOAT_EQ(t->position().x, 2);
    Step(2);
    EXPECT_FLOAT_EQ(t->position().x, 0);
    // Forty updates are ten more swings; a tween that plays once would have been disabled long
    // before.
    Step(40);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(TweenParamShortCutExtensionsTest, DefaultsAndLaterChangesOfTheParameterObject) {
    auto* image = MakeTarget<Graphic>("Panel");
    ColorTweenParam p;
    KeshTweener* tween = TweenParamShortCutExtensions::TweenColor(image, p);
    ExpectSettingsOf(tween, BaseTweenerParam{});
    p.toValue = Color::white();  // the tween has its own copy
    p.duration = 5;
    // Had the tween kept reading p, white would already show here, and with a duration of 5 it
    // would still be running after the five updates of this test.
    Step(2);
    EXPECT_EQ(image->color, Color(0, 0, 0, 0));
    Step(3);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(image->color, Color(0, 0, 0, 0));
}

TEST_F(TweenParamShortCutExtensionsTest, ResizeAndTheTwoNamesOfTheLocalMove) {
    auto* trail = MakeTarget<TrailRenderer>("Trail");
    trail->startWidth = 0.5f;
    trail->endWidth = 0.25f;
    FloatTweenParam widths;
    // For a resize the two values are not a start and an end: fromValue is where startWidth goes
    // and toValue is where endWidth goes, each from its present width. Halfway that is (0.5 + 1) /
    // 2 = 0.75 and (0.25 + 0) / 2 = 0.125.
    widths.fromValue = 1;
    widths.toValue = 0;
    TweenParamShortCutExtensions::TweenResize(trail, widths);
    Step(2);
    EXPECT_FLOAT_EQ(trail->startWidth, 0.75f);
    EXPECT_FLOAT_EQ(trail->endWidth, 0.125f);
    Step(2);
    EXPECT_FLOAT_EQ(trail->startWidth, 1);
    EXPECT_FLOAT_EQ(trail->endWidth, 0);

    Transform* t = MakeTarget<Transform>("Mover");
    Vector3TweenParam move;
    move.toValue = {2, 0, 0};
    KeshTweener* first = TweenParamShortCutExtensions::TweenLocalMove(t, move);
    // Both names use the localPosition slot of the same object, so the second call takes over the
    // running tween and returns the same pointer.
    EXPECT_EQ(TweenParamShortCutExtensions::TweenMoveLocalMove(t, move), first);
    EXPECT_EQ(SlotOf(first), TweenClassType::localPosition);

    // A member that starts nothing leaves nothing to set.
    EXPECT_FALSE(TweenParamShortCutExtensions::TweenLocalMove(nullptr, move));
}

}  // namespace
