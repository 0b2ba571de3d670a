/*
 * Checks the board rules without a window or scene, by dropping pieces on a small board and
 * reading back owners, match count and solved state. A piece owns just the cell its anchor lies
 * on, although its whole footprint must fit the board. The later tests cover lifting a displaced
 * piece and the range and repeatability of the random tilt.
 */
#include "game/minigames/placement/gb8/Gb8Rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kesh::gb8 {
namespace {

using kit::ColRow;

// A board of 7 x 2: row 0 wants 1 1 2 . 3 4 ., row 1 wants 5 6 . 7 . 8 .; pieces 0-7 carry the
// numbers 1-8, the two-cell ones reaching one cell right; piece 8 is a second "1" of one cell.
Gb8Rules Gb8Board() {
    // Row by row, seven to a row, 0 where no number is wanted: the 8 at index 12 is column 5 of
    // row 1.
    std::vector<int> cells{1, 1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 0, 8, 0};
    // Offsets from the anchor cell, as column and row.
    const std::vector<ColRow> one{{0, 0}}, two{{0, 0}, {1, 0}};
    std::vector<Gb8Piece> pieces{{1, two}, {2, two}, {3, one}, {4, two}, {5, one}, {6, two}, {7, two}, {8, two}, {1, one}};
    return Gb8Rules(cells, pieces);
}

// The owner of each cell, row by row: the piece's index or '.'.
std::string Gb8Owners(const Gb8Rules& rules) {
    std::string out;
    for (int r = 0; r < rules.Rows(); ++r)
        for (int c = 0; c < Gb8Rules::Cols; ++c) {
            int owner = rules.OwnerOf({c, r});
            // One character a cell works because the piece indices here stop at 8.
            out += owner < 0 ? '.' : static_cast<char>('0' + owner);
        }
    return out;
}

TEST(Gb8RulesTest, DropTable) {
    struct Drop {
        int piece;
        // Empty when the piece is let go off the board.
        std::optional<ColRow> anchor;
        bool placed;
        // Index of the piece that lost its cell to this drop, or -1 for none.
        int displaced;
    };
    struct Case {
        const char* name;
        std::vector<Drop> drops;
        const char* owners;
        int matches;
    };
    const std::vector<Drop> allRight{{0, ColRow{0, 0}, true, -1}, {1, ColRow{2, 0}, true, -1}, {2, ColRow{4, 0}, true, -1},
                                     {3, ColRow{5, 0}, true, -1}, {4, ColRow{0, 1}, true, -1}, {5, ColRow{1, 1}, true, -1},
                                     {6, ColRow{3, 1}, true, -1}, {7, ColRow{5, 1}, true, -1}};
    std::vector<Drop> ninth = allRight;
    // Cell (1, 0) also wants a 1 and lies under piece 0's right half, but piece 0 owns only (0,
    // 0). So piece 8 displaces nothing and makes a ninth match.
    ninth.push_back({8, ColRow{1, 0}, true, -1});
    std::vector<Drop> ninthOnOne = allRight;
    // Here piece 8 takes piece 0's anchor cell: one match is lost and one gained, so the count
    // stays at eight.
    ninthOnOne.push_back({8, ColRow{0, 0}, true, 0});
    const Case cases[] = {
        {"a right piece", {{0, ColRow{0, 0}, true, -1}}, "0.............", 1},
        {"the footprint reaches past the right edge", {{3, ColRow{6, 0}, false, -1}}, "..............", 0},
        {"off the board", {{2, std::nullopt, false, -1}, {2, ColRow{0, 2}, false, -1}, {2, ColRow{-1, 0}, false, -1}},
         "..............", 0},
        {"a piece that no longer fits leaves its cell", {{3, ColRow{5, 0}, true, -1}, {3, ColRow{6, 1}, false, -1}},
         "..............", 0},
        {"a move takes the piece off its old cell", {{2, ColRow{4, 0}, true, -1}, {2, ColRow{4, 1}, true, -1}},
         "...........2..", 0},
        // One owner a cell: the newcomer counts; moving the old piece later leaves the newcomer alone.
        {"the newcomer takes the cell", {{0, ColRow{0, 0}, true, -1}, {2, ColRow{0, 0}, true, 0}}, "2.............", 0},
        {"the old piece moved away keeps the newcomer",
         {{0, ColRow{0, 0}, true, -1}, {2, ColRow{0, 0}, true, 0}, {0, ColRow{2, 1}, true, -1}},
         "2........0....",
         0},
        {"the old piece dropped off keeps the newcomer",
         {{0, ColRow{0, 0}, true, -1}, {2, ColRow{0, 0}, true, 0}, {0, std::nullopt, false, -1}},
         "2.............",
         0},
        {"eight right pieces", allRight, "0.1.23.45.6.7.", 8},
        {"a ninth right piece is one too many", ninth, "081.23.45.6.7.", 9},
        {"a second 1 on the first's cell keeps eight", ninthOnOne, "8.1.23.45.6.7.", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb8Rules rules = Gb8Board();
        for (const Drop& d : c.drops) {
            Gb8Landing landing = rules.Drop(d.piece, d.anchor);
            EXPECT_EQ(landing.placed, d.placed) << d.piece;
            EXPECT_EQ(landing.displaced, d.displaced) << d.piece;
            // A failed drop must also clear the cell the piece held before, as when piece 3 goes
            // from (5, 0) to (6, 1) and would reach column 7.
            EXPECT_EQ(rules.CellOf(d.piece).has_value(), d.placed) << d.piece;
        }
        EXPECT_EQ(Gb8Owners(rules), c.owners);
        EXPECT_EQ(rules.MatchCount(), c.matches);
        // Solved means exactly eight matches; nine isn't solved.
        EXPECT_EQ(rules.IsSolved(), c.matches == 8);
    }
}

TEST(Gb8RulesTest, ADisplacedPieceIsLoose) {
    Gb8Rules rules = Gb8Board();
    rules.Drop(0, ColRow{0, 0});
    rules.Drop(2, ColRow{0, 0});
    // The displaced piece must forget its cell, or lifting it later would clear the cell that
    // piece 2 now owns.
    EXPECT_EQ(rules.CellOf(0), std::nullopt);
    EXPECT_EQ(rules.CellOf(2), (ColRow{0, 0}));
    rules.Lift(0);  // lifting the loose piece touches no cell
    EXPECT_EQ(rules.OwnerOf({0, 0}), 2);
}

TEST(Gb8RulesTest, TiltsLieBetween20And29EitherWayFromTheSeed) {
    // A fixed seed gives the same 400 draws on each run, so the check below that all four end
    // values turn up can't fail by chance.
    kit::SeededRandom random(8);
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
        float tilt = Gb8Rules::Tilt(random);
        float size = tilt < 0 ? -tilt : tilt;
        EXPECT_GE(size, 20.f);
        EXPECT_LE(size, 29.f);
        seen.insert(tilt);
    }
    // Both ends of the range are reachable in both directions.
    EXPECT_TRUE(seen.count(-20.f) && seen.count(29.f) && seen.count(20.f) && seen.count(-29.f));
    // Two generators with the same seed must give the same tilts in the same order.
    kit::SeededRandom a(8), b(8);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Gb8Rules::Tilt(a), Gb8Rules::Tilt(b));
}

}  // namespace
}  // namespace kesh::gb8
