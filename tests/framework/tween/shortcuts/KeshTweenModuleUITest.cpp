/*
 * Runs the UI tween shortcuts against real components. A table of members drives one generic check
 * that follows each property from its current value through the halfway point to the end.
 * Hand-written cases then cover clamping, what a setter keeps of a value changed by others, and
 * notifications. The remaining tests deal with slots shared on one object, targets that are null
 * or destroyed, and a screen background that fades through these shortcuts.
 */
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/core/screens/DarkModal.h"
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"
#include "tests/framework/tween/shortcuts/ShortcutTargets.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;
using namespace kesh::test;

namespace {

using KeshTweenModuleUITest = test::TweenTest;

// The member and shape are used in the failure trace. The slot is the one the member's tween has
// to report.
struct Row {
    const char* member;
    const char* shape;
    TweenClassType slot;
};

// Starts the member from the property's current value to a value away from it and checks the
// value halfway and at the end.
template <class T, class V, class Get, class Start, class End>
void Check(const Row& row, Get get, Start start, End expectedEnd) {
    SCOPED_TRACE(std::string(row.member) + " (" + row.shape + ")");
    T* target = MakeTarget<T>(row.member);
    V from = get(target);
    // The expected end is not simply the requested one: for a pivot axis, just one component of it
    // applies.
    V to = expectedEnd(from, Away(from));
    KeshTweener* tween = start(target, 1, from, Away(from));
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->tweenGroup, KeshTweenPro::Default_Tween_Group);
    EXPECT_EQ(SlotOf(tween), row.slot);
    EXPECT_TRUE(Near(get(target), from));  // nothing is written before the first update
    // The same call again has to return the running tweener. It comes before the first update, so
    // the frames below still count from the start.
    EXPECT_EQ(start(target, 1, from, Away(from)), tween);
    // Two quarter-second frames are half of the one-second tween. The later three bring it to the
    // end and let it disable itself.
    Engine::Step(2);
    EXPECT_TRUE(Near(get(target), Mid(from, to)));
    Engine::Step(3);
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(Near(get(target), to));
}

// The row's shape name is joined to START_ to pick how its member is called. The lambda is
// generic, so one definition serves all target and value types.
#define START_PLAIN(member) [](auto* t, float d, auto s, auto e) { return KeshTweenModuleUI::member(t, d, s, e); }
// An alias without parameters: it expands to START_PLAIN, which then takes the member name that
// follows it.
#define START_Value START_PLAIN
#define START_Colour START_PLAIN
#define START_Fade START_PLAIN
#define START_ClampEnd START_PLAIN
#define START_Snap START_PLAIN
#define START_AxisSnap START_PLAIN
#define START_AxisSnap2 START_PLAIN
// Pivot members have no start parameter and read it from the target, so the start value handed in
// is dropped.
#define START_Pivot(member) [](auto* t, float d, auto, auto e) { return KeshTweenModuleUI::member(t, d, e); }
// Passes just the component its axis moves. The name axis is a constant declared by CHECK_ROW
// around the call; being constexpr, it can be used here without a capture.
#define START_PivotAxis(member) \
    [](auto* t, float d, auto, auto e) { return KeshTweenModuleUI::member(t, d, axis == AxisConstraint::X ? e.x : e.y); }

