/*
 * Checks the colour and fade shortcuts for sprites: what each tween starts from, which slot it
 * takes on its object and whether it writes the alpha alone. The slot matters because a new tween
 * of the same kind in the same slot takes over the existing tweener instead of adding one. The
 * later tests use this to reuse a fade for a full colour, and to let a UI fade replace a sprite
 * fade on the same object.
 */
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"

#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::KeshGame::Tween;
using namespace kesh::test;

namespace {

using KeshTweenModuleSpriteTest = test::TweenTest;

struct Slots {
    TweenClassType slot;
    bool alphaOnly;
};
// A null tween, or one that does not animate a colour, comes out as slot none, so a wrong kind
// fails the comparison instead of crashing.
Slots SlotsOf(KeshTweener* tween) {
    auto* colour = dynamic_cast<ColorTweener*>(tween);
    return colour ? Slots{colour->tweenClassType, colour->plugOptions.alphaOnly} : Slots{TweenClassType::none, false};
}

TEST_F(KeshTweenModuleSpriteTest, ColoursAndFadesGoFromTheSpritesColourAtTheCall) {
    struct Case {
        const char* name;
        KeshTweener* (*start)(SpriteRenderer*);
        TweenClassType slot;
        bool alphaOnly;
        Color atHalf;
    };
    // Every sprite starts red and half transparent.
    const Case cases[] = {
        {"TweenColor (start, end)",
         [](SpriteRenderer* s) { return KeshTweenModuleSprite::TweenColor(s, 1, Color::white(), Color::black()); },
         TweenClassType::color,
         false,
         {0.5f, 0.5f, 0.5f, 1}},
        {"TweenColor (end)",
         [](SpriteRenderer* s) { return KeshTweenModuleSprite::TweenColor(s, 1, Color(0, 0, 1, 1)); },
         TweenClassType::color,
         false,
         {0.5f, 0, 0.5f, 0.75f}},
        {"TweenFade (end)",
         [](SpriteRenderer* s) { return KeshTweenModuleSprite::TweenFade(s, 1, 1); },
         TweenClassType::alpha,
         true,
         {1, 0, 0, 0.75f}},
        {"TweenFade (from, end)",
         [](SpriteRenderer* s) { return KeshTweenModuleSprite::TweenFade(s, 1, 0, 1); },
         TweenClassType::color,
         true,
         {1, 0, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sprite = GameObject::Create(c.name)->AddComponent<SpriteRenderer>();
        sprite->color = {1, 0, 0, 0.5f};
        KeshTweener* tween = c.start(sprite);
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->tweenGroup, KeshTweenPro::Default_Tween_Group);
        EXPECT_EQ(SlotsOf(tween).slot, c.slot);
        EXPECT_EQ(SlotsOf(tween).alphaOnly, c.alphaOnly);
        Step(2);
        EXPECT_TRUE(Near(sprite->color, c.atHalf));
    }
}

TEST_F(KeshTweenModuleSpriteTest, AColourAfterAFadeOnTheSameSpriteChangesTheWholeColour) {
    auto* sprite = GameObject::Create("Lamp")->AddComponent<SpriteRenderer>();
    KeshTweener* fade = KeshTweenModuleSprite::TweenFade(sprite, 1, 1, 0);
    // Lets the fade finish, so the takeover below concerns a used tweener with its option still
    // set. If that option survived, the sprite would regain its alpha but never turn blue.
    Step(5);
    // The colour member takes over the fade's tweener and clears its alpha-only option.
    KeshTweener* colour = KeshTweenModuleSprite::TweenColor(sprite, 1, Color(0, 0, 1, 1));
    EXPECT_EQ(colour, fade);
    Step(5);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
}

TEST_F(KeshTweenModuleSpriteTest, TheOneValueFadeSharesTheAlphaSlotWithGraphicFades) {
    GameObject* go = GameObject::Create("Badge", nullptr, true);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* image = go->AddComponent<Image>();
    KeshTweener* spriteFade = KeshTweenModuleSprite::TweenFade(sprite, 1, 0);
    // Both fades are alpha colour tweens on one object, so the second call gets the same tweener
    // back, now writing to the image.
    EXPECT_EQ(KeshTweenModuleUI::TweenFade(image, 1, 1, 0), spriteFade);
    Step(5);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);  // taken over before its first update
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

}  // namespace
