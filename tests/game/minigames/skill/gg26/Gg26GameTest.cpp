/*
 * Checks a switch puzzle, first its judging rule on plain values and then the bundled game under
 * real clicks. A click flips a switch's value at once and starts a motion, during which that
 * switch takes no further press. The game tests therefore choose between Press, which waits the
 * motion out, and a bare Click, which leaves the switch moving.
 */
#include "game/minigames/skill/gg26/Gg26Mgr.h"

#include <gtest/gtest.h>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gg26/Gg26Obj.h"
#include "game/minigames/skill/gg26/Gg26Rules.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg26Id = "C1_GG26_Switches";
constexpr const char* gg26Sound = "room_chime";

// Switch k (0-based) of the bundled template, at the screen's centre (y upwards).
Vector2 Gg26Switch(int k) { return {640.f + 160.f * static_cast<float>(k), 480}; }

TEST(Gg26RulesTest, SolvedOnlyWhenEverySwitchStandsRight) {
    using gg26::Gg26Switch;
    struct Case {
        const char* name;
        std::vector<Gg26Switch> switches;
        bool solved;
    };
    // Each pair is how the switch stands and how it should stand. Both must agree for every
    // switch, and an empty list is never solved.
    const Case cases[] = {
        {"all right", {{true, true}, {false, false}}, true},
        {"one on that is to be off", {{true, true}, {true, false}}, false},
        {"one off that is to be on", {{false, true}, {false, false}}, false},
        {"no switches", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gg26::Gg26Rules::Solved(c.switches), c.solved);
    }
}

class Gg26GameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg26Id);
    }
    gg26::Gg26Mgr* OpenSwitches() {
        UI_MiniGameWindow* window = OpenSettled(gg26Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gg26::Gg26Mgr>() : nullptr;
    }
    static std::vector<bool> Values(gg26::Gg26Mgr* mgr) {
        std::vector<bool> out;
        // A missing switch reads as off, so the result keeps one entry for each place.
        for (const auto& obj : mgr->Objs()) out.push_back(obj && obj->value);
        return out;
    }
    void Press(int k) {
        Click(Gg26Switch(k).x, Gg26Switch(k).y);
        // Without this wait a second press of the same switch would fall into its motion and be
        // lost.
        StepSeconds(0.4f);
    }
};

TEST_F(Gg26GameTest, TheWinningPressIsJudgedFirstAndStillAnimates) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg26Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gg26::Gg26Mgr* mgr = OpenSwitches();
    ASSERT_NE(mgr, nullptr) << log.Joined();
    ASSERT_EQ(mgr->Objs().size(), 5u);

    // Ignored: the right button, and a press while the switch still moves.
    Click(Gg26Switch(1).x, Gg26Switch(1).y, 1);
    Click(Gg26Switch(1).x, Gg26Switch(1).y);
    Click(Gg26Switch(1).x, Gg26Switch(1).y);
    EXPECT_EQ(Values(mgr), (std::vector<bool>{false, true, false, false, false}));
    StepSeconds(0.4f);
    // A switch that is on rests in loop2, one that is off in loop1.
    EXPECT_EQ(mgr->Objs()[1]->Animation(), "loop2");
    Press(1);
    EXPECT_EQ(mgr->Objs()[1]->Animation(), "loop1");
    // Switch 1 has been clicked four times by now, but the right button and the click during the
    // motion made no sound.
    EXPECT_EQ(Sounds(gg26Sound), 2) << "one click a press";

    // Switches 0 and 2 are now on, which leaves only switch 3 to be turned on.
    Press(0);
    Press(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    // A bare click, so that the checks below see the switch still moving; the wait in Press would
    // let act1 run out.
    Click(Gg26Switch(3).x, Gg26Switch(3).y);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(mgr->Objs()[3]->Animation(), "act1") << "the winning press moves the switch";
    // Two sounds from switch 1 and one each from switches 0, 2 and 3.
    EXPECT_EQ(Sounds(gg26Sound), 5);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg26Id), 1);

    // Story mode stops the presses.
    Press(4);
    EXPECT_EQ(Values(mgr), (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(Gg26GameTest, ClosedWhileASwitchMoves) {
    gg26::Gg26Mgr* mgr = OpenSwitches();
    ASSERT_NE(mgr, nullptr);
    Click(Gg26Switch(0).x, Gg26Switch(0).y);
    // Makes sure the window closes in mid-motion. The reopened game must start with all switches
    // off and take a press on this one, so neither its value nor its busy state may carry over.
    ASSERT_TRUE(mgr->Objs()[0]->busy);
    Close();
    StepSeconds(1);
    mgr = OpenSwitches();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(Values(mgr), (std::vector<bool>(5, false)));
    Press(0);
    EXPECT_TRUE(mgr->Objs()[0]->value);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
