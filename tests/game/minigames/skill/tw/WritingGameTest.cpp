#include "game/minigames/skill/tw/WritingGame.h"

#include "engine/core/Transform.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/tw/WritingGameDataManager.h"
#include "game/minigames/skill/tw/WritingGamePen.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* twId = "C1_TW_Typewriter";
// The bubble's pieces stand 70 + 180 s right of and 100 above the gap; a candidate word 100 right
// of and 6 above it (the template's layout).
constexpr float twPieceX = 70, twPieceStep = 180, twPieceY = 100, twWordX = 100, twWordY = 6;
const Color twRed{1, 0, 0, 1}, twBlack{0, 0, 0, 1};

class WritingGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(twId);
        const auto bundled = SourceDir() / "content";
        for (const char* table : {"language", "localization_en", "localization_zh"})
            CopyContent(bundled, std::string("Resources/Config/") + table + ".csv");
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    }
    tw::WritingGameDataManager* Manager(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<tw::WritingGameDataManager>() : nullptr;
    }
    // Opens the game, waits for the start button and presses it.
    tw::WritingGameDataManager* OpenAndStart() {
        tw::WritingGameDataManager* manager = Manager(OpenSettled(twId));
        if (!manager) return nullptr;
        StepSeconds(0.6f);
        Click(960, 290);
        return manager;
    }
    static tw::WritingGame* Block(tw::WritingGameDataManager* m, size_t b) { return m->writingGames[b].get(); }
    static tw::WritingGameBubble* Bubble(tw::WritingGameDataManager* m, size_t b) { return Block(m, b)->bubbles[0].get(); }
    static Vector2 Screen(Vector3 local) { return {960 + local.x, 540 + local.y}; }
    // Clicks the piece in `slot` (left to right) of block b's bubble, where the bubble stands.
    void ClickPiece(tw::WritingGameDataManager* m, size_t b, int slot, int button = 0) {
        const Vector2 at = Screen(Bubble(m, b)->transform()->localPosition()) + Vector2{twPieceX + twPieceStep * static_cast<float>(slot), twPieceY};
        Click(at.x, at.y, button);
    }
    // Clicks the word standing in block b's gap.
    void ClickWord(tw::WritingGameDataManager* m, size_t b) {
        const Vector2 at = Screen(Bubble(m, b)->transform()->localPosition()) + Vector2{twWordX, twWordY};
        Click(at.x, at.y);
    }
    static Color ChosenColour(tw::WritingGameDataManager* m, size_t b) {
        tw::WritingGameBubble* bubble = Bubble(m, b);
        return bubble->choise[static_cast<size_t>(bubble->curIndex)]->color;
    }
    static bool BubbleOpen(tw::WritingGameDataManager* m, size_t b) { return Bubble(m, b)->gameObject()->activeSelf(); }
    static bool CloudShown(tw::WritingGameDataManager* m) { return m->tipCloud->gameObject()->activeSelf(); }
};

TEST_F(WritingGameTest, TheRegistryRowReportsThroughTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(twId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "tw");
    EXPECT_EQ(row->rootType, "tw.WritingGameDataManager");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(WritingGameTest, WrongWordsTurnRedOnlyAfterTheLastBlockAndTheWinUnlocks) {
    UI_MiniGameWindow* window = OpenSettled(twId);
    tw::WritingGameDataManager* manager = Manager(window);
    ASSERT_NE(manager, nullptr);
    tw::WritingGamePen* pen = Block(manager, 0)->pen.get();
    ASSERT_NE(pen, nullptr);
    EXPECT_FLOAT_EQ(manager->GetCharsPerSecond(), 0.03f) << "the English entry";
    EXPECT_EQ(Block(manager, 0)->myText->GetText(), "");
    StepSeconds(0.6f);
    EXPECT_TRUE(pen->startButton->activeSelf()) << "shown a second after the first frame";
    Click(960, 290);
    EXPECT_FALSE(pen->startButton->activeSelf());
    EXPECT_TRUE(Block(manager, 0)->IsActive());

    // The first line and its gap are typed; the bubble opens over the gap, the pen rests there.
    StepSeconds(2);
    ASSERT_TRUE(BubbleOpen(manager, 0));
    EXPECT_FALSE(Block(manager, 0)->IsActive());
    EXPECT_EQ(Block(manager, 0)->myText->GetText(), "Dear Mira, the old clock in the hall ______");
    EXPECT_TRUE(pen->Resting());
    EXPECT_EQ(pen->pos[static_cast<size_t>(pen->curPos)].mode, tw::PenMoveMode::Stop);
    const Vector3 gap = Bubble(manager, 0)->transform()->localPosition();
    EXPECT_GT(gap.x, -600.f);
    EXPECT_FLOAT_EQ(gap.x, Block(manager, 0)->CurChoisePos.x);

    // Ignored: the right button, a second finger, a click while the game is not controllable.
    ClickPiece(manager, 0, 1, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    const Vector2 piece = Screen(gap) + Vector2{twPieceX + twPieceStep, twPieceY};
    Input::InjectTouch(1, TouchPhase::Began, piece);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, piece);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickPiece(manager, 0, 1);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(Bubble(manager, 0)->curIndex, -1);

    // A wrong word: shown in black, no judgement yet; the second block (which does not start by
    // itself) starts typing with the choice.
    EXPECT_FALSE(Block(manager, 1)->IsActive());
    ClickPiece(manager, 0, 0);  // "sings"
    EXPECT_EQ(Bubble(manager, 0)->curIndex, 1);
    EXPECT_FALSE(Bubble(manager, 0)->answer);
    ClickPiece(manager, 0, 1);  // the fading bubble takes no second choice
    EXPECT_EQ(Bubble(manager, 0)->curIndex, 1);
    EXPECT_TRUE(Block(manager, 1)->IsActive());
    StepSeconds(2);
    EXPECT_FALSE(BubbleOpen(manager, 0));
    EXPECT_EQ(ChosenColour(manager, 0), twBlack);
    EXPECT_FALSE(manager->InChangeMode);

    // The second gap, right; then the last passage, and the judgement: the wrong word turns red.
    ASSERT_TRUE(BubbleOpen(manager, 1));
    ClickPiece(manager, 1, 2);  // "first"
    EXPECT_TRUE(Bubble(manager, 1)->answer);
    StepSeconds(1);
    EXPECT_EQ(Block(manager, 1)->myText->GetText(), "again, so I will take the ______ train home.");
    EXPECT_TRUE(manager->InChangeMode);
    EXPECT_EQ(ChosenColour(manager, 0), twRed);
    EXPECT_EQ(ChosenColour(manager, 1), twBlack);
    EXPECT_TRUE(CloudShown(manager));
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    // The red word reopens its bubble only; the right one does nothing.
    ClickWord(manager, 1);
    EXPECT_FALSE(BubbleOpen(manager, 1));
    EXPECT_FALSE(BubbleOpen(manager, 0));
    ClickWord(manager, 0);
    ASSERT_TRUE(BubbleOpen(manager, 0));
    ClickPiece(manager, 0, 1);  // "ticks"
    StepSeconds(0.55f);
    EXPECT_TRUE(manager->Won());
    EXPECT_EQ(log.Count(LogType::Log, "Win"), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 1) << "Unlock 0.6 s after the story mode";
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(GameStatus(twId), 0);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(twId), 1);
    StepSeconds(3);
    EXPECT_FALSE(CloudShown(manager));
}

