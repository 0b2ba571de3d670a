/*
 * Keeps the placement rules in records that must agree: the kind and holder id of each cell, and
 * each piece's anchor with the list of cells it holds. Drop asks Check first, then has Remove
 * clear the old cells before it marks the new ones, so a refused drop leaves the board as it was.
 * The free functions turn points into cells, hold a dragged point and judge tray drops without
 * touching a board.
 */
#include "game/minigames/kit/PlacementBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kesh::kit {

Footprint RotateFootprint(const Footprint& footprint, int quarters) {
    // Brings any count into 0..3: -1 stays -1 after the first remainder, then becomes 3, and three
    // clockwise turns equal one anticlockwise.
    int turns = ((quarters % 4) + 4) % 4;
    Footprint out = footprint;
    for (int t = 0; t < turns; ++t)
        for (ColRow& c : out) c = ColRow(-c.row, c.col);  // (x, y) -> (-y, x) with y down: clockwise
    return out;
}

ColRow CellOfLocalPoint(float x, float y, float cellW, float cellH, float gapW, float gapH) {
    float stepW = cellW + gapW, stepH = cellH + gapH;
    // With no positive step there is nothing to divide by, so the answer is a cell that OnBoard
    // refuses.
    if (stepW <= 0 || stepH <= 0) return ColRow(-1, -1);
    // A plain cast rounds towards zero and would pull points just left of or above the board into
    // cell 0. A gap counts with the cell before it: with cells 100 wide and a gap of 10, x = 105
    // is still column 0.
    return ColRow(static_cast<int>(std::floor(x / stepW)), static_cast<int>(std::floor(-y / stepH)));
}

void HoldOnFreeSides(const FreeSides& sides, float anchorX, float anchorY, float& x, float& y) {
    if ((!sides.right && x > anchorX) || (!sides.left && x < anchorX)) x = anchorX;
    if ((!sides.up && y > anchorY) || (!sides.down && y < anchorY)) y = anchorY;
}

PlacementBoard::PlacementBoard(int columns, int rows, const std::vector<CellKind>& kinds)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {
    if (columns_ == 0 || rows_ == 0) columns_ = rows_ = 0;
    size_t n = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    kinds_.assign(n, CellKind::White);
    for (size_t i = 0; i < n && i < kinds.size(); ++i) kinds_[i] = kinds[i];
    holders_.assign(n, -1);
}

CellKind PlacementBoard::Kind(ColRow c) const { return OnBoard(c) ? kinds_[static_cast<size_t>(Index(c))] : CellKind::Black; }

void PlacementBoard::SetWall(ColRow c) {
    if (OnBoard(c)) kinds_[static_cast<size_t>(Index(c))] = CellKind::Black;
}

int PlacementBoard::Holder(ColRow c) const { return OnBoard(c) ? holders_[static_cast<size_t>(Index(c))] : -1; }

// The id is the piece's index in pieces_, so entries must not be erased or reordered while ids are
// in use.
int PlacementBoard::AddPiece(Footprint footprint) {
    pieces_.push_back({std::move(footprint), std::nullopt, {}});
    return PieceCount() - 1;
}

Footprint PlacementBoard::FootprintOf(int piece) const {
    return Valid(piece) ? pieces_[static_cast<size_t>(piece)].footprint : Footprint{};
}

void PlacementBoard::SetFootprint(int piece, Footprint footprint) {
    if (!Valid(piece)) return;
    Remove(piece);
    pieces_[static_cast<size_t>(piece)].footprint = std::move(footprint);
}

std::optional<ColRow> PlacementBoard::AnchorOf(int piece) const {
    return Valid(piece) ? pieces_[static_cast<size_t>(piece)].anchor : std::nullopt;
}

std::vector<ColRow> PlacementBoard::CellsOf(int piece) const {
    return Valid(piece) ? pieces_[static_cast<size_t>(piece)].cells : std::vector<ColRow>{};
}

bool PlacementBoard::AdmitsFor(int piece, ColRow c) const {
    return OnBoard(c) && Kind(c) == CellKind::White && (Holder(c) < 0 || Holder(c) == piece);
}

