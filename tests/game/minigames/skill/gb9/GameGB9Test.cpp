#include "game/minigames/skill/gb9/GameGB9.h"

#include "framework/media/drag/KeshDragInput.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using gb9::GameGB9;

constexpr const char* kGb9Id = "C1_GB9_Forest";
// The answers of the quiz, top to bottom, and the slingshot's centre (design points).
constexpr float kGb9AnswerX = 960;
constexpr float kGb9AnswerY[3] = {740, 650, 560};
constexpr Vector2 kGb9Sling{680, 370};
// A pull that lands on the monster over the obstacles, and one that falls short below the line
// (the first of the drag's six moves starts the pull: the handle follows 5/6 of the way).
constexpr Vector2 kGb9Hit{586, 276};
constexpr Vector2 kGb9Short{660, 365};

// The bundled forest game with its skeletons. Times are counted from the frame the game starts.
class Gb9GameTest : public SampleGameTest {
public:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb9Id);
        const auto bundled = SourceDir() / "content";
        for (const auto& entry : std::filesystem::directory_iterator(bundled / "Resources/Skeletons/GB9"))
            CopyContent(bundled, std::filesystem::relative(entry.path(), bundled).string());
    }
    // Opens the game; its first frame has run.
    GameGB9* Start() {
        UI_MiniGameWindow* window = Open(kGb9Id, false);
        Step();
        game = window && window->gameGo ? window->gameGo->GetComponent<GameGB9>() : nullptr;
        return game;
    }
    gb9::SceneControlGB9& Scene() const { return *game->sceneController; }
    gb9::BallGameGB9& Shooting() const { return *game->ballGame; }
    gb9::QuestionManagerGB9& Quiz() const { return *Scene().Quiz(); }
    gb9::MonsterControlGB9& Monster() const { return *Shooting().monsterControl; }
    bool QuestionShown(int index) const { return Quiz().questionTexts[static_cast<size_t>(index)].questionText1->gameObject()->activeSelf(); }
    static bool Active(const Ptr<Text>& text) { return text && text->gameObject()->activeSelf(); }
    void Answer(int row, int button = 0) { Click(kGb9AnswerX, kGb9AnswerY[row], button); }
    // Waits until the quiz takes clicks (at most `seconds`).
    bool UntilQuizOpen(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) {
            if (!Quiz().Covered()) return true;
            Step();
        }
        return !Quiz().Covered();
    }
    // Waits until the slingshot takes a pull (at most `seconds`).
    bool UntilSlingOpen(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) {
            if (!Shooting().Covered() && Monster().Waiting()) return true;
            Step();
        }
        return false;
    }
    // From the start to the live slingshot: the greeting, then the right answer of the first question.
    void ToTheSlingshot() {
        ASSERT_TRUE(UntilQuizOpen(12));
        Answer(1);
        ASSERT_TRUE(UntilSlingOpen(8));
    }
    void Shoot(Vector2 to) { DragMouse(kGb9Sling, to); }
    void Pull(Vector2 to) { DragMouse(kGb9Sling, to, true); }
    void Wait(float seconds) { StepSeconds(seconds); }

    GameGB9* game = nullptr;
};

