#pragma once
// Gb22Rules: the kid and two wolves on a map of 23 nodes (row 0..4, column 0..7) joined by straight
// paths across, up and down and diagonal. Directions are numbered clockwise from up (0) to up-left
// (7). Each node offers up to eight button slots, each walking one direction. After the kid's
// step each wolf that sees the kid along an unbroken straight chain of links steps one node
// towards it; a wolf on the kid's node catches it, and the pieces go back to their restart nodes.
// The first step onto the marked node (2, 3) makes it the kid's restart node and keeps the first
// wolf where it stands after later catches. The kid on the exit node (2, 7) wins.

#include <array>
#include <optional>

#include "game/minigames/kit/Cells.h"

namespace kesh::gb22 {

using kit::RowCol;

// A button slot of a node: the direction it walks (-1 for none), its offset from the button root
// and its z rotation in degrees.
struct Gb22Slot {
    int dir = -1;
    float x = 0, y = 0, rotation = 0;
};

struct Gb22Node {
    bool isNode = false;
    std::array<bool, 8> links{};
    std::array<Gb22Slot, 8> slots{};
    // The node's anchored position.
    float x = 0, y = 0;
};

// What a press did.
struct Gb22Turn {
    bool moved = false;
    RowCol kidStep;
    bool cleared = false;
    // Whether each wolf stepped, and its step.
    std::array<bool, 2> wolfMoved{};
    std::array<RowCol, 2> wolfStep{};
    bool caught = false;
};

class Gb22Map {
public:
    static constexpr int kRows = 5, kCols = 8;
    static constexpr RowCol kGoal{2, 7};
    static constexpr RowCol kMark{2, 3};

    // The map as the game ships it.
    Gb22Map();

    // The step of direction `n`; (0, 0) for any other number.
    static RowCol GetDir(int n);
    static bool OnMap(RowCol c) { return c.row >= 0 && c.row < kRows && c.col >= 0 && c.col < kCols; }
    const Gb22Node& At(RowCol c) const;
    bool HasDir(RowCol c, int dir) const { return dir >= 0 && dir < 8 && At(c).links[static_cast<size_t>(dir)]; }
    // The direction the button of `slot` walks at `c`, or -1.
    int GetTag(RowCol c, int slot) const;
    // Whether `to` lies on an unbroken straight chain of links from `from`.
    bool CanMove(RowCol from, RowCol to) const;

private:
    std::array<Gb22Node, kRows * kCols> nodes_{};
};

class Gb22Rules {
public:
    Gb22Rules(RowCol kid, RowCol wolf1, RowCol wolf2);

    const Gb22Map& Map() const { return map_; }
    // The kid's press of `slot`: nothing when the slot has no button at its node or the game is won.
    Gb22Turn Press(int slot);
    // After a catch: the kid to its restart node, the first wolf to its start only before the mark
    // was reached, the second wolf always.
    void NewGame();

    RowCol Kid() const { return kid_; }
    RowCol Wolf(int i) const { return wolves_[static_cast<size_t>(i)]; }
    RowCol KidOrigin() const { return kidOrigin_; }
    int Phase() const { return phase_; }
    bool Clear() const { return kid_ == Gb22Map::kGoal; }
    bool Fail() const { return wolves_[0] == kid_ || wolves_[1] == kid_; }

private:
    // A wolf's step towards the kid; none when it stays.
    std::optional<RowCol> WolfStep(RowCol wolf) const;

    Gb22Map map_;
    RowCol kid_, kidOrigin_;
    std::array<RowCol, 2> wolves_, wolfOrigins_;
    int phase_ = 0;
};

}  // namespace kesh::gb22
