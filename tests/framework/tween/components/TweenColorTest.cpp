/*
 * Checks which component a colour tween writes, when it switches a light on or off, and what it
 * reads without a target. Zero-duration starts apply the colour at once, so those checks need no
 * frames.
 */
#include "framework/tween/components/TweenColor.h"

#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenColorTest = test::TweenTest;

// The choice goes by component type and not by the order of adding: the light is added first, yet
// the sprite is tweened. Half way from blue to red gives (0.5, 0, 0.5).
TEST_F(TweenColorTest, ColoursTheFirstTargetInOrder) {
    GameObject* go = GameObject::Create("SpriteAndLight");
    auto* light = go->AddComponent<Light2D>();
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color = Color(0, 0, 1, 1);
    TweenColor* tween = TweenColor::Begin(go, 1, Color(1, 0, 0, 1));
    EXPECT_EQ(tween->from, Color(0, 0, 1, 1));
    Step(2);
    EXPECT_EQ(sprite->color, Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(light->color, Color::white());
}

// The cut-off lies between 0.003 and 0.004 a channel, so a nearly black colour already switches
// the light off. Alpha is 1 in both cases and does not keep it on.
TEST_F(TweenColorTest, ALightShinesOnlyWhileItsColourIsNotBlack) {
    GameObject* go = GameObject::Create("Lamp");
    auto* light = go->AddComponent<Light2D>();
    TweenColor::Begin(go, 0, Color(0.003f, 0.003f, 0.003f, 1));
    EXPECT_FALSE(light->enabled());
    TweenColor::Begin(go, 0, Color(0.004f, 0.004f, 0.004f, 1));
    EXPECT_TRUE(light->enabled());
}

TEST_F(TweenColorTest, WithoutTargetsReadsOpaqueBlack) {
    GameObject* go = GameObject::Create("Bare");
    auto* tween = go->AddComponent<TweenColor>();
    EXPECT_EQ(tween->value(), Color::black());
    tween->SetValue(Color::white());
    EXPECT_EQ(tween->value(), Color::black());
}

}  // namespace
