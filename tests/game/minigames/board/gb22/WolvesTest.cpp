#include "game/minigames/board/gb22/GB22Mgr.h"
#include "game/minigames/board/gb22/PieceGB22.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb22Id = "C1_GB22_Wolves";
using gb22::RowCol;

// A press: the button's screen point, the seconds given to the turn, and where the kid and the
// wolves stand after it.
struct Gb22Press {
    Vector2 at;
    float seconds;
    RowCol kid, wolf1, wolf2;
};
// From (2, 0) onto the flag, down into both wolves (the kid restarts on the flag, the first wolf
// stays below), then round by (1, 4) and along row 2 to the exit.
const Gb22Press kGb22Solution[] = {
    {{347, 458}, 1.6f, {2, 1}, {3, 4}, {4, 4}},  {{608, 423}, 1.7f, {2, 2}, {3, 4}, {4, 4}},
    {{818, 604}, 2.0f, {2, 3}, {3, 4}, {4, 4}},  {{830, 347}, 1.6f, {3, 3}, {3, 4}, {4, 4}},
    {{847, 111}, 5.6f, {2, 3}, {4, 3}, {4, 4}},  {{983, 809}, 2.0f, {1, 4}, {4, 3}, {4, 4}},
    {{1108, 602}, 1.9f, {2, 4}, {4, 3}, {4, 4}}, {{1348, 588}, 3.7f, {2, 5}, {3, 4}, {4, 4}},
    {{1604, 582}, 3.2f, {2, 6}, {3, 4}, {3, 5}}, {{1733, 628}, 1.6f, {2, 7}, {3, 4}, {3, 5}},
};

class WolvesTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb22Id);
    }
    static gb22::GB22Mgr* Mgr(UI_MiniGameWindow* window) {
        return window && window->gameGo ? window->gameGo->GetComponent<gb22::GB22Mgr>() : nullptr;
    }
    // Which of the eight slots show a button, as "01234567" with '-' for a hidden one.
    static std::string Buttons(const gb22::GB22Mgr& mgr) {
        std::string out = "01234567";
        for (size_t i = 0; i < out.size(); ++i)
            if (i >= mgr.buttons.size() || !mgr.buttons[i] || !mgr.buttons[i]->activeSelf()) out[i] = '-';
        return out;
    }
    // A piece's node as its position shows it.
    static RowCol Node(const gb22::GB22Mgr& mgr, const gb22::PieceGB22& piece) {
        const Vector3 p = piece.transform()->localPosition();
        const gb22::Gb22Map& map = mgr.Rules()->Map();
        for (int row = 0; row < gb22::Gb22Map::kRows; ++row)
            for (int col = 0; col < gb22::Gb22Map::kCols; ++col) {
                const gb22::Gb22Node& n = map.At({row, col});
                if (n.isNode && std::fabs(n.x - p.x) < 0.5f && std::fabs(n.y - p.y) < 0.5f) return {row, col};
            }
        return {-1, -1};
    }
    void Press(const Gb22Press& p) { Click(p.at.x, p.at.y); }
};

TEST_F(WolvesTest, TheRegistryRowNamesTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb22Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb22");
    EXPECT_EQ(row->rootType, "gb22.GB22Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(WolvesTest, TheKidWalksTheWolvesFollowAndTheExitSolves) {
    UI_MiniGameWindow* window = OpenSettled(kGb22Id);
    gb22::GB22Mgr* mgr = Mgr(window);
    ASSERT_NE(mgr, nullptr);
    ASSERT_NE(mgr->Rules(), nullptr);
    EXPECT_EQ(Node(*mgr, *mgr->kid), (RowCol{2, 0}));
    EXPECT_EQ(Buttons(*mgr), "0-2-4---");

    // Ignored: another button, a second finger, a press in story mode.
    Click(kGb22Solution[0].at.x, kGb22Solution[0].at.y, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, kGb22Solution[0].at);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, kGb22Solution[0].at);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Press(kGb22Solution[0]);
    VellicorGameManager::SetPlay();
    StepSeconds(0.5f);
    EXPECT_FALSE(mgr->Busy());
    EXPECT_EQ(Node(*mgr, *mgr->kid), (RowCol{2, 0}));

    for (size_t i = 0; i < std::size(kGb22Solution); ++i) {
        SCOPED_TRACE(i);
        const Gb22Press& p = kGb22Solution[i];
        Press(p);
        EXPECT_TRUE(mgr->Busy());
        EXPECT_EQ(Buttons(*mgr), "--------");
        // A second press within the turn starts nothing.
        Press(p);
        if (i == 4) {
            // Caught on (4, 3): the message shows while the pieces stand where the catch was.
            StepSeconds(4.f);
            EXPECT_NEAR(mgr->tipGroup->alpha, 1.f, 0.01f);
            EXPECT_EQ(Node(*mgr, *mgr->kid), (RowCol{4, 3}));
            EXPECT_EQ(Node(*mgr, *mgr->wolf), (RowCol{4, 3}));
            EXPECT_EQ(Node(*mgr, *mgr->wolf2), (RowCol{4, 3}));
            StepSeconds(p.seconds - 4.f);
            EXPECT_NEAR(mgr->tipGroup->alpha, 0.f, 0.01f);
        } else {
            StepSeconds(p.seconds);
        }
        EXPECT_EQ(Node(*mgr, *mgr->kid), p.kid);
        EXPECT_EQ(Node(*mgr, *mgr->wolf), p.wolf1);
        EXPECT_EQ(Node(*mgr, *mgr->wolf2), p.wolf2);
        if (i + 1 < std::size(kGb22Solution)) {
            EXPECT_FALSE(mgr->Busy());
            EXPECT_EQ(Posts("OnMGStoryModel"), 0);
        }
    }
    EXPECT_EQ(mgr->Rules()->KidOrigin(), (RowCol{2, 3}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_TRUE(mgr->Busy());
    EXPECT_EQ(Buttons(*mgr), "--------");
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(kGb22Id), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(WolvesTest, ClosedMidTurnOrBeforeTheStatus) {
    struct Case {
        const char* name;
        size_t presses;  // of the solution, the last one left running
        float then;      // seconds before the close
        int status;
    };
    const Case cases[] = {
        {"mid-walk of the kid", 1, 0.5f, 0},
        {"mid-walk of the wolves", 8, 2.f, 0},
        {"with the catch's restart pending", 5, 4.2f, 0},
        {"between Unlock and its status", 10, 1.8f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        UI_MiniGameWindow* window = OpenSettled(kGb22Id);
        ASSERT_NE(Mgr(window), nullptr);
        for (size_t i = 0; i + 1 < c.presses; ++i) {
            Press(kGb22Solution[i]);
            StepSeconds(kGb22Solution[i].seconds);
        }
        Press(kGb22Solution[c.presses - 1]);
        StepSeconds(c.then);
        Close();
        StepSeconds(5.f);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(GameStatus(kGb22Id), c.status);
        EXPECT_EQ(Errors(), "");
        MiniGameStatusSaveManager::Instance().SetStatus(kGb22Id, 0, true);
    }
}

}  // namespace
}  // namespace kesh::test
