// The To and From short forms (both written by the class generator), checked over the listing of
// the forms it wrote: a To form runs from the property's value at the call to the given value, a
// From form from the given value back to the value at the call.

#include "framework/tween/shortcuts/TweenToShortCutExtensions.h"

#include <string>
#include <string_view>

#include "framework/tween/shortcuts/TweenFromShortCutExtensions.h"
#include "framework/tween/shortcuts/TweenShortCutForms.h"
#include "tests/framework/tween/shortcuts/ShortcutTargets.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;
using namespace kesh::test;

namespace {

using TweenToShortCutExtensionsTest = test::TweenTest;

// Shakes and punches come back to their start: their second value is a strength.
constexpr bool ReturnsToStart(std::string_view shape) { return shape.starts_with("Shake") || shape.starts_with("Punch"); }

// The property at the start and at the end of the form's tween, found by placing the tween there.
template <class T, class Get>
auto Ends(T* target, Get get) {
    GameObject* go = ObjectOf(target);
    KeshTweenPro::Goto(go, 0);
    auto start = get(target);
    KeshTweenPro::Goto(go, 1);
    return std::pair{start, get(target)};
}

TEST_F(TweenToShortCutExtensionsTest, EachFormRunsBetweenTheValueAtTheCallAndTheGivenValue) {
    int forms = 0;
#define CHECK_FORM(form, Class, Target, Value, shape, get)                                 \
    {                                                                                      \
        SCOPED_TRACE(#Class "." #form " (" #Target ")");                                   \
        auto value = [](Target* t) { return Value(get); };                                 \
        bool back = ReturnsToStart(#shape);                                                \
        Target* toTarget = MakeTarget<Target>(#form "To");                                 \
        Value current = value(toTarget);                                                   \
        Value given = Away(current);                                                       \
        KeshTweener* to = TweenToShortCutExtensions::form##To(toTarget, 1, given);         \
        ASSERT_TRUE(to);                                                                   \
        EXPECT_EQ(to->tweenGroup, KeshTweenPro::Default_Tween_Group);                      \
        EXPECT_TRUE(Near(value(toTarget), current)); /* nothing written at the call */     \
        auto [toStart, toEnd] = Ends(toTarget, value);                                     \
        EXPECT_TRUE(Near(toStart, current));                                               \
        EXPECT_TRUE(Near(toEnd, back ? current : given));                                  \
        Target* fromTarget = MakeTarget<Target>(#form "From");                             \
        KeshTweener* from = TweenFromShortCutExtensions::form##From(fromTarget, 1, given); \
        ASSERT_TRUE(from);                                                                 \
        EXPECT_TRUE(Near(value(fromTarget), current));                                     \
        auto [fromStart, fromEnd] = Ends(fromTarget, value);                               \
        EXPECT_TRUE(Near(fromStart, given));                                               \
        EXPECT_TRUE(Near(fromEnd, back ? given : current));                                \
        ++forms;                                                                           \
    }
    KESH_TWEEN_VALUE_FORMS(CHECK_FORM)
#undef CHECK_FORM
    EXPECT_EQ(forms, 77);
}

TEST_F(TweenToShortCutExtensionsTest, ToReadsTheValueOfTheMomentEvenWhileAnotherTweenMovesIt) {
    Transform* t = MakeTarget<Transform>("Walker");
    ShortcutExtensions::TweenMove(t, 1, {0, 0, 0}, {4, 0, 0});
    Step(2);
    KeshTweener* move = TweenToShortCutExtensions::TweenMoveTo(t, 1, {0, 8, 0});
    // Taken over: the same tween now runs from where the first one had got to, without snapping.
    auto* vector = dynamic_cast<Vector3Tweener*>(move);
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->startValue, Vector3(2, 0, 0));
    EXPECT_FALSE(vector->plugOptions.snapping);
    Step(2);
    EXPECT_TRUE(Near(t->position(), Vector3(1, 4, 0)));
}

TEST_F(TweenToShortCutExtensionsTest, ShakesAndPunchesTakeTheCurrentValueAsStartOrAsStrength) {
    Transform* t = MakeTarget<Transform>("Bell");
    t->SetLocalPosition({1, 2, 0});
    auto* to = dynamic_cast<Vector3ArrayTweener*>(TweenToShortCutExtensions::TweenShakePositionTo(t, 0.5f, {0, 3, 0}));
    ASSERT_TRUE(to);
    EXPECT_EQ(to->startValue, Vector3(1, 2, 0));
    EXPECT_EQ(to->endValue.size(), 10u);  // the default vibrato
    for (const Vector3& p : to->endValue) EXPECT_LE(std::fabs(p.x), 1e-4f) << "strength (0, 3, 0) shakes along y only";

    Transform* u = MakeTarget<Transform>("Gong");
    u->SetLocalPosition({0, 0, 5});
    auto* from = dynamic_cast<Vector3ArrayTweener*>(TweenFromShortCutExtensions::TweenShakePositionFrom(u, 0.5f, {7, 7, 7}));
    ASSERT_TRUE(from);
    EXPECT_EQ(from->startValue, Vector3(7, 7, 7));
    for (const Vector3& p : from->endValue) EXPECT_LE(std::fabs(p.x) + std::fabs(p.y), 1e-4f) << "the current position is the strength";
}

TEST_F(TweenToShortCutExtensionsTest, FormsThroughTheirMembersSlotsAndOptions) {
    // The sprite's fade goes through its two-value member, in the colour slot.
    auto* sprite = MakeTarget<SpriteRenderer>("Sprite");
    auto* fade = dynamic_cast<ColorTweener*>(TweenToShortCutExtensions::TweenFadeTo(sprite, 1, 0));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->tweenClassType, TweenClassType::color);
    EXPECT_TRUE(fade->plugOptions.alphaOnly);
    // A stepped progress bar starts from the value it shows.
    auto* bar = ObjectOf(MakeTarget<IProgressBar>("Bar"))->GetComponent<KeshUIProgressBar>();
    bar->numberOfSteps = 5;
    bar->Set(0.3f, false);
    auto* value = dynamic_cast<FloatTweener*>(TweenToShortCutExtensions::TweenValueTo(static_cast<IProgressBar*>(bar), 1, 1));
    ASSERT_TRUE(value);
    EXPECT_FLOAT_EQ(value->startValue, 0.25f);
    EXPECT_EQ(value->tweenClassType, TweenClassType::sliderValue);
    // Missing targets give no tween.
    EXPECT_FALSE(TweenToShortCutExtensions::TweenMoveTo(nullptr, 1, {}));
    EXPECT_FALSE(TweenFromShortCutExtensions::TweenFadeFrom(static_cast<Graphic*>(nullptr), 1, 0));
}

}  // namespace
