/*
 * Checks the reversi rules on boards written as rows of text, without a window or a clock. Each
 * test turns such a board into a Gb5Rules, makes one call on it and compares the outcome with a
 * table row. The tests build on one another: first which pieces a move turns, then which move the
 * computer picks, then its whole answer including passes, and last how the player's move can end
 * the game. White is the player and Black the computer. Cells are written column first, while the
 * text boards are indexed row first.
 */
#include "game/minigames/board/gb5/Gb5Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gb5 {
namespace {

// A board from six rows, top first: '.' empty, 'W' white, 'B' black.
Gb5Rules Gb5Board(const std::vector<std::string>& rows) {
    // All boards in these tests are six rows of six characters, so every cell gets set here and
    // nothing depends on what a new Gb5Rules starts with.
    Gb5Rules rules;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(rows[static_cast<size_t>(row)].size()); ++col) {
            // The string index is row then column, the reverse of ColRow's order; swapping them
            // would mirror the board along its diagonal.
            const char ch = rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
            // Any character other than 'W' or 'B' becomes an empty cell, so a typing slip in a
            // board gives a different position, not an error.
            rules.Set({col, row}, ch == 'W' ? Gb5Color::White : ch == 'B' ? Gb5Color::Black : Gb5Color::Empty);
        }
    return rules;
}

// The inverse of Gb5Board, with the same letters, so a result can be compared directly with the
// text a case was built from.
std::vector<std::string> Gb5Rows(const Gb5Rules& rules) {
    std::vector<std::string> out;
    for (int row = 0; row < Gb5Rules::kSize; ++row) {
        std::string line;
        for (int col = 0; col < Gb5Rules::kSize; ++col) {
            const Gb5Color c = rules.At({col, row});
            line += c == Gb5Color::White ? 'W' : c == Gb5Color::Black ? 'B' : '.';
        }
        out.push_back(line);
    }
    return out;
}

