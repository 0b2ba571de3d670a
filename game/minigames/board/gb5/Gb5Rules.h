#pragma once
// Gb5Rules: reversi on a 6 x 6 board, the player white against the computer black. Cells are
// (column, row). A move must turn at least one piece: in each of the eight directions the
// opponent's pieces between the new piece and the mover's nearest own piece turn. The computer
// takes the move that turns the most, the first found scanning column by column (rows within a
// column) winning ties. A side without a move passes; the game ends when the board is full, when
// a side has lost its last piece or when neither can move, and the player wins only with strictly
// more pieces (a draw is a loss).

#include <array>
#include <optional>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb5 {

using kit::ColRow;

enum class Gb5Color { Empty, White, Black };
enum class Gb5End { None, Win, Lose };

// One move played: the cell and the pieces it turned, nearest first in each direction.
struct Gb5Move {
    ColRow at;
    std::vector<ColRow> turned;
};

// The player's click.
struct Gb5PlayerMove {
    bool legal = false;
    std::vector<ColRow> turned;
    // The game ended with this move; otherwise the computer answers.
    Gb5End end = Gb5End::None;
};

// The computer's answer: its moves (more than one when the player had to pass in between), the
// pass tips it gives, and how the game stands afterwards.
struct Gb5Answer {
    std::vector<Gb5Move> moves;
    // The player's passes, one tip each (shown only when the game goes on).
    int playerPasses = 0;
    // The computer had no move and the player moves again.
    bool computerPassed = false;
    Gb5End end = Gb5End::None;
};

class Gb5Rules {
public:
    static constexpr int kSize = 6;

    Gb5Rules() { cells_.fill(Gb5Color::Empty); }

    static bool OnBoard(ColRow c) { return c.col >= 0 && c.col < kSize && c.row >= 0 && c.row < kSize; }
    static Gb5Color Opponent(Gb5Color c) { return c == Gb5Color::White ? Gb5Color::Black : Gb5Color::White; }

    void Set(ColRow c, Gb5Color colour);
    Gb5Color At(ColRow c) const;
    // The pieces a move of `mover` on `c` would turn; none when the cell is taken.
    std::vector<ColRow> Captures(ColRow c, Gb5Color mover) const;
    bool IsLegal(ColRow c, Gb5Color mover) const { return !Captures(c, mover).empty(); }
    bool HasMove(Gb5Color mover) const;
    // The computer's choice for `mover`; none without a legal move.
    std::optional<ColRow> BestMove(Gb5Color mover) const;
    // Puts the piece and turns its captures; no change when the move is not legal.
    std::optional<Gb5Move> Play(ColRow c, Gb5Color mover);

    Gb5PlayerMove PlayerMove(ColRow c);
    Gb5Answer ComputerAnswer();

    int Count(Gb5Color colour) const;
    int Filled() const { return Count(Gb5Color::White) + Count(Gb5Color::Black); }
    bool Full() const { return Filled() == kSize * kSize; }
    Gb5End Judge() const { return Count(Gb5Color::White) > Count(Gb5Color::Black) ? Gb5End::Win : Gb5End::Lose; }

private:
    static size_t Index(ColRow c) { return static_cast<size_t>(c.row * kSize + c.col); }
    void Answer(Gb5Answer& answer);

    std::array<Gb5Color, kSize * kSize> cells_{};
};

}  // namespace kesh::gb5
