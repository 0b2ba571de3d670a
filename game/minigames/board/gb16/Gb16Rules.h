#pragma once
// Gb16Rules: the fishing hook on a 5 x 5 water grid whose top row is the surface. Walls stand on
// cell sides; a move into a cell is refused when the side it enters through is a wall. Every move
// between two underwater cells costs a bait. Entering a cell adds its value to the baits; a bait or
// a small fish on the cell clears that value on the first visit, and a piece taken makes the board
// busy until its animation ends, when the value is counted. The big catches are taken on the
// bottom row; with both taken and the hook back at the surface the game is solved. With no bait
// left after an arrival the board resets.

#include <array>
#include <vector>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb16 {

using kit::RowCol;

enum class Gb16Piece { None, Bait, SmallFish, BigFish, Octopus };

struct Gb16Cell {
    bool left = false, right = false, up = false, down = false;
    int addValue = 0;
};

// What an arrival did.
struct Gb16Arrival {
    Gb16Piece taken = Gb16Piece::None;  // the piece taken on the cell, if any
    bool busy = false;                  // waiting for the piece's animation
    bool cleared = false;
    bool reset = false;                 // no bait left: the board resets after ResetDelay()
    bool operator==(const Gb16Arrival&) const = default;
};

class Gb16Rules {
public:
    static constexpr int kSize = 5;
    static constexpr int kBaits = 5;

    // The board as the game ships it, with no pieces.
    Gb16Rules();

    static bool OnGrid(RowCol c) { return c.row >= 0 && c.row < kSize && c.col >= 0 && c.col < kSize; }
    // Whether the hook may enter `c` moving along `d`.
    bool CanMoveTo(RowCol c, RowCol d) const;
    // Whether the arrow `d` is offered on the hook's cell: only down at the surface.
    bool ArrowShown(RowCol d) const;

    void AddPiece(Gb16Piece kind, RowCol at);
    void SetStart(RowCol at);

    // A move of the hook along `d`: false (no change) without baits or when the move is refused.
    bool Move(RowCol d);
    // The hook has reached its cell.
    Gb16Arrival Arrive();
    // The taken piece's animation has ended: the entered cell's value is counted.
    Gb16Arrival EndBusy();
    // A small fish's animation has ended (the reset no longer waits for it).
    void FishDone() { waitTime_ = 0; }
    float ResetDelay() const { return waitTime_ + 0.5f; }
    // The start layout: the board, the pieces, the baits, the hook on its start cell.
    void Reset();

    RowCol Hook() const { return hook_; }
    int Baits() const { return baits_; }
    bool Busy() const { return busy_; }
    bool Taken(RowCol c) const;
    int AddValue(RowCol c) const;
    bool IsGameClear() const;

private:
    struct Piece {
        Gb16Piece kind;
        RowCol at;
        bool done = false;
    };
    static int Index(RowCol c) { return c.row * kSize + c.col; }
    void Count(int change) { baits_ = baits_ + change < 0 ? 0 : baits_ + change; }
    Gb16Arrival AfterCount(Gb16Arrival a) const;

    std::array<Gb16Cell, kSize * kSize> cells_{};
    std::array<bool, kSize * kSize> taken_{};
    std::vector<Piece> pieces_;
    RowCol start_{0, 0}, hook_{0, 0};
    int baits_ = kBaits;
    int entered_ = 0;
    bool busy_ = false;
    float waitTime_ = 0;
};

}  // namespace kesh::gb16
