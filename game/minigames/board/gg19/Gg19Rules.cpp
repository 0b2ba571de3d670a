/*
 * Works on plain values with no scene objects: a tile's type and starting angle give its four door
 * flags, and a search over the whole board's flags gives the set of joined cells. Gg19Road starts
 * a depth-first walk once for each side of the start cell, and all four walks share one set.
 * Gg19Clear then tests targets against that set, so the road must be found afresh after doors or
 * tiles change.
 */
#include "game/minigames/board/gg19/Gg19Rules.h"

#include <cmath>

namespace kesh::gg19 {

Gg19Doors DoorsOf(GridType type) {
    switch (type) {
        case GridType::Two:
            return {true, true, false, false};
        case GridType::Three:
            return {true, false, true, false};
        default:
            return {true, false, false, false};
    }
}

// Each side takes the flag of the side before it, so {up, right} = {1,1,0,0} becomes {0,1,1,0},
// right and down.
Gg19Doors Turned(const Gg19Doors& doors) { return {doors[3], doors[0], doors[1], doors[2]}; }

// The angle read back from a rotation carries float noise (180 may read 179.99998); whole degrees
// are what the picture was set to.
int StartTurns(float zEuler) { return static_cast<int>(std::trunc((std::round(zEuler) - 360.f) / -90.f)); }

Gg19Doors StartDoors(GridType type, float zEuler) {
    Gg19Doors doors = DoorsOf(type);
    // A picture far outside one turn is brought back within a few turns.
    const int turns = StartTurns(zEuler) % 4;
    // The remainder can be negative: 450 degrees gives -1 turn, and (-1 + 4) % 4 makes it 3, the
    // same as for 90 degrees.
    for (int i = 0; i < (turns + 4) % 4; ++i) doors = Turned(doors);
    return doors;
}

bool IsOpenInDir(const Gg19Doors& doors, RowCol dir) {
    if (dir == RowCol::up) return doors[0];
    if (dir == RowCol::right) return doors[1];
    if (dir == RowCol::down) return doors[2];
    if (dir == RowCol::left) return doors[3];
    return false;
}

namespace {

constexpr std::array<RowCol, 4> kGg19Order{RowCol::left, RowCol::up, RowCol::right, RowCol::down};

struct Gg19Search {
    int hCount, vCount;
    const std::vector<Gg19Doors>& doors;
    std::set<RowCol> road;

    bool Valid(RowCol c) const { return c.row >= 0 && c.row < hCount && c.col >= 0 && c.col < vCount; }
    const Gg19Doors* At(RowCol c) const {
        const size_t k = static_cast<size_t>(c.row * vCount + c.col);
        // The index is used only after Valid passes, since a column past the edge would otherwise
        // land in the next row.
        return Valid(c) && k < doors.size() ? &doors[k] : nullptr;
    }
    void Connect(RowCol c, RowCol d) {
        road.insert(c);
        const RowCol n = c + d;
        const Gg19Doors* here = At(c);
        const Gg19Doors* there = At(n);
        if (!here || !there || !IsOpenInDir(*here, d) || !IsOpenInDir(*there, -d)) return;
        // A cell already on the road ends the walk here; without this a ring of open doors would
        // recurse forever.
        if (road.count(n)) return;
        // The side just entered by is skipped. The cell itself joins the road at the top of these
        // nested calls.
        for (RowCol next : kGg19Order)
            if (next != -d) Connect(n, next);
    }
};

}  // namespace

std::set<RowCol> Gg19Road(int hCount, int vCount, const std::vector<Gg19Doors>& doors, RowCol start) {
    Gg19Search search{hCount, vCount, doors, {}};
    for (RowCol d : kGg19Order) search.Connect(start, d);
    return search.road;
}

bool Gg19Clear(const std::set<RowCol>& road, const std::vector<Gg19Target>& targets) {
    for (const Gg19Target& t : targets)
        if (!road.count(t.want) || t.at != t.want) return false;
    return true;
}

}  // namespace kesh::gg19
