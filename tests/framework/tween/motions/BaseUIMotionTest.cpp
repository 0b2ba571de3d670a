// Plain motions: the moves, scales and fades each starts, their eases, direction kept from the
// constructor, completion, stop and jump, the motion that completes at once, a window shown and
// closed through them, and motions or targets that go away while playing. A tween started before
// its first frame moves twice in that frame (its start runs an update, then the frame's): with
// quarter-second frames a one-second motion stands at half its tween after its first frame.

#include "framework/tween/motions/BaseUIMotion.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::test;

namespace {

using BaseUIMotionTest = TweenTest;

// No target in these tests stands under a Canvas, and the motions then slide over these distances.
const float SW = 1920, SH = 1080;

// Gives the eased share of the way, 0 at the start and 1 at the end, from the same easing
// functions the tweens use. Expected positions therefore follow the curve instead of fixed
// numbers.
float Eased(EaseMethod ease, float factor) { return KeshTweenMath::GetEasingFunction(ease)(0, 1, factor); }

TEST_F(BaseUIMotionTest, FallInStandsAtTheElasticHalfHalfwayAndFadesItsCanvasGroupAlongside) {
    GameObject* window = GameObject::Create("Window", nullptr, true);
    auto* group = window->AddComponent<CanvasGroup>();
    auto fall = std::make_shared<FallUIMotion>(true, 1.0f);
    int finished = 0;
    fall->AddOnFinished(Counter(finished));
    fall->InitTarget(window);
    fall->Play(false);  // the direction given at construction holds
    // The start pose is written inside Play, before any frame, so the window does not show at its
    // resting place first.
    EXPECT_TRUE(Near(window->transform()->localPosition(), Vector3(0, SH, 0)));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Step();  // halfway through the tween
    float half = Eased(EaseMethod::easeOutElastic, 0.5f);
    // The fall covers 1080 down to 0, so the height left is 1080 times the share not yet covered.
    // The alpha runs from 0 to 1 on the same curve and equals the share itself.
    EXPECT_TRUE(Near(window->transform()->localPosition(), Vector3(0, SH * (1 - half), 0)));
    EXPECT_NEAR(group->alpha, half, 1e-4f);
    EXPECT_TRUE(fall->IsPlaying());
    EXPECT_EQ(finished, 0);
    // The factor goes through 0.75 and 1, and the update after that ends the motion. This is why
    // completion needs one frame more than the distance.
    Step(3);
    EXPECT_TRUE(Near(window->transform()->localPosition(), Vector3(0, 0, 0)));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fall->IsPlaying());

    // A second motion on the same window, made for moving out. Play(true) does not turn it round.
    auto rise = std::make_shared<FallUIMotion>(false, 0.5f);
    rise->InitTarget(window);
    rise->Play(true);
    Step();  // the whole half second
    EXPECT_TRUE(Near(window->transform()->localPosition(), Vector3(0, SH, 0)));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Step();  // and ends
    // Finished motions leave their tweens to be taken over: plays of any number of motions add none.
    size_t tweens = KeshGame::Tween::KeshTweenPro::GetValidTweeners(window).size();
    for (int i = 0; i < 3; ++i) {
        // Alternates in, out, in. Each run gets the frames it needs to finish, so the next one
        // finds a finished tween to take over.
        auto again = std::make_shared<FallUIMotion>(i % 2 == 0, 0.5f);
        again->InitTarget(window);
        again->Play(true);
        Step(3);
    }
    EXPECT_EQ(KeshGame::Tween::KeshTweenPro::GetValidTweeners(window).size(), tweens);
}

