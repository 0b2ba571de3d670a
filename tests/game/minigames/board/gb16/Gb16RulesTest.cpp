/*
 * Checks the rules of the fishing board with no window and no clock. Move takes the hook one cell
 * on, and Arrive settles that cell, reporting a piece taken, a busy wait, a cleared board or a
 * reset that is due. While the hook is busy further moves are refused until EndBusy, which a test
 * calls directly where the game would let time pass. Each walk therefore alternates Move and
 * Arrive, with EndBusy where the arrival asks for it.
 */
#include "game/minigames/board/gb16/Gb16Rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kesh::gb16 {
namespace {

// The hook on (0, 2) with the big catches on (4, 1) and (4, 3).
Gb16Rules Gb16Pond(std::vector<std::pair<Gb16Piece, RowCol>> more = {}) {
    Gb16Rules rules;
    // Cells are written row first, then column, and row 0 is the surface.
    rules.SetStart({0, 2});
    rules.AddPiece(Gb16Piece::BigFish, {4, 1});
    rules.AddPiece(Gb16Piece::Octopus, {4, 3});
    // A cell has its bait value even without a piece and then counts it on every visit. A bait or
    // small fish placed on it limits that to the first visit.
    for (const auto& [kind, at] : more) rules.AddPiece(kind, at);
    return rules;
}

// Moves the hook along `path` (each arrival counted, busy waits ended at once).
void Gb16Walk(Gb16Rules& rules, std::vector<RowCol> path) {
    for (RowCol d : path) {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper
        // only, not the test that called it.
        ASSERT_TRUE(rules.Move(d)) << d.row << "," << d.col;
        if (rules.Arrive().busy) rules.EndBusy();
    }
}

TEST(Gb16RulesTest, WallsRefuseTheMovesThroughThem) {
    struct Case {
        const char* name;
        // `into` is the cell being entered, not the one being left; `d` tells from which side the
        // hook comes, and so which wall matters.
        RowCol into, d;
        bool can;
    };
    // A wall holds in both directions, so three of them are tried from either side. (2, 1) is
    // closed above and below, but open from (2, 2).
    const Case cases[] = {
        {"down from (1, 1) into (2, 1)", {2, 1}, RowCol::down, false},
        {"up from (2, 1) into (1, 1)", {1, 1}, RowCol::up, false},
        {"up from (3, 1) into (2, 1)", {2, 1}, RowCol::up, false},
        {"right from (3, 0) into (3, 1)", {3, 1}, RowCol::right, false},
        {"left from (3, 1) into (3, 0)", {3, 0}, RowCol::left, false},
        {"left from (3, 4) into (3, 3)", {3, 3}, RowCol::left, false},
        {"right from (3, 3) into (3, 4)", {3, 4}, RowCol::right, false},
        {"down from (3, 2) into (4, 2)", {4, 2}, RowCol::down, true},
        {"left from (2, 2) into (2, 1)", {2, 1}, RowCol::left, true},
        {"off the grid", {5, 0}, RowCol::down, false},
        {"no direction", {2, 2}, RowCol::zero, false},
    };
    // No start and no pieces are set: the walls do not depend on them.
    const Gb16Rules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules.CanMoveTo(c.into, c.d), c.can);
    }
}

