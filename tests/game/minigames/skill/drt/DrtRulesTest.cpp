/*
 * Checks the dart target's scoring, round judgement and random draws by driving a DrtRules object
 * directly, with no scene or input. A throw goes from a point to a ring and field, from there to a
 * score changed by the field's colour, and then into a running total that is judged against the
 * target. The scoring and round tests use a small target with numbers set by hand, so their
 * results can be worked out on paper; the draw tests use a full-size one. SetRound fixes a round
 * while Reset draws a new one, so known numbers have to be set again after a Reset.
 */
#include "game/minigames/skill/drt/DrtRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace kesh::drt {
namespace {

// A small target: ring 1 holds two fields (left red, right green), ring 2 one (top yellow),
// ring 3 one (bottom blue). Its numbers are set by hand: centre 5, then ring fields 3, 4, 6, 9
// (shown doubled).
constexpr std::array<int, DrtRules::numberCount> kDrtNumbers{5, 3, 4, 6, 9, 0, 1, 2, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The constructor draws a round of its own, so SetRound must follow it to put the known colours,
// target and numbers in place. Ring fields take their numbers in order after the centre's 5: left
// 3, right 4, top 6, bottom 9.
DrtRules DrtSmallTarget() {
    std::vector<std::vector<DrtField>> rings{
        {{-150, 0, DrtColor::Red}, {150, 0, DrtColor::Green}},
        {{0, 270, DrtColor::Yellow}},
        {{0, -400, DrtColor::Blue}},
    };
    DrtRules rules(DrtColor::Red, rings, 1);
    rules.SetRound(DrtColor::Yellow, DrtColor::Blue, 70, kDrtNumbers);
    return rules;
}

TEST(DrtRulesTest, LandingPointsFindTheirFieldAndScore) {
    struct Case {
        const char* name;
        float x, y;
        DrtHit hit;
        int score;
    };
    // Doubling yellow, halving blue; the centre (red, 5) is neither.
    const Case cases[] = {
        {"the centre", 0, 0, {0, 0}, 5},
        {"just inside the centre", 86.9f, 0, {0, 0}, 5},
        {"87 exactly is the inner ring", 87, 0, {1, 1}, 8},
        {"inner ring, nearer the left field", -100, 50, {1, 0}, 6},
        {"a tie between the two takes the earlier", 0, 150, {1, 0}, 6},
        {"the middle ring doubles yellow", 0, -250, {2, 0}, 24},
        {"the outer ring halves blue", 300, 300, {3, 0}, 9},
        {"just inside the edge", 0, 464.9f, {3, 0}, 9},
        {"465 is off the target", 465, 0, {-1, 0}, 0},
        {"far off", -900, 900, {-1, 0}, 0},
    };
    // (0, -250) is 250 from the centre, so it falls in ring 2, whose single field takes the hit
    // although it lies on the opposite side; 6 shown as 12 and doubled gives 24. (300, 300) is
    // about 424 out, so ring 3: 9 shown as 18 and halved gives 9.
    DrtRules rules = DrtSmallTarget();
    for (const Case& c : cases) {
        EXPECT_EQ(rules.FieldAt(c.x, c.y), c.hit) << c.name;
        EXPECT_EQ(rules.Score(rules.FieldAt(c.x, c.y)), c.score) << c.name;
    }
}

// The centre counts its number as it stands, without the doubling that ring fields get, and then
// the effect of its colour. Halving rounds down: 5 gives 2 and 1 gives 0.
TEST(DrtRulesTest, TheCentreInTheDrawnColours) {
    struct Case {
        DrtColor doubling, halving;
        int centre, score;
    };
    const Case cases[] = {
        {DrtColor::Green, DrtColor::Red, 5, 2},
        {DrtColor::Red, DrtColor::Green, 5, 10},
        {DrtColor::Green, DrtColor::Blue, 5, 5},
        {DrtColor::Green, DrtColor::Red, 0, 0},
        {DrtColor::Green, DrtColor::Red, 1, 0},
    };
    DrtRules rules = DrtSmallTarget();
    for (const Case& c : cases) {
        std::array<int, DrtRules::numberCount> numbers = rules.Numbers();
        // Swapping instead of overwriting keeps the 21 numbers a permutation. The rules object
        // carries them over to the next case, where the search must again find the wanted number.
        std::swap(*std::find(numbers.begin(), numbers.end(), c.centre), numbers[0]);
        rules.SetRound(c.doubling, c.halving, 70, numbers);
        EXPECT_EQ(rules.Score({0, 0}), c.score) << "centre " << c.centre;
    }
}

// Points of the small target by score: centre 5, left 6, right 8, top 24 (doubled), bottom 9.
struct DrtAim {
    float x, y;
};
// kDrtOff is 900 out, past the edge at 465, so it scores 0 but still uses up a dart.
constexpr DrtAim kDrtCentre{0, 0}, kDrtLeft{-150, 0}, kDrtRight{150, 0}, kDrtTop{0, 270}, kDrtBottom{0, -400}, kDrtOff{900, 0};

// A round is won as soon as the total is within 3 of the target and lost as soon as it is more
// than 3 above; three darts that leave it below lose as well. Target 36 accepts 33 to 39, so
// totals 5, 11 and 35 win on the third dart. Target 29 accepts 26 to 32, and 24 followed by 33
// jumps over it.
TEST(DrtRulesTest, RoundsAreJudgedAfterEachDart) {
    struct Case {
        const char* name;
        int target;
        std::vector<DrtAim> darts;
        std::vector<DrtOutcome> outcomes;
        int level;
    };
    using O = DrtOutcome;
    const Case cases[] = {
        {"target + 3 exactly wins", 21, {kDrtTop}, {O::Won}, 1},
        {"target - 3 exactly wins", 27, {kDrtTop}, {O::Won}, 1},
        {"target + 4 loses at once, after the first dart", 20, {kDrtTop}, {O::Lost}, 0},
        {"two darts below, the third wins", 36, {kDrtCentre, kDrtLeft, kDrtTop}, {O::Continue, O::Continue, O::Won}, 1},
        {"a third dart still below loses", 40, {kDrtCentre, kDrtLeft, kDrtOff}, {O::Continue, O::Continue, O::Lost}, 0},
        {"the second dart passes the window", 29, {kDrtTop, kDrtBottom}, {O::Continue, O::Lost}, 0},
        {"the second dart wins", 32, {kDrtTop, kDrtRight}, {O::Continue, O::Won}, 1},
    };
    for (const Case& c : cases) {
        // Fresh rules for each case, because the level carries over from one round to the next.
        DrtRules rules = DrtSmallTarget();
        rules.SetRound(DrtColor::Yellow, DrtColor::Blue, c.target, kDrtNumbers);
        std::vector<DrtOutcome> outcomes;
        for (DrtAim aim : c.darts) outcomes.push_back(rules.Throw(aim.x, aim.y));
        EXPECT_EQ(outcomes, c.outcomes) << c.name;
        EXPECT_EQ(rules.Level(), c.level) << c.name;
        // The dart index wraps at three, so a round of three darts ends at 0 and a round decided
        // by its first dart ends at 1.
        EXPECT_EQ(rules.CurrentDart(), static_cast<int>(c.darts.size()) % 3) << c.name;
    }
}

// A lost round leaves the level as it was, and the third win returns Solved in place of Won.
TEST(DrtRulesTest, ThreeWonRoundsSolveEvenWithLossesBetween) {
    DrtRules rules = DrtSmallTarget();
    auto play = [&rules](int target, std::vector<DrtAim> darts) {
        rules.SetRound(DrtColor::Yellow, DrtColor::Blue, target, kDrtNumbers);
        DrtOutcome last = DrtOutcome::Continue;
        for (DrtAim aim : darts) last = rules.Throw(aim.x, aim.y);
        // Reset clears the total for the next round; the solving round is left alone because its
        // total is read below. The random draw that Reset makes is replaced by the next SetRound.
        if (last != DrtOutcome::Solved) rules.Reset();
        return last;
    };
    EXPECT_EQ(play(24, {kDrtTop}), DrtOutcome::Won);
    EXPECT_EQ(play(10, {kDrtTop}), DrtOutcome::Lost);
    EXPECT_EQ(play(19, {kDrtCentre, kDrtLeft, kDrtRight}), DrtOutcome::Won);
    EXPECT_EQ(rules.Level(), 2);
    EXPECT_FALSE(rules.Solved());
    EXPECT_EQ(play(8, {kDrtRight}), DrtOutcome::Solved);
    EXPECT_TRUE(rules.Solved());
    EXPECT_EQ(rules.Total(), 8) << "the solving round is left as it ended";
}

// The bundled target's shape: 4, 6 and 10 fields in the rings, colours in turn.
std::vector<std::vector<DrtField>> DrtFullRings(int extra = 0) {
    // The 20 ring fields and the centre use up the 21 numbers exactly. `extra` fields go to the
    // outer ring only, which is then spaced evenly again.
    std::vector<std::vector<DrtField>> rings(3);
    const int counts[] = {4, 6, 10 + extra};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < counts[k]; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(counts[k]);
            float r = k == 0 ? 145.f : k == 1 ? 268.f : 399.f;
            rings[static_cast<size_t>(k)].push_back({r * std::cos(a), r * std::sin(a), static_cast<DrtColor>((i + k) % 4)});
        }
    return rings;
}

TEST(DrtRulesTest, EveryDrawIsAShuffleWithEvenDistinctRingNumbers) {
    for (uint32_t seed : {1u, 7u, 61u, 2024u}) {
        DrtRules rules(DrtColor::Red, DrtFullRings(), seed);
        for (int round = 0; round < 20; ++round) {
            // 21 distinct values with least 0 and greatest 20 can only be each of 0 to 20 once.
            std::set<int> all(rules.Numbers().begin(), rules.Numbers().end());
            EXPECT_EQ(all.size(), 21u);
            EXPECT_EQ(*all.begin(), 0);
            EXPECT_EQ(*all.rbegin(), 20);
            std::set<int> ring;
            // One set collects the shown numbers of all three rings, so 20 entries also rule out a
            // repeat between rings. They are even because a ring field shows twice its number.
            for (int k = 1; k <= 3; ++k)
                for (int i = 0; i < static_cast<int>(rules.Ring(k).size()); ++i) {
                    int n = rules.NumberOf({k, i});
                    EXPECT_EQ(n % 2, 0);
                    ring.insert(n);
                }
            EXPECT_EQ(ring.size(), 20u) << "seed " << seed;
            EXPECT_EQ(rules.NumberOf({0, 0}), rules.Numbers()[0]);
            EXPECT_GE(rules.Target(), 60);
            EXPECT_LE(rules.Target(), 79);
            EXPECT_NE(rules.Doubling(), rules.Halving());
            // Resetting after the checks makes the constructor's own draw the first of the 20 that
            // are examined.
            rules.Reset();
        }
    }
    // One seed replays the same draws.
    DrtRules a(DrtColor::Red, DrtFullRings(), 9), b(DrtColor::Red, DrtFullRings(), 9);
    a.Reset();
    b.Reset();
    EXPECT_EQ(a.Numbers(), b.Numbers());
    EXPECT_EQ(a.Target(), b.Target());
}

TEST(DrtRulesTest, RingFieldsPastTwentyAreLeftOutAndOddHitsScoreNothing) {
    // 4 + 6 + 15 fields make 25, but only 20 numbers are left after the centre's, so the outer
    // ring keeps its first ten fields.
    DrtRules rules(DrtColor::Red, DrtFullRings(5), 3);
    EXPECT_EQ(rules.Ring(3).size(), 10u);
    // A point nearest a dropped field lands on a kept one.
    DrtHit hit = rules.FieldAt(0, -399);
    // Fifteen fields lie 24 degrees apart, so the point at 270 degrees is nearest to field 11,
    // which was dropped; of the kept ones, field 9 at 216 degrees is nearest.
    EXPECT_EQ(hit.ring, 3);
    EXPECT_LT(hit.index, 10);
    // An index past the end, a negative index, a ring past the last and a hit off the target: both
    // ring and index have to be checked before a number is looked up.
    for (DrtHit bad : {DrtHit{3, 10}, DrtHit{3, -1}, DrtHit{4, 0}, DrtHit{-1, 0}}) EXPECT_EQ(rules.Score(bad), 0);

    // An empty ring is no field.
    DrtRules bare(DrtColor::Red, {{}, {}, {}}, 3);
    // 150 lies in the band of ring 1, but without fields there the answer is the same as off the
    // target. The centre depends on no field list.
    EXPECT_EQ(bare.FieldAt(150, 0).ring, -1);
    EXPECT_EQ(bare.FieldAt(10, 0).ring, 0);
}

}  // namespace
}  // namespace kesh::drt