TEST_F(WritingGameTest, APassIsJudgedOnlyWhenEveryRedWordWasChosenAgain) {
    tw::WritingGameDataManager* manager = OpenAndStart();
    ASSERT_NE(manager, nullptr);
    StepSeconds(2);
    ClickPiece(manager, 0, 2);  // "sleeps"
    StepSeconds(2);
    ClickPiece(manager, 1, 0);  // "purple"
    StepSeconds(1);
    ASSERT_TRUE(manager->InChangeMode);
    EXPECT_EQ(ChosenColour(manager, 0), twRed);
    EXPECT_EQ(ChosenColour(manager, 1), twRed);
    StepSeconds(3.5f);
    EXPECT_FALSE(CloudShown(manager)) << "the cloud fades after 3 s";

    // One red word right again, the other not yet: nothing is judged.
    ClickWord(manager, 0);
    ClickPiece(manager, 0, 1);  // "ticks"
    StepSeconds(1);
    EXPECT_EQ(ChosenColour(manager, 0), twBlack);
    EXPECT_EQ(ChosenColour(manager, 1), twRed);
    EXPECT_FALSE(CloudShown(manager));
    // The other wrong again: the pass is judged, it turns red again with the tip cloud.
    ClickWord(manager, 1);
    ClickPiece(manager, 1, 1);  // "loud"
    StepSeconds(1);
    EXPECT_EQ(ChosenColour(manager, 1), twRed);
    EXPECT_TRUE(CloudShown(manager));
    EXPECT_FALSE(manager->Won());
    // The right word now wins; the word right before has no handler left.
    ClickWord(manager, 0);
    EXPECT_FALSE(BubbleOpen(manager, 0));
    ClickWord(manager, 1);
    ClickPiece(manager, 1, 2);  // "first"
    StepSeconds(0.6f);
    EXPECT_TRUE(manager->Won());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(WritingGameTest, ClosedMidTypingMidJudgementOrBeforeTheUnlock) {
    // Mid-typing, with the pen moving: nothing runs after the close.
    tw::WritingGameDataManager* manager = OpenAndStart();
    ASSERT_NE(manager, nullptr);
    StepSeconds(0.3f);
    ASSERT_TRUE(Block(manager, 0)->IsActive());
    Close();
    StepSeconds(3);
    EXPECT_FALSE(Shown());

    // Judged wrong: the red tween and the tip cloud's timed fade are pending.
    manager = OpenAndStart();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Block(manager, 0)->myText->GetText(), "") << "a fresh game";
    StepSeconds(2);
    ClickPiece(manager, 0, 0);
    StepSeconds(2);
    ClickPiece(manager, 1, 2);
    StepSeconds(1.1f);
    ASSERT_TRUE(manager->InChangeMode);
    Close();
    StepSeconds(4);

    // Won, with the Unlock pending: the window's close applies the status; the pending call never runs.
    manager = OpenAndStart();
    ASSERT_NE(manager, nullptr);
    StepSeconds(2);
    ClickPiece(manager, 0, 1);
    StepSeconds(2);
    ClickPiece(manager, 1, 2);
    StepSeconds(1.2f);
    ASSERT_TRUE(manager->Won());
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    Close();
    const int closedPosts = Posts("OnBubbleBoxClosed");
    StepSeconds(4);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), closedPosts);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

}  // namespace
}  // namespace kesh::test