// Bounds are tested for the anchor and the whole footprint before any wall or holder, so a drop
// that fails both ways reports OffBoard. The anchor cell must be open even when the footprint
// lacks (0, 0).
DropResult PlacementBoard::Check(int piece, ColRow anchor) const {
    if (!Valid(piece)) return DropResult::Blocked;
    const Footprint& fp = pieces_[static_cast<size_t>(piece)].footprint;
    if (!OnBoard(anchor)) return DropResult::OffBoard;
    for (ColRow off : fp)
        if (!OnBoard(anchor + off)) return DropResult::OffBoard;
    if (!AdmitsFor(piece, anchor)) return DropResult::Blocked;
    for (ColRow off : fp)
        if (!AdmitsFor(piece, anchor + off)) return DropResult::Blocked;
    return DropResult::Placed;
}

DropResult PlacementBoard::Drop(int piece, ColRow anchor, bool markAnchor) {
    DropResult result = Check(piece, anchor);
    if (result != DropResult::Placed) return result;
    Remove(piece);
    Piece& p = pieces_[static_cast<size_t>(piece)];
    p.anchor = anchor;
    auto mark = [&](ColRow c) {
        // A cell already marked in this drop, as the anchor or by a repeated offset, is listed
        // only once.
        if (Holder(c) == piece) return;
        holders_[static_cast<size_t>(Index(c))] = piece;
        p.cells.push_back(c);
    };
    if (markAnchor) mark(anchor);
    for (ColRow off : p.footprint) mark(anchor + off);
    return result;
}

void PlacementBoard::Remove(int piece) {
    if (!Valid(piece)) return;
    Piece& p = pieces_[static_cast<size_t>(piece)];
    for (ColRow c : p.cells)
        if (Holder(c) == piece) holders_[static_cast<size_t>(Index(c))] = -1;
    p.cells.clear();
    p.anchor.reset();
}

FreeSides PlacementBoard::FreeSidesOf(int piece) const {
    FreeSides sides;
    std::optional<ColRow> anchor = AnchorOf(piece);
    if (!anchor) return sides;
    const Footprint& fp = pieces_[static_cast<size_t>(piece)].footprint;
    auto free = [&](ColRow dir) {
        for (ColRow off : fp) {
            // Only the leading edge is tested: for offsets (0, 0) and (1, 0) going right, the
            // first is skipped and the second checks the cell at (2, 0).
            if (std::find(fp.begin(), fp.end(), off + dir) != fp.end()) continue;
            if (!AdmitsFor(piece, *anchor + off + dir)) return false;
        }
        return true;
    };
    sides.right = free(ColRow::right);
    sides.left = free(ColRow::left);
    sides.up = free(ColRow::up);
    sides.down = free(ColRow::down);
    return sides;
}

bool PlacementBoard::NearAnchor(int piece, ColRow cell) const {
    std::optional<ColRow> anchor = AnchorOf(piece);
    return !anchor || WithinOneStep(*anchor, cell);
}

bool AllWithin(const std::vector<PointXY>& points, const std::vector<PointXY>& targets, float reach) {
    // Equal lengths are also what keeps the indexing of targets in range; two empty lists pass.
    if (points.size() != targets.size()) return false;
    for (size_t i = 0; i < points.size(); ++i)
        if (std::fabs(points[i].x - targets[i].x) > reach || std::fabs(points[i].y - targets[i].y) > reach) return false;
    return true;
}

TrayDrop JudgeTrayDrop(bool onTraySide, DropResult check, bool onBoard) {
    // The tray side wins even over a drop the board would accept.
    if (onTraySide) return TrayDrop::ToTray;
    if (check != DropResult::Placed) return onBoard ? TrayDrop::BackToCells : TrayDrop::ToTray;
    return TrayDrop::Placed;
}

bool TrayPager::StepBackIfPast() {
    // One call moves one position only, and an empty tray leaves the index alone.
    if (count <= 0 || index < count) return false;
    --index;
    return true;
}

bool TrayPager::Next() {
    // With 5 pieces and 3 in view the index stops at 2, which shows the last three.
    if (!ShowsNext()) return false;
    ++index;
    return true;
}

bool TrayPager::Last() {
    if (!ShowsLast()) return false;
    --index;
    return true;
}

}  // namespace kesh::kit