// Runs each motion from a target with an offset, a depth and a scale of its own, which shows what
// is kept. Falls ignore the place and move between (0, 0, 0) and (0, 1080, 0); pulls keep the
// coordinate across their direction; both set z to 0 and leave the scale alone. Pop-ups change the
// scale and keep the place.
TEST_F(BaseUIMotionTest, EachPlainMotionFromStartToEnd) {
    struct Case {
        const char* name;
        // A factory, so that each case builds its motion when it runs and shares no state with the
        // others.
        std::function<std::shared_ptr<BaseUIMotion>()> make;
        EaseMethod ease;
        // Sequenced motions play their tweens at once; the pop-up's tween starts at its first frame.
        bool sequenced;
        Vector3 startPosition, endPosition;
        Vector3 startScale, endScale;
    };
    // Every target stands at local (300, 50, 7) with scale (2, 2, 2).
    const Vector3 place(300, 50, 7), scale(2, 2, 2);
    // Pulling in from the left goes from x = -1920 to 0 with y held at 50. With no direction the
    // start and the end are the same, so z is all that changes.
    const Case cases[] = {
        {"fall out",
         [] { return std::make_shared<FallUIMotion>(false, 1.0f); },
         EaseMethod::easeOutSine,
         true,
         {0, 0, 0},
         {0, SH, 0},
         scale,
         scale},
        {"pop up",
         [] { return std::make_shared<PopUpUIMotion>(true, 1.0f); },
         EaseMethod::easeOutElastic,
         false,
         place,
         place,
         {0, 0, 0},
         {1, 1, 1}},
        {"pop down",
         [] { return std::make_shared<PopUpUIMotion>(false, 1.0f); },
         EaseMethod::easeOutSine,
         false,
         place,
         place,
         {1, 1, 1},
         {0, 0, 0}},
        {"pull in from the left",
         [] { return std::make_shared<PullUIMotion>(true, 1.0f, KeshDirection::left); },
         EaseMethod::easeOutBack,
         true,
         {-SW, 50, 0},
         {0, 50, 0},
         scale,
         scale},
        {"pull in from the right",
         [] { return std::make_shared<PullUIMotion>(true, 1.0f, KeshDirection::right); },
         EaseMethod::easeOutBack,
         true,
         {SW, 50, 0},
         {0, 50, 0},
         scale,
         scale},
        {"pull in from above",
         [] { return std::make_shared<PullUIMotion>(true, 1.0f, KeshDirection::up); },
         EaseMethod::easeOutBack,
         true,
         {300, SH, 0},
         {300, 0, 0},
         scale,
         scale},
        {"pull out downwards",
         [] { return std::make_shared<PullUIMotion>(false, 1.0f, KeshDirection::down); },
         EaseMethod::easeOutSine,
         true,
         {300, 0, 0},
         {300, -SH, 0},
         scale,
         scale},
        {"pull from nowhere",
         [] { return std::make_shared<PullUIMotion>(true, 1.0f, KeshDirection::none); },
         EaseMethod::easeOutBack,
         true,
         {300, 50, 0},
         {300, 50, 0},
         scale,
         scale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = GameObject::Create(c.name);
        target->transform()->SetLocalPosition(place);
        target->transform()->SetLocalScale(scale);
        std::shared_ptr<BaseUIMotion> motion = c.make();
        int finished = 0;
        motion->AddOnFinished(Counter(finished));
        motion->InitTarget(target);
        motion->Play(false);  // the direction given at construction holds
        // A pop-up has written nothing yet at this point, since its tween waits for the first
        // frame.
        if (c.sequenced) {
            EXPECT_TRUE(Near(target->transform()->localPosition(), c.startPosition));
            EXPECT_TRUE(Near(target->transform()->localScale(), c.startScale));
        }
        Step();
        // A sequenced tween has had two updates by now, one in its start and one in the frame,
        // which makes 0.5 of a second. The pop-up has had one, which makes 0.25.
        float f = Eased(c.ease, c.sequenced ? 0.5f : 0.25f);
        EXPECT_TRUE(Near(target->transform()->localPosition(), c.startPosition + (c.endPosition - c.startPosition) * f));
        EXPECT_TRUE(Near(target->transform()->localScale(), c.startScale + (c.endScale - c.startScale) * f));
        // Four more frames suit both kinds: the pop-up goes through 0.5, 0.75 and 1 and ends on
        // the last of them, and the sequenced ones are done a frame earlier.
        Step(4);
        EXPECT_TRUE(Near(target->transform()->localPosition(), c.endPosition));
        EXPECT_TRUE(Near(target->transform()->localScale(), c.endScale));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(BaseUIMotionTest, FadeTakesTheWrapperOrTheFirstCanvasGroupBelowAndCompletesAtOnceWithout) {
    GameObject* panel = GameObject::Create("Panel", nullptr, true);
    GameObject* inner = GameObject::Create("Inner", panel->transform(), true);
    auto* group = inner->AddComponent<CanvasGroup>();
    auto fade = std::make_shared<FadeUIMotion>(false, 1.0f);
    int finished = 0;
    fade->AddOnFinished(Counter(finished));
    // The panel has no CanvasGroup of its own, so the fade falls to the one on its child.
    fade->InitTarget(panel);
    fade->Play(true);
    Step();
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);  // linear
    Step(3);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(finished, 1);

    GameObject* bare = GameObject::Create("Bare");
    // The same motion is bound again and keeps its listener, so the count goes on from 1. With no
    // CanvasGroup to fade, it completes inside Play, before any frame.
    fade->InitTarget(bare);
    fade->Play(true);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(fade->IsPlaying());
}

TEST_F(BaseUIMotionTest, StopEndsSilentlySetFactorJumpsAndCompletes) {
    GameObject* target = GameObject::Create("Card");
    auto pull = std::make_shared<PullUIMotion>(true, 1.0f, KeshDirection::left);
    int finished = 0;
    pull->AddOnFinished(Counter(finished));
    pull->InitTarget(target);
    pull->Play(true);
    Step();
    pull->Stop();
    Vector3 stopped = target->transform()->localPosition();
    // More than the rest of the one-second pull, so a tween that Stop had left running would move
    // the card or raise the count.
    Step(5);
    EXPECT_EQ(target->transform()->localPosition(), stopped);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(pull->IsPlaying());
    // Works after Stop as well. A factor below 1 moves the target without completing.
    pull->SetFactor(0.5f);
    EXPECT_EQ(finished, 0);
    pull->SetFactor(1);
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 0, 0)));
    EXPECT_EQ(finished, 1);
    // Listeners stay after completion and leave when removed.
    pull->SetFactor(1);
    EXPECT_EQ(finished, 2);
    // Builds a new handle around the same counter. Removal has to match it with the one added
    // earlier, although they are different objects.
    pull->RemoveOnFinished(Counter(finished));
    pull->SetFactor(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(BaseUIMotionTest, NoneMotionCompletesAtOnce) {
    const std::shared_ptr<NoneMotion>& none = NoneMotion::Default();
    // Default hands out one shared instance, so whatever is added to it stays there for later
    // users.
    EXPECT_EQ(none, NoneMotion::Default());
    GameObject* target = GameObject::Create("Anything");
    target->transform()->SetLocalPosition({1, 2, 3});
    int finished = 0;
    none->AddOnFinished(Counter(finished));
    none->InitTarget(target);
    none->Play(true);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(none->IsPlaying());
    none->Stop();
    EXPECT_EQ(target->transform()->localPosition(), Vector3(1, 2, 3));
    // The shared instance outlives this test, while its listener refers to a local counter. Left
    // in place, the listener would write to a dead variable at the next play.
    none->RemoveOnFinished(Counter(finished));
}

TEST_F(BaseUIMotionTest, AWindowOpensWithAFallAndClosesWithAShortRise) {
    GameObject* object = GameObject::Create("Option", nullptr, true);
    // Starts hidden, so that the active state checked below is the work of ShowScreen.
    object->SetActive(false);
    auto* window = object->AddComponent<KeshWindow>();
    // The window's motions move its panel.
    GameObject* panel = GameObject::Create("Panel", object->transform(), true);
    window->child = Ptr<GameObject>(panel);
    window->showMotion = MotionRef(std::make_shared<FallUIMotion>(true, 1.0f));
    // A quarter of a second is used up by the update in the tween's start, and the update of the
    // same frame ends it. One frame after CloseScreen is therefore enough.
    window->closeMotion = MotionRef(std::make_shared<FallUIMotion>(false, 0.25f));
    window->ShowScreen();
    EXPECT_TRUE(object->activeSelf());
    Step();
    EXPECT_TRUE(Near(panel->transform()->localPosition(), Vector3(0, SH * (1 - Eased(EaseMethod::easeOutElastic, 0.5f)), 0)));
    // The object is active from the start of the show, but the window counts as shown once the
    // motion has completed.
    EXPECT_FALSE(window->IsShowed());
    Step(3);
    EXPECT_TRUE(window->IsShowed());
    window->CloseScreen();
    EXPECT_FALSE(window->IsClosed());
    Step();
    EXPECT_TRUE(window->IsClosed());
    // The object is switched off at the end of the closing motion and not at the call, otherwise
    // the rise could not be seen.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(Near(panel->transform()->localPosition(), Vector3(0, SH, 0)));
}

TEST_F(BaseUIMotionTest, AMotionOrTargetGoneWhilePlaying) {
    GameObject* target = GameObject::Create("Leaf");
    int finished = 0;
    {
        // The shared pointers in this block are the test's own hold on the motions. They are
        // dropped at the closing brace while the tweens are still under way on the target.
        auto fall = std::make_shared<FallUIMotion>(true, 1.0f);
        fall->AddOnFinished(Counter(finished));
        fall->InitTarget(target);
        fall->Play(true);
        auto pop = std::make_shared<PopUpUIMotion>(true, 1.0f);
        pop->AddOnFinished(Counter(finished));
        pop->InitTarget(target);
        pop->Play(true);
        Step();
    }
    Step(5);  // the tweens end after their motions went
    // Both motions had a listener and both tweens had time to end, so 0 shows that a motion that
    // is gone reports nothing.
    EXPECT_EQ(finished, 0);

    auto fall = std::make_shared<FallUIMotion>(true, 1.0f);
    fall->InitTarget(target);
    fall->Play(true);
    Step();
    DestroyImmediate(target);
    Step(5);
    // The motion does not keep its target alive and reads it as missing. Stop, SetFactor and Play
    // then have nothing to act on and just have to return.
    EXPECT_FALSE(fall->TweenTarget());
    fall->Stop();
    fall->SetFactor(1);
    fall->Play(true);
}

}  // namespace