TEST_F(KeshTweenModuleUITest, EachMemberTweensItsPropertyFromTheCurrentValueToTheTarget) {
    // Counts the expanded rows, so that a member listed in Members() but absent from the table, or
    // the reverse, fails the test.
    int rows = 0;
// Turns one table row into one call of Check. The get expression is written in terms of t, the
// parameter of the lambda it is placed in. The last lambda computes the end: for a pivot axis of X
// it takes x from the target value and y from the start. The if constexpr drops that branch for
// types that are not Vector2 and have no x and y.
#define CHECK_ROW(shape, member, Target, property, Value, slot, axis_, get, set)                                     \
    {                                                                                                                \
        [[maybe_unused]] constexpr AxisConstraint axis = AxisConstraint::axis_;                                      \
        Check<Target, Value>(                                                                                        \
            Row{#member, #shape, TweenClassType::slot}, [](Target* t) { return Value(get); }, START_##shape(member), \
            [](auto from, auto to) {                                                                                 \
                if constexpr (std::is_same_v<decltype(from), Vector2>) {                                             \
                    /* a pivot axis keeps the other component of the call */                                         \
                    if (std::string_view(#shape) == "PivotAxis")                                                     \
                        return axis == AxisConstraint::X ? Vector2(to.x, from.y) : Vector2(from.x, to.y);            \
                }                                                                                                    \
                return to;                                                                                           \
            });                                                                                                      \
        ++rows;                                                                                                      \
    }
    KESH_TWEEN_MODULE_UI_MEMBERS(CHECK_ROW)
#undef CHECK_ROW
    EXPECT_EQ(static_cast<size_t>(rows), KeshTweenModuleUI::Members().size());
}

// What a case reads of its objects, and what it changes between the first and second update.
struct Probe {
    // Called twice per case, so it has to read the live component each time and not a value saved
    // at the start.
    std::function<std::vector<float>()> read;
    std::function<void()> meddle = [] {};
};

TEST_F(KeshTweenModuleUITest, EdgeCasesOfTheSpriteAndUIMembers) {
    struct Case {
        const char* name;
        std::function<Probe()> start;
        std::vector<float> atHalf, atEnd;
    };
    // Static, so that the lambdas can use it without a capture and it is still there when a
    // handler runs after start has returned. The cases share it, and those that use it reset it
    // first.
    static int handlerRuns = 0;
    const Case cases[] = {
        {"fill amount: the end is clamped to 1",
         [] {
             auto* image = GameObject::Create("Fill", nullptr, true)->AddComponent<Image>();
             // With the end cut to 1, halfway from 0.2 is 0.6. An end of 1.7 would give 0.95.
             KeshTweenModuleUI::TweenFillAmount(image, 1, 0.2f, 1.7f);
             return Probe{[image] { return std::vector<float>{image->fillAmount}; }};
         },
         {0.6f},
         {1}},
        {"fill amount: the start is not clamped",
         [] {
             auto* image = GameObject::Create("Fill", nullptr, true)->AddComponent<Image>();
             // Halfway from -3 to 0.5 is -1.25; a start clamped to 0 would give 0.25.
             KeshTweenModuleUI::TweenFillAmount(image, 1, -3, 0.5f);
             return Probe{[image] { return std::vector<float>{image->fillAmount}; }};
         },
         {-1.25f},
         {0.5f}},
        {"sprite fade: the colour of the call is written at every update",
         [] {
             auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
             sprite->color = {1, 0, 0, 1};
             // The tween works from the red it saw here. The blue set between the updates is
             // therefore overwritten by the next one.
             KeshTweenModuleSprite::TweenFade(sprite, 1, 0);
             return Probe{[sprite] {
                              return std::vector<float>{sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a};
                          },
                          [sprite] {
                              sprite->color = {0, 0, 1, 1};
                          }};
         },
         {1, 0, 0, 0.5f},
         {1, 0, 0, 0}},
        {"graphic fade: the colour of each update keeps its red, green and blue",
         [] {
             auto* image = GameObject::Create("Graphic", nullptr, true)->AddComponent<Image>();
             image->color = {1, 0, 0, 1};
             // Reads the graphic's colour at each update and replaces just its alpha, so the green
             // set between the updates stays.
             KeshTweenModuleUI::TweenFade(image, 1, 1, 0);
             return Probe{[image] {
                              return std::vector<float>{image->color.r, image->color.g, image->color.b, image->color.a};
                          },
                          [image] {
                              image->color = {0, 1, 0, 1};
                          }};
         },
         {0, 1, 0, 0.5f},
         {0, 1, 0, 0}},
        {"anchored position Y leaves x to others",
         [] {
             RectTransform* rect = RectOf(GameObject::Create("Anchored", nullptr, true));
             rect->anchoredPosition = {50, 0};
             // Each update writes y alone, so the x moved to 70 in between is still there at the
             // end.
             KeshTweenModuleUI::TweenAnchorPosY(rect, 1, 0, 100);
             return Probe{[rect] {
                              return std::vector<float>{rect->anchoredPosition.x, rect->anchoredPosition.y};
                          },
                          [rect] { rect->anchoredPosition.x = 70; }};
         },
         {70, 50},
         {70, 100}},
        {"pivot X keeps the y of the call",
         [] {
             RectTransform* rect = RectOf(GameObject::Create("Pivot", nullptr, true));
             // The pivot starts at (0.5, 0.5), so x is 0.75 halfway, and y comes from the value at
             // the call.
             KeshTweenModuleUI::TweenPivotX(rect, 1, 1);
             return Probe{[rect] { return std::vector<float>{rect->pivot.x, rect->pivot.y}; }};
         },
         {0.75f, 0.5f},
         {1, 0.5f}},
        {"UV rectangle width keeps the position",
         [] {
             auto* image = GameObject::Create("Raw", nullptr, true)->AddComponent<RawImage>();
             image->uvRect = {0.25f, 0, 1, 1};
             KeshTweenModuleUI::TweenUVRectW(image, 1, 1, 2);
             // A reference to the component's own rectangle, so each read sees the current values.
             const Rect& uv = image->uvRect;
             return Probe{[&uv] { return std::vector<float>{uv.x, uv.y, uv.width, uv.height}; }};
         },
         {0.25f, 0, 1.5f, 1},
         {0.25f, 0, 2, 1}},
        {"progress bar: moved without its change handlers",
         [] {
             GameObject* go = GameObject::Create("Bar");
             auto* bar = go->AddComponent<KeshUIProgressBar>();
             bar->Set(0, false);
             Engine::Step();  // started, so that a notified change would run the handlers
             handlerRuns = 0;
             bar->onChange.AddListener(Delegate<void()>(&handlerRuns, "bar", [] { ++handlerRuns; }));
             // The cast selects the overload for the progress bar interface. The second number
             // read is the handler count, which has to stay at 0.
             KeshTweenModuleUI::TweenValue(static_cast<IProgressBar*>(bar), 1, 0, 1);
             return Probe{[bar] { return std::vector<float>{bar->value(), static_cast<float>(handlerRuns)}; }};
         },
         {0.5f, 0},
         {1, 0}},
        {"slider: its listeners hear every update that changes it",
         [] {
             auto* slider = GameObject::Create("Slider", nullptr, true)->AddComponent<Slider>();
             handlerRuns = 0;
             slider->onValueChanged.AddListener(Delegate<void(float)>(&handlerRuns, "slider", [](float) { ++handlerRuns; }));
             // The updates write 0.25, 0.5, 0.75 and 1, which gives two calls by halfway and four
             // at the end. The last update finds the value already at 1 and causes no further
             // call.
             KeshTweenModuleUI::TweenValue(slider, 1, 0, 1);
             return Probe{[slider] { return std::vector<float>{slider->value(), static_cast<float>(handlerRuns)}; }};
         },
         {0.5f, 2},
         {1, 4}},
        {"scrollbar: the size tween takes over the value tween",
         [] {
             auto* bar = GameObject::Create("Scrollbar", nullptr, true)->AddComponent<Scrollbar>();
             KeshTweenModuleUI::TweenValue(bar, 1, 0, 1);
             return Probe{[bar] {
                              return std::vector<float>{bar->value(), bar->size()};
                          },
                          [bar] { KeshTweenModuleUI::TweenSize(bar, 0.5f, 0.2f, 0.6f); }};
         },
         {0.25f, 0.4f},
         {0.25f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe run = c.start();
        // One update, then the meddling, then a second: the halfway values show how the tween
        // treats a change made while it runs.
        Step();
        run.meddle();
        Step();
        std::vector<float> half = run.read();
        // The values are compared by index below, so a wrong number of them has to end the test
        // here.
        ASSERT_EQ(half.size(), c.atHalf.size());
        for (size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i], c.atHalf[i], 1e-4f) << "halfway, value " << i;
        Step(3);
        std::vector<float> end = run.read();
        for (size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], c.atEnd[i], 1e-4f) << "at the end, value " << i;
    }
}

// A tween is taken over when both its slot and the kind of value it animates match, even if the
// new call is for another component of the object.
TEST_F(KeshTweenModuleUITest, FadesAndColoursOfOneObjectShareSlotsByKind) {
    GameObject* go = GameObject::Create("Label", nullptr, true);
    auto* image = go->AddComponent<Image>();
    auto* outline = go->AddComponent<Outline>();
    KeshTweener* graphicFade = KeshTweenModuleUI::TweenFade(image, 1, 1, 0);
    // The outline's fade is an alpha colour tween too: it takes over the graphic's.
    EXPECT_EQ(KeshTweenModuleUI::TweenFade(outline, 1, 1, 0), graphicFade);
    // A whole colour uses the colour slot, so it runs beside the fade instead of replacing it.
    KeshTweener* colour = KeshTweenModuleUI::TweenColor(image, 1, Color::white(), Color::black());
    EXPECT_NE(colour, graphicFade);
    EXPECT_EQ(KeshTweenModuleUI::TweenColor(outline, 1, Color::white(), Color::black()), colour);
    // The canvas group fades a float in the alpha slot, beside the colour fades.
    auto* group = go->AddComponent<CanvasGroup>();
    KeshTweener* groupFade = KeshTweenModuleUI::TweenFade(group, 1, 1, 0);
    EXPECT_NE(groupFade, graphicFade);
    Step(5);
    // The group's fade reaches its end undisturbed, because the colour tweens never took its
    // tweener.
    EXPECT_NEAR(group->alpha, 0, 1e-6f);
    EXPECT_EQ(outline->effectColor, Color::black());
}

TEST_F(KeshTweenModuleUITest, AMemberOnAMissingOrDestroyedTargetWritesNothing) {
    // A bare nullptr would fit several overloads, so the cast names the one meant. Without a
    // target there is no object to put a tween on, and the result is null.
    EXPECT_FALSE(KeshTweenModuleUI::TweenFade(static_cast<Graphic*>(nullptr), 1, 1, 0));
    EXPECT_FALSE(KeshTweenModuleUI::TweenValue(static_cast<IProgressBar*>(nullptr), 1, 0, 1));
    GameObject* go = GameObject::Create("Panel", nullptr, true);
    auto* image = go->AddComponent<Image>();
    auto* bar = go->AddComponent<KeshUIProgressBar>();
    KeshTweener* fill = KeshTweenModuleUI::TweenFillAmount(image, 1, 0, 1);
    KeshTweener* value = KeshTweenModuleUI::TweenValue(static_cast<IProgressBar*>(bar), 1, 0, 1);
    Step();
    // Just the components are destroyed. The tweeners sit on the object itself and keep running.
    DestroyImmediate(image);
    DestroyImmediate(bar);
    Step(5);  // runs to the end through setters whose targets are gone
    EXPECT_FALSE(fill->enabled());
    EXPECT_FALSE(value->enabled());
}

TEST_F(KeshTweenModuleUITest, TheScreensDarkBackgroundFadesThroughTheGraphicFade) {
    GameObject* go = GameObject::Create("DarkModal", nullptr, true);
    auto* image = go->AddComponent<Image>();
    image->color = {0, 0, 0, 0};
    auto* dark = go->AddComponent<DarkModal>();
    dark->darkBackgroundImage = Ptr<Graphic>(image);
    dark->SetAlpha(0.6f);  // first shown: fades in
    // The fade is created inside DarkModal, so it is looked up on the object. at() throws if there
    // is none, which fails the test instead of reading past the end.
    auto* fade = dynamic_cast<ColorTweener*>(KeshTweenPro::GetValidTweeners(go).at(0));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->tweenClassType, TweenClassType::alpha);
    EXPECT_TRUE(fade->plugOptions.alphaOnly);
    // Short enough to catch the alpha between its start at 0 and its goal of 0.6.
    StepSeconds(0.15f);
    EXPECT_GT(image->color.a, 0);
    EXPECT_LT(image->color.a, 0.6f);
    // Moving to another window sets the dim at once and stops the fade there.
    dark->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 0.3f);
    EXPECT_FALSE(fade->enabled());
    // Time in which a fade that had not been stopped would pull the alpha away from 0.3.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.3f);
    // The fade-out of a solved game starts at once from half.
    dark->TweenClose();
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

}  // namespace
