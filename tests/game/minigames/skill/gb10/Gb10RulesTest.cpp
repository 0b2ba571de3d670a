/*
 * Pins the cake game's rules without a scene: what a clicked item does to the batter, when the
 * batter is judged, how the oven's knobs turn and multiply, and which point of the cake a throw
 * takes. Batter clicks build on each other, since the tool left by one decides what the next adds
 * to a shared list, and Judge reads that list and empties it with its verdict. The oven combines
 * its knobs into a temperature and a time, and the fruits count hits until the cake is full. Most
 * checks are tables of click sequences, each run on a fresh object.
 */
#include "game/minigames/skill/gb10/Gb10Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb10 {
namespace {

// One table row: a click sequence and the state it leaves. lastAct and stopped describe the final
// click only; the clicks before it just prepare the bowl.
struct Gb10Step {
    std::vector<int> items;  // clicked in order from a fresh bowl
    std::vector<int> added;  // the list after them
    ToolState tool;
    Gb10Act lastAct;
    // True where the click puts away what is already in use: the same tool chosen again, or the
    // egg while it is in hand.
    bool stopped;
};

TEST(Gb10RulesTest, ItemsByToolGiveTheirEntriesAndTheNextTool) {
    using T = ToolState;
    using A = Gb10Act;
    struct Case {
        const char* name;
        Gb10Step step;
    };
    // Items and entries are not the same thing. A tool alone adds nothing and enters the list with
    // what it is used on: 0 then 10 gives {0, 10}, 1 then 8 gives {1, 8}. Flour without the sieve
    // gives {8, 1, 12}, and an egg dropped whole into milk adds 11 after its 10. Pouring a liquid
    // leaves the tool in the bowl, while a powder, flour or the egg takes it out.
    const Case cases[] = {
        // no tool
        {"eggbeater goes in", {{0}, {}, T::Eggbeater, A::ToolIn, false}},
        {"sieve goes in", {{1}, {}, T::Sieve, A::ToolIn, false}},
        {"a powder adds itself", {{3}, {3}, T::None, A::Powder, false}},
        {"milk adds itself", {{4}, {4}, T::None, A::Liquid, false}},
        {"flour from the bag adds 8, 1, 12", {{8}, {8, 1, 12}, T::None, A::Flour, false}},
        {"the egg is taken up", {{10}, {}, T::WholeEgg, A::EggTaken, false}},
        {"with milk the whole egg drops in", {{4, 10}, {4, 10, 11}, T::None, A::EggDropped, false}},
        // the whole egg in hand
        {"choosing the egg again puts it back", {{10, 10}, {}, T::None, A::EggAway, true}},
        {"the whole egg, then the eggbeater: the eggbeater in the bowl", {{10, 0}, {}, T::Eggbeater, A::ToolIn, false}},
        {"the whole egg, then the sieve", {{10, 1}, {}, T::Sieve, A::ToolIn, false}},
        {"the whole egg, then a powder", {{10, 2}, {2}, T::None, A::Powder, false}},
        // eggbeater in the bowl
        {"the eggbeater chosen again is put away", {{0, 0}, {}, T::None, A::ToolAway, true}},
        {"a liquid poured with the eggbeater", {{0, 5}, {5}, T::Eggbeater, A::Liquid, false}},
        {"the egg beaten in adds 0 and 10", {{0, 10}, {0, 10}, T::None, A::EggBeaten, false}},
        {"flour with the eggbeater in is flour without the sieve", {{0, 8}, {8, 1, 12}, T::None, A::Flour, false}},
        {"eggbeater, then the sieve", {{0, 1}, {}, T::Sieve, A::ToolIn, false}},
        {"eggbeater, then a powder", {{0, 9}, {9}, T::None, A::Powder, false}},
        // sieve in the bowl
        {"the sieve chosen again is put away", {{1, 1}, {}, T::None, A::ToolAway, true}},
        {"flour through the sieve adds 1 and 8", {{1, 8}, {1, 8}, T::None, A::Flour, false}},
        {"the egg cracked on the sieve adds nothing", {{1, 10}, {}, T::None, A::EggCracked, false}},
        {"a liquid poured through the sieve", {{1, 7}, {7}, T::Sieve, A::Liquid, false}},
        {"sieve, then the eggbeater", {{1, 0}, {}, T::Eggbeater, A::ToolIn, false}},
        {"sieve, then a powder", {{1, 6}, {6}, T::None, A::Powder, false}},
    };
    for (const Case& c : cases) {
        Gb10Batter bowl;
        Gb10Click last;
        for (int item : c.step.items) last = bowl.Click(item);
        EXPECT_EQ(bowl.Added(), c.step.added) << c.name;
        EXPECT_EQ(bowl.Tool(), c.step.tool) << c.name;
        EXPECT_EQ(last.act, c.step.lastAct) << c.name;
        EXPECT_EQ(last.stopped, c.step.stopped) << c.name;
    }
    // The egg cracked on the sieve leaves its button free.
    Gb10Batter bowl;
    bowl.Click(1);
    bowl.Click(10);
    EXPECT_FALSE(bowl.IsButtonClosed(10));
    // The cracked egg took the sieve out with it, and there is no milk in the bowl, so this click
    // takes the egg up as in a fresh bowl.
    EXPECT_EQ(bowl.Click(10).act, Gb10Act::EggTaken);
}

// The liquid and powder layers are kept apart from the list of entries. A liquid clears a dry
// powder unless the eggbeater is in the bowl: {2, 5} ends without powder, {2, 0, 7} keeps it.
TEST(Gb10RulesTest, TheBowlsLayersFollowWhatIsPoured) {
    struct Case {
        const char* name;
        std::vector<int> items;
        LiquidState liquid;
        LiquidType color;
        PowderState powder;
    };
    // A beaten egg turns a coloured liquid, or a bowl without liquid, into Egg but leaves Milk as
    // it is, and it does not touch the colour. The colour follows the liquid poured last, so {5,
    // 7} goes from Green to Yellow.
    const Case cases[] = {
        {"a dry powder", {2}, LiquidState::None, LiquidType::None, PowderState::Some},
        {"a liquid melts the dry powder", {2, 5}, LiquidState::Some, LiquidType::Green, PowderState::None},
        {"poured with the eggbeater it does not", {2, 0, 7}, LiquidState::Some, LiquidType::Yellow, PowderState::Some},
        {"a powder on milk does not lie dry", {4, 3}, LiquidState::Milk, LiquidType::Milk, PowderState::None},
        {"flour on a dry powder", {2, 1, 8}, LiquidState::None, LiquidType::None, PowderState::Flour},
        {"the egg beaten into a liquid", {5, 0, 10}, LiquidState::Egg, LiquidType::Green, PowderState::None},
        {"the egg beaten into milk keeps milk", {4, 0, 10}, LiquidState::Milk, LiquidType::Milk, PowderState::None},
        {"the beaten egg melts a dry powder", {9, 0, 10}, LiquidState::Egg, LiquidType::None, PowderState::None},
        {"a second liquid changes the colour only", {5, 7}, LiquidState::Some, LiquidType::Yellow, PowderState::None},
    };
    for (const Case& c : cases) {
        Gb10Batter bowl;
        for (int item : c.items) bowl.Click(item);
        EXPECT_EQ(bowl.Liquid(), c.liquid) << c.name;
        EXPECT_EQ(bowl.Color(), c.color) << c.name;
        EXPECT_EQ(bowl.Powder(), c.powder) << c.name;
    }
}

// Entries 0, 1, 11 and 12 do not count towards the five. The right batter therefore has seven
// entries and is judged only at the last, when 10, 8, 4, 6 and 7 are together.
TEST(Gb10RulesTest, TheBatterIsJudgedAtFiveCountedEntries) {
    struct Case {
        const char* name;
        std::vector<int> items;
        std::vector<Gb10Judgement> verdicts;  // after each click
    };
    using J = Gb10Judgement;
    // Flour from the bag leaves {0, 10, 8, 1, 12, 4, 6, 7}: the five counted entries are the right
    // ones, yet the batter fails. The whole egg in milk fails the same way with its 11. In the
    // third case 1, 1 puts the sieve in and away again without an entry, so the 2 is the fifth.
    const Case cases[] = {
        {"the right batter", {0, 10, 1, 8, 4, 6, 7}, {J::None, J::None, J::None, J::None, J::None, J::None, J::Cleared}},
        {"four right entries are never judged", {4, 6, 7, 0, 10}, {J::None, J::None, J::None, J::None, J::None}},
        {"a fifth wrong one fails", {4, 6, 7, 0, 10, 1, 1, 2}, {J::None, J::None, J::None, J::None, J::None, J::None, J::None, J::Failed}},
        {"flour from the bag is wrong even with entry 8", {0, 10, 8, 4, 6, 7}, {J::None, J::None, J::None, J::None, J::None, J::Failed}},
        {"flour with the eggbeater in is wrong", {0, 10, 0, 8, 4, 6, 7}, {J::None, J::None, J::None, J::None, J::None, J::None, J::Failed}},
        {"a whole egg dropped into milk is wrong", {4, 10, 1, 8, 6, 7}, {J::None, J::None, J::None, J::None, J::None, J::Failed}},
    };
    for (const Case& c : cases) {
        Gb10Batter bowl;
        std::vector<J> verdicts;
        for (int item : c.items) {
            bowl.Click(item);
            // Judge changes the bowl when it gives a verdict, so it is called once after each
            // click and its result kept.
            verdicts.push_back(bowl.Judge());
        }
        EXPECT_EQ(verdicts, c.verdicts) << c.name;
        if (verdicts.back() != J::None) {
            EXPECT_TRUE(bowl.Added().empty()) << c.name;
        }
    }
    // A failed bowl is reset whole.
    Gb10Batter bowl;
    // Judge is not called here, so the entries 5, 4 and 2 are still in the list for Reset to
    // clear.
    for (int item : {0, 5, 4, 2}) bowl.Click(item);
    bowl.Reset();
    EXPECT_EQ(bowl.Tool(), ToolState::None);
    EXPECT_EQ(bowl.Liquid(), LiquidState::None);
    EXPECT_EQ(bowl.Powder(), PowderState::None);
    EXPECT_TRUE(bowl.Added().empty());
}

// The counter runs from 0 to 4 and turns at both ends without repeating the end value: 3, 4, 3 and
// later 1, 0, 1. Ten clicks leave it at 2, where the angle is 0.
TEST(Gb10RulesTest, KnobsRunThereAndBackAndShowThreeDigits) {
    Gb10Knob knob{{1, 2, 3, 4, 5}, 2};
    std::vector<int> counters;
    for (int i = 0; i < 10; ++i) {
        knob.Click();
        counters.push_back(knob.counter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1, 2}));
    EXPECT_FLOAT_EQ(knob.Angle(), 0.f);

