/*
 * Exercises the tween shortcuts, mostly by walking the member table KESH_SHORTCUT_MEMBERS. Each
 * row of the table becomes one call of Check, which builds a target with Make, picks an end value
 * with Away, starts the tween through the START_ macro of the row's shape, then steps the engine
 * and compares the property by means of Mid and Near. The other tests cover what a row cannot
 * express: takeover between members, control verbs, destroyed targets and unusual durations. Time
 * passes only in engine steps, and one step is a quarter of a duration of 1, so two steps are
 * halfway.
 */
#include "framework/tween/shortcuts/ShortcutExtensions.h"

#include <cmath>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/tween/components/TweenPosition.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;

namespace shortcut_test {

// Stand-ins for the framework's renderer and canvas groups.
class AlphaProbe : public MonoBehaviour, public IAlphaGroup {
    KESH_OBJECT(AlphaProbe, MonoBehaviour)
public:
    // Plain storage without clamping, so a reader gets back exactly what the last SetAlpha wrote,
    // even above 1.
    float alpha = 1;
    Kind AlphaGroupKind() const override { return Kind::CanvasGroupWrapper; }
    float GroupAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

class ColourProbe : public MonoBehaviour, public IColourGroup {
    KESH_OBJECT(ColourProbe, MonoBehaviour)
public:
    Color colour = Color::white();
    Color GroupColour() const override { return colour; }
    void SetColour(Color value) override { colour = value; }
};

}  // namespace shortcut_test

KESH_TYPE(shortcut_test::AlphaProbe) {}
KESH_TYPE(shortcut_test::ColourProbe) {}

namespace {

using ShortcutExtensionsTest = test::TweenTest;
using shortcut_test::AlphaProbe;
using shortcut_test::ColourProbe;

// The property the material rows of the table read and write.
const std::string name = "_Glow";

// Maps the target type of a table row to something that can be put on an object: interfaces and
// the base Renderer become a concrete component, and any type not named here is added as it is.
// The branches are constexpr because each returns a different type, and only the chosen one has to
// convert to T*.
template <class T>
T* Make(GameObject* go) {
    // A Transform is fetched, not added, since the object already has one.
    if constexpr (std::is_same_v<T, Transform>)
        return go->transform();
    else if constexpr (std::is_same_v<T, Renderer>)
        return go->AddComponent<SpriteRenderer>();
    else if constexpr (std::is_same_v<T, IAlphaGroup>)
        return go->AddComponent<AlphaProbe>();
    else if constexpr (std::is_same_v<T, IColourGroup>)
        return go->AddComponent<ColourProbe>();
    else
        return go->AddComponent<T>();
}

// A target away from the start, inside every property's range.
float Away(float s) { return s + 0.5f; }
// The vector forms move each component by a different amount, so a setter that mixes up two axes
// gives a wrong result instead of a matching one.
Vector2 Away(Vector2 s) { return s + Vector2(0.5f, 0.25f); }
Vector3 Away(Vector3 s) { return s + Vector3(0.5f, 1, 1.5f); }
// The colour and quaternion forms ignore the start and return fixed values whose components differ
// from each other.
Color Away(Color) { return {0.2f, 0.4f, 0.6f, 0.8f}; }
Color2 Away(Color2) { return {{0.2f, 0.4f, 0.6f, 0.8f}, {0.8f, 0.6f, 0.4f, 0.2f}}; }
// Half the size about the same centre, so the result stays within the start: {0, 0, 1, 1} gives
// {0.25, 0.25, 0.5, 0.5}.
Rect Away(Rect s) { return {s.x + s.width / 4, s.y + s.height / 4, s.width / 2, s.height / 2}; }
Quaternion Away(Quaternion) { return Quaternion::Euler(10, 20, 30); }

// Works for any type with addition, subtraction and scaling by a float. Rect goes to the overload
// below, which the compiler prefers as an exact non-template match.
template <class V>
V Mid(V a, V b) {
    return a + (b - a) * 0.5f;
}
Rect Mid(Rect a, Rect b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.width + b.width) / 2, (a.height + b.height) / 2}; }

// Allows for the rounding of a stepped tween. The overloads below apply this tolerance to each
// component on its own.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Near(Color a, Color b) { return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a); }
bool Near(Color2 a, Color2 b) { return Near(a.ca, b.ca) && Near(a.cb, b.cb); }
bool Near(Rect a, Rect b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height); }
// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product. For unit quaternions that product is the cosine of half the angle between them, so the
// bound lets through a difference of about half a degree.
bool Near(Quaternion a, Quaternion b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-5f; }

