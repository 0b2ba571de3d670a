/*
 * Keeps the state of one weed trap game: which cells are blocked, where the insect steps next, and
 * whether it has escaped or is trapped. Place frees the weed's old cells, tests the new ones and
 * reports whether a turn is due; running TakeTurn is left to the caller. A turn floods the board
 * from the insect's cell, picks a first step and moves the insect. The flood's tags, edge list and
 * minimum are members that Candidates resets first. Steps stay written for even columns and must
 * pass through Direction before being added to a cell.
 */
#include "game/minigames/board/gb25/Gb25Rules.h"

#include <algorithm>

namespace kesh::gb25 {

// ---- board --------------------------------------------------------------------------------------

Gb25Board::Gb25Board() {
    map_.fill(Gb25Cell::Free);
    for (int col : {0, 2, 4, 6}) Set({5, col}, Gb25Cell::Hole);
    for (int col : {1, 3, 5}) Set({0, col}, Gb25Cell::Hole);
}

// From (2, 2) the step (1, 1) leads to (3, 3); from (2, 3) it becomes (0, 1) and leads to (2, 4).
// Vertical steps and (0, 0) pass unchanged.
RowCol Gb25Board::Direction(RowCol c, RowCol d) {
    if (c.col % 2 == 0) return d;
    if (d == RowCol{0, 1}) return {-1, 1};
    if (d == RowCol{1, 1}) return {0, 1};
    if (d == RowCol{1, -1}) return {0, -1};
    if (d == RowCol{0, -1}) return {-1, -1};
    return d;
}

Gb25Cell Gb25Board::At(RowCol c) const { return IsValid(c) ? map_[Index(c)] : Gb25Cell::Hole; }

void Gb25Board::Set(RowCol c, Gb25Cell v) {
    if (IsValid(c)) map_[Index(c)] = v;
}

// Each of these cells has a step off the board or into a hole, so an insect starting on one always
// gets an exit from Candidates.
bool Gb25Board::IsBoundary(RowCol c) const {
    if (!IsValid(c) || At(c) == Gb25Cell::Blocked) return false;
    const int r = c.row, k = c.col;
    if ((k == 0 || k == 6) && r <= 4) return true;
    if ((k == 2 || k == 4) && (r == 0 || r == 4)) return true;
    if ((k == 1 || k == 3 || k == 5) && (r == 1 || r == 5)) return true;
    return false;
}

void Gb25Board::SetTag(RowCol c, int value, int dirIndex) {
    Tag tag{value, dirIndex, c, 0};
    tags_[Index(c)] = tag;
    if (IsBoundary(c)) {
        // A cell reached again by a shorter route is listed again; the earlier entry stays.
        boundary_.push_back(tag);
        minValue_ = std::min(minValue_, value);
    }
}

// The strict comparison ends the recursion and leaves ties with the direction that came first.
// Holes are flooded too, but all their neighbours are edge cells, so a route through one has
// already met a nearer edge cell.
void Gb25Board::TagGrid(RowCol c, int value, int dirIndex) {
    SetTag(c, value, dirIndex);
    for (RowCol d : Dirs) {
        const RowCol n = c + Direction(c, d);
        if (IsValid(n) && value + 1 < TagAt(n).value && At(n) != Gb25Cell::Blocked) TagGrid(n, value + 1, dirIndex);
    }
}

// Tags above 1 leave out the start (0) and the other open first steps (1). Call it only after the
// whole flood, since a cell tagged 2 may still drop to 1.
int Gb25Board::Score(RowCol c) const {
    int score = 0;
    for (RowCol d : Dirs) {
        const RowCol n = c + Direction(c, d);
        if (IsValid(n) && TagAt(n).value > 1 && At(n) == Gb25Cell::Free) ++score;
    }
    return score;
}

Gb25Board::Choice Gb25Board::Candidates(RowCol start) {
    minValue_ = Unreached;
    boundary_.clear();
    for (Tag& tag : tags_) tag = Tag{};
    Choice choice;
    if (!IsValid(start)) return choice;
    SetTag(start, 0, 0);
    // This must come before the flood: once no neighbour is off the board, the loop below can
    // index tags without a validity check.
    for (size_t i = 0; i < Dirs.size(); ++i)
        if (IsOff(start + Direction(start, Dirs[i]))) {
            choice.exit = static_cast<int>(i);
            return choice;
        }
    for (size_t i = 0; i < Dirs.size(); ++i) {
        const RowCol n = start + Direction(start, Dirs[i]);
        // A neighbour already tagged 2 through an earlier direction is tagged again as 1, so it
        // counts as its own first step.
        if (TagAt(n).value >= 2 && At(n) != Gb25Cell::Blocked) TagGrid(n, 1, static_cast<int>(i));
    }
    // The nearest edge cells, scored by the free cells beyond their first step.
    std::vector<Tag> best;
    int maxScore = -99;
    for (Tag& tag : boundary_) {
        // Drops entries left from longer routes to a cell that was later reached by a shorter one.
        if (tag.value != minValue_) continue;
        tag.score = Score(start + Direction(start, Dirs[static_cast<size_t>(tag.dirIndex)]));
        best.push_back(tag);
        maxScore = std::max(maxScore, tag.score);
    }
    for (const Tag& tag : best)
        if (tag.score == maxScore) choice.candidates.push_back(tag.dirIndex);
    return choice;
}

// With {1, 1, 3} step 1 has two chances in three. A single candidate uses no random number, and
// Range's upper bound has to be exclusive here.
RowCol Gb25Board::Draw(const std::vector<int>& candidates, kit::SeededRandom& random) {
    if (candidates.empty()) return RowCol::zero;
    if (candidates.size() == 1) return Dirs[static_cast<size_t>(candidates.front())];
    return Dirs[static_cast<size_t>(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))])];
}

