#pragma once
// Xs2Rules: four numbered tiles and eight places, four in a tray and four on the board. A tile
// moves to any empty place; the game is solved when the board holds tiles 1 to 4 from left to right.

#include <array>
#include <cstdint>

namespace kesh::xs2 {

class Xs2Rules {
public:
    static constexpr int Tiles = 4;
    static constexpr int Places = 2 * Tiles;  // 0-3 the tray, 4-7 the board
    static constexpr int None = -1;

    // The tiles (0 for tile 1, ...) in tray places 0 to 3; the board empty.
    explicit Xs2Rules(std::array<int, Tiles> tray = {0, 1, 2, 3});
    // A tray order dealt by a seed, never already in order.
    static Xs2Rules Dealt(uint32_t seed);

    static bool IsBoard(int place) { return place >= Tiles && place < Places; }
    // Moves a tile to an empty place; false (and no change) for an unknown tile or place, or a
    // place that is taken (by the tile itself too).
    bool Move(int tile, int place);
    int TileAt(int place) const { return place >= 0 && place < Places ? at_[static_cast<size_t>(place)] : None; }
    int PlaceOf(int tile) const;
    bool BoardFull() const;
    bool IsSolved() const;

private:
    std::array<int, Places> at_;
};

}  // namespace kesh::xs2
