// Component motions: their tween groups, their players, the tweens each kind adds and how they
// end (played, jumped to a factor, stopped), and motions or targets destroyed on the way. A tween
// played before its first frame moves twice in that frame (its start runs an update, then the
// frame's), so plays are checked partway and at their ends.

#include "framework/tween/motions/BaseTweenMotion.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/motions/SimpleMotion.h"
#include "tests/framework/tween/TweenFixture.h"
#include "tests/framework/tween/TweenValues.h"

using namespace kesh;
using namespace kesh::test;

namespace {

using BaseTweenMotionTest = TweenTest;

// A motion on an object of its own, bound to `target`.
template <class M>
M* Bind(GameObject* target, const char* name = "Motion") {
    auto* motion = GameObject::Create(name)->AddComponent<M>();
    // InitTarget builds the tweens from the fields as they stand, so this helper suits motions
    // with default settings. Tests that need other values create the motion by hand and set the
    // fields before binding.
    motion->InitTarget(target);
    return motion;
}

IMotion::FinishedHandle Listener(std::vector<std::string>& journal, const char* entry) {
    // The journal is captured by reference and must outlive any play that can still report to it.
    // The entry is kept as a pointer, which is why callers pass literals.
    return IMotion::FinishedHandle(&journal, entry, [&journal, entry] { journal.push_back(entry); });
}

template <class T>
std::vector<T*> ComponentsOf(GameObject* go) {
    return go->GetComponents<T>();
}

// Both motions put their tweens on the same target, and the group number is what keeps them apart:
// each motion stamps its own number on the tweens it adds and its player starts that group alone.
TEST_F(BaseTweenMotionTest, MotionsSharingATargetEachPlayOnlyTheirOwnTweens) {
    GameObject* target = GameObject::Create("Card", nullptr, true);
    auto* image = target->AddComponent<Image>();
    auto* scale = GameObject::Create("Grow")->AddComponent<ScaleMotion>();
    // Set before InitTarget, because the scale tween takes its start from this field at binding.
    scale->fromScale = {0, 0, 0};
    scale->InitTarget(target);
    auto* fade = GameObject::Create("Fade")->AddComponent<FadeMotion>();
    fade->from = 0.5f;
    fade->InitTarget(target);
    EXPECT_EQ(scale->TweenGroup(), 101);
    EXPECT_EQ(fade->TweenGroup(), 102);
    ASSERT_EQ(ComponentsOf<TweenScale>(target).size(), 1u);
    EXPECT_EQ(ComponentsOf<TweenScale>(target)[0]->tweenGroup, 101);
    EXPECT_EQ(ComponentsOf<TweenAlpha>(target)[0]->tweenGroup, 102);

    std::vector<std::string> journal;
    scale->AddOnFinished(Listener(journal, "grown"));
    fade->AddOnFinished(Listener(journal, "faded"));
    // Puts the image at the fade's start value. If playing the scale also ran the fade's tween,
    // the alpha would climb from 0.5 and the check after the first frame would catch it.
    image->color.a = 0.5f;
    scale->Play(true);
    Step();
    float grown = target->transform()->localScale().x;
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);  // the fade's tween stays where it is
    Step(4);
    // One entry shows that the end of the scale group is reported to its own motion and not to the
    // fade.
    EXPECT_EQ(journal, std::vector<std::string>{"grown"});
    EXPECT_FALSE(scale->IsPlaying());
    fade->Play(true);
    Step(5);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"grown", "faded"}));
}

// SetFactor samples the tweens directly, without frames: a factor of 1 counts as a finish and
// notifies, a smaller one just moves the target. Stop freezes the target where it is and notifies
// nobody.
TEST_F(BaseTweenMotionTest, SetFactorAppliesTheEndAndFinishesAtOnceStopEndsSilently) {
    GameObject* target = GameObject::Create("Panel", nullptr, true);
    auto* motion = Bind<PositionMotion>(target);
    // PositionMotion adds its tweens at binding with the values it then had.
    std::vector<std::string> journal;
    // The motion's own event and the listeners added at run time are separate lists. The journal
    // records their order: the own event runs first.
    motion->On_FinishedHandle.Add(Listener(journal, "own event"));
    motion->AddOnFinished(Listener(journal, "listener"));
    // Changes the tween itself, as changing the motion's fields after binding would come too late.
    // Half of the way from 0 to 40 is then 20.
    ComponentsOf<TweenPosition>(target)[0]->to = {0, 40, 0};
    motion->SetFactor(0.5f);
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 20, 0)));
    EXPECT_TRUE(journal.empty());
    motion->SetFactor(1);
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 40, 0)));
    EXPECT_EQ(journal, (std::vector<std::string>{"own event", "listener"}));

    journal.clear();
    // Plays back from the end that SetFactor left, so Stop catches the target on its way.
    motion->Play(false);
    Step(2);
    motion->Stop();
    EXPECT_FALSE(motion->IsPlaying());
    Vector3 stopped = target->transform()->localPosition();
    // Frames enough for a tween that was still running to move on or finish, which would change
    // the position or fill the journal.
    Step(5);
    EXPECT_EQ(target->transform()->localPosition(), stopped);
    EXPECT_TRUE(journal.empty());
    motion->Stop();  // not playing: nothing
}

