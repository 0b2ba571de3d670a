/*
 * Decides where the token may slide and records the tiles it passes. Move finds the cell under the
 * target, lets TryMove judge the step, then lets AddWayPoint update the trail. Through that path
 * lastCoord_ stays equal to the trail's last cell, and IsGameClear compares the trail with the
 * fixed route.
 */
#include "game/minigames/board/gb18/Gb18Rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kesh::gb18 {

// The values are in the order up, right, down, left, so A1 opens to the right and down. A value
// outside the enum gives a tile closed on all sides.
Gb18Doors DoorsOf(GridType type) {
    switch (type) {
        case GridType::A1: return {false, true, true, false};
        case GridType::A2: return {true, true, false, false};
        case GridType::A3: return {false, false, true, true};
        case GridType::A4: return {true, false, false, true};
        case GridType::B1: return {false, true, false, true};
        case GridType::B2: return {true, false, true, false};
        case GridType::C1: return {false, true, true, true};
        case GridType::C2: return {true, true, false, true};
        case GridType::C3: return {true, false, true, true};
        case GridType::C4: return {true, true, true, false};
        case GridType::D1: return {true, true, true, true};
    }
    return {};
}

bool IsOpenInDir(const Gb18Doors& doors, RowCol dir) {
    if (dir == RowCol::left) return doors.left;
    if (dir == RowCol::right) return doors.right;
    if (dir == RowCol::down) return doors.down;
    if (dir == RowCol::up) return doors.up;
    return false;
}

// A movement of (7, -3) gives (4, 0): the smaller axis is dropped, so one part of the step is
// exactly 0, as TryMove's tests need.
Gb18Point DragStep(Gb18Point delta) {
    if (std::fabs(delta.x) >= std::fabs(delta.y)) return {std::clamp(delta.x, -4.f, 4.f), 0};
    return {0, std::clamp(delta.y, -4.f, 4.f)};
}

Gb18Point LinePos(Gb18Point p) { return {(p.x + 50) * 0.01f, (p.y + 50) * 0.01f}; }

Gb18Rules::Gb18Rules(int hCount, int vCount, std::vector<Tile> tiles, Gb18Point gridSize, Gb18Point originPoint)
    : hCount_(std::max(0, hCount)), vCount_(std::max(0, vCount)), tiles_(std::move(tiles)), gridSize_(gridSize), originPoint_(originPoint) {
    // Missing tiles are filled with default B1 tiles and extra ones dropped, so the index in Get
    // stays within the vector.
    tiles_.resize(static_cast<size_t>(hCount_) * static_cast<size_t>(vCount_));
    // GetCoord divides by these sizes, so they must be above 0.
    if (gridSize_.x <= 0) gridSize_.x = 1;
    if (gridSize_.y <= 0) gridSize_.y = 1;
}

const Gb18Rules::Tile* Gb18Rules::Get(RowCol c) const {
    return Valid(c) ? &tiles_[static_cast<size_t>(c.row) * static_cast<size_t>(vCount_) + static_cast<size_t>(c.col)] : nullptr;
}

RowCol Gb18Rules::GetCoord(Gb18Point p) const {
    // With the origin at (-350, 250) and tiles of 100, the point (-120, 30) gives column 230 / 100
    // = 2 and row 220 / 100 = 2.
    int col = static_cast<int>((p.x - originPoint_.x) / gridSize_.x);
    int row = static_cast<int>((originPoint_.y - p.y) / gridSize_.y);
    return {std::clamp(row, 0, std::max(0, hCount_ - 1)), std::clamp(col, 0, std::max(0, vCount_ - 1))};
}

bool Gb18Rules::IsGridConnected(RowCol a, RowCol b) const {
    RowCol d = b - a;
    // The sum alone would let a difference such as (2, -1) through, so the second test requires a
    // straight step.
    if (std::abs(d.row + d.col) != 1 || (d.row != 0 && d.col != 0)) return false;
    const Tile* from = Get(a);
    const Tile* to = Get(b);
    return from && to && IsOpenInDir(DoorsOf(from->type), d) && IsOpenInDir(DoorsOf(to->type), -d);
}

