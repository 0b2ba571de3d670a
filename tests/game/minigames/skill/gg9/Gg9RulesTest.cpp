/*
 * Drives the insect board's rules without a scene, on small hand-made boards and on the 3 by 3
 * sample. A click flips an insect and its neighbours; the caterpillar's length then follows the
 * number of insects out, and the rules hand back that change as a list of growth moves. The tables
 * pin single outcomes, the seeded run checks what must hold after any accepted click, and the last
 * test covers winning, the solver and bad neighbour lists.
 */
#include "game/minigames/skill/gg9/Gg9Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/kit/SeededRandom.h"

namespace kesh::gg9 {
namespace {

// The insects as a string by hole, 'o' out, '.' in, 'G' the caterpillar's hole.
std::string Gg9Holes(const Gg9Rules& r) {
    std::string s;
    // GreenIn is asked first because the caterpillar's hole has its insect out too. 'G' therefore
    // counts as one out: "ooG.." is length 3.
    for (int h = 1; h <= r.Holes(); ++h) s += r.GreenIn(h) ? 'G' : r.Out(h) ? 'o' : '.';
    return s;
}

// A row of five holes, each next to the ones beside it; the caterpillar in `startHole`.
Gg9Rules Gg9Row5(int startHole) { return Gg9Rules({{2}, {1, 3}, {2, 4}, {3, 5}, {4}}, startHole); }

TEST(Gg9RulesTest, ClickTable) {
    struct Case {
        const char* name;
        int startHole;
        std::vector<int> clicks;  // holes; 0 is the caterpillar
        std::string holes;
        bool exists;
        int hole, length;
        std::vector<Gg9Growth> lastMoves;
        bool lastDone;
    };
    // Pulling the caterpillar flips its hole and the neighbours as well. In the last case "ooG.."
    // becomes "o..o.": hole 2 was out, so hole 4, the first neighbour that was in, takes it. The
    // length goes 3 to 0 and then 0 to 2, which is why two moves are expected.
    const Case cases[] = {
        {"outside, it follows the number out", 0, {3}, ".ooo.", true, 0, 3, {{0, 3}}, true},
        {"a flip back in shrinks it", 0, {3, 2}, "o..o.", true, 0, 2, {{3, 2}}, true},
        {"outside the board it cannot be pulled", 0, {3, 0}, ".ooo.", true, 0, 3, {}, false},
        {"in a hole it follows too", 3, {1}, "ooG..", true, 3, 3, {{1, 3}}, true},
        {"its hole cannot be clicked", 3, {3}, "..G..", true, 3, 1, {}, false},
        {"a neighbour's click sends it away", 3, {2}, "oo...", false, 0, 0, {{1, 0}}, true},
        {"without it, an out insect flips back and settles none", 3, {2, 1}, ".....", false, 0, 0, {}, true},
        {"without it, an in insect takes it at out + 1", 3, {2, 5}, "oo.oG", true, 5, 4, {{0, 4}}, true},
        {"pulled out: the first in neighbour takes it", 3, {1, 0}, "o..G.", true, 4, 2, {{3, 0}, {0, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg9Rules rules = Gg9Row5(c.startHole);
        std::vector<Gg9Growth> moves;
        bool done = false;
        for (int click : c.clicks) {
            // Cleared before each click, so that lastMoves describes the final click alone.
            moves.clear();
            done = click == 0 ? rules.ClickCaterpillar(&moves) : rules.ClickInsect(click, &moves);
        }
        EXPECT_EQ(Gg9Holes(rules), c.holes);
        EXPECT_EQ(rules.Exists(), c.exists);
        EXPECT_EQ(rules.CurHole(), c.hole);
        EXPECT_EQ(rules.CurLength(), c.length);
        EXPECT_EQ(moves, c.lastMoves);
        EXPECT_EQ(done, c.lastDone);
        EXPECT_FALSE(rules.Won());
    }
}

TEST(Gg9RulesTest, LengthEqualsTheNumberOutOverSeededClicks) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Gg9Rules rules = Gg9Rules::Grid3();
        kit::SeededRandom random(seed);
        // The run stops at a win, since a won board refuses further clicks.
        for (int step = 0; step < 60 && !rules.Won(); ++step) {
            std::vector<Gg9Growth> moves;
            const int click = random.Range(0, 10);
            const int before = rules.CurLength();
            const bool done = click == 0 ? rules.ClickCaterpillar(&moves) : rules.ClickInsect(click, &moves);
            // A refused click must leave the fresh list empty.
            if (!done) {
                EXPECT_TRUE(moves.empty());
                continue;
            }
            // The drawn length ends at the number out while the caterpillar exists, else at 0.
            EXPECT_EQ(rules.CurLength(), rules.Exists() ? rules.CountOut() : 0) << step;
            // The moves chain from the length before to the length now.
            int at = before;
            // Each move has to start where the one before ended; a gap would make the drawn body
            // jump.
            for (const Gg9Growth& m : moves) {
                EXPECT_EQ(m.from, at);
                at = m.to;
            }
            EXPECT_EQ(at, rules.CurLength());
            // A hole holds the caterpillar only with its insect out.
            EXPECT_TRUE(rules.CurHole() == 0 || rules.Out(rules.CurHole()));
        }
    }
}

TEST(Gg9RulesTest, GrowingToExactlyFiveWins) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> neighbours;
        int startHole;
        std::vector<int> clicks;
        bool won;
    };
    const std::vector<std::vector<int>> row{{2}, {1, 3}, {2, 4}, {3, 5}, {4}};
    // The win needs growth that ends at 5. In the second case click 2 sends the caterpillar away,
    // leaving "oo...", and click 4 brings out 3, 4 and 5, so it settles at 5. In the last, click 1
    // grows it from 0 to 6 and click 2 flips hole 2 alone, so 5 is reached by shrinking and does
    // not count.
    const Case cases[] = {
        {"3 to 5 passes 4 and wins", row, 0, {2, 5}, true},
        {"settled at 5 wins", row, 3, {2, 4}, true},
        {"0 to 5 at once wins", {{2, 3, 4, 5}, {1}, {1}, {1}, {1}}, 0, {1}, true},
        {"growing past 5 does not", {{2, 3, 4, 5, 6}, {1}, {1}, {1}, {1}, {1}}, 0, {1}, false},
        {"shrinking to 5 does not", {{2, 3, 4, 5, 6}, {}, {1}, {1}, {1}, {1}}, 0, {1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg9Rules rules(c.neighbours, c.startHole);
        for (int click : c.clicks) rules.ClickInsect(click);
        EXPECT_EQ(rules.Won(), c.won);
        // The short circuit sends the extra click to won boards only.
        EXPECT_FALSE(c.won && rules.ClickInsect(1)) << "nothing after the win";
    }
    // The sample board: the solver's clicks win, and the board is bounded against bad content.
    auto clicks = Gg9Solve(Gg9Rules::Grid3(), 8);
    EXPECT_EQ(clicks, (std::vector<int>{1, 3})) << "the sandbox and room scripts click these";
    ASSERT_FALSE(clicks.empty());
    Gg9Rules rules = Gg9Rules::Grid3();
    for (int click : clicks) click == 0 ? rules.ClickCaterpillar() : rules.ClickInsect(click);
    EXPECT_TRUE(rules.Won());
    // Of hole 1's list only 2 survives: 0, 7 and -1 are no holes of this two-hole board, and 1 is
    // the hole itself.
    Gg9Rules bad({{0, 7, -1, 1, 2}, {1}});
    EXPECT_EQ(bad.Neighbours(1), (std::vector<int>{2}));
    EXPECT_FALSE(bad.ClickInsect(3));
    EXPECT_FALSE(bad.ClickInsect(-1));
    EXPECT_TRUE(bad.Neighbours(5).empty());
}

}  // namespace
}  // namespace kesh::gg9
