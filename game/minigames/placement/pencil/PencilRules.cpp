/*
 * Tracks the board in two records: occupant_ names the pencil on each cell, and cells_ remembers
 * the cells each pencil was last placed on. Place and Remove update both, while Lift clears only
 * the first. That difference lets Restore put a lifted pencil back after a failed drop.
 */
#include "game/minigames/placement/pencil/PencilRules.h"

#include <algorithm>

namespace kesh::pencil {

PencilRules::PencilRules(int cols, int rows, const std::vector<int>& forbidden) : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)) {
    forbidden_.assign(static_cast<size_t>(cols_ * rows_), false);
    occupant_.assign(forbidden_.size(), None);
    // A short list leaves the remaining cells allowed, and surplus entries are ignored.
    for (size_t i = 0; i < forbidden.size() && i < forbidden_.size(); ++i) forbidden_[i] = forbidden[i] != 0;
}

bool PencilRules::Admits(kit::ColRow c) const {
    // OnBoard comes first because the two lookups after it index without a check.
    return OnBoard(c) && !forbidden_[static_cast<size_t>(Index(c))] && occupant_[static_cast<size_t>(Index(c))] == None;
}

int PencilRules::OccupantOf(kit::ColRow c) const { return OnBoard(c) ? occupant_[static_cast<size_t>(Index(c))] : None; }

// Grows the list on demand, so the number of pencils need not be known beforehand. The pencil must
// not be negative, and growth can invalidate a reference from an earlier call.
std::vector<kit::ColRow>& PencilRules::Slot(int pencil) {
    if (static_cast<size_t>(pencil) >= cells_.size()) cells_.resize(static_cast<size_t>(pencil) + 1);
    return cells_[static_cast<size_t>(pencil)];
}

std::vector<kit::ColRow> PencilRules::CellsOf(int pencil) const {
    if (pencil < 0 || static_cast<size_t>(pencil) >= cells_.size()) return {};
    return cells_[static_cast<size_t>(pencil)];
}

bool PencilRules::Place(int pencil, const std::vector<kit::ColRow>& cells) {
    if (pencil < 0 || cells.empty()) return false;
    // All cells are checked before anything is written, so a refusal changes nothing. The inner
    // loop finds a cell listed twice, which Admits cannot notice because none is marked yet.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!Admits(cells[i])) return false;
        for (size_t j = 0; j < i; ++j)
            if (cells[j] == cells[i]) return false;
    }
    // A pencil placed again without a Lift would otherwise keep its old cells occupied.
    Remove(pencil);
    for (kit::ColRow c : cells) occupant_[static_cast<size_t>(Index(c))] = pencil;
    Slot(pencil) = cells;
    return true;
}

void PencilRules::Lift(int pencil) {
    for (int& at : occupant_)
        if (at == pencil) at = None;
}

bool PencilRules::Restore(int pencil) {
    if (pencil < 0) return false;
    std::vector<kit::ColRow> old = Slot(pencil);
    // Checked in full before any cell is marked, so the pencil returns to all its old cells or to
    // none. A cell it still holds does not count against it; one held by another pencil makes it
    // forget the whole spot.
    for (kit::ColRow c : old)
        if (!Admits(c) && OccupantOf(c) != pencil) {
            Remove(pencil);
            return false;
        }
    if (old.empty()) return false;
    for (kit::ColRow c : old) occupant_[static_cast<size_t>(Index(c))] = pencil;
    return true;
}

void PencilRules::Remove(int pencil) {
    Lift(pencil);
    if (pencil >= 0 && static_cast<size_t>(pencil) < cells_.size()) cells_[static_cast<size_t>(pencil)].clear();
}

bool PencilRules::IsPacked() const {
    for (size_t i = 0; i < occupant_.size(); ++i)
        if (forbidden_[i] || occupant_[i] == None) return false;
    return !occupant_.empty();
}

}  // namespace kesh::pencil