// Tries a cast to each listed tweener type and takes the slot from the one that fits. A null tween
// or a type outside the list leaves the result at none.
template <class... Tweeners>
TweenClassType SlotOf(KeshTweener* tween) {
    TweenClassType slot = TweenClassType::none;
    ((dynamic_cast<Tweeners*>(tween) ? (slot = dynamic_cast<Tweeners*>(tween)->tweenClassType, 0) : 0), ...);
    return slot;
}
// Supplies the list of types. The explicit template arguments select the template above, so this
// does not call itself; a new kind of tweener has to be added here, or its rows will report none.
TweenClassType SlotOf(KeshTweener* tween) {
    return SlotOf<FloatTweener, Vector2Tweener, Vector3Tweener, ColorTweener, Color2Tweener, QuaternionTweener, RectTweener,
                  Vector3ArrayTweener, BezierTweener>(tween);
}

// What a failure message and the slot check need from a table row. Both strings are the spelling
// of the macro arguments.
struct Row {
    const char* member;
    const char* shape;
    TweenClassType slot;
};

// Starts the member from the property's current value to a value away from it, and checks the
// value halfway (for straight-line shapes) and at the end.
template <class T, class V, class Get, class Start>
void Check(const Row& row, Get get, Start start, bool linear, bool endsAtStart) {
    // All rows run inside one test, so without this trace a failure would not tell which member
    // caused it.
    SCOPED_TRACE(std::string(row.member) + " (" + row.shape + ")");
    GameObject* go = GameObject::Create(row.member);
    T* target = Make<T>(go);
    V from = get(target);
    V to = Away(from);
    KeshTweener* tween = start(target, 1, from, to);
    // A fatal failure returns from this function only; the rows after this one are still checked.
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->tweenGroup, KeshTweenPro::Default_Tween_Group);
    EXPECT_EQ(SlotOf(tween), row.slot);
    EXPECT_TRUE(Near(get(target), from));          // nothing is written before the first update
    // This happens before any step, so the restart does not shift the timing below.
    EXPECT_EQ(start(target, 1, from, to), tween);  // a second start takes the tween over
    Engine::Step(2);
    // Rotations take the normalised straight line, which is not halfway in angle.
    if constexpr (!std::is_same_v<V, Quaternion>) {
        // The constexpr condition around this keeps Mid from being instantiated for Quaternion.
        // The flag then leaves out, at run time, the shapes that do not pass through the midpoint.
        if (linear) {
            EXPECT_TRUE(Near(get(target), Mid(from, to)));
        }
    }
    // Five steps in all make 1.25 durations, which is past the end, so the tween must have
    // switched itself off with its last value written.
    Engine::Step(3);
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(Near(get(target), endsAtStart ? from : to));
}

// How each shape is called with (target, duration, start, end); what it takes beyond that is fixed.
#define START_PLAIN(member) [](auto* t, float d, auto s, auto e) { return ShortcutExtensions::member(t, d, s, e); }
// CHECK_ROW pastes the shape of a row onto START_, so each shape in the table needs a macro here
// or the test does not compile. These aliases take no parameters: they turn into START_PLAIN,
// which then picks up the (member) that follows.
#define START_Value START_PLAIN
#define START_ValueOrCurrent START_PLAIN
#define START_Snap START_PLAIN
#define START_AxisSnap START_PLAIN
#define START_Axis START_PLAIN
#define START_Uniform START_PLAIN
#define START_Euler START_PLAIN
// The start is dropped because this member takes only the end value.
#define START_LookAt(member) [](auto* t, float d, auto, auto e) { return ShortcutExtensions::member(t, d, e); }
// The two components of the end value are passed as separate floats.
#define START_Resize(member) [](auto* t, float d, auto, auto e) { return ShortcutExtensions::member(t, d, e.x, e.y); }
#define START_Material(member) [](auto* t, float d, auto s, auto e) { return ShortcutExtensions::member(t, name, d, s, e); }
// Shakes and punches take a strength in place of an end value, so the end is dropped and Check
// expects the start to come back.
#define START_SHAKE(member) [](auto* t, float d, auto s, auto) { return ShortcutExtensions::member(t, d, s, Vector3(1, 1, 1)); }
#define START_Shake START_SHAKE
#define START_ShakeSnap START_SHAKE
#define START_PUNCH(member) [](auto* t, float d, auto s, auto) { return ShortcutExtensions::member(t, d, s, Vector3(0.5f, 0.5f, 0.5f)); }
#define START_Punch START_PUNCH
#define START_PunchSnap START_PUNCH
// The two fixed vectors are the middle points of the curve. They bend the path but leave its ends
// at s and e.
#define START_Bezier(member) \
    [](auto* t, float d, auto s, auto e) { return ShortcutExtensions::member(t, d, s, Vector3(0, 1, 0), Vector3(0, -1, 0), e); }

