/*
 * Turns grid directions into row and column steps and rotates them by index arithmetic, which
 * holds only while the enumerators stay numbered clockwise from up.
 */
#include "game/minigames/kit/Directions.h"

namespace kesh::kit {

namespace {

// The added `count` lifts the negative remainder C++ gives for a negative sum: index 0 turned by
// -1 of 4 gives -1, then 3, so Up becomes Left.
int TurnIndex(int index, int turns, int count) { return ((index + turns) % count + count) % count; }

}  // namespace

RowCol Offset(Dir4 d) {
    switch (d) {
        case Dir4::Up:
            return RowCol::up;
        case Dir4::Right:
            return RowCol::right;
        case Dir4::Down:
            return RowCol::down;
        case Dir4::Left:
            return RowCol::left;
    }
    return RowCol::zero;
}

RowCol Offset(Dir8 d) {
    switch (d) {
        case Dir8::Up:
            return RowCol::up;
        case Dir8::UpRight:
            return RowCol::up + RowCol::right;
        case Dir8::Right:
            return RowCol::right;
        case Dir8::DownRight:
            return RowCol::down + RowCol::right;
        case Dir8::Down:
            return RowCol::down;
        case Dir8::DownLeft:
            return RowCol::down + RowCol::left;
        case Dir8::Left:
            return RowCol::left;
        case Dir8::UpLeft:
            return RowCol::up + RowCol::left;
    }
    return RowCol::zero;
}

// Reducing the turns first keeps the sum in TurnIndex small, so a huge count cannot overflow it.
Dir4 Turn(Dir4 d, int quarters) { return static_cast<Dir4>(TurnIndex(static_cast<int>(d), quarters % 4, 4)); }
Dir8 Turn(Dir8 d, int eighths) { return static_cast<Dir8>(TurnIndex(static_cast<int>(d), eighths % 8, 8)); }
Dir4 Opposite(Dir4 d) { return Turn(d, 2); }
Dir8 Opposite(Dir8 d) { return Turn(d, 4); }

}  // namespace kesh::kit