TEST_F(BaseTweenMotionTest, AlphaMoveSlidesFromOneAndAHalfCanvasHeightsThenSnapsToFullScale) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Matching by height makes the canvas 1080 units high whatever the size of the screen, so the
    // start height can be worked out: 1.5 * 1080 = 1620.
    scaler->matchWidthOrHeight = 1;
    // The scaler needs a frame to size the canvas. The motion reads that height, so the canvas has
    // to be settled before the target is bound.
    Step();
    ASSERT_FLOAT_EQ(dynamic_cast<RectTransform*>(canvas->transform())->rect().height, 1080);
    GameObject* target = GameObject::Create("Banner", canvas->transform(), true);
    auto* motion = Bind<AlphaMoveMotion>(target);
    std::vector<std::string> journal;
    motion->AddOnFinished(Listener(journal, "arrived"));
    // Shows the start pose without playing. It does not count as a finish, so the motion can still
    // be played afterwards.
    motion->SetFactor(0);
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 1620, 0)));
    EXPECT_TRUE(Near(target->transform()->localScale(), Vector3(0.1f, 0.1f, 0.1f)));
    motion->Play(true);
    Step(3);  // on the way down, still small
    float y = target->transform()->localPosition().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 1620);
    EXPECT_TRUE(Near(target->transform()->localScale(), Vector3(0.1f, 0.1f, 0.1f)));
    Step(4);
    // The scale holds at 0.1 during the slide and is 1 once the banner has arrived.
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(target->transform()->localScale(), Vector3(1, 1, 1)));
    EXPECT_EQ(journal, std::vector<std::string>{"arrived"});
    // Once per binding: the player and the run-time listeners are gone.
    EXPECT_FALSE(motion->PlayTween());
    motion->Play(true);
    Step(8);
    EXPECT_EQ(journal, std::vector<std::string>{"arrived"});
}