constexpr bool IsShape(const char* shape, const char* name) { return std::string_view(shape) == name; }
// Lists the exceptions, so a new shape counts as linear until it is named here. Linear("Snap") is
// true and Linear("Euler") is false.
constexpr bool Linear(const char* s) {
    return !IsShape(s, "Euler") && !IsShape(s, "LookAt") && !IsShape(s, "Bezier") && !IsShape(s, "Shake") && !IsShape(s, "ShakeSnap") &&
           !IsShape(s, "Punch") && !IsShape(s, "PunchSnap");
}
constexpr bool EndsAtStart(const char* s) {
    return IsShape(s, "Shake") || IsShape(s, "ShakeSnap") || IsShape(s, "Punch") || IsShape(s, "PunchSnap");
}

TEST_F(ShortcutExtensionsTest, EachMemberTweensItsPropertyFromTheCurrentValueToTheTarget) {
    // Counted by the macro and compared with Members() at the end, so the list and the table
    // cannot drift apart in size.
    int rows = 0;
// Turns one row into a Check call. The get expression is pasted into a lambda whose parameter is
// t, so it must refer to the target by that name; axis and set are not used here.
#define CHECK_ROW(shape, member, Target, property, Value, slot, axis, get, set)                                                  \
    Check<Target, Value>(                                                                                                        \
        Row{#member, #shape, TweenClassType::slot}, [](Target* t) { return Value(get); }, START_##shape(member), Linear(#shape), \
        EndsAtStart(#shape));                                                                                                    \
    ++rows;
    KESH_SHORTCUT_MEMBERS(CHECK_ROW)
#undef CHECK_ROW
    EXPECT_EQ(static_cast<size_t>(rows), ShortcutExtensions::Members().size());
}

TEST_F(ShortcutExtensionsTest, TheShortFormsStartFromTheCurrentValue) {
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->volume = 0.8f;
    source->pitch = 2;
    ShortcutExtensions::TweenVolume(source, 1, 0.2f);
    ShortcutExtensions::TweenPitch(source, 1, 1);
    // Halfway from 0.8 to 0.2 is 0.5, and from 2 to 1 is 1.5. Neither start value was passed in.
    Step(2);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
}

TEST_F(ShortcutExtensionsTest, MembersOfOneSlotAndKindTakeOverOthersRunSideBySide) {
    // The starters are plain function pointers, so the lambdas in the table must not capture
    // anything.
    struct Case {
        const char* pair;
        KeshTweener* (*first)(Transform*);
        KeshTweener* (*second)(Transform*);
        bool shared;
    };
    const Case cases[] = {
        {"TweenMove, TweenMove",
         [](Transform* t) {
             return ShortcutExtensions::TweenMove(t, 1, {}, {1, 0, 0});
         },
         [](Transform* t) {
             return ShortcutExtensions::TweenMove(t, 1, {}, {2, 0, 0});
         },
         true},
        {"TweenMove, TweenMoveLocal",
         [](Transform* t) {
             return ShortcutExtensions::TweenMove(t, 1, {}, {1, 0, 0});
         },
         [](Transform* t) {
             // TweenMoveLocal and TweenLocalMove are different members: this one takes over a
             // TweenMove, while the one in the next case runs beside it.
             return ShortcutExtensions::TweenMoveLocal(t, 1, {}, {2, 0, 0});
         },
         true},
        {"TweenMove, TweenLocalMove",
         [](Transform* t) {
             return ShortcutExtensions::TweenMove(t, 1, {}, {1, 0, 0});
         },
         [](Transform* t) {
             return ShortcutExtensions::TweenLocalMove(t, 1, {}, {2, 0, 0});
         },
         false},
        {"TweenMove, TweenShakePosition",
         [](Transform* t) {
             return ShortcutExtensions::TweenMove(t, 1, {}, {1, 0, 0});
         },
         [](Transform* t) {
             return ShortcutExtensions::TweenShakePosition(t, 1, {}, {1, 1, 0});
         },
         false},
        {"TweenMoveX, TweenMoveY", [](Transform* t) { return ShortcutExtensions::TweenMoveX(t, 1, 0, 1); },
         [](Transform* t) { return ShortcutExtensions::TweenMoveY(t, 1, 0, 1); }, false},
        {"TweenShakeScale, TweenPunchScale",
         [](Transform* t) {
             return ShortcutExtensions::TweenShakeScale(t, 1, {1, 1, 1}, {1, 1, 1});
         },
         [](Transform* t) {
             return ShortcutExtensions::TweenPunchScale(t, 1, {1, 1, 1}, {1, 1, 1});
         },
         true},
        {"TweenRotate, TweenLookAt",
         [](Transform* t) {
             return ShortcutExtensions::TweenRotate(t, 1, {}, {0, 0, 90});
         },
         [](Transform* t) {
             return ShortcutExtensions::TweenLookAt(t, 1, {0, 90, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.pair);
        int firstFinished = 0;
        KeshTweener* first = c.first(go->transform());
        first->OnComplete(Counter(firstFinished), false);
        // Leaves the first tween a quarter done, so the second start meets one that is still
        // running.
        Step();
        KeshTweener* second = c.second(go->transform());
        EXPECT_EQ(first == second, c.shared) << c.pair;
        // Six more steps are 1.5 durations, enough for both tweens to finish when they are
        // separate.
        Step(6);
        // A tween taken over loses its callbacks; one running beside the other keeps them.
        EXPECT_EQ(firstFinished, c.shared ? 0 : 1) << c.pair;
        EXPECT_FALSE(second->enabled()) << c.pair;
    }
}

TEST_F(ShortcutExtensionsTest, RotationsTweenOrientationsWhileAngleMembersTweenAngles) {
    GameObject* whole = GameObject::Create("Whole");
    GameObject* angle = GameObject::Create("Angle");
    // As an orientation, 360 degrees about z equals the start, so the object never appears to
    // turn. The angle member interpolates the number instead and reaches 0.75 * 360 = 270.
    ShortcutExtensions::TweenRotate(whole->transform(), 1, {0, 0, 0}, {0, 0, 360});
    ShortcutExtensions::TweenRotateZ(angle->transform(), 1, 0, 360);
    Step(3);  // factor 0.75
    EXPECT_TRUE(Near(whole->transform()->rotation(), Quaternion::identity()));
    EXPECT_NEAR(angle->transform()->eulerAngles().z, 270, 1e-2f);
}

TEST_F(ShortcutExtensionsTest, AnAxisMemberWritesOnlyItsAxis) {
    GameObject* go = GameObject::Create("Slider");
    Transform* t = go->transform();
    t->SetPosition({0, 5, 6});
    ShortcutExtensions::TweenMoveX(t, 1, 3, 7);
    Step(2);
    // Keeps the tweened x, which is 5 by now, and changes the other two. The next step must write
    // x = 6 and read y and z afresh; a position remembered from the start would give (6, 5, 6).
    t->SetPosition({t->position().x, 9, 9});  // moved by someone else meanwhile
    Step();
    EXPECT_EQ(t->position(), Vector3(6, 9, 9));
    // Float arguments select the uniform form, which sets all three axes to the same value.
    ShortcutExtensions::TweenScale(t, 1, 1.0f, 2.0f);
    Step(2);
    EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(ShortcutExtensionsTest, PunchDurationsAndSnapping) {
    GameObject* go = GameObject::Create("Drum");
    KeshTweener* negative = ShortcutExtensions::TweenPunchPosition(go->transform(), -1, {}, {0, 1, 0});
    // A negative duration is replaced by 0.1, while the zero duration below ends within a single
    // step.
    EXPECT_FLOAT_EQ(negative->duration, 0.1f);
    GameObject* instant = GameObject::Create("Instant");
    KeshTweener* zero = ShortcutExtensions::TweenPunchPosition(instant->transform(), 0, {}, {0, 1, 0});
    Step();
    EXPECT_FALSE(zero->enabled());
    // The punch sets no snapping, so it keeps what the shake before it left.
    GameObject* pop = GameObject::Create("Pop");
    auto* shake =
        dynamic_cast<Vector3ArrayTweener*>(ShortcutExtensions::TweenShakeScale(pop->transform(), 1, {1, 1, 1}, {1, 1, 1}, 10, 90, true));
    auto* punch = dynamic_cast<Vector3ArrayTweener*>(ShortcutExtensions::TweenPunchScale(pop->transform(), 1, {1, 1, 1}, {1, 1, 1}));
    ASSERT_EQ(shake, punch);
    EXPECT_TRUE(punch->plugOptions.snapping);
    // A shake that does not fade keeps even times.
    auto* even =
        dynamic_cast<Vector3ArrayTweener*>(ShortcutExtensions::TweenShakePosition(pop->transform(), 1, {}, {1, 1, 1}, 4, 90, false, false));
    // A duration of 1 split into 4 equal parts is 0.25 each.
    for (float d : even->plugOptions.durations) EXPECT_NEAR(d, 0.25f, 1e-6f);
}

TEST_F(ShortcutExtensionsTest, ControlVerbsLeaveComponentTweensAndChildrenAlone) {
    GameObject* go = GameObject::Create("Card");
    GameObject* child = GameObject::Create("Corner");
    child->transform()->SetParent(go->transform());
    KeshTweener* move = ShortcutExtensions::TweenMoveX(go->transform(), 1, 0, 4);
    // Despite the variable's name this is a scale tween, there to show that the verbs reach more
    // than one tween on the object.
    KeshTweener* fade = ShortcutExtensions::TweenScale(go->transform(), 1, 1.0f, 3.0f);
    KeshTweener* childMove = ShortcutExtensions::TweenMoveY(child->transform(), 1, 0, 1);
    TweenPosition* component = TweenPosition::Begin(go, 1, {0, 8, 0});
    ShortcutExtensions::TweenPause(go->transform());
    ShortcutExtensions::TweenStop(go->transform());
    EXPECT_FALSE(move->enabled());
    EXPECT_TRUE(move->IsPause());
    // 1.5 lies past the duration, so both tweens land on their end values although they are paused
    // and stopped. No step has run yet, so the values checked next come from this call alone.
    ShortcutExtensions::TweenGoto(go->transform(), 1.5f);
    EXPECT_EQ(go->transform()->position().x, 4);
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(fade->enabled());
    ShortcutExtensions::TweenKill(go->transform());
    Step();
    EXPECT_TRUE(KeshTweenPro::GetValidTweeners(go).empty());
    // Only one step has passed since these two began, so they are still running unless the kill
    // reached them.
    EXPECT_TRUE(component->enabled());
    EXPECT_TRUE(childMove->enabled());
    ShortcutExtensions::TweenKill(child->transform());
    // A null target must be accepted without effect.
    ShortcutExtensions::TweenKill(nullptr);
}

TEST_F(ShortcutExtensionsTest, ATweenOutlivingItsTargetWritesNothing) {
    GameObject* go = GameObject::Create("Lamp");
    auto* light = go->AddComponent<Light2D>();
    auto* group = go->AddComponent<ColourProbe>();
    KeshTweener* glow = ShortcutExtensions::TweenIntensity(light, 1, 0, 1);
    KeshTweener* tint = ShortcutExtensions::TweenColor(static_cast<IColourGroup*>(group), 1, Color::white(), Color::black());
    Step();
    // Only the components go; the object they sat on stays, and both tweens are a quarter done.
    DestroyImmediate(light);
    DestroyImmediate(group);
    Step(5);  // runs to the end through setters whose targets are gone
    EXPECT_FALSE(glow->enabled());
    EXPECT_FALSE(tint->enabled());
    EXPECT_FALSE(ShortcutExtensions::TweenIntensity(nullptr, 1, 0, 1));
}

TEST_F(ShortcutExtensionsTest, GenericValuesShareOneSlotPerValueType) {
    GameObject* go = GameObject::Create("Counter");
    float f = 0;
    Color c;
    // The setters capture locals by reference, so no step may run these tweens once f and c are
    // out of scope.
    KeshTweener* first = ShortcutExtensions::TweenTo(0.0f, go, 1, 1.0f, [&f](float v) { f = v; });
    KeshTweener* second = ShortcutExtensions::TweenTo(10.0f, go, 1, 20.0f, [&f](float v) { f = v; });
    KeshTweener* colour = ShortcutExtensions::TweenTo(Color::black(), go, 1, Color::white(), [&c](Color v) { c = v; });
    EXPECT_EQ(first, second);
    EXPECT_NE(colour, second);
    Step(2);
    // Halfway from 10 to 20, so the values of the second call have replaced those of the first.
    EXPECT_FLOAT_EQ(f, 15);
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
