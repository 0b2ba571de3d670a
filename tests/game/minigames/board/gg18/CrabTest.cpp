#include "game/minigames/board/gg18/BlueCrabGG18.h"
#include "game/minigames/board/gg18/GG18Data.h"
#include "game/minigames/board/gg18/RedCrabGG18.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg18Id = "C1_GG18_Crab";

// The arrows' screen points: left, right, up, down.
const Vector2 kGg18Arrows[] = {{1210, 510}, {1370, 510}, {1290, 600}, {1290, 420}};
enum Gg18Arrow { kGg18Left, kGg18Right, kGg18Up, kGg18Down };
// The way out: the arrows pressed and the seconds each slide is given.
const std::pair<Gg18Arrow, float> kGg18Solution[] = {
    {kGg18Left, 0.8f}, {kGg18Down, 0.8f}, {kGg18Left, 0.8f}, {kGg18Down, 0.3f}, {kGg18Right, 0.45f}};

class CrabTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg18Id);
    }
    gg18::GG18Data* Data(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg18::GG18Data>() : nullptr;
    }
    gg18::RedCrabGG18* Red(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponentInChildren<gg18::RedCrabGG18>() : nullptr;
    }
    void Press(Gg18Arrow arrow, int button = 0) { Click(kGg18Arrows[arrow].x, kGg18Arrows[arrow].y, button); }
    // Which arrows are shown, as "LRUD" with '-' for a hidden one.
    static std::string Arrows(const gg18::RedCrabGG18& red) {
        std::string out = "LRUD";
        const Ptr<GameObject>* buttons[] = {&red.leftBtn, &red.rightBtn, &red.upBtn, &red.downBtn};
        for (size_t i = 0; i < out.size(); ++i)
            if (!*buttons[i] || !(*buttons[i])->activeSelf()) out[i] = '-';
        return out;
    }
    void Solve(size_t presses) {
        for (size_t i = 0; i < presses; ++i) {
            Press(kGg18Solution[i].first);
            StepSeconds(kGg18Solution[i].second);
        }
    }
};

TEST_F(CrabTest, TheRegistryRowNamesTheData) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg18Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg18");
    EXPECT_EQ(row->rootType, "gg18.GG18Data");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(CrabTest, ArrowsSlideTheCrabToItsStopsAndTheExitSolves) {
    UI_MiniGameWindow* window = OpenSettled(kGg18Id);
    gg18::GG18Data* data = Data(window);
    gg18::RedCrabGG18* red = Red(window);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->gridCoord, (kit::RowCol{0, 7}));
    EXPECT_EQ(Arrows(*red), "L--D");
    // The blue crab on (2, 0) has hopped down by itself.
    EXPECT_TRUE(data->Rules().Marked({3, 0}));

    // Ignored: another button, a second finger, a press in story mode, a hidden arrow.
    Press(kGg18Left, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGg18Arrows[kGg18Left]);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, kGg18Arrows[kGg18Left]);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Press(kGg18Left);
    VellicorGameManager::SetPlay();
    Press(kGg18Up);
    EXPECT_FALSE(red->isMoving);
    EXPECT_EQ(red->gridCoord, (kit::RowCol{0, 7}));

    // Left: to (0, 4) by the rock; the arrows hide during the slide and a press then is dropped.
    Press(kGg18Left);
    EXPECT_TRUE(red->isMoving);
    EXPECT_EQ(Arrows(*red), "----");
    StepSeconds(0.3f);
    Click(kGg18Arrows[kGg18Down].x, kGg18Arrows[kGg18Down].y);
    StepSeconds(0.5f);
    EXPECT_FALSE(red->isMoving);
    EXPECT_EQ(red->gridCoord, (kit::RowCol{0, 4}));
    const Vector3 at = red->transform()->localPosition();
    EXPECT_NEAR(at.x, -335 + 4 * 70, 0.01f);
    EXPECT_NEAR(at.y, 205, 0.01f);
    EXPECT_EQ(Arrows(*red), "-R-D");

    // Down to (3, 4) above the rock; left stops in front of the blue crab at (3, 0); down stops
    // above the rock at (5, 1).
    const kit::RowCol stops[] = {{3, 4}, {3, 1}, {4, 1}};
    for (size_t i = 1; i < 4; ++i) {
        Press(kGg18Solution[i].first);
        StepSeconds(kGg18Solution[i].second);
        EXPECT_EQ(red->gridCoord, stops[i - 1]) << i;
    }
    EXPECT_EQ(Arrows(*red), "LRU-");

    // Right: through the exit and off the board; the game is solved after the walk.
    Press(kGg18Right);
    EXPECT_EQ(Arrows(*red), "----");
    StepSeconds(0.45f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_NEAR(red->transform()->localPosition().x, -335 + 3 * 70, 0.01f);
    StepSeconds(0.7f);
    EXPECT_TRUE(data->Cleared());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGg18Id), 1);
    VellicorGameManager::miniGameUnlocking() = false;
    Press(kGg18Left);
    EXPECT_EQ(red->gridCoord, gg18::Gg18Rules::kExit);
}

TEST_F(CrabTest, ClosedMidMoveOrBeforeTheStatus) {
    struct Case {
        const char* name;
        size_t presses;  // of the solution, the last one left running
        float then;      // seconds before the close
        int status;      // of the game after the close
    };
    const Case cases[] = {
        {"before the blue crab's hop", 0, 0.2f, 0},
        {"mid-slide", 2, 0.3f, 0},
        {"mid-walk out", 5, 0.2f, 0},
        {"between the walk and the solve", 5, 0.7f, 0},
        {"between Unlock and its status", 5, 1.3f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        UI_MiniGameWindow* window = c.presses ? OpenSettled(kGg18Id) : Open(kGg18Id, false);
        ASSERT_NE(Data(window), nullptr);
        if (c.presses) {
            Solve(c.presses - 1);
            Press(kGg18Solution[c.presses - 1].first);
        }
        StepSeconds(c.then);
        Close();
        EXPECT_EQ(GameStatus(kGg18Id), c.status);
        StepSeconds(1.5f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGg18Id), c.status);
        EXPECT_EQ(Errors(), "");
        MiniGameStatusSaveManager::Instance().SetStatus(kGg18Id, 0, true);
    }
}

}  // namespace
}  // namespace kesh::test
