/*
 * Drives the turning-tile puzzle and the letter beside it through clicks in the opened window. A
 * click on a knob starts a timed turn during which further clicks are dropped, and the goal is
 * tested only when the turn ends. The letter goes through five timed steps of its own and writes a
 * separate status after the last. The tests therefore step time in measured amounts, to look
 * during a turn or step as well as after it.
 */
#include "game/minigames/board/gg20/GG20LetterCtrl.h"
#include "game/minigames/board/gg20/GG20Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg20Id = "C1_GG20_TurnTiles";
// The letter saves under its own key, which lets the tests show that puzzle and letter do not set
// each other's status.
constexpr const char* kGg20Letter = "1-1909G-letter";

// The knobs of the bundled board's four tiles and the letter, as screen points.
const Vector2 kGg20Knobs[] = {{760, 570}, {880, 570}, {760, 450}, {880, 450}};
const Vector2 kGg20LetterAt{1260, 510};

class TurnTilesTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg20Id);
    }
    gg20::GG20Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg20::GG20Mgr>() : nullptr;
    }
    // Null if the game holds no letter; otherwise the first one found among its children.
    gg20::GG20LetterCtrl* Letter(gg20::GG20Mgr* game) const {
        auto letters = game->gameObject()->GetComponentsInChildren<gg20::GG20LetterCtrl>();
        return letters.empty() ? nullptr : letters.front();
    }
    // Clicks without waiting for the turn to end, so a test can look at the board while it is
    // busy.
    void Turn(int tile, int button = 0) { Click(kGg20Knobs[tile].x, kGg20Knobs[tile].y, button); }
    // The 0.25 s after each click outlasts the 0.2 s turn; with a shorter wait the next click
    // would be dropped.
    void Turns(std::initializer_list<int> tiles) {
        for (int t : tiles) {
            Turn(t);
            StepSeconds(0.25f);
        }
    }
    static int LetterStatus() { return GameStatusSaveManager::Instance().GetStatus(kGg20Letter); }
};

TEST_F(TurnTilesTest, TheRegistryRowNamesTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg20Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg20");
    EXPECT_EQ(row->rootType, "gg20.GG20Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(TurnTilesTest, TilesTurnOnlyWithBothMarksAndSixTurnsSolve) {
    gg20::GG20Mgr* game = Game(OpenSettled(kGg20Id));
    ASSERT_NE(game, nullptr);
    const Vector2 yellow = game->GetPos(0), red = game->GetPos(1);

    // Ignored: another button, a second finger, a click in story mode.
    Turn(0, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGg20Knobs[0]);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, kGg20Knobs[0]);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Turn(0);
    VellicorGameManager::SetPlay();
    // A turn started by one of the ignored clicks would still show here or have moved the yellow
    // mark.
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(game->GetPos(0), yellow);

    // The bottom right tile holds no mark: nothing turns, yet clicks wait out the 0.2 s.
    Turn(3);
    EXPECT_EQ(game->LastCount(), 0);
    EXPECT_TRUE(game->Busy());
    Turn(0);
    StepSeconds(0.25f);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(game->GetPos(0), yellow) << "the click during the wait was ignored";

    // Four turns of the top left tile bring both marks back, each under the field at scale 1.
    Turn(0);
    EXPECT_EQ(game->LastCount(), 2);
    StepSeconds(0.25f);
    // One quarter turn about the tile centre (-60, 60): yellow's offset (-60, 60) becomes (-60,
    // -60), which puts it on (-120, 0).
    EXPECT_EQ(game->GetPos(0), Vector2(-120, 0));
    EXPECT_EQ(game->GetPos(1), Vector2(0, 0));
    EXPECT_EQ(game->targetLst[0]->parent(), game->goalRed->parent());
    Turns({0, 0, 0});
    EXPECT_EQ(game->GetPos(0), yellow);
    EXPECT_EQ(game->GetPos(1), red);
    EXPECT_EQ(game->targetLst[1]->localScale(), Vector3(1, 1, 1));

    // The solving turns; the goal test waits for the last turn to end.
    Turns({0, 0, 1, 3, 3});
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Turn(3);
    // After 0.1 s the 0.2 s turn is half done, and the further 0.15 s carries it past its end.
    StepSeconds(0.1f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    StepSeconds(0.15f);
    EXPECT_TRUE(game->Unlocked());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGg20Id), 1);
    EXPECT_EQ(LetterStatus(), 0) << "the puzzle does not read the letter";
    // Solved: no click turns a tile again.
    VellicorGameManager::miniGameUnlocking() = false;
    Turn(3);
    EXPECT_FALSE(game->Busy());
}

