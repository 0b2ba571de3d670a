/*
 * Exercises the component tweens through their shared ends, from and to. One test reads the ends a
 * freshly added component has, one copies values between the ends and the tweened property, and
 * one samples past the end to compare clamped with free kinds. No frames are stepped here: each
 * value changes through a direct call, so the results do not depend on timing.
 */
#include "framework/tween/components/ComponentTween.h"

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/components/TweenColor.h"
#include "framework/tween/components/TweenCurveText.h"
#include "framework/tween/components/TweenFOV.h"
#include "framework/tween/components/TweenFill.h"
#include "framework/tween/components/TweenMaterialFloat.h"
#include "framework/tween/components/TweenScale.h"
#include "framework/tween/components/TweenSize.h"
#include "framework/tween/components/TweenVolume.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using ComponentTweenTest = test::TweenTest;

// Content that leaves out the ends gets each kind's own resting values.
TEST_F(ComponentTweenTest, EachKindStartsFromItsOwnRestingEnds) {
    GameObject* go = GameObject::Create("Host", nullptr, true);
    struct Case {
        const char* kind;
        // Each lambda adds its component only when the loop calls it. Vector and colour kinds are
        // cut down to one channel per end, such as from.x and to.y, so that all rows compare plain
        // floats.
        std::function<std::pair<float, float>()> ends;
        float from, to;
    };
    const Case cases[] = {
        {"alpha", [&] { auto* t = go->AddComponent<TweenAlpha>(); return std::pair{t->from, t->to}; }, 1, 1},
        {"fill", [&] { auto* t = go->AddComponent<TweenFill>(); return std::pair{t->from, t->to}; }, 1, 1},
        {"fov", [&] { auto* t = go->AddComponent<TweenFOV>(); return std::pair{t->from, t->to}; }, 45, 45},
        {"ortho", [&] { auto* t = go->AddComponent<TweenOrthoSize>(); return std::pair{t->from, t->to}; }, 1, 1},
        {"width", [&] { auto* t = go->AddComponent<TweenWidth>(); return std::pair{t->from, t->to}; }, 100, 100},
        {"volume", [&] { auto* t = go->AddComponent<TweenVolume>(); return std::pair{t->from, t->to}; }, 1, 1},
        {"material", [&] { auto* t = go->AddComponent<TweenMaterialFloat>(); return std::pair{t->from, t->to}; }, 0, 1},
        {"curve", [&] { auto* t = go->AddComponent<TweenCurveText>(); return std::pair{t->from, t->to}; }, 0, 1},
        {"scale", [&] { auto* t = go->AddComponent<TweenScale>(); return std::pair{t->from.x, t->to.y}; }, 1, 1},
        {"colour", [&] { auto* t = go->AddComponent<TweenColor>(); return std::pair{t->from.g, t->to.a}; }, 1, 1},
    };
    for (const Case& c : cases) {
        auto [from, to] = c.ends();
        // Kinds whose two ends are equal, such as 45 and 45 for the field of view, do not move
        // until content sets an end; the material and curve kinds run from 0 to 1.
        EXPECT_EQ(from, c.from) << c.kind;
        EXPECT_EQ(to, c.to) << c.kind;
    }
}

TEST_F(ComponentTweenTest, EndsAreTakenFromAndPutOnThePropertyByName) {
    GameObject* go = GameObject::Create("Sprite");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* tween = go->AddComponent<TweenAlpha>();
    // Switched off, the tween does not write the alpha by itself, so the test alone decides what
    // the two calls below read.
    tween->SetEnabled(false);
    sprite->color.a = 0.25f;
    tween->SetStartToCurrentValue();
    sprite->color.a = 0.75f;
    tween->SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(tween->from, 0.25f);
    EXPECT_FLOAT_EQ(tween->to, 0.75f);
    // The call goes through the registered method name, so renaming or unregistering the method
    // fails here even though the code still compiles. The alpha is 0.75 beforehand, which makes
    // the 0.25 below proof of a write.
    EXPECT_TRUE(InvokeMethod(*tween, "SetCurrentValueToStart"));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    EXPECT_TRUE(InvokeMethod(*tween, "SetCurrentValueToEnd"));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.75f);
}

// A clamped kind stops at its ends where a free one follows an overshooting factor.
TEST_F(ComponentTweenTest, ClampedKindsStopAtTheirEndsFreeOnesOvershoot) {
    GameObject* go = GameObject::Create("Sprite");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* alpha = go->AddComponent<TweenAlpha>();
    auto* scale = go->AddComponent<TweenScale>();
    alpha->from = 0;
    alpha->to = 1;
    scale->from = {1, 1, 1};
    scale->to = {2, 2, 2};
    // The casts give both elements one pointer type, which the braced list needs to deduce its
    // own.
    for (KeshTweener* t : {static_cast<KeshTweener*>(alpha), static_cast<KeshTweener*>(scale)}) {
        t->SetEnabled(false);
        t->SetEasyType(EaseMethod::easeOutBack);  // passes 1 before settling
    }
    // easeOutBack gives about 1.08 at 0.7. Alpha would become 1.08 and is held at its end 1, while
    // the scale follows to 1 + 1.08 = 2.08.
    alpha->Sample(0.7f, false);
    scale->Sample(0.7f, false);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_GT(go->transform()->localScale().x, 2);
}

}  // namespace
