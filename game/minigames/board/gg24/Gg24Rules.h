#pragma once
// Gg24Rules: two networks of link pieces. Cells are nodes with an id; pieces join cells. Each
// network floods from its origin cell through the pieces touching the cells it reached (a cell
// whose id was reached already is not entered again, so cells sharing an id count as one) and
// colours them; the blue fill runs second and wins the pieces both reach. A loose two-cell piece
// is placed when each of its ends lies within 40 units (on both axes) of a free cell of type
// Cell of its class. The game is solved when red reaches "rg" and "rg2" and blue "bg" and "bg2".

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kesh::gg24 {

enum class GG24CellType { Cell = 0, Origin = 1, Goal = 2 };
enum class Gg24Colour { White, Red, Blue };

struct Gg24Point {
    float x = 0, y = 0;
};

struct Gg24Cell {
    std::string id;
    GG24CellType type = GG24CellType::Cell;
    int posType = 0;
    bool idle = true;
    Gg24Point pos;
    // The pieces touching it, in order (indices into the pieces).
    std::vector<int> lines;
};

struct Gg24Piece {
    // The cells it joins (indices into the cells).
    std::vector<int> cells;
};

struct Gg24Networks {
    std::vector<std::string> red, blue;
    std::vector<Gg24Colour> colours;  // one per piece
};

inline constexpr float kGg24Reach = 40;

// The cells for a loose piece of class `posType` whose ends are at p0 and p1 (the later match of
// each end wins), or none when an end finds no free cell of type Cell or the classes disagree
// (classes 0 and 1 need both cells of that class; any other class takes any cell).
std::optional<std::pair<int, int>> Gg24FindPlace(const std::vector<Gg24Cell>& cells, Gg24Point p0, Gg24Point p1, int posType);

// Both fills, red from `redOrigin` then blue from `blueOrigin` (cell indices; -1 for none).
Gg24Networks Gg24Fill(const std::vector<Gg24Cell>& cells, const std::vector<Gg24Piece>& pieces, int redOrigin, int blueOrigin);

bool Gg24Clear(const Gg24Networks& networks);

}  // namespace kesh::gg24
