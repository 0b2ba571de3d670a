/*
 * Keeps two row-major grids of the same size, walls and occupants, and a list of pieces whose
 * index serves as their id. A placement is tested in full before the occupant grid changes, so a
 * refused one leaves everything as it was. MoveTo narrows Register to one orthogonal step, CanStep
 * tests a step without changing anything, and CatchAtDragEnd takes a snake out of play for good.
 */
#include "game/minigames/placement/gg13/Gg13Rules.h"

#include <algorithm>
#include <cstdlib>

namespace kesh::gg13 {

Gg13Rules::Gg13Rules(int cols, int rows, const std::vector<int>& walls) : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)) {
    wall_.assign(static_cast<size_t>(cols_ * rows_), false);
    occupant_.assign(wall_.size(), None);
    for (size_t i = 0; i < walls.size() && i < wall_.size(); ++i) wall_[i] = walls[i] != 0;
}

int Gg13Rules::OccupantOf(kit::ColRow c) const { return OnBoard(c) ? occupant_[static_cast<size_t>(Index(c))] : None; }

int Gg13Rules::AddPiece(std::vector<kit::ColRow> offsets, bool snake) {
    // The owner cell is added when the list lacks it, so even an empty list gives a piece that
    // covers one cell.
    if (std::find(offsets.begin(), offsets.end(), kit::ColRow{0, 0}) == offsets.end()) offsets.push_back({0, 0});
    pieces_.push_back({std::move(offsets), snake, false, std::nullopt});
    return static_cast<int>(pieces_.size()) - 1;
}

std::optional<kit::ColRow> Gg13Rules::OwnerOf(int piece) const { return Valid(piece) ? pieces_[static_cast<size_t>(piece)].owner : std::nullopt; }

bool Gg13Rules::IsCaught(int piece) const {
    return piece >= 0 && piece < static_cast<int>(pieces_.size()) && pieces_[static_cast<size_t>(piece)].caught;
}

bool Gg13Rules::Open(const Gg13Piece& piece, kit::ColRow c, int self) const {
    if (!OnBoard(c) || wall_[static_cast<size_t>(Index(c))]) return false;
    if (!piece.snake && c.col < BagCols) return false;
    int at = OccupantOf(c);
    return at == None || at == self;
}

bool Gg13Rules::Fits(int piece, kit::ColRow owner) const {
    const Gg13Piece& p = pieces_[static_cast<size_t>(piece)];
    for (kit::ColRow f : p.offsets)
        if (!Open(p, owner + f, piece)) return false;
    return true;
}

void Gg13Rules::Clear(int piece) {
    for (int& at : occupant_)
        if (at == piece) at = None;
}

bool Gg13Rules::Register(int piece, kit::ColRow owner) {
    if (!Valid(piece) || !Fits(piece, owner)) return false;
    // The old cells are freed only once Fits has passed, and before the new ones are written.
    // Clear wipes by id, so running it last would erase the new cells too.
    Clear(piece);
    Gg13Piece& p = pieces_[static_cast<size_t>(piece)];
    for (kit::ColRow f : p.offsets) occupant_[static_cast<size_t>(Index(owner + f))] = piece;
    p.owner = owner;
    return true;
}

bool Gg13Rules::MoveTo(int piece, kit::ColRow owner) {
    std::optional<kit::ColRow> from = OwnerOf(piece);
    // The column and row distances must add up to exactly 1. From (4, 2), the cell (5, 2) passes,
    // while (5, 3) gives 2 and (4, 2) itself gives 0, and both are refused.
    if (from && std::abs(owner.col - from->col) + std::abs(owner.row - from->row) != 1) return false;
    return Register(piece, owner);
}

bool Gg13Rules::CanStep(int piece, kit::ColRow step) const {
    std::optional<kit::ColRow> from = OwnerOf(piece);
    if (!from) return false;
    const Gg13Piece& p = pieces_[static_cast<size_t>(piece)];
    for (kit::ColRow f : p.offsets) {
        // A cell the piece covers already after the step counts as free.
        if (std::find(p.offsets.begin(), p.offsets.end(), f + step) != p.offsets.end()) continue;
        kit::ColRow c = *from + f + step;
        // With offsets (0, 0) and (1, 0) and a step to the right, only the cell two columns right
        // of the owner gets here.
        if (!Open(p, c, None) || OccupantOf(c) != None) return false;
    }
    return true;
}

bool Gg13Rules::CatchAtDragEnd(int piece) {
    if (!Valid(piece)) return false;
    Gg13Piece& p = pieces_[static_cast<size_t>(piece)];
    if (!p.snake || !p.owner) return false;
    bool inBag = false;
    for (kit::ColRow f : p.offsets) inBag = inBag || (*p.owner + f).col < BagCols;
    if (!inBag) return false;
    Clear(piece);
    p.owner.reset();
    // From here on Valid refuses the piece, so it can't be registered again or counted twice.
    p.caught = true;
    ++caught_;
    return true;
}

}  // namespace kesh::gg13
