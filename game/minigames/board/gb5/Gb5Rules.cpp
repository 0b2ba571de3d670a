/*
 * Finds, scores and applies reversi moves on a flat array of cells. Captures is the base:
 * legality, the computer's choice and Play all rest on its list, so a cell that turns nothing is
 * no move. PlayerMove and ComputerAnswer build on Play and report how the game stands. The board
 * starts empty, so the opening pieces have to be placed with Set before a move can capture.
 */
#include "game/minigames/board/gb5/Gb5Rules.h"

namespace kesh::gb5 {

namespace {

// The directions in the order the captures are turned, as (column, row).
const ColRow kGb5Dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

void Gb5Rules::Set(ColRow c, Gb5Color colour) {
    if (OnBoard(c)) cells_[Index(c)] = colour;
}

Gb5Color Gb5Rules::At(ColRow c) const { return OnBoard(c) ? cells_[Index(c)] : Gb5Color::Empty; }

std::vector<ColRow> Gb5Rules::Captures(ColRow c, Gb5Color mover) const {
    std::vector<ColRow> out;
    if (!OnBoard(c) || At(c) != Gb5Color::Empty || mover == Gb5Color::Empty) return out;
    const Gb5Color eaten = Opponent(mover);
    for (ColRow d : kGb5Dirs) {
        for (int k = 1; k <= kSize; ++k) {
            const ColRow at = c + d * k;
            const Gb5Color here = At(at);
            // The edge or a gap means that no own piece closes the line, so nothing turns in this
            // direction.
            if (!OnBoard(at) || here == Gb5Color::Empty) break;
            if (here == eaten) continue;
            // An own piece at step k closes the line: with k = 3 the pieces at steps 1 and 2 turn,
            // with k = 1 none do.
            for (int j = 1; j < k; ++j) out.push_back(c + d * j);
            break;
        }
    }
    return out;
}

bool Gb5Rules::HasMove(Gb5Color mover) const { return BestMove(mover).has_value(); }

std::optional<ColRow> Gb5Rules::BestMove(Gb5Color mover) const {
    std::optional<ColRow> best;
    size_t most = 0;
    for (int col = 0; col < kSize; ++col)
        for (int row = 0; row < kSize; ++row) {
            const size_t n = Captures({col, row}, mover).size();
            // Strictly greater keeps the first cell on a tie, and starting from 0 leaves the
            // result empty when nothing can be captured.
            if (n > most) {
                most = n;
                best = ColRow{col, row};
            }
        }
    return best;
}

std::optional<Gb5Move> Gb5Rules::Play(ColRow c, Gb5Color mover) {
    // Taken before the cell is filled, since Captures returns nothing for a taken cell.
    std::vector<ColRow> turned = Captures(c, mover);
    if (turned.empty()) return std::nullopt;
    for (ColRow t : turned) cells_[Index(t)] = mover;
    cells_[Index(c)] = mover;
    return Gb5Move{c, std::move(turned)};
}

int Gb5Rules::Count(Gb5Color colour) const {
    int n = 0;
    for (Gb5Color c : cells_) n += c == colour ? 1 : 0;
    return n;
}

Gb5PlayerMove Gb5Rules::PlayerMove(ColRow c) {
    Gb5PlayerMove out;
    std::optional<Gb5Move> move = Play(c, Gb5Color::White);
    if (!move) return out;
    out.legal = true;
    out.turned = std::move(move->turned);
    if (Full() || Count(Gb5Color::Black) == 0) out.end = Judge();
    return out;
}

Gb5Answer Gb5Rules::ComputerAnswer() {
    Gb5Answer answer;
    Answer(answer);
    return answer;
}

void Gb5Rules::Answer(Gb5Answer& answer) {
    const std::optional<ColRow> best = BestMove(Gb5Color::Black);
    if (!best) {
        // The nested call after a player's pass comes here too; White then has no move, so the
        // game is judged.
        if (HasMove(Gb5Color::White) && !Full())
            answer.computerPassed = true;
        else
            answer.end = Judge();
        return;
    }
    // BestMove returns only cells that capture something, so Play has a move to give here.
    answer.moves.push_back(*Play(*best, Gb5Color::Black));
    if (Full()) {
        answer.end = Judge();
    } else if (Count(Gb5Color::White) == 0) {
        answer.end = Gb5End::Lose;
    } else if (!HasMove(Gb5Color::White)) {
        // The player passes and the computer moves again at once.
        Answer(answer);
        // The nested call has added its moves and end to the same answer. It fills a cell before
        // it can recurse again, so the free cells bound the depth.
        ++answer.playerPasses;
    }
}

}  // namespace kesh::gb5
