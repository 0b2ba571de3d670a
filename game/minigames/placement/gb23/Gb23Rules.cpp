/*
 * Keeps walls and occupants in flat arrays, row by row, and each piece as a list of offsets with
 * an optional owner cell. Register is where a piece gets its cells: it asks Fits first and changes
 * nothing on a refusal. MoveTo narrows that to neighbouring cells, and CanStep tests a step
 * without taking it.
 */
#include "game/minigames/placement/gb23/Gb23Rules.h"

#include <algorithm>
#include <cstdlib>

namespace kesh::gb23 {

Gb23Rules::Gb23Rules(int cols, int rows, const std::vector<int>& walls)
    : cols_(std::max(cols, MinCols)), rows_(std::max(rows, MinRows)) {
    wall_.assign(static_cast<size_t>(cols_ * rows_), false);
    occupant_.assign(wall_.size(), None);
    // The given list is read row by row at the given width.
    for (size_t i = 0; i < walls.size(); ++i) {
        // The list keeps its own width even when the board is widened: at cols 9, entry 10 is cell
        // (1, 1) of an 11-wide board. The max avoids dividing by zero.
        kit::ColRow c{static_cast<int>(i) % std::max(cols, 1), static_cast<int>(i) / std::max(cols, 1)};
        if (OnBoard(c) && walls[i] != 0) wall_[static_cast<size_t>(Index(c))] = true;
    }
    // These cells exist on every board because the constructor raises the size to the minimum.
    for (kit::ColRow c : {kit::ColRow{10, 0}, kit::ColRow{10, 5}, kit::ColRow{10, 6}}) wall_[static_cast<size_t>(Index(c))] = true;
}

// Off the board counts as wall, so callers need no bounds test of their own.
bool Gb23Rules::IsWall(kit::ColRow c) const { return !OnBoard(c) || wall_[static_cast<size_t>(Index(c))]; }

int Gb23Rules::OccupantOf(kit::ColRow c) const { return OnBoard(c) ? occupant_[static_cast<size_t>(Index(c))] : None; }

int Gb23Rules::AddPiece(std::vector<kit::ColRow> offsets) {
    if (std::find(offsets.begin(), offsets.end(), kit::ColRow{0, 0}) == offsets.end()) offsets.push_back({0, 0});
    offsets_.push_back(std::move(offsets));
    owner_.push_back(std::nullopt);
    return static_cast<int>(offsets_.size()) - 1;
}

std::optional<kit::ColRow> Gb23Rules::OwnerOf(int piece) const {
    if (piece < 0 || piece >= static_cast<int>(owner_.size())) return std::nullopt;
    return owner_[static_cast<size_t>(piece)];
}

bool Gb23Rules::Fits(int piece, kit::ColRow owner) const {
    for (kit::ColRow f : offsets_[static_cast<size_t>(piece)]) {
        kit::ColRow c = owner + f;
        if (IsWall(c)) return false;
        int at = OccupantOf(c);
        if (at != None && at != piece) return false;
    }
    return true;
}

bool Gb23Rules::Register(int piece, kit::ColRow owner) {
    if (piece < 0 || piece >= static_cast<int>(offsets_.size()) || !Fits(piece, owner)) return false;
    // The old cells are cleared before the new ones are written; the other way round would wipe
    // the new ones too.
    for (int& at : occupant_)
        if (at == piece) at = None;
    for (kit::ColRow f : offsets_[static_cast<size_t>(piece)]) occupant_[static_cast<size_t>(Index(owner + f))] = piece;
    owner_[static_cast<size_t>(piece)] = owner;
    return true;
}

bool Gb23Rules::MoveTo(int piece, kit::ColRow owner) {
    std::optional<kit::ColRow> from = OwnerOf(piece);
    // Staying put (distance 0) and a diagonal (distance 2) are both refused.
    if (from && std::abs(owner.col - from->col) + std::abs(owner.row - from->row) != 1) return false;
    return Register(piece, owner);
}

bool Gb23Rules::CanStep(int piece, kit::ColRow step) const {
    std::optional<kit::ColRow> from = OwnerOf(piece);
    if (!from) return false;
    const auto& offsets = offsets_[static_cast<size_t>(piece)];
    // For offsets (0, 0) and (1, 0) stepping right, the first lands on the second and is skipped,
    // so just the cell at (2, 0) is tested.
    for (kit::ColRow f : offsets) {
        // A cell the piece covers already after the step counts as free.
        if (std::find(offsets.begin(), offsets.end(), f + step) != offsets.end()) continue;
        kit::ColRow c = *from + f + step;
        if (IsWall(c) || OccupantOf(c) != None) return false;
    }
    return true;
}

}  // namespace kesh::gb23
