/*
 * Runs the tween components frame by frame and checks how a factor becomes an alpha or a position.
 * Begin finds or adds a tween on an object, the setters change its ease, loop style and delay, and
 * each Step moves the factor by the frame time divided by the duration. A tween that plays once
 * ends on the frame that goes past its end, where it disables itself and calls its listeners. The
 * tests also cover zero durations, playing backwards, and a tween destroyed by its own listener.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiTweenAlpha.h"
#include "kits/antiaddiction/AntiTweenPosition.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// Eighth-second frames, so that factors add up exactly.
class AntiTweenerTest : public test::EngineTest {
protected:
    AntiTweenerTest() { frameDelta = 0.125f; }

    GameObject* Faded() {
        GameObject* go = GameObject::Create("Faded", nullptr, true);
        go->AddComponent<Image>()->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
        return go;
    }
    // The callback keeps a reference to count, so the counter has to live as long as the tween can
    // still finish. The key tells one listener from another.
    AntiTweener::FinishHandle Counter(int& count, const char* key = "count") {
        return AntiTweener::FinishHandle(&count, key, [&count] { ++count; });
    }
};

TEST_F(AntiTweenerTest, AFadeRunsItsDurationInUnscaledTimeThenFinishesOnce) {
    GameObject* go = Faded();
    Image* image = go->GetComponent<Image>();
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 0.5f, 1);
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->from, 0.5f);  // the current value
    // Begin has already taken the current alpha of 0.5 as the start, so a different start has to
    // be set after it.
    fade->from = 0;
    int finished = 0;
    fade->SetOnFinished(Counter(finished));
    Time::SetTimeScale(0);  // game time stands still; the fade does not

    // Two frames of 0.125 over a duration of 0.5 bring the factor to 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);  // colour kept
    Step(2);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_TRUE(fade->enabled());  // landing on 1 is not yet the end
    // This frame takes the factor to 1.25, and going past 1 is what ends the tween.
    Step();
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(finished, 1);
    Step(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(AntiTweenerTest, ASecondBeginReusesTheTweenWithoutItsListeners) {
    GameObject* go = Faded();
    int first = 0, second = 0;
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 0.25f, 0);
    fade->SetOnFinished(Counter(first, "first"));
    // These settings are there to be cleared by the second Begin. A delay of 3 that survived would
    // keep the tween from finishing within the steps below.
    fade->SetEasyType(AntiEaseMethod::easeInQuad)->SetLoopType(AntiTweener::Style::Loop)->SetDelay(3);
    Step();

    AntiTweenAlpha* again = AntiTweenAlpha::Begin(go, 0.25f, 1);
    EXPECT_EQ(again, fade);
    EXPECT_EQ(go->GetComponents<AntiTweenAlpha>().size(), 1u);
    EXPECT_EQ(again->easeMethod, AntiEaseMethod::linear);
    EXPECT_EQ(again->style, AntiTweener::Style::Once);
    EXPECT_EQ(again->delay, 0);
    again->SetOnFinished(Counter(second, "second"));
    // At half the duration per frame the factor goes 0.5, 1, 1.5, so the tween ends on the third
    // of these frames.
    Step(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A tween of another group is left alone.
    again->tweenGroup = 2;
    EXPECT_NE(AntiTweenAlpha::Begin(go, 1, 0), again);
    EXPECT_EQ(go->GetComponents<AntiTweenAlpha>().size(), 2u);
}

TEST_F(AntiTweenerTest, ZeroDurationJumpsToTheEnd) {
    GameObject* go = Faded();
    // AntiTweenAlpha's own Begin knows the target value, so it can apply it and disable the tween
    // before returning.
    AntiTweenAlpha* now = AntiTweenAlpha::Begin(go, 0, 0.1f);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, 0.1f);  // at once, without a frame
    EXPECT_FALSE(now->enabled());

    GameObject* other = GameObject::Create("Moved");
    // The general Begin has no target yet, since to is set on the next line. The jump therefore
    // waits for the first frame, which also leaves time to add a listener.
    auto* move = AntiTweener::Begin<AntiTweenPosition>(other, 0);
    move->to = Vector3(5, 6, 0);
    int finished = 0;
    move->SetOnFinished(Counter(finished));
    Step();
    EXPECT_EQ(other->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(finished, 1);
}

// Unlike the framework's tweens, a tween of no duration reads forward however it was played.
TEST_F(AntiTweenerTest, ZeroDurationAlwaysReadsForward) {
    GameObject* go = GameObject::Create("Moved");
    auto* move = AntiTweener::Begin<AntiTweenPosition>(go, 0);
    move->from = Vector3(1, 0, 0);
    move->PlayReverse();
    EXPECT_EQ(move->direction(), AntiTweener::Direction::Forward);
    // The rate is a large positive number, so one frame is enough to pass the end. It stays
    // positive even after PlayReverse.
    EXPECT_EQ(move->amountPerDelta(), 1000);
    // Being forward, the reset goes to factor 0 and puts the object at from.
    move->ResetToBeginning();
    EXPECT_EQ(move->tweenFactor(), 0);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0, 0));
}

TEST_F(AntiTweenerTest, PingPongTurnsRoundPastEitherEnd) {
    GameObject* go = GameObject::Create("Swing");
    auto* swing = AntiTweenPosition::Begin(go, 0.5f, Vector3(100, 0, 0));
    swing->SetLoopType(AntiTweener::Style::PingPong);
    Step(5);  // 0.25, 0.5, 0.75, 1, then 1.25
    // What goes past the end is mirrored back: 1.25 is 0.25 too far, so the factor becomes 0.75.
    // At the other end -0.25 becomes 0.25 in the same way.
    EXPECT_FLOAT_EQ(swing->tweenFactor(), 0.75f);
    EXPECT_EQ(swing->direction(), AntiTweener::Direction::Reverse);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 75);
    Step(4);  // 0.5, 0.25, 0, then -0.25
    EXPECT_FLOAT_EQ(swing->tweenFactor(), 0.25f);
    EXPECT_EQ(swing->direction(), AntiTweener::Direction::Forward);
    EXPECT_TRUE(swing->enabled());
}

TEST_F(AntiTweenerTest, LoopWrapsAndDelayHoldsTheStart) {
    GameObject* go = GameObject::Create("Loop");
    auto* loop = AntiTweenPosition::Begin(go, 0.5f, Vector3(8, 0, 0));
    loop->SetLoopType(AntiTweener::Style::Loop)->SetDelay(0.25f);
    Step();  // half of the delay
    EXPECT_FLOAT_EQ(loop->tweenFactor(), 0);
    // The first of these frames completes the delay and already moves the factor. Wrapping drops
    // the whole part, so 1.25 becomes 0.25 and the position is 8 * 0.25 = 2.
    Step(5);  // 0.25, 0.5, 0.75, 1, then 1.25 wraps
    EXPECT_FLOAT_EQ(loop->tweenFactor(), 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2);
    EXPECT_FLOAT_EQ(loop->GetNextFactor(), 0.5f);
    EXPECT_FLOAT_EQ(loop->tweenFactor(), 0.25f);  // only a look ahead
}

TEST_F(AntiTweenerTest, PositionFollowsAnOvershootAndAlphaClampsIt) {
    GameObject* go = Faded();
    auto* move = AntiTweenPosition::Begin(go, 1, Vector3(100, 0, 0), true);
    auto* fade = AntiTweenAlpha::Begin(go, 1, 1);
    // The image starts at 0.5. A start of 0 puts both tweens on the full path, where easeOutBack
    // gives 1.0877 at half time.
    fade->from = 0;
    move->SetEasyType(AntiEaseMethod::easeOutBack);
    fade->SetEasyType(AntiEaseMethod::easeOutBack);
    // SetUpFactor applies the value at once, so no frame has to pass before the checks.
    move->SetUpFactor(0.5f);
    fade->SetUpFactor(0.5f);
    EXPECT_NEAR(go->transform()->position().x, move->from.x + (100 - move->from.x) * 1.0877f, 0.01f);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, 1);
}

TEST_F(AntiTweenerTest, PlayingBackwardsAndToggling) {
    GameObject* go = GameObject::Create("Back");
    auto* move = AntiTweenPosition::Begin(go, 0.5f, Vector3(4, 0, 0));
    Step(3);  // 0.25, then 0.5
    move->PlayReverse();
    EXPECT_FALSE(move->IsForward());
    Step(2);  // back to 0.25, 0
    EXPECT_FLOAT_EQ(move->tweenFactor(), 0);
    EXPECT_TRUE(move->enabled());
    // Backwards the same rule holds at the other end: reaching 0 keeps the tween enabled, and the
    // frame that goes below 0 ends it.
    Step();
    EXPECT_FALSE(move->enabled());  // finished at the start
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));

    move->Toggle();  // at 0: forward
    EXPECT_TRUE(move->IsForward());
    move->Stop(true);
    EXPECT_FALSE(move->enabled());
    EXPECT_FLOAT_EQ(move->tweenFactor(), 0);
}

// After calling its listeners the tween must check that it still exists before it touches its
// members. Auto-kill is on as well, so there is work left to do after the listener returns.
TEST_F(AntiTweenerTest, AListenerMayDestroyTheTweenAtOnce) {
    GameObject* go = Faded();
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 0.125f, 0);
    fade->SetAutoKill(true);
    fade->SetOnFinished(AntiTweener::FinishHandle(go, "gone", [go] { DestroyImmediate(go); }));
    Step(3);  // must not reach the freed tween
    EXPECT_FALSE(GameObject::Find("Faded"));

    GameObject* killed = Faded();
    // Ptr reads as empty once its object is destroyed, so the check below does not touch freed
    // memory.
    Ptr<AntiTweenAlpha> tween = AntiTweenAlpha::Begin(killed, 0.125f, 0);
    tween->SetAutoKill(true);
    Step(3);
    EXPECT_FALSE(tween);  // auto-killed after it ended
    // Auto-kill removes the tween component and leaves the object with its image.
    EXPECT_TRUE(killed->GetComponent<Image>());
}

TEST_F(AntiTweenerTest, BeginWithoutAnObjectLogsAndGivesNone) {
    EXPECT_EQ(AntiTweenAlpha::Begin(nullptr, 1, 0), nullptr);
    EXPECT_TRUE(log.Contains("Unable to add AntiTweenAlpha"));
}

TEST_F(AntiTweenerTest, AlphaPrefersTheUIGroupThenTheImage) {
    GameObject* go = Faded();
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0.8f;
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(go, 0, 0.3f);
    // The start is read from the group, 0.8, and not from the image, 0.5. The end value also goes
    // to the group, so the image's own alpha is untouched.
    EXPECT_FLOAT_EQ(fade->from, 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    EXPECT_FLOAT_EQ(go->GetComponent<Image>()->color.a, 0.5f);

    GameObject* bare = GameObject::Create("Bare");
    EXPECT_FLOAT_EQ(AntiTweenAlpha::Begin(bare, 1, 0)->value(), 1);  // nothing to fade reads 1
}

}  // namespace
