#include <gtest/gtest.h>

#include "game/minigames/skill/surveybag/SurveyBagRules.h"

namespace kesh::surveybag {
namespace {

TEST(SurveyBagRulesTest, WheelsAgainstTheCode) {
    struct Case {
        std::vector<int> shown, code;
        bool right;
    };
    const Case cases[] = {
        {{4, 1, 7, 2}, {4, 1, 7, 2}, true},
        {{4, 1, 7, 3}, {4, 1, 7, 2}, false},  // the last drag wheel is off
        {{4, -1, 7, 2}, {4, 1, 7, 2}, false},  // a wheel that is gone
        {{4, 1}, {4, 1, 7}, false},            // a code position without a wheel
        {{4, 1, 7, 9}, {4, 1, 7}, true},       // a wheel past the code is not asked
        {{}, {}, true},                        // an empty code is always right
    };
    for (const Case& c : cases) EXPECT_EQ(BagCodeRight(c.shown, c.code), c.right) << ::testing::PrintToString(c.shown);
}

TEST(SurveyBagRulesTest, TheNearestSymbolSnapsOntoTheLine) {
    struct Case {
        std::vector<BagPoint> symbols;
        BagPoint centre;
        int code;
        float lerp;
    };
    const Case cases[] = {
        {{{0, 120}, {0, 20}, {0, -80}}, {0, 0}, 1, 20},
        {{{0, 120}, {0, 20}, {0, -80}}, {0, -60}, 2, -20},
        {{{0, 50}, {0, -50}}, {0, 0}, 0, 50},              // a tie: the first in list order stays
        {{{0, 50}, {0, -49.5f}}, {0, 0}, 1, -49.5f},       // strictly nearer wins
        {{{0, 10}, {100, 0}}, {0, 0}, 0, 10},              // the distance counts both axes
        {{}, {0, 0}, -1, 0},                               // no symbols: nothing to snap
    };
    for (const Case& c : cases) {
        BagSnap snap = NearestSymbol(c.symbols, c.centre);
        EXPECT_EQ(snap.code, c.code) << c.centre.y;
        EXPECT_FLOAT_EQ(snap.lerpDistance, c.lerp) << c.centre.y;
    }
}

TEST(SurveyBagRulesTest, PocketsOpenOneAtATime) {
    using S = PocketState;
    using P = PocketSide;
    struct Case {
        S from;
        P side;
        std::vector<PocketMove> moves;
        S end;
    };
    const Case cases[] = {
        {S::Close, P::Left, {{true, 0}}, S::LeftOpen},
        {S::LeftOpen, P::Left, {{false, 0}}, S::Close},
        {S::RightOpen, P::Left, {{false, 1}, {true, 0}}, S::LeftOpen},  // the right closes first
        {S::Close, P::Right, {{true, 1}}, S::RightOpen},
        {S::RightOpen, P::Right, {{false, 1}}, S::Close},
        {S::LeftOpen, P::Right, {{false, 0}, {true, 1}}, S::RightOpen},
    };
    for (const Case& c : cases) {
        PocketPlan plan = ClickPocket(c.from, c.side);
        EXPECT_EQ(plan.moves, c.moves) << static_cast<int>(c.from) << " " << static_cast<int>(c.side);
        EXPECT_EQ(plan.end, c.end) << static_cast<int>(c.from) << " " << static_cast<int>(c.side);
    }
}

TEST(SurveyBagRulesTest, TheMiddlePartMovesOnlyFromARestingPose) {
    const std::vector<std::string> loops{"rest-down", "rest-up"}, acts{"lift", "drop"};
    struct Case {
        std::string playing;
        std::vector<std::string> loops, acts;
        int act;  // -1: no move
        int next;
    };
    const Case cases[] = {
        {"rest-down", loops, acts, 0, 1},
        {"rest-up", loops, acts, 1, 0},
        {"lift", loops, acts, -1, 0},  // mid-move or another animation
        {"", loops, acts, -1, 0},
        {"rest-down", {"rest-down"}, acts, -1, 0},  // a missing pose
        {"rest-down", loops, {"lift"}, -1, 0},      // a missing move
    };
    for (const Case& c : cases) {
        std::optional<MidMove> move = ClickMiddle(c.playing, c.loops, c.acts);
        ASSERT_EQ(move.has_value(), c.act >= 0) << c.playing;
        if (!move) continue;
        EXPECT_EQ(move->act, c.act) << c.playing;
        EXPECT_EQ(move->nextLoop, c.next) << c.playing;
    }
}

}  // namespace
}  // namespace kesh::surveybag