    // Each knob has its five values and the index at which it is right. Clicks of 2, 2, 3 and 1
    // land on those marks: 20 * 9 = 180 for the temperature and 6 * 1 = 6 for the time.
    Gb10Oven oven({{{0, 10, 20, 30, 40}, 2}, {{0, 5, 9, 7, 8}, 2}, {{0, 2, 4, 6, 8}, 3}, {{0, 1, 5, 10, 20}, 1}});
    EXPECT_EQ(oven.Temperature(), 0);
    for (int k : {0, 0, 1, 1, 2, 2, 2, 3}) oven.Click(k);
    EXPECT_EQ(oven.Temperature(), 180);
    EXPECT_EQ(oven.Time(), 6);
    EXPECT_TRUE(oven.Right());
    EXPECT_EQ(Gb10Oven::Digits(180), (std::array<int, 3>{1, 8, 0}));
    EXPECT_EQ(Gb10Oven::Digits(6), (std::array<int, 3>{0, 0, 6}));
    // Shorter numbers are filled with zeros in front, longer ones keep their last three digits.
    EXPECT_EQ(Gb10Oven::Digits(1234), (std::array<int, 3>{2, 3, 4}));
    // This second click takes knob 3 from index 1, its mark, to index 2, and one knob off its mark
    // is enough to make the oven wrong.
    oven.Click(3);
    EXPECT_FALSE(oven.Right());
    // The knobs are numbered 0 to 3, so 4 is refused.
    EXPECT_FALSE(oven.Click(4));
    // A knob with fewer values than its counter reaches reads 0.
    Gb10Knob shortKnob{{7}, 0};
    // The counter moves to 1 while the list holds only index 0, so Value must check the size
    // before reading.
    shortKnob.Click();
    EXPECT_EQ(shortKnob.Value(), 0);
}

