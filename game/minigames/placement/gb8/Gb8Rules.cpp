/*
 * Tracks which piece holds which cell on a seven-wide board and counts the right ones. owner_ (by
 * cell) and cellOf_ (by piece) mirror each other, so Drop and Lift change both together.
 */
#include "game/minigames/placement/gb8/Gb8Rules.h"

namespace kesh::gb8 {

// rows_ is declared before numbers_, so the size is read before the vector is moved from.
Gb8Rules::Gb8Rules(std::vector<int> cellNumbers, std::vector<Gb8Piece> pieces)
    : rows_(static_cast<int>(cellNumbers.size()) / Cols), numbers_(std::move(cellNumbers)), pieces_(std::move(pieces)) {
    // 16 numbers make 2 rows, and the cut to 14 drops the last two.
    numbers_.resize(static_cast<size_t>(rows_ * Cols));
    owner_.assign(numbers_.size(), None);
    cellOf_.assign(pieces_.size(), None);
}

int Gb8Rules::NumberAt(kit::ColRow cell) const { return OnBoard(cell) ? numbers_[static_cast<size_t>(Index(cell))] : 0; }

int Gb8Rules::OwnerOf(kit::ColRow cell) const { return OnBoard(cell) ? owner_[static_cast<size_t>(Index(cell))] : None; }

std::optional<kit::ColRow> Gb8Rules::CellOf(int piece) const {
    if (piece < 0 || piece >= static_cast<int>(pieces_.size())) return std::nullopt;
    int at = cellOf_[static_cast<size_t>(piece)];
    if (at == None) return std::nullopt;
    // Index 16 is column 2, row 2.
    return kit::ColRow{at % Cols, at / Cols};
}

void Gb8Rules::Lift(int piece) {
    if (piece < 0 || piece >= static_cast<int>(pieces_.size())) return;
    int& at = cellOf_[static_cast<size_t>(piece)];
    if (at != None && owner_[static_cast<size_t>(at)] == piece) owner_[static_cast<size_t>(at)] = None;
    at = None;
}

Gb8Landing Gb8Rules::Drop(int piece, std::optional<kit::ColRow> anchor) {
    if (piece < 0 || piece >= static_cast<int>(pieces_.size())) return {};
    bool fits = anchor.has_value();
    if (fits)
        for (kit::ColRow offset : pieces_[static_cast<size_t>(piece)].footprint) fits = fits && OnBoard(*anchor + offset);
    // The anchor is checked separately, since a footprint may be empty or lack (0, 0).
    fits = fits && OnBoard(*anchor);
    // Lifting comes before the fit test's return, so a missed drop also frees the old cell. It
    // also keeps a piece dropped back on its own cell from being reported as displaced by itself.
    Lift(piece);
    if (!fits) return {};
    int at = Index(*anchor);
    Gb8Landing landing{true, owner_[static_cast<size_t>(at)]};
    // The newcomer takes the cell; the old owner is loose from now on, so moving it later leaves
    // the newcomer's claim alone.
    if (landing.displaced != None) cellOf_[static_cast<size_t>(landing.displaced)] = None;
    owner_[static_cast<size_t>(at)] = piece;
    cellOf_[static_cast<size_t>(piece)] = at;
    return landing;
}

int Gb8Rules::MatchCount() const {
    int count = 0;
    for (size_t c = 0; c < owner_.size(); ++c) {
        int piece = owner_[c];
        if (piece == None) continue;
        int number = pieces_[static_cast<size_t>(piece)].number;
        // Without the zero test, a piece numbered 0 would match a cell that wants none.
        if (number != 0 && number == numbers_[c]) ++count;
    }
    return count;
}

float Gb8Rules::Tilt(kit::SeededRandom& random) {
    int c = random.Range(20, 30);
    int d = random.Range(0, 100);
    // The second draw picks the side: 24 with a draw of 70 gives -24, with 50 it gives 24.
    return static_cast<float>(d > 50 ? -c : c);
}

}  // namespace kesh::gb8