RowCol Gb25Board::MoveDirection(RowCol start, kit::SeededRandom& random) {
    const Choice choice = Candidates(start);
    if (choice.exit) return Dirs[static_cast<size_t>(*choice.exit)];
    return Draw(choice.candidates, random);
}

// ---- turns --------------------------------------------------------------------------------------

Gb25Rules::Gb25Rules(RowCol insect, std::vector<std::vector<RowCol>> shapes, bool eggUsed) : insect_(insect), origin_(insect) {
    for (auto& shape : shapes) weeds_.push_back({std::move(shape), {}, std::nullopt});
    if (eggUsed) EggUsed();
}

void Gb25Rules::EggUsed() {
    board_.Set(origin_, Gb25Cell::Blocked);
    eggUsed_ = true;
}

void Gb25Rules::Lift(int weed) {
    if (!IsWeed(weed)) return;
    for (RowCol c : weeds_[static_cast<size_t>(weed)].cells) board_.Set(c, Gb25Cell::Free);
    // Emptying the list makes a second Lift harmless: it cannot free cells another weed has taken
    // since.
    weeds_[static_cast<size_t>(weed)].cells.clear();
}

std::vector<RowCol> Gb25Rules::Footprint(int weed, RowCol anchor) const {
    std::vector<RowCol> cells;
    if (!IsWeed(weed)) return cells;
    for (RowCol v : weeds_[static_cast<size_t>(weed)].shape) cells.push_back(anchor + Gb25Board::Direction(anchor, v));
    return cells;
}

Gb25Rules::Drop Gb25Rules::Place(int weed, RowCol anchor) {
    Drop drop;
    if (!IsWeed(weed)) return drop;
    // Lifted first, so the weed's own old cells do not refuse an overlapping drop.
    Lift(weed);
    const std::vector<RowCol> cells = Footprint(weed, anchor);
    for (RowCol c : cells)
        if (!board_.CanMoveTo(c) || c == insect_) {
            Back(weed);
            return drop;
        }
    Weed& w = weeds_[static_cast<size_t>(weed)];
    w.cells = cells;
    for (RowCol c : cells) board_.Set(c, Gb25Cell::Blocked);
    drop.placed = true;
    // The anchor is remembered even while the insect sleeps, so dropping the weed there again
    // after waking gives no turn. Back forgets it.
    if (!w.previous || *w.previous != anchor) {
        w.previous = anchor;
        drop.turn = eggUsed_;
    }
    return drop;
}

void Gb25Rules::Back(int weed) {
    if (!IsWeed(weed)) return;
    Lift(weed);
    weeds_[static_cast<size_t>(weed)].previous.reset();
}

Gb25Rules::Turn Gb25Rules::TakeTurn(kit::SeededRandom& random) {
    if (!eggUsed_) return Turn::Asleep;
    board_.Set(insect_, Gb25Cell::Free);
    const RowCol d = board_.MoveDirection(insect_, random);
    // A trapped insect stays put and its cell stays Free in the map; Place still refuses that cell
    // by its insect test.
    if (d == RowCol::zero) {
        escape_ = Escape::Trapped;
        return Turn::Trapped;
    }
    insect_ = insect_ + Gb25Board::Direction(insect_, d);
    // Checked before blocking, so a hole the insect left through stays a hole.
    if (board_.IsOff(insect_)) {
        escape_ = Escape::Escaped;
        return Turn::Escaped;
    }
    board_.Set(insect_, Gb25Cell::Blocked);
    return Turn::Moved;
}

void Gb25Rules::Reset() {
    for (int w = 0; w < Weeds(); ++w) Back(w);
    escape_ = Escape::Playing;
    // After an escape the insect is on a hole or outside, which must not become Free. Freeing
    // comes before blocking the origin because both may be the same cell.
    if (board_.IsValid(insect_) && board_.At(insect_) == Gb25Cell::Blocked) board_.Set(insect_, Gb25Cell::Free);
    insect_ = origin_;
    board_.Set(origin_, Gb25Cell::Blocked);
}

// ---- geometry -----------------------------------------------------------------------------------

void Gb25Geometry::Corner(RowCol c, float& x, float& y) const {
    x = originX + static_cast<float>(c.col) * (cellW + spaceX);
    y = originY - static_cast<float>(c.row) * (cellH + spaceY);
}

void Gb25Geometry::Centre(RowCol c, float& x, float& y) const {
    x = originX + cellW * 0.5f + static_cast<float>(c.col) * (cellW + spaceX);
    y = originY - static_cast<float>(c.row) * (cellH + spaceY) - cellH * 0.5f;
    if (c.col % 2 != 0) y += y0;
}

RowCol Gb25Geometry::Calculate(float x, float y) const {
    return {static_cast<int>((originY - y) / (cellH + spaceY)), static_cast<int>((x - originX) / (cellW + spaceX))};
}

RowCol Gb25Geometry::CellAt(float x, float y) const {
    RowCol c = Calculate(x, y);
    // The column depends on x alone, so only the row changes. With the default sizes the centre of
    // (1, 1) is (150, -200): plain division gives row 2, the shifted one row 1.
    if (c.col % 2 != 0) c = Calculate(x, y - y0);
    return c;
}

}  // namespace kesh::gb25