bool Gb18Rules::TryMove(RowCol c, Gb18Point t, Gb18Point s) const {
    const Tile* tile = Get(c);
    if (!tile) return false;
    // Until a trail exists, a step on the start cell must go right.
    if (lastCoord_ == NoCell && c == StartCell && !(s.x > 0 && s.y == 0)) return false;
    const Gb18Point w = tile->wayPos;
    const Gb18Doors doors = DoorsOf(tile->type);
    const bool inRow = w.y - Lane < t.y && t.y < w.y + Lane;
    const bool inColumn = w.x - Lane < t.x && t.x < w.x + Lane;
    // The target must lie within 32 units of the path line. Past the tile's point, a closed right
    // side still allows less than 32 units; an open one has no limit here. The other three
    // directions work the same way.
    if (s.y == 0 && s.x > 0 && inRow) return t.x < w.x || doors.right || t.x < w.x + Lane;
    if (s.y == 0 && s.x < 0 && inRow) return t.x > w.x || doors.left || t.x > w.x - Lane;
    if (s.x == 0 && s.y > 0 && inColumn) return t.y < w.y || t.y < w.y + Lane || doors.up;
    if (s.x == 0 && s.y < 0 && inColumn) return t.y > w.y || t.y > w.y - Lane || doors.down;
    return false;
}

void Gb18Rules::AddWayPoint(RowCol c, Gb18Point t) {
    const Tile* tile = Get(c);
    if (!tile || c == lastCoord_) return;
    // Being in the cell is not enough: the token must be less than 50 units from the path point on
    // both axes.
    if (std::fabs(t.x - tile->wayPos.x) >= Reach || std::fabs(t.y - tile->wayPos.y) >= Reach) return;
    if (lastCoord_ == NoCell) {
        if (c != StartCell) return;
    } else if (!IsGridConnected(lastCoord_, c)) {
        return;
    }
    AddPoint(c);
    lastCoord_ = c;
}

void Gb18Rules::AddPoint(RowCol c) {
    auto at = std::find(trail_.begin(), trail_.end(), c);
    if (at != trail_.end() && at + 1 != trail_.end()) {
        // With the trail (2, 0), (3, 0), (4, 0), going back to (3, 0) leaves (2, 0), (3, 0).
        trail_.erase(at + 1, trail_.end());
        return;
    }
    trail_.push_back(c);
}

bool Gb18Rules::Move(Gb18Point target, Gb18Point step) {
    RowCol c = GetCoord(target);
    // Must run before AddWayPoint, which may change the lastCoord_ that the start test reads.
    bool allowed = TryMove(c, target, step);
    AddWayPoint(c, target);
    return allowed;
}

Gb18Point Gb18Rules::DragToken(Gb18Point at, Gb18Point delta, Gb18Point minPos, Gb18Point maxPos) {
    Gb18Point step = DragStep(delta);
    Gb18Point target{at.x + step.x, at.y + step.y};
    if (!Move(target, step)) return at;
    // std::clamp needs its low bound no higher than its high one, so std::max guards against
    // swapped bounds.
    return {std::clamp(target.x, minPos.x, std::max(minPos.x, maxPos.x)), std::clamp(target.y, minPos.y, std::max(minPos.y, maxPos.y))};
}

bool Gb18Rules::IsGameClear() const {
    // The size test comes first because std::equal reads as many route cells as the trail has.
    return trail_.size() == kGb18Route.size() && std::find(trail_.begin(), trail_.end(), RowCol{2, 6}) != trail_.end() &&
           std::equal(trail_.begin(), trail_.end(), kGb18Route.begin());
}

}  // namespace kesh::gb18