TEST_F(Gb9GameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb9Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb9");
    EXPECT_EQ(row->rootType, "gb9.GameGB9");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(Gb9GameTest, TheWalkAndTheGreetingRunOnTheirOwnClock) {
    ASSERT_NE(Start(), nullptr);
    gb9::BgControlGB9& bg = *Scene().bgControl;
    gb9::DialogControlGB9& dialog = *Scene().dialogControl;
    const float farAt = bg.bg->localPosition().x;
    // Quarter stages of ten seconds: the first walk runs from 1 s to 3.5 s and moves the far layer
    // by a quarter of its 800.
    StepSeconds(0.9f);
    EXPECT_NE(Scene().characterControl->State(), gb9::CharacterState::Walk);
    StepSeconds(0.2f);
    EXPECT_EQ(Scene().characterControl->State(), gb9::CharacterState::Walk);
    EXPECT_FLOAT_EQ(bg.GetCurMoveTime(), 2.5f);
    StepSeconds(1.15f);
    EXPECT_NEAR(bg.bg->localPosition().x, farAt - 100, 8);
    StepSeconds(1.35f);
    EXPECT_EQ(Scene().characterControl->State(), gb9::CharacterState::Idle);
    EXPECT_EQ(bg.step, 1);
    EXPECT_NEAR(bg.bg->localPosition().x, farAt - 200, 0.5f);

    // The greeting starts at 3.5 s: the tree's bubble opens (0.4 s), then its first line fades in.
    EXPECT_FALSE(Active(dialog.diaText1));
    StepSeconds(0.5f);  // 4.1 s
    EXPECT_TRUE(Active(dialog.diaText1));
    // A click meanwhile reaches no answer: the quiz is still covered.
    Answer(1);
    EXPECT_FALSE(Scene().Answered());
    StepSeconds(3.3f);  // 7.4 s: the second line replaced the first
    EXPECT_FALSE(Active(dialog.diaText1));
    EXPECT_TRUE(Active(dialog.diaText2));
    // At 9.5 s the tree's bubble closes (0.3 s), the question bubble opens (0.4 s), then the first
    // question fades in and uncovers its answers.
    StepSeconds(2.7f);  // 10.1 s
    EXPECT_FALSE(QuestionShown(0));
    StepSeconds(0.15f);
    EXPECT_TRUE(QuestionShown(0));
    EXPECT_TRUE(Quiz().Covered()) << "covered until the question has faded in";
    StepSeconds(0.2f);
    EXPECT_FALSE(Quiz().Covered());
    EXPECT_EQ(Quiz().CurQuestionIndex(), 0);
}

TEST_F(Gb9GameTest, WrongAnswersCycleThroughEveryQuestionBackToTheFirst) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(UntilQuizOpen(12));
    // Ignored: the right answer with another button, in story mode, and a second finger's tap.
    Answer(1, 1);
    VellicorGameManager::SetStory();
    Answer(1);
    VellicorGameManager::SetPlay();
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, {kGb9AnswerX, kGb9AnswerY[1]});
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, {kGb9AnswerX, kGb9AnswerY[1]});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    EXPECT_FALSE(Scene().Answered());

    // A wrong answer of each question (the right ones are rows 1, 0 and 2).
    const int wrong[3] = {0, 2, 1};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(Quiz().CurQuestionIndex(), q);
        Text* clicked = Quiz().questionTexts[static_cast<size_t>(q)].All()[static_cast<size_t>(wrong[q]) + 1];
        Answer(wrong[q]);
        EXPECT_TRUE(Quiz().Covered());
        StepSeconds(0.12f);
        EXPECT_GT(clicked->color.r, 0.9f) << "the wrong answer turns red";
        // The right answer cannot be clicked while the questions change.
        Answer(q == 0 ? 1 : q == 1 ? 0 : 2);
        EXPECT_FALSE(Scene().Answered());
        ASSERT_TRUE(UntilQuizOpen(1));
        EXPECT_FALSE(QuestionShown(q));
    }
    EXPECT_EQ(Quiz().CurQuestionIndex(), 0);
    EXPECT_TRUE(QuestionShown(0));
    EXPECT_FALSE(Scene().Answered());
}

TEST_F(Gb9GameTest, ARightAnswerSlidesTheSlingshotInAndOpensItWithTheMonster) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(UntilQuizOpen(12));
    Transform* group = Shooting().gameGroup.get();
    const float targetY = Shooting().targetPos->localPosition().y;
    EXPECT_FALSE(group->gameObject()->activeSelf());
    Answer(1);
    EXPECT_TRUE(Scene().Answered());
    // The question hides (0.2 s) and its bubble closes (0.3 s); then the group slides for 0.7 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    StepSeconds(0.1f);
    ASSERT_TRUE(group->gameObject()->activeSelf());
    EXPECT_TRUE(Shooting().Covered());
    StepSeconds(0.3f);
    EXPECT_GT(std::abs(group->localPosition().y - targetY), 1.f) << "still sliding";
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(group->localPosition().y, targetY);
    // The handle stays covered until the second walk is over and the monster waits.
    EXPECT_FALSE(Monster().Waiting());
    EXPECT_TRUE(UntilSlingOpen(6));
    EXPECT_EQ(Scene().bgControl->step, 2);
}