// Samples both ends of each motion through SetFactor, so durations and eases play no part. The
// expected values show which components a motion takes from the target and which it sets itself.
TEST_F(BaseTweenMotionTest, TheTweensOfEachKindOfMotion) {
    // The targets stand in no canvas, and the screen edges then lie at these distances from the
    // origin.
    const float sw = 1920, sh = 1080;
    struct Case {
        const char* name;
        std::function<BaseTweenMotion*(GameObject*)> bind;
        Vector3 startPosition, endPosition;
        Vector3 startScale, endScale;
    };
    // Every target stands at local (30, 40, 5) with scale (1, 2, 3).
    const Vector3 place(30, 40, 5), scale(1, 2, 3);
    // Falls and pulls flatten the local z to 0, while jumps keep it at 5. Pulling from the left,
    // for example, moves x from -1920 to 30 with y held at 40, and narrows the x scale from 1.5 to
    // 1. A pop-up leaves the position alone and grows x and y from 0 to 1.
    const Case cases[] = {
        {"fall in", [](GameObject* t) { return Bind<FallMotion>(t); }, {30, sh, 0}, {30, 40, 0}, scale, scale},
        {"jump in", [](GameObject* t) { return Bind<JumpMotion>(t); }, {30, sh, 5}, place, {1.5f, 1.5f, 3}, {1, 1, 3}},
        {"jump out",
         [](GameObject* t) {
             auto* m = GameObject::Create("Motion")->AddComponent<JumpMotion>();
             // The direction decides which end is the start, so it has to be set before InitTarget
             // adds the tweens.
             m->motionType = BaseTweenMotion::MotionType::MoveOut;
             m->InitTarget(t);
             return m;
         },
         place,
         {30, sh, 5},
         {1, 1, 3},
         {1.5f, 1.5f, 3}},
        {"pop up", [](GameObject* t) { return Bind<PopupMotion>(t); }, place, place, {0, 0, 0}, {1, 1, 0}},
        {"pull from the left", [](GameObject* t) { return Bind<PullMotion>(t); }, {-sw, 40, 0}, {30, 40, 0}, {1.5f, 2, 0}, {1, 2, 0}},
        {"pull out downwards",
         [](GameObject* t) {
             auto* m = GameObject::Create("Motion")->AddComponent<PullMotion>();
             m->motionType = BaseTweenMotion::MotionType::MoveOut;
             m->fromDirection = KeshDirection::down;
             m->InitTarget(t);
             return m;
         },
         {30, 40, 0},
         {30, -sh, 0},
         {1, 2, 0},
         {1.5f, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = GameObject::Create(c.name);
        target->transform()->SetLocalPosition(place);
        target->transform()->SetLocalScale(scale);
        BaseTweenMotion* motion = c.bind(target);
        motion->SetFactor(0);
        EXPECT_TRUE(Near(target->transform()->localPosition(), c.startPosition));
        EXPECT_TRUE(Near(target->transform()->localScale(), c.startScale));
        motion->SetFactor(1);
        EXPECT_TRUE(Near(target->transform()->localPosition(), c.endPosition));
        EXPECT_TRUE(Near(target->transform()->localScale(), c.endScale));
    }
}

TEST_F(BaseTweenMotionTest, WithoutATargetOrAnythingToPlay) {
    // A null target is reported in the log, but the binding still goes through and creates a
    // player.
    auto* motion = Bind<FadeMotion>(nullptr);
    EXPECT_TRUE(log.Contains("请设置需要添加效果的target!"));
    ASSERT_TRUE(motion->PlayTween());
    EXPECT_EQ(motion->PlayTween()->TweenTarget(), motion->gameObject());  // falls back to the motion's own object
    // A group with no tweens ends the play at once instead of never.
    GameObject* target = GameObject::Create("Bare");
    auto* empty = GameObject::Create("Motion")->AddComponent<TweensMotion>();
    empty->tweenGroup = 7;
    empty->InitTarget(target);
    std::vector<std::string> journal;
    empty->AddOnFinished(Listener(journal, "done"));
    // No frame is stepped before the check: the listener has to run inside Play itself.
    empty->Play(true);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
    // A motion whose player is gone plays nothing, and still finishes on SetFactor (1).
    DestroyImmediate(empty->PlayTween());
    journal.clear();
    empty->Play(true);
    // The journal was cleared before Play, so the single entry comes from this call and Play
    // without a player added none.
    empty->SetFactor(1);
    EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

// This motion adds no tweens but runs those already on the target. Its isForward field decides the
// direction, whatever Play is asked for.
TEST_F(BaseTweenMotionTest, PlayTweensMotionPlaysTheTargetsOwnTweensInItsOwnDirection) {
    GameObject* target = GameObject::Create("Door");
    auto* slide = target->AddComponent<TweenPosition>();
    slide->from = {0, 0, 0};
    slide->to = {8, 0, 0};
    // Keeps the tween from running by itself, so that the motion alone moves the door.
    slide->SetEnabled(false);
    auto* motion = GameObject::Create("Motion")->AddComponent<PlayTweensMotion>();
    motion->isForward = false;
    motion->InitTarget(target);
    std::vector<std::string> journal;
    motion->AddOnFinished(Listener(journal, "played"));
    slide->SetUpFactor(1);  // shown before
    motion->Play(true);     // asked forwards, played backwards
    Step();
    float x = target->transform()->localPosition().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 8);
    Step(4);
    EXPECT_TRUE(Near(target->transform()->localPosition(), Vector3(0, 0, 0)));
    EXPECT_EQ(journal, std::vector<std::string>{"played"});
}

TEST_F(BaseTweenMotionTest, AMotionOrTargetDestroyedWhilePlaying) {
    GameObject* target = GameObject::Create("Leaf");
    auto* motion = Bind<ScaleMotion>(target);
    int finished = 0;
    motion->AddOnFinished(IMotion::FinishedHandle(&finished, "count", [&finished] { ++finished; }));
    motion->Play(true);
    Step();
    // The Ptr turns false once its object is destroyed, which lets the test ask whether the player
    // outlived its motion.
    Ptr<KeshPlayTween> player(motion->PlayTween());
    // Destroys just the component. Its object stays, and with it the player that sits beside it.
    DestroyImmediate(motion);
    // The player (on the motion's object) and the tweens run on; their report reaches nobody.
    EXPECT_TRUE(player);
    Step(6);
    EXPECT_EQ(finished, 0);

    GameObject* other = GameObject::Create("Twig");
    auto* pop = Bind<PopupMotion>(other);
    pop->Play(true);
    Step();
    // Here the target goes and takes its tweens along, while the motion lives on an object of its
    // own. The calls that follow have no expectation: they have to return normally with the target
    // gone.
    DestroyImmediate(other);
    Step(6);
    pop->SetFactor(1);
    pop->Stop();
}

}  // namespace
