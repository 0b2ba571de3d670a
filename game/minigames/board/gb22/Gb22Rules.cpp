/*
 * Holds the node map and settles turns on it without any drawing or timing. The constructor
 * spreads a compact table over a 5 by 8 grid, giving each node its links and button slots. Press
 * looks up the direction of the kid's slot, moves the kid, tests for the exit and then lets each
 * wolf answer through WolfStep, which relies on CanMove to see along the links. Positions change
 * at once, so the caller gets the steps back in a Gb22Turn to animate them.
 */
#include "game/minigames/board/gb22/Gb22Rules.h"

#include <cstdlib>

namespace kesh::gb22 {

namespace {

// Slot and direction are separate numbers: at (0, 0) the button in slot 1 walks direction 2, to
// the right.
struct Gb22Button {
    int slot, dir;
    float x, y, rotation;
};

// `count` says how many entries of `buttons` are real. The rest are zero-filled and would
// otherwise read as a button in slot 0 walking up.
struct Gb22Row {
    RowCol at;
    float x, y;
    Gb22Button buttons[4];
    int count;
};

// The shipped map: each node's position and its buttons (slot, direction, offset, rotation); the
// links are the buttons' directions. The exit (2, 7) has neither.
const Gb22Row kGb22Map[] = {
    {{0, 0}, -865, 389, {{1, 2, 220, 85, -78}, {5, 4, -56, -219, 177}}, 2},
    {{0, 1}, -645, 474, {{2, 2, 232, -93, -140}, {4, 4, 29, -327, -179}, {6, 6, -209, -82, 138}}, 3},
    {{0, 2}, -407, 384, {{3, 4, 64, -194, -179}, {7, 6, -235, 97, 90}}, 2},
    {{1, 0}, -923, 165, {{0, 0, 72, 226, -38}, {4, 4, 62, -221, -174}}, 2},
    {{1, 1}, -617, 142, {{0, 0, -31, 332, 0}, {2, 2, 271, 51, -78}, {4, 4, -2, -223, -180}}, 3},
    {{1, 2}, -341, 185, {{0, 0, -69, 210, 46}, {4, 4, -14, -302, -192}, {6, 6, -275, -37, 96}}, 3},
    {{1, 4}, 18, 265, {{3, 4, 130, -203, -164}, {5, 5, -162, -201, 140}}, 2},
    {{2, 0}, -868, -57, {{0, 0, -47, 230, 4}, {2, 2, 255, -25, -106}, {4, 4, 7, -218, -180}}, 3},
    {{2, 1}, -618, -86, {{0, 0, 3, 244, 4}, {2, 2, 266, -31, -90}, {6, 6, -243, 44, 93}}, 3},
    {{2, 2}, -348, -123, {{0, 0, 9, 316, 3}, {1, 2, 206, 187, -37}, {4, 4, -57, -242, -195}, {6, 6, -262, 44, 76}}, 4},
    {{2, 3}, -150, 53, {{1, 1, 173, 216, -37}, {4, 4, 20, -246, -188}, {5, 6, -192, -178, 126}}, 3},
    {{2, 4}, 143, 50, {{2, 2, 245, -2, -93}, {4, 4, 23, -225, -180}, {7, 0, -115, 228, 45}}, 3},
    {{2, 5}, 385, 45, {{2, 2, 259, -3, -86}, {4, 4, 41, -305, -188}, {5, 5, -218, -235, 135}, {6, 6, -235, 11, 84}}, 4},
    {{2, 6}, 642, 45, {{1, 2, 131, 43, -68}, {5, 5, -212, -316, 134}, {6, 6, -244, 5, 93}}, 3},
    {{2, 7}, 861, 131, {}, 0},
    {{3, 0}, -864, -281, {{0, 0, 4, 242, 12}, {3, 2, 214, -172, -96}}, 2},
    {{3, 1}, -648, -454, {{1, 2, 237, 84, -53}, {7, 6, -207, 176, 18}}, 2},
    {{3, 2}, -411, -370, {{0, 0, 66, 252, -21}, {5, 6, -236, -85, 96}}, 2},
    {{3, 3}, -129, -205, {{0, 0, -16, 270, 22}, {4, 4, 16, -224, -167}}, 2},
    {{3, 4}, 164, -182, {{0, 0, -17, 250, 12}, {1, 1, 233, 228, -34}, {3, 2, 261, -91, -120}, {5, 5, -284, -255, 130}}, 4},
    {{3, 5}, 423, -268, {{0, 0, -26, 318, 18}, {1, 1, 225, 314, -24}, {5, 5, -230, -186, 116}, {6, 6, -255, 90, 73}}, 4},
    {{4, 3}, -121, -438, {{0, 0, -2, 244, 0}, {1, 1, 291, 251, -42}, {2, 2, 305, -10, -92}}, 3},
    {{4, 4}, 198, -458, {{1, 1, 235, 187, 0}, {6, 6, -313, 23, 0}}, 2},
};

// Row by row: (2, 3) is 2 * 8 + 3 = 19. It checks no range, so a cell from outside must pass OnMap
// first, as in At.
size_t Gb22Index(RowCol c) { return static_cast<size_t>(c.row * Gb22Map::kCols + c.col); }

int Gb22Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Cells the table does not name keep their defaults: no node, no links and -1 in each slot.
Gb22Map::Gb22Map() {
    for (const Gb22Row& r : kGb22Map) {
        Gb22Node& node = nodes_[Gb22Index(r.at)];
        node.isNode = true;
        node.x = r.x;
        node.y = r.y;
        for (int i = 0; i < r.count; ++i) {
            const Gb22Button& b = r.buttons[i];
            // Link and slot come from the same entry, so a wolf can use just the directions that
            // have a button. Links belong to the node they leave: (2, 6) leads right to (2, 7),
            // which leads nowhere.
            node.links[static_cast<size_t>(b.dir)] = true;
            node.slots[static_cast<size_t>(b.slot)] = {b.dir, b.x, b.y, b.rotation};
        }
    }
}

RowCol Gb22Map::GetDir(int n) {
    static constexpr RowCol kSteps[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    return n >= 0 && n < 8 ? kSteps[n] : RowCol::zero;
}

// Off the map it gives one shared empty node, so HasDir and GetTag need no range test of their own
// for the cell.
const Gb22Node& Gb22Map::At(RowCol c) const {
    static const Gb22Node kNone{};
    return OnMap(c) ? nodes_[Gb22Index(c)] : kNone;
}

int Gb22Map::GetTag(RowCol c, int slot) const {
    return slot >= 0 && slot < 8 ? At(c).slots[static_cast<size_t>(slot)].dir : -1;
}

// Finds the one direction that could join the cells, then follows its links node by node. From (4,
// 3) to (2, 5) the difference is (-2, 2), so direction 1 for two steps, and both (4, 3) and (3, 4)
// have that link. From (0, 0) to (1, 2) no straight line exists.
bool Gb22Map::CanMove(RowCol from, RowCol to) const {
    const RowCol d = to - from;
    if (d == RowCol::zero) return true;
    int dir = 0, steps = 0;
    if (d.row != 0 && d.col != 0) {
        if (std::abs(d.row) != std::abs(d.col)) return false;
        dir = d.row < 0 ? (d.col < 0 ? 7 : 1) : (d.col < 0 ? 5 : 3);
        steps = std::abs(d.row);
    } else if (d.row != 0) {
        dir = d.row < 0 ? 0 : 4;
        steps = std::abs(d.row);
    } else {
        dir = d.col < 0 ? 6 : 2;
        steps = std::abs(d.col);
    }
    RowCol at = from;
    for (int i = 0; i < steps; ++i) {
        if (!HasDir(at, dir)) return false;
        at = at + GetDir(dir);
    }
    return true;
}

Gb22Rules::Gb22Rules(RowCol kid, RowCol wolf1, RowCol wolf2)
    : kid_(kid), kidOrigin_(kid), wolves_{wolf1, wolf2}, wolfOrigins_{wolf1, wolf2} {}

std::optional<RowCol> Gb22Rules::WolfStep(RowCol wolf) const {
    // The first test is needed because CanMove accepts a cell as reachable from itself, which
    // would yield a step of (0, 0).
    if (wolf == kid_ || !map_.CanMove(wolf, kid_)) return std::nullopt;
    const RowCol d = kid_ - wolf;
    // CanMove has shown the line to be straight or diagonal, so the signs give its first step: (0,
    // 2) becomes (0, 1).
    return RowCol{Gb22Sign(d.row), Gb22Sign(d.col)};
}

Gb22Turn Gb22Rules::Press(int slot) {
    Gb22Turn turn;
    const int dir = map_.GetTag(kid_, slot);
    if (dir < 0 || Clear()) return turn;
    turn.moved = true;
    turn.kidStep = Gb22Map::GetDir(dir);
    kid_ = kid_ + turn.kidStep;
    if (kid_ == Gb22Map::kMark) {
        kidOrigin_ = Gb22Map::kMark;
        phase_ = 1;
    }
    // Tested before the wolves move, so reaching the exit wins even with a wolf one step behind.
    if (Clear()) {
        turn.cleared = true;
        return turn;
    }
    // The wolves look at the kid's new cell, not the one it left. Nothing here keeps them off each
    // other's cell.
    for (size_t i = 0; i < 2; ++i) {
        if (const auto step = WolfStep(wolves_[i])) {
            turn.wolfMoved[i] = true;
            turn.wolfStep[i] = *step;
            wolves_[i] = wolves_[i] + *step;
        }
    }
    // Also true when the kid walked onto a wolf, which WolfStep then left standing.
    turn.caught = Fail();
    return turn;
}

void Gb22Rules::NewGame() {
    kid_ = kidOrigin_;
    if (phase_ == 0) wolves_[0] = wolfOrigins_[0];
    wolves_[1] = wolfOrigins_[1];
}

}  // namespace kesh::gb22
