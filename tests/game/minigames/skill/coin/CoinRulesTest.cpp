/*
 * Checks the gate that decides whether each half of the coin sequence may start, and the times of
 * the second half's steps. A table lists calls with the expected answer and state, and one loop
 * replays each case on a gate of its own. The normal path is Idle, First, Second, Done, with a way
 * back from First to Idle when the switch is refused.
 */
#include "game/minigames/skill/coin/CoinRules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kesh::coin {
namespace {

// One call on the gate and what it must answer.
enum class CoinCall { Get, Up, Refused, Finish };
struct CoinRulesStep {
    CoinCall call;
    // Has to be false for Refused and Finish, which return nothing and leave the loop's `started`
    // at false.
    bool starts;  // for Get and Up: the half starts now
    CoinHalf after;
};
struct CoinRulesCase {
    const char* name;
    std::vector<CoinRulesStep> steps;
};

// Calls out of turn must leave the state alone: Up or Finish at Idle stays Idle, and Refused
// during Second does not go back.
const CoinRulesCase kCoinRulesCases[] = {
    {"the two halves in order",
     {{CoinCall::Get, true, CoinHalf::First}, {CoinCall::Up, true, CoinHalf::Second}, {CoinCall::Finish, false, CoinHalf::Done}}},
    {"a second take while the first half runs",
     {{CoinCall::Get, true, CoinHalf::First}, {CoinCall::Get, false, CoinHalf::First}}},
    {"a load before the coin was taken",
     {{CoinCall::Up, false, CoinHalf::Idle}, {CoinCall::Finish, false, CoinHalf::Idle}}},
    {"nothing once the second half has started",
     {{CoinCall::Get, true, CoinHalf::First}, {CoinCall::Up, true, CoinHalf::Second}, {CoinCall::Get, false, CoinHalf::Second},
      {CoinCall::Up, false, CoinHalf::Second}, {CoinCall::Refused, false, CoinHalf::Second}}},
    {"nothing after the end",
     {{CoinCall::Get, true, CoinHalf::First}, {CoinCall::Up, true, CoinHalf::Second}, {CoinCall::Finish, false, CoinHalf::Done},
      {CoinCall::Get, false, CoinHalf::Done}, {CoinCall::Up, false, CoinHalf::Done}}},
    {"a refused switch lets the coin be taken again",
     {{CoinCall::Get, true, CoinHalf::First}, {CoinCall::Refused, false, CoinHalf::Idle}, {CoinCall::Up, false, CoinHalf::Idle},
      {CoinCall::Get, true, CoinHalf::First}}},
};

TEST(CoinRulesTest, EachHalfStartsOnceAndOnlyInItsTurn) {
    for (const CoinRulesCase& c : kCoinRulesCases) {
        SCOPED_TRACE(c.name);
        // A new gate for each case keeps states from carrying over, so a case has to list its
        // calls from Idle onwards.
        CoinGate gate;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const CoinRulesStep& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            bool started = false;
            switch (s.call) {
                case CoinCall::Get: started = gate.Get(); break;
                case CoinCall::Up: started = gate.Up(); break;
                case CoinCall::Refused: gate.Refused(); break;
                case CoinCall::Finish: gate.Finish(); break;
            }
            EXPECT_EQ(started, s.starts);
            EXPECT_EQ(gate.Half(), s.after);
            // Done() already holds during Second, so it overlaps with Running() there. It tells
            // that the coin's first half is over, not that the sequence has ended.
            EXPECT_EQ(gate.Done(), s.after == CoinHalf::Second || s.after == CoinHalf::Done);
            EXPECT_EQ(gate.Running(), s.after == CoinHalf::First || s.after == CoinHalf::Second);
        }
    }
}

TEST(CoinRulesTest, TheSecondHalfEndsThreeSecondsAndAThirdAfterTheLoad) {
    // Being constexpr, the times have to be computable at compile time. They count from the load,
    // not from the step before: the girl's fall lasts 3.033 - 2.2 = 0.833 s.
    constexpr auto times = CoinStepTimes();
    EXPECT_FLOAT_EQ(times[static_cast<size_t>(CoinStep::CoinUp)], 0.2f);
    EXPECT_FLOAT_EQ(times[static_cast<size_t>(CoinStep::GirlDown)], 2.2f);
    EXPECT_NEAR(times[static_cast<size_t>(CoinStep::End)], 3.033f, 1e-5f);
}

}  // namespace
}  // namespace kesh::coin
