/*
 * Checks a minimal game that is solved by a single click, from its bare rules up to the saved
 * status. NullRules is tested alone, then the registry row that names the game's root type. The
 * last test opens the game in its window for each kind of input, and checks the unlock first and
 * the stored status after it.
 */
#include "game/minigames/template/NullGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {
namespace {

TEST(NullRulesTest, OnlyTheFirstClickSolves) {
    tpl::NullRules rules;
    EXPECT_FALSE(rules.Solved());
    // Click answers true only for the click that solves, so a caller can react to it once; Solved
    // stays true afterwards.
    const bool expected[] = {true, false, false};
    for (bool solves : expected) {
        EXPECT_EQ(rules.Click(), solves);
        EXPECT_TRUE(rules.Solved());
    }
}

TEST(NullRulesTest, TheRegistryNamesItsRootAndStyle) {
    const MiniGameRow* row = MiniGameRegistry::Find("Tpl_Null_Game");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "tpl.NullGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    EXPECT_FALSE(row->ownScene);
    // An unknown id gives null, not a default row.
    EXPECT_EQ(MiniGameRegistry::Find("Nope"), nullptr);
}

class NullGameTest : public MiniGameTest {};

TEST_F(NullGameTest, OnlyAControllableLeftClickOrFirstFingerSolves) {
    enum class Way { Left, Right, FirstFinger, SecondFinger };
    struct Case {
        const char* name;
        Way way;
        bool controllable;
        bool solves;
    };
    // Each refused case breaks just one condition, so a failure points to the check that let it
    // through.
    const Case cases[] = {
        {"left button", Way::Left, true, true},
        {"right button", Way::Right, true, false},
        {"first finger", Way::FirstFinger, true, true},
        {"second finger", Way::SecondFinger, true, false},
        {"left button, not controllable", Way::Left, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_MiniGameWindow* window = Open("A_B_C_2");
        ASSERT_NE(window, nullptr);
        StepSeconds(0.6f);
        if (!c.controllable) VellicorGameManager::currentGameMode() = GameModal::Story;
        const Vector2 centre{centreX, centreY};
        switch (c.way) {
            case Way::Left: ClickGame(); break;
            case Way::Right: Click(centreX, centreY, 1); break;
            case Way::FirstFinger:
            case Way::SecondFinger: {
                const bool second = c.way == Way::SecondFinger;
                // Finger 0 must already be down, away from the centre, for finger 1 to count as a
                // second one.
                if (second) {
                    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
                    Step();
                }
                const int finger = second ? 1 : 0;
                Input::InjectTouch(finger, TouchPhase::Began, centre);
                Step();
                Input::InjectTouch(finger, TouchPhase::Ended, centre);
                Step();
                if (second) {
                    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
                    Step();
                }
                break;
            }
        }
        auto* game = window->gameGo->GetComponent<tpl::NullGame>();
        // The unlock has to show right after the input, while the status gets 0.7 seconds to
        // follow.
        EXPECT_EQ(game->IsUnlock(), c.solves);
        // Play returns before the wait, so a click refused in story mode must not take effect
        // later either.
        VellicorGameManager::currentGameMode() = GameModal::Play;
        StepSeconds(0.7f);
        EXPECT_EQ(GameStatus("A_B_C_2"), c.solves ? 1 : 0);
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
        // The status outlives the window: without this reset the 1 from the left button would fail
        // the right button's case, which expects 0.
        MiniGameStatusSaveManager::Instance().SetStatus("A_B_C_2", 0, true);
    }
}

}  // namespace
}  // namespace kesh::test