// The window reaches less than 60 up and down and less than 200 to the left, both times r0, and a
// point 900 to the right is still inside. With r0 at 2 the height limit is 120, which lets in the
// point at 100.
TEST(Gb10RulesTest, AThrowTakesTheFirstFreePointInItsWindow) {
    struct Case {
        const char* name;
        std::vector<Gb10Point> points;
        float r0;
        int found;
    };
    // Aiming point (0, 0).
    const Case cases[] = {
        {"in the window", {{50, 10}}, 1, 0},
        {"59 above is inside, 60 is not", {{0, 60}, {0, 59.9f}}, 1, 1},
        {"60 below is not", {{0, -60}}, 1, -1},
        {"200 to the left is not, 199 is", {{-200, 0}, {-199, 0}}, 1, 1},
        {"a full point is skipped", {{0, 0, true}, {10, 0}}, 1, 1},
        {"the window scales with r0", {{0, 100}}, 2, 0},
        {"far right is still in", {{900, 0}}, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Gb10Fruits::FindPoint(0, 0, c.points, c.r0), c.found) << c.name;

    // Ten hits fill the cake; a throw with no free point in the window is a miss.
    std::vector<Gb10Point> points;
    // Points 0 to 9 lie in the window at x 0 to 90. Points 10 and 11 sit 500 higher, so two are
    // still free when the cake is done.
    for (int i = 0; i < 12; ++i) points.push_back({static_cast<float>(i * 10), i < 10 ? 0.f : 500.f});
    Gb10Fruits fruits;
    int hit = -2;
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(fruits.Throw(0, 0, points, 1, &hit));
    // A throw has to fill the point it takes; otherwise the ninth would report 0 again and not 8.
    EXPECT_EQ(hit, 8);
    EXPECT_FALSE(fruits.Done());
    EXPECT_TRUE(fruits.Throw(0, 0, points, 1));
    EXPECT_TRUE(fruits.Done());
    // Aimed at the height of the two free points, so only the ten hits already made can turn this
    // throw down.
    EXPECT_FALSE(fruits.Throw(0, 500, points, 1)) << "done: no more throws";
    Gb10Fruits again;
    // The point under the aim is full and the free one is 500 away, so neither can be taken. The
    // miss reports -1 and leaves the count at 0.
    std::vector<Gb10Point> full{{0, 0, true}, {0, 500}};
    EXPECT_FALSE(again.Throw(0, 0, full, 1, &hit));
    EXPECT_EQ(hit, -1);
    EXPECT_EQ(again.Counter(), 0);
}

}  // namespace
}  // namespace kesh::gb10