// Captures, IsLegal and Play must agree: a move is legal exactly when it turns at least one piece,
// and Play returns a value only then.
TEST(Gb5RulesTest, CapturesTurnEveryFlankedLineAndOnlyThose) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        ColRow at;
        Gb5Color mover;
        std::vector<ColRow> turned;  // in the order they turn
    };
    // The order of the expected cells matters, since vectors are compared. Within a line the piece
    // next to the placed one comes first: with "WBB..." and White on (3, 0), (2, 0) turns before
    // (1, 0). Between lines, the last case needs left before up, and the first needs right, down,
    // then down-right.
    const Case cases[] = {
        {"three directions: right, down, down-right",
         {"......", "......", "...BW.", "..BB..", "..W.W.", "......"}, {2, 2}, Gb5Color::White,
         {{3, 2}, {2, 3}, {3, 3}}},
        {"a line of two up to the mover's piece", {"WBB...", "......", "......", "......", "......", "......"},
         {3, 0}, Gb5Color::White, {{2, 0}, {1, 0}}},
        {"a line that runs into the edge turns nothing", {"BBB...", "......", "......", "......", "......", "......"},
         {3, 0}, Gb5Color::White, {}},
        {"a gap breaks the line", {"W.B...", "......", "......", "......", "......", "......"}, {3, 0},
         Gb5Color::White, {}},
        {"an own piece alongside turns nothing", {"WW....", "......", "......", "......", "......", "......"},
         {2, 0}, Gb5Color::White, {}},
        {"a taken cell is no move", {"WBW...", "......", "......", "......", "......", "......"}, {1, 0},
         Gb5Color::White, {}},
        {"the computer's diagonal up-left", {"W.....", ".W....", "..B...", "......", "......", "......"}, {3, 3},
         Gb5Color::Black, {}},
        {"the computer flanks up and left", {"......", "...B..", "...W..", ".BW...", "......", "......"}, {3, 3},
         Gb5Color::Black, {{2, 3}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb5Rules rules = Gb5Board(c.board);
        EXPECT_EQ(rules.Captures(c.at, c.mover), c.turned);
        EXPECT_EQ(rules.IsLegal(c.at, c.mover), !c.turned.empty());
        // A refused Play must leave the board exactly as it was, so the rows are kept for
        // comparison.
        const std::vector<std::string> before = Gb5Rows(rules);
        const auto move = rules.Play(c.at, c.mover);
        ASSERT_EQ(move.has_value(), !c.turned.empty());
        if (!move) {
            EXPECT_EQ(Gb5Rows(rules), before);
            continue;
        }
        // After a legal move both the flanked pieces and the cell played on must hold the mover's
        // colour.
        for (ColRow t : c.turned) EXPECT_EQ(rules.At(t), c.mover);
        EXPECT_EQ(rules.At(c.at), c.mover);
    }
}

TEST(Gb5RulesTest, TheComputerTakesTheMostTurnedColumnThenRowFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::optional<ColRow> best;
    };
    // The first case separates the two scan orders: (0, 5) and (4, 3) each turn one piece, and
    // column order picks (0, 5) where row order would pick (4, 3). In the third case (0, 1) turns
    // one and (0, 3) turns two, so a later cell replaces an earlier one when its count is larger.
    const Case cases[] = {
        {"equal counts in two columns: the smaller column", {"......", "......", "......", "......", "....W.", ".WB.B."},
         ColRow{0, 5}},
        {"equal counts in one column: the smaller row", {"......", ".WB...", "......", "......", ".WB...", "......"},
         ColRow{0, 1}},
        {"a larger count later in the scan wins", {"......", ".WB...", "......", ".WWB..", "......", "......"},
         ColRow{0, 3}},
        {"all directions are counted", {"......", "...B..", "...W..", "..W...", "..WW.B", "..B..."}, ColRow{2, 2}},
        {"no move", {"WB....", "......", "......", "......", "......", "......"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb5Board(c.board).BestMove(Gb5Color::Black), c.best);
    }
}

// One ComputerAnswer call plays all of Black's moves until White can move again or the game is
// over.
TEST(Gb5RulesTest, TheComputersAnswerChainsPassesAndEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<ColRow> moves;
        int playerPasses;
        bool computerPassed;
        Gb5End end;
    };
    // In the third case Black takes (1, 0) from (0, 0). White's remaining piece on (1, 5) faces
    // blacks up to the edge, so White has no move and one player pass is counted. Black then plays
    // (0, 5), White has no pieces, and the end is Lose without a second pass. When neither side
    // can move, computerPassed stays false and the pieces are counted: three each gives Lose, two
    // to one gives Win.
    const Case cases[] = {
        {"one move, the player moves next", {"......", "......", "..WB..", "..BW..", "......", "......"}, {{1, 2}}, 0,
         false, Gb5End::None},
        {"the player cannot move: a second move at once",
         {".B.BBB", "......", "...B..", "BW...W", "WW.WW.", "..B.W."}, {{0, 5}, {2, 3}}, 1, false, Gb5End::None},
        {"the chain takes the player's last piece", {".WB...", "......", "......", "......", "......", ".WBBBB"},
         {{0, 0}, {0, 5}}, 1, false, Gb5End::Lose},
        {"the computer passes", {"WB....", "......", "......", "......", "......", "......"}, {}, 0, true,
         Gb5End::None},
        {"neither side can move: judged as it stands", {"...B..", "W.....", ".....B", "......", ".WW...", "....B."},
         {}, 0, false, Gb5End::Lose},
        {"neither side can move, white ahead", {"W.....", "......", "..W...", "......", "....B.", "......"}, {}, 0,
         false, Gb5End::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb5Rules rules = Gb5Board(c.board);
        const Gb5Answer answer = rules.ComputerAnswer();
        std::vector<ColRow> moves;
        // Only the cells played are compared here, in order.
        for (const Gb5Move& m : answer.moves) moves.push_back(m.at);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(answer.playerPasses, c.playerPasses);
        EXPECT_EQ(answer.computerPassed, c.computerPassed);
        EXPECT_EQ(answer.end, c.end);
    }
}

TEST(Gb5RulesTest, ThePlayersMoveEndsTheGameOnAFullBoardOrTheLastBlackPiece) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        ColRow at;
        bool legal;
        Gb5End end;
    };
    // White starts with 16 pieces and Black with 19. White on (0, 3) turns (1, 3), which is
    // flanked by (2, 3), and fills the last empty cell: 16 + 1 + 1 = 18 against 19 - 1 = 18.
    const std::vector<std::string> drawn = {"WWWWWW", "WWWWWW", "WWWBBB", ".BWBBB", "BBBBBB", "BBBBBB"};
    const Case cases[] = {
        {"the last black piece taken on a half-empty board", {"WB....", "......", "......", "......", "......", "......"},
         {2, 0}, true, Gb5End::Win},
        {"a full board 19 to 17", {"WWWWWW", "WWWWWW", "WWWWBB", ".BWBBB", "BBBBBB", "BBBBBB"}, {0, 3}, true,
         Gb5End::Win},
        {"a full board 18 to 18 is a loss", drawn, {0, 3}, true, Gb5End::Lose},
        {"the game goes on", {"......", "......", "..WB..", "..BW..", "......", "......"}, {4, 2}, true, Gb5End::None},
        {"an illegal click changes nothing", {"......", "......", "..WB..", "..BW..", "......", "......"}, {0, 0},
         false, Gb5End::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb5Rules rules = Gb5Board(c.board);
        const Gb5PlayerMove move = rules.PlayerMove(c.at);
        EXPECT_EQ(move.legal, c.legal);
        EXPECT_EQ(move.end, c.end);
        // An illegal click reports Gb5End::None just as an ordinary move does, so the unchanged
        // board is checked as well.
        if (!c.legal) {
            EXPECT_EQ(Gb5Rows(rules), c.board);
        }
    }
    // Counts the pieces after the drawn move, to prove that the Lose expected above really comes
    // from a tie.
    Gb5Rules rules = Gb5Board(drawn);
    rules.PlayerMove({0, 3});
    EXPECT_EQ(rules.Count(Gb5Color::White), 18);
    EXPECT_EQ(rules.Count(Gb5Color::Black), 18);
}

}  // namespace
}  // namespace kesh::gb5
