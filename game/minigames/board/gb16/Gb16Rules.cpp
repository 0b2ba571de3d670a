/*
 * Keeps the pond's state without any drawing: walls and values per cell, pieces, baits and the
 * hook's cell. A turn is Move, then Arrive, then EndBusy if Arrive reported busy. Move charges the
 * step and Arrive or EndBusy adds the cell's value, so a last bait spent on the way to a cell
 * worth 2 ends the turn with 2 baits and no reset.
 */
#include "game/minigames/board/gb16/Gb16Rules.h"

namespace kesh::gb16 {

namespace {

struct Gb16Row {
    RowCol at;
    int addValue;
    bool left, right, up, down;
};

// Each wall is entered on both cells it parts, such as right on (3, 0) and left on (3, 1), because
// CanMoveTo looks only at the cell being entered. Cells not listed have no walls and a value of 0.
const Gb16Row kGb16Board[] = {
    {{1, 0}, 1, false, false, false, false},  {{1, 1}, 0, false, false, false, true},
    {{1, 3}, 1, false, false, false, true},   {{1, 4}, -1, false, false, false, false},
    {{2, 1}, 0, false, false, true, true},    {{2, 2}, -1, false, false, false, false},
    {{2, 3}, 0, false, false, true, true},    {{2, 4}, 1, false, false, false, false},
    {{3, 0}, 1, false, true, false, false},   {{3, 1}, 2, true, false, true, false},
    {{3, 3}, 2, false, true, true, false},    {{3, 4}, 0, true, false, false, false},
    {{4, 0}, 1, false, false, false, false},  {{4, 2}, 3, false, false, false, false},
    {{4, 4}, 1, false, false, false, false},
};

}  // namespace

Gb16Rules::Gb16Rules() { Reset(); }

void Gb16Rules::Reset() {
    cells_ = {};
    taken_ = {};
    for (const Gb16Row& r : kGb16Board)
        cells_[static_cast<size_t>(Index(r.at))] = {r.left, r.right, r.up, r.down, r.addValue};
    // The pieces stay registered through a reset; only their done marks are cleared.
    for (Piece& p : pieces_) p.done = false;
    hook_ = start_;
    baits_ = kBaits;
    entered_ = 0;
    busy_ = false;
    waitTime_ = 0;
}

bool Gb16Rules::CanMoveTo(RowCol c, RowCol d) const {
    // Refusing cells off the grid here keeps hook_ a valid index for Arrive, which does not check
    // it.
    if (!OnGrid(c)) return false;
    const Gb16Cell& cell = cells_[static_cast<size_t>(Index(c))];
    if (d == RowCol::left) return !cell.right;
    if (d == RowCol::right) return !cell.left;
    if (d == RowCol::up) return !cell.down;
    if (d == RowCol::down) return !cell.up;
    return false;
}

bool Gb16Rules::ArrowShown(RowCol d) const {
    if (hook_.row == 0) return d == RowCol::down;
    return CanMoveTo(hook_ + d, d);
}

void Gb16Rules::AddPiece(Gb16Piece kind, RowCol at) { pieces_.push_back({kind, at}); }

void Gb16Rules::SetStart(RowCol at) {
    if (!OnGrid(at)) return;
    start_ = at;
    hook_ = at;
}

bool Gb16Rules::Move(RowCol d) {
    if (baits_ == 0 || busy_) return false;
    const RowCol c = hook_ + d;
    if (!CanMoveTo(c, d)) return false;
    // Diving from the surface and coming back up to it are free.
    if (hook_.row != 0 && c.row != 0) Count(-1);
    hook_ = c;
    return true;
}

Gb16Arrival Gb16Rules::Arrive() {
    Gb16Arrival a;
    const size_t at = static_cast<size_t>(Index(hook_));
    // Read before the loop zeroes the cell, so a bait or small fish still pays its value on the
    // first visit.
    entered_ = cells_[at].addValue;
    for (Piece& p : pieces_) {
        if (p.at != hook_) continue;
        if (p.kind == Gb16Piece::Bait || p.kind == Gb16Piece::SmallFish) cells_[at].addValue = 0;
        if (p.kind == Gb16Piece::BigFish || p.kind == Gb16Piece::Octopus) taken_[at] = true;
        if (p.done) continue;
        p.done = true;
        busy_ = true;
        // The done mark keeps a piece from making the board busy again on later visits.
        a.taken = p.kind;
        if (p.kind == Gb16Piece::SmallFish) waitTime_ = 3;
    }
    a.busy = busy_;
    if (!busy_) Count(entered_);
    return AfterCount(a);
}

Gb16Arrival Gb16Rules::EndBusy() {
    Gb16Arrival a;
    if (!busy_) return a;
    busy_ = false;
    Count(entered_);
    // The clear is judged on arrival only.
    a.reset = baits_ == 0;
    return a;
}

Gb16Arrival Gb16Rules::AfterCount(Gb16Arrival a) const {
    if (IsGameClear()) {
        a.cleared = true;
        return a;
    }
    a.reset = !busy_ && baits_ == 0;
    return a;
}

bool Gb16Rules::Taken(RowCol c) const { return OnGrid(c) && taken_[static_cast<size_t>(Index(c))]; }

int Gb16Rules::AddValue(RowCol c) const { return OnGrid(c) ? cells_[static_cast<size_t>(Index(c))].addValue : 0; }

// Both bottom cells must have been marked by a big fish or octopus; a bait or small fish there
// would not count.
bool Gb16Rules::IsGameClear() const { return hook_.row == 0 && Taken({4, 1}) && Taken({4, 3}); }

}  // namespace kesh::gb16