TEST_F(TurnTilesTest, TheLetterAppliesItsStatusOnceAtTheEndOfItsFifthStep) {
    gg20::GG20Mgr* game = Game(OpenSettled(kGg20Id));
    ASSERT_NE(game, nullptr);
    gg20::GG20LetterCtrl* letter = Letter(game);
    ASSERT_NE(letter, nullptr);
    for (int step = 0; step < 4; ++step) {
        Click(kGg20LetterAt.x, kGg20LetterAt.y);
        EXPECT_TRUE(letter->Busy()) << step;
        // If this click counted, the step number below would be one too high.
        Click(kGg20LetterAt.x, kGg20LetterAt.y);  // during the step: ignored
        StepSeconds(0.6f);
        EXPECT_EQ(letter->Step(), step + 1);
    }
    // The sound count adds up over the test, so the fifth and sixth clicks are measured against
    // this value.
    const int sounds = Sounds("demo_pop");
    Click(kGg20LetterAt.x, kGg20LetterAt.y);
    EXPECT_EQ(Sounds("demo_pop"), sounds + 1);
    StepSeconds(0.2f);
    EXPECT_EQ(LetterStatus(), 0) << "applied when the step ends";
    StepSeconds(0.4f);
    EXPECT_EQ(LetterStatus(), 1);
    // The sixth click does nothing: no sound, no second write.
    GameStatusSaveManager::Instance().SetStatus(kGg20Letter, 0, true);
    Click(kGg20LetterAt.x, kGg20LetterAt.y);
    StepSeconds(0.8f);
    EXPECT_EQ(Sounds("demo_pop"), sounds + 1);
    EXPECT_EQ(LetterStatus(), 0);
    EXPECT_EQ(GameStatus(kGg20Id), 0) << "the letter does not solve the tiles";
}

TEST_F(TurnTilesTest, ClosedMidTurnOrMidLetterStep) {
    struct Case {
        const char* name;
        bool letter;
    };
    for (const Case& c : {Case{"mid-turn", false}, Case{"mid-letter step", true}}) {
        SCOPED_TRACE(c.name);
        gg20::GG20Mgr* game = Game(OpenSettled(kGg20Id));
        ASSERT_NE(game, nullptr);
        if (c.letter) {
            for (int step = 0; step < 4; ++step) {
                Click(kGg20LetterAt.x, kGg20LetterAt.y);
                StepSeconds(0.6f);
            }
            // The fifth step is the one that writes the status, so closing during it is the case
            // that could save something by mistake.
            Click(kGg20LetterAt.x, kGg20LetterAt.y);
        } else {
            // Likewise the sixth turn is the solving one, and the window closes before it ends.
            Turns({0, 0, 1, 3, 3});
            Turn(3);
        }
        StepSeconds(0.08f);
        Close();
        // Long enough for a leftover turn or letter step to finish and show itself in the checks
        // below.
        StepSeconds(1.5f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGg20Id), 0);
        EXPECT_EQ(LetterStatus(), 0);
        EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        EXPECT_EQ(Errors(), "");
    }
}

}  // namespace
}  // namespace kesh::test