TEST_F(Gb9GameTest, ALostBallComesBackOnceAndThreeHitsUnlockOnce) {
    ASSERT_NE(Start(), nullptr);
    ToTheSlingshot();
    gb9::BallGB9& ball = *Shooting().ball;
    Transform* handle = Shooting().area->transform();

    // Ignored: a pull with the right button, and one in story mode.
    Input::InjectMouseMove(kGb9Sling);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(kGb9Hit);
    StepSeconds(0.1f);
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    Shoot(kGb9Hit);
    VellicorGameManager::SetPlay();
    // A second finger while the first rests elsewhere.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGb9Sling);
    Step();
    for (int i = 1; i <= 6; ++i) {
        Input::InjectTouch(1, TouchPhase::Moved, kGb9Sling + (kGb9Hit - kGb9Sling) * (static_cast<float>(i) / 6.f));
        Step();
    }
    Input::InjectTouch(1, TouchPhase::Ended, kGb9Hit);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    EXPECT_FALSE(ball.Flying());
    EXPECT_EQ(handle->localPosition(), Vector3(0, 0, 0));

    // A short shot falls below the line; the ball comes back 0.4 s later and the handle opens.
    Shoot(kGb9Short);
    ASSERT_TRUE(ball.Flying());
    EXPECT_TRUE(Shooting().Covered());
    EXPECT_EQ(handle->localPosition(), Vector3(0, 0, 0)) << "the handle springs back";
    const float low = Shooting().lowPostion->position().y;
    float fell = 0;
    while (ball.transform()->position().y >= low && fell < 3) {
        Step();
        fell += 0.01f;
    }
    ASSERT_LT(fell, 3.f);
    StepSeconds(0.35f);
    EXPECT_TRUE(ball.Flying());
    StepSeconds(0.1f);
    EXPECT_FALSE(ball.Flying());
    EXPECT_EQ(ball.transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(Shooting().Covered());
    EXPECT_EQ(Monster().Hp, 3);

    // The next shot at once: no second reset from the fall pulls it back on the way.
    Shoot(kGb9Hit);
    StepSeconds(1.6f);
    EXPECT_EQ(Monster().Hp, 2);
    EXPECT_FALSE(Monster().Waiting()) << "one hit: the area is off until the monster comes again";
    EXPECT_TRUE(Shooting().Covered());
    // The ball flies on and falls while the pair walks: it comes back, the handle stays covered.
    StepSeconds(1.5f);
    EXPECT_FALSE(ball.Flying());
    EXPECT_TRUE(Shooting().Covered());

    // Two more encounters: the obstacles of level 1, then those of level 2.
    for (int hit = 2; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        ASSERT_TRUE(UntilSlingOpen(8));
        EXPECT_EQ(Shooting().ballLevel->curLevel, hit);
        if (hit == 2) {
            // A flat shot into the rock of level 1 (x 975 to 1065): the ball stops there, falls
            // and comes back.
            Shoot({580, 370});
            StepSeconds(0.8f);
            EXPECT_NEAR(ball.transform()->position().x, 1020, 50);
            ASSERT_TRUE(UntilSlingOpen(3));
            EXPECT_EQ(Monster().Hp, 2);
        }
        Shoot(kGb9Hit);
        StepSeconds(1.6f);
        EXPECT_EQ(Monster().Hp, 3 - hit);
    }
    // The last hit: the monster's hit and run (1.4 s), then Unlock and the status 0.6 s later.
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(1.3f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(GameStatus(kGb9Id), 0);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGb9Id), 1);
    StepSeconds(3);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 1);
}

TEST_F(Gb9GameTest, IndexesOutsideTheQuizAndTheNameListsPlayNothing) {
    ASSERT_NE(Start(), nullptr);
    gb9::QuestionManagerGB9& quiz = Quiz();
    for (int index : {3, 7, -1}) {
        SCOPED_TRACE(index);
        quiz.CurQuestionIndex(index);
        EXPECT_EQ(quiz.CurQuestionIndex(), 0);
        quiz.ShowTargetDialog(index);
        for (int q = 0; q < 3; ++q) EXPECT_FALSE(QuestionShown(q));
    }
    // Short name lists (exactly their size, so a read past one is caught): the states past their
    // ends play nothing, the ones inside still play.
    gb9::CharacterControlGB9& pair = *Scene().characterControl;
    pair.bAnims = {"up", "down"};
    pair.gAnims = {"up", "down"};
    pair.ChangeState(gb9::CharacterState::Hide);
    pair.ChangeState(gb9::CharacterState::Up);
    gb9::DialogControlGB9& dialog = *Scene().dialogControl;
    dialog.names = {"DownShow"};
    dialog.ChangeState(gb9::Dialog::Loop);
    dialog.ChangeState(gb9::Dialog::DownShow);
    StepSeconds(1);
    EXPECT_EQ(pair.State(), gb9::CharacterState::Up);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gb9GameTest, ClosedMidMoveLeavesNothingRunning) {
    struct Case {
        const char* when;
        void (*reach)(Gb9GameTest&);
    };
    const Case cases[] = {
        {"with the greeting's timed calls pending", [](Gb9GameTest& t) { t.Wait(4.f); }},
        {"while a wrong answer shakes", [](Gb9GameTest& t) {
             ASSERT_TRUE(t.UntilQuizOpen(12));
             t.Answer(0);
             t.Wait(0.1f);
         }},
        {"while the slingshot slides in", [](Gb9GameTest& t) {
             ASSERT_TRUE(t.UntilQuizOpen(12));
             t.Answer(1);
             t.Wait(0.8f);
         }},
        {"during a pull", [](Gb9GameTest& t) {
             t.ToTheSlingshot();
             t.Pull(kGb9Hit);
         }},
        {"with the ball in flight and its reset pending", [](Gb9GameTest& t) {
             t.ToTheSlingshot();
             t.Shoot(kGb9Short);
             t.Wait(1.f);
         }},
        {"while the monster runs off", [](Gb9GameTest& t) {
             t.ToTheSlingshot();
             t.Shoot(kGb9Hit);
             t.Wait(1.6f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        ASSERT_NE(Start(), nullptr);
        c.reach(*this);
        if (HasFatalFailure()) return;
        Close();
        EXPECT_FALSE(Shown());
        Input::InjectMouseButton(0, false);
        StepSeconds(12);
        EXPECT_FALSE(KeshDragInput::currentDrag()) << "the pull's slot is free";
        EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        EXPECT_EQ(GameStatus(kGb9Id), 0);
        EXPECT_TRUE(VellicorGameManager::Controllable());
        EXPECT_EQ(Errors(), "");
    }
}

}  // namespace
}  // namespace kesh::test
