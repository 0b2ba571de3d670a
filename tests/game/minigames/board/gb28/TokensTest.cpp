#include "game/minigames/board/gb28/GB28Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb28Id = "C1_GB28_Tokens";

// The screen points of the bundled board's seven nodes.
const Vector2 kGb28Nodes[] = {{740, 690}, {960, 690}, {1180, 690}, {740, 510}, {960, 510}, {1180, 510}, {960, 330}};
// The player's presses, by the node the pressed token stands on.
const int kGb28Solution[] = {2, 0, 1, 3, 4, 1, 6};

class TokensTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb28Id);
    }
    gb28::GB28Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb28::GB28Mgr>() : nullptr;
    }
    void PressOn(int node, int button = 0) { Click(kGb28Nodes[node].x, kGb28Nodes[node].y, button); }
    void Solve(size_t presses) {
        for (size_t i = 0; i < presses; ++i) {
            PressOn(kGb28Solution[i]);
            StepSeconds(0.35f);
        }
    }
};

TEST_F(TokensTest, TheRegistryRowNamesTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb28Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb28");
    EXPECT_EQ(row->rootType, "gb28.GB28Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(TokensTest, PressesMoveTokensToTheFirstFreeLinkAndSevenSolve) {
    // Before the opening ends nothing moves.
    Open(kGb28Id, false);
    StepSeconds(0.2f);
    gb28::GB28Mgr* game = Game(Window());
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->playable);
    PressOn(2);
    EXPECT_FALSE(game->Busy());
    StepSeconds(0.8f);
    ASSERT_TRUE(game->playable);
    for (int t = 0; t < game->Rules().Tokens(); ++t) EXPECT_EQ(game->Rules().Value(t), 0) << t;

    // Ignored: another button, a second finger, a press in story mode.
    PressOn(2, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGb28Nodes[2]);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, kGb28Nodes[2]);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    PressOn(2);
    VellicorGameManager::SetPlay();
    EXPECT_TRUE(game->Rules().Empty(1));

    // The token on node 2 (links 1, 5, both free) goes to node 1 and takes its value 2; a press
    // on another token during the move is dropped.
    PressOn(2);
    EXPECT_TRUE(game->Busy());
    PressOn(0);
    StepSeconds(0.35f);
    EXPECT_FALSE(game->Busy());
    EXPECT_FALSE(game->Rules().Empty(1));
    EXPECT_TRUE(game->Rules().Empty(2));
    EXPECT_TRUE(game->Rules().Empty(3)) << "the press during the move was ignored";
    EXPECT_EQ(game->Rules().Value(1), 2);
    const Vector3 moved = game->objs[1]->transform()->position();
    const Vector3 node1 = game->grids[1]->transform()->position();
    EXPECT_NEAR(moved.x, node1.x, 0.01f);
    EXPECT_NEAR(moved.y, node1.y, 0.01f);

    // Three more; then the token on node 6 has its one link filled: nothing moves, and the
    // board takes the next press.
    for (int node : {0, 1, 3}) {
        PressOn(node);
        StepSeconds(0.35f);
    }
    PressOn(6);
    EXPECT_FALSE(game->Busy());
    EXPECT_TRUE(game->Rules().Empty(5));
    EXPECT_EQ(game->Rules().Value(2), 0);

    for (int node : {4, 1}) {
        PressOn(node);
        StepSeconds(0.35f);
    }
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    PressOn(6);
    StepSeconds(0.2f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "the test waits for the move";
    StepSeconds(0.15f);
    EXPECT_TRUE(game->Rules().IsSolved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(kGb28Id), 1);
    // Solved: the board stays busy.
    VellicorGameManager::miniGameUnlocking() = false;
    PressOn(4);
    EXPECT_TRUE(game->Busy());
    StepSeconds(0.5f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(TokensTest, ClosedMidMoveOrBeforeTheStatus) {
    struct Case {
        const char* name;
        size_t presses;  // of the solution, the last one left running
        float then;      // seconds before the close
        int status;      // of the game after the close
    };
    const Case cases[] = {
        {"before the board is playable", 0, 0, 0},
        {"mid-move", 3, 0.1f, 0},
        {"the winning move", 7, 0.1f, 0},
        {"between Unlock and its status", 7, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        UI_MiniGameWindow* window = c.presses ? OpenSettled(kGb28Id) : Open(kGb28Id, false);
        ASSERT_NE(Game(window), nullptr);
        if (c.presses) {
            Solve(c.presses - 1);
            PressOn(kGb28Solution[c.presses - 1]);
        }
        StepSeconds(c.then);
        Close();
        EXPECT_EQ(GameStatus(kGb28Id), c.status);
        StepSeconds(1.5f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGb28Id), c.status);
        EXPECT_EQ(Errors(), "");
        MiniGameStatusSaveManager::Instance().SetStatus(kGb28Id, 0, true);
    }
}

}  // namespace
}  // namespace kesh::test
