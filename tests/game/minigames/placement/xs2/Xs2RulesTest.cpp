/*
 * Checks the rules of four tiles that move between a tray and a board, without any window or
 * input. The first test deals a given tray, plays a list of moves and compares all eight places,
 * the full flag and the solved flag. The second covers the seeded deal, whose result has to stay
 * the same for a seed because a solving script depends on it.
 */
#include "game/minigames/placement/xs2/Xs2Rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kesh::xs2 {
namespace {

// The eight places as "tray|board", tiles numbered from 1 and '.' for an empty place.
std::string PlaceRow(const Xs2Rules& rules) {
    std::string out;
    for (int p = 0; p < Xs2Rules::Places; ++p) {
        // Places 0 to 3 are the tray and 4 to 7 the board, so the bar goes in before place 4.
        if (p == Xs2Rules::Tiles) out += '|';
        int tile = rules.TileAt(p);
        out += tile == Xs2Rules::None ? '.' : static_cast<char>('1' + tile);
    }
    return out;
}

TEST(Xs2RulesTest, OrderTable) {
    struct Move {
        // Tiles count from 0 here but from 1 in the printed row: {1, 4} puts the tile shown as '2'
        // on the first board place.
        int tile, place;
        bool moved;
    };
    struct Case {
        const char* name;
        // Entry i is the tile lying at tray place i, so {2, 0, 3, 1} prints as "3142".
        std::array<int, 4> tray;
        std::vector<Move> moves;
        const char* places;
        bool full, solved;
    };
    const Case cases[] = {
        {"dealt", {2, 0, 3, 1}, {}, "3142|....", false, false},
        {"in order", {2, 0, 3, 1}, {{0, 4, true}, {1, 5, true}, {2, 6, true}, {3, 7, true}}, "....|1234", true, true},
        {"full but out of order", {0, 1, 2, 3}, {{1, 4, true}, {0, 5, true}, {2, 6, true}, {3, 7, true}}, "....|2134", true, false},
        {"fixed by the tray",
         {0, 1, 2, 3},
         {{1, 4, true}, {0, 5, true}, {2, 6, true}, {3, 7, true}, {1, 0, true}, {0, 1, true}, {0, 4, true}, {1, 5, true}},
         "....|1234",
         true,
         true},
        {"a taken place refuses", {0, 1, 2, 3}, {{0, 4, true}, {1, 4, false}, {0, 4, false}}, ".234|1...", false, false},
        {"unknown tile or place", {0, 1, 2, 3}, {{4, 4, false}, {-1, 4, false}, {0, 8, false}, {0, -1, false}}, "1234|....", false, false},
        {"order with a gap is not solved", {0, 1, 2, 3}, {{0, 4, true}, {1, 5, true}, {3, 7, true}}, "..3.|12.4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xs2Rules rules(c.tray);
        for (const Move& m : c.moves) EXPECT_EQ(rules.Move(m.tile, m.place), m.moved) << m.tile << " to " << m.place;
        EXPECT_EQ(PlaceRow(rules), c.places);
        EXPECT_EQ(rules.BoardFull(), c.full);
        EXPECT_EQ(rules.IsSolved(), c.solved);
    }
}

TEST(Xs2RulesTest, DealIsSeededAndNeverInOrder) {
    // The sample game's seed: its solving script reads the tray from left to right as 2, 3, 1, 4.
    EXPECT_EQ(PlaceRow(Xs2Rules::Dealt(61)), "2314|....");
    EXPECT_EQ(PlaceRow(Xs2Rules::Dealt(1)), "4132|....");
    // A deal that came out in order would already show the answer, so a range of seeds is tried,
    // and the tiles must all start in the tray.
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Xs2Rules rules = Xs2Rules::Dealt(seed);
        EXPECT_NE(PlaceRow(rules), "1234|....") << seed;
        for (int t = 0; t < Xs2Rules::Tiles; ++t) EXPECT_LT(rules.PlaceOf(t), Xs2Rules::Tiles);
    }
}

}  // namespace
}  // namespace kesh::xs2