TEST(Gb16RulesTest, MovesUnderTheSurfaceCostABaitAndCellsAddTheirValue) {
    struct Case {
        const char* name;
        std::vector<RowCol> path;  // from (0, 2)
        int baits;
    };
    // The longer sums are the five baits, less the paid moves, plus the cell values. For (1, 3),
    // three paid moves and two visits give 5 - 3 + 2 = 4. For (4, 2), three paid moves, the loss
    // at (2, 2) and the gain of three give 5 - 3 - 1 + 3 = 4.
    const Case cases[] = {
        {"down from the surface and back costs nothing", {RowCol::down, RowCol::up}, 5},
        {"an underwater move costs one", {RowCol::down, RowCol::left}, 4},
        {"(2, 2) takes one on arrival", {RowCol::down, RowCol::down}, 3},
        {"(1, 3) adds one on every visit", {RowCol::down, RowCol::right, RowCol::left, RowCol::right}, 5 - 3 + 2},
        {"(4, 2) adds three", {RowCol::down, RowCol::down, RowCol::down, RowCol::down}, 5 - 3 - 1 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb16Rules rules = Gb16Pond();
        Gb16Walk(rules, c.path);
        EXPECT_EQ(rules.Baits(), c.baits);
    }
}

TEST(Gb16RulesTest, ABaitOrSmallFishClearsItsCellOnTheFirstVisitAndCountsAfterTheWait) {
    for (Gb16Piece kind : {Gb16Piece::Bait, Gb16Piece::SmallFish}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Gb16Rules rules = Gb16Pond({{kind, {1, 3}}});
        ASSERT_TRUE(rules.Move(RowCol::down));
        rules.Arrive();
        ASSERT_TRUE(rules.Move(RowCol::right));
        const Gb16Arrival a = rules.Arrive();
        EXPECT_EQ(a.taken, kind);
        EXPECT_TRUE(a.busy);
        // The move itself is paid on the way, 5 - 1 = 4; the cell's one is added by EndBusy.
        EXPECT_EQ(rules.Baits(), 4) << "counted when the wait ends";
        EXPECT_FALSE(rules.Move(RowCol::left)) << "no move while busy";
        EXPECT_FLOAT_EQ(rules.ResetDelay(), kind == Gb16Piece::SmallFish ? 3.5f : 0.5f);
        rules.EndBusy();
        rules.FishDone();
        EXPECT_EQ(rules.Baits(), 5) << "the first visit's value counts";
        EXPECT_EQ(rules.AddValue({1, 3}), 0);
        // Two paid moves and no value left on (1, 3): 5 - 2 = 3.
        Gb16Walk(rules, {RowCol::left, RowCol::right});
        EXPECT_EQ(rules.Baits(), 3) << "nothing added again";
    }
}

TEST(Gb16RulesTest, SolvedOnlyWithBothCatchesAtTheSurface) {
    const RowCol L = RowCol::left, R = RowCol::right, U = RowCol::up, D = RowCol::down;
    {
        SCOPED_TRACE("the big fish only");
        Gb16Rules rules = Gb16Pond();
        Gb16Walk(rules, {D, D, D, D});
        ASSERT_TRUE(rules.Move(L));
        const Gb16Arrival fish = rules.Arrive();
        EXPECT_EQ(fish.taken, Gb16Piece::BigFish);
        EXPECT_TRUE(fish.busy);
        rules.EndBusy();
        EXPECT_TRUE(rules.Taken({4, 1}));
        Gb16Walk(rules, {R, U, U, U});
        ASSERT_TRUE(rules.Move(U));
        // Reaching the surface with one catch ends nothing: the arrival equals a default one. One
        // bait is left, so no reset is due either.
        EXPECT_EQ(rules.Arrive(), (Gb16Arrival{}));
        EXPECT_FALSE(rules.IsGameClear());
    }
    {
        SCOPED_TRACE("both catches");
        Gb16Rules rules = Gb16Pond();
        // No baits are placed, so (2, 2) and (4, 2) count on both visits. The count runs 5, 3, 2,
        // 4, 3, 5, 4, 5, 4, 2, 1, and the last move to the surface is free, which leaves 1.
        Gb16Walk(rules, {D, D, D, D, L, R, R, U, L, U, U});
        EXPECT_TRUE(rules.Taken({4, 1}));
        EXPECT_TRUE(rules.Taken({4, 3}));
        EXPECT_FALSE(rules.IsGameClear()) << "not yet at the surface";
        ASSERT_TRUE(rules.Move(U));
        const Gb16Arrival a = rules.Arrive();
        EXPECT_TRUE(a.cleared);
        EXPECT_FALSE(a.reset);
        EXPECT_EQ(rules.Baits(), 1);
    }
}

TEST(Gb16RulesTest, WithNoBaitLeftTheBoardResetsUnlessTheCellRefills) {
    struct Case {
        const char* name;
        std::vector<RowCol> path;  // from (0, 2); the last move is checked
        bool reset;
        int baits;
    };
    // Down to (1, 2) costs nothing; then four underwater moves between (1, 2) and (1, 1) leave one.
    const std::vector<RowCol> toOne{RowCol::down, RowCol::left, RowCol::right, RowCol::left, RowCol::right};
    std::vector<RowCol> refill = toOne, empty = toOne;
    refill.push_back(RowCol::right);  // into (1, 3), which adds one
    empty.push_back(RowCol::left);    // into (1, 1), which adds nothing
    // The value of the cell is added before the bait is judged to be gone. Into (1, 3) the count
    // is 1 - 1 + 1 = 1 and play goes on; into (1, 1) it is 1 - 1 + 0 = 0 and a reset is due.
    const Case cases[] = {
        {"the last bait spent on a refilling cell", refill, false, 1},
        {"the last bait spent", empty, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb16Rules rules = Gb16Pond();
        // The last move is held back so that its arrival can be read here; the helper would
        // consume it.
        Gb16Walk(rules, std::vector<RowCol>(c.path.begin(), c.path.end() - 1));
        ASSERT_TRUE(rules.Move(c.path.back()));
        const Gb16Arrival a = rules.Arrive();
        EXPECT_EQ(a.reset, c.reset);
        EXPECT_EQ(rules.Baits(), c.baits);
        if (!c.reset) continue;
        EXPECT_FALSE(rules.Move(RowCol::up)) << "no bait: no move";
        EXPECT_FLOAT_EQ(rules.ResetDelay(), 0.5f);
        // The rules only report that a reset is due; the caller carries it out, after ResetDelay
        // in the game.
        rules.Reset();
        EXPECT_EQ(rules.Hook(), (RowCol{0, 2}));
        EXPECT_EQ(rules.Baits(), 5);
        EXPECT_EQ(rules.AddValue({1, 3}), 1);
    }
}

TEST(Gb16RulesTest, OnlyDownIsOfferedAtTheSurface) {
    Gb16Rules rules = Gb16Pond();
    EXPECT_TRUE(rules.ArrowShown(RowCol::down));
    EXPECT_FALSE(rules.ArrowShown(RowCol::left));
    EXPECT_FALSE(rules.ArrowShown(RowCol::right));
    // (1, 1) has the surface above it and an open cell on its left, so the hook may also go up in
    // a column other than the one it started in.
    Gb16Walk(rules, {RowCol::down, RowCol::left});
    EXPECT_FALSE(rules.ArrowShown(RowCol::down)) << "the wall under (1, 1)";
    EXPECT_TRUE(rules.ArrowShown(RowCol::up));
    EXPECT_TRUE(rules.ArrowShown(RowCol::left));
}

}  // namespace
}  // namespace kesh::gb16
