#pragma once
// The four and eight directions of a grid, clockwise from up, and their cell offsets (RowCol).

#include <array>

#include "game/minigames/kit/Cells.h"

namespace kesh::kit {

enum class Dir4 { Up, Right, Down, Left };
enum class Dir8 { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// Clockwise from up: the order the searches visit neighbours in.
inline constexpr std::array<Dir4, 4> AllDir4{Dir4::Up, Dir4::Right, Dir4::Down, Dir4::Left};
inline constexpr std::array<Dir8, 8> AllDir8{Dir8::Up,   Dir8::UpRight,  Dir8::Right, Dir8::DownRight,
                                             Dir8::Down, Dir8::DownLeft, Dir8::Left,  Dir8::UpLeft};

RowCol Offset(Dir4 d);
RowCol Offset(Dir8 d);
Dir4 Opposite(Dir4 d);
Dir8 Opposite(Dir8 d);
// `quarters` (or `eighths`) clockwise turns; negative turns go anticlockwise.
Dir4 Turn(Dir4 d, int quarters);
Dir8 Turn(Dir8 d, int eighths);
// The cell one step from `c` in direction `d`.
inline RowCol Step(RowCol c, Dir4 d) { return c + Offset(d); }
inline RowCol Step(RowCol c, Dir8 d) { return c + Offset(d); }

}  // namespace kesh::kit
