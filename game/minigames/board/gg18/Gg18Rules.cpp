/*
 * Keeps the beach as rocks, blue marks and the red crab's target, and works out slides and hops
 * from them. Slide only looks ahead; MoveRed and Retarget store its result in red_, which Hop
 * refuses to enter. A hop changes the marks, so a running slide has to be tried again through
 * Retarget.
 */
#include "game/minigames/board/gg18/Gg18Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gg18 {

namespace {

const std::vector<std::string> kGg18Beach{
    "...#....", "........", ".#.....#", "......#.", "....#...", ".#......", ".#...#..", "...#....",
};

int Gg18Distance2(RowCol a, RowCol b) {
    const RowCol d = a - b;
    return d.row * d.row + d.col * d.col;
}

}  // namespace

Gg18Point Gg18Geometry::Position(RowCol c) const {
    // Rows grow downwards: with origin (-335, 205) and size 70, cell (1, 2) lies at (-195, 135).
    return {origin.x + static_cast<float>(c.col) * size.x, origin.y - static_cast<float>(c.row) * size.y};
}

RowCol Gg18Geometry::Coord(Gg18Point p) const {
    const auto whole = [](float v) {
        if (!std::isfinite(v)) return 0;
        // Limited before the cast, because converting a float outside the range of int is
        // undefined. 2.9 gives 2, -3 gives 0 and 12 gives 7.
        return std::clamp(static_cast<int>(std::clamp(v, -1e6f, 1e6f)), 0, Gg18Rules::kSize - 1);
    };
    if (size.x == 0 || size.y == 0) return {0, 0};
    return {whole((origin.y - p.y) / size.y), whole((p.x - origin.x) / size.x)};
}

Gg18Rules::Gg18Rules() : Gg18Rules(kGg18Beach) {}

Gg18Rules::Gg18Rules(const std::vector<std::string>& rows) {
    // Missing rows or characters leave their cells free, and surplus ones are ignored.
    for (int r = 0; r < kSize && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < kSize && c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c)
            rocks_[static_cast<size_t>(Index({r, c}))] = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#';
}

bool Gg18Rules::Rock(RowCol c) const { return OnBoard(c) && rocks_[static_cast<size_t>(Index(c))]; }

bool Gg18Rules::Marked(RowCol c) const { return OnBoard(c) && marks_[static_cast<size_t>(Index(c))]; }

RowCol Gg18Rules::Slide(RowCol from, RowCol d) const {
    RowCol c = from;
    for (int i = 0; i < kSize; ++i) {
        const RowCol next = c + d;
        // Tested before Empty, so a marked exit is still returned and left to CanMoveTo to refuse.
        if (next == kExit) return next;
        if (!Empty(next)) return c;
        c = next;
    }
    return c;
}

Gg18Slide Gg18Rules::MoveRed(RowCol from, RowCol d) {
    const RowCol t = Slide(from, d);
    if (!CanMoveTo(t)) return {t, false, false};
    red_ = t;
    // Only a slide to the right walks out; reaching the exit cell from another side is an ordinary
    // stop.
    return {t, true, d == RowCol::right && t == kExit};
}

std::optional<RowCol> Gg18Rules::Retarget(RowCol at, RowCol d) {
    const RowCol t = Slide(at, d);
    // Squared distances are enough for comparing. Seen from (1, 1) with target (1, 7), a new stop
    // at (1, 4) gives 9 against 36 and is taken; an equal distance changes nothing.
    if (!CanMoveTo(t) || Gg18Distance2(t, at) >= Gg18Distance2(red_, at)) return std::nullopt;
    red_ = t;
    return t;
}

int Gg18Rules::AddBlue(RowCol start, RowCol d) {
    blues_.push_back({start, d});
    return Blues() - 1;
}

bool Gg18Rules::Hop(int blue) {
    if (blue < 0 || blue >= Blues()) return false;
    Blue& b = blues_[static_cast<size_t>(blue)];
    const RowCol next = b.cell + b.direction;
    // During a slide red_ is already the target, so that cell is reserved before the crab arrives.
    if (next == red_ || !OnBoard(next)) return false;
    if (OnBoard(b.cell)) marks_[static_cast<size_t>(Index(b.cell))] = false;
    marks_[static_cast<size_t>(Index(next))] = true;
    b.cell = next;
    // The next hop leads back: from (2, 3) with (0, 1) the crab goes to (2, 4), then to (2, 3).
    b.direction = -b.direction;
    return true;
}

RowCol Gg18Rules::BlueCell(int blue) const { return blue >= 0 && blue < Blues() ? blues_[static_cast<size_t>(blue)].cell : RowCol{}; }

RowCol Gg18Rules::BlueDirection(int blue) const {
    return blue >= 0 && blue < Blues() ? blues_[static_cast<size_t>(blue)].direction : RowCol{};
}

}  // namespace kesh::gg18
