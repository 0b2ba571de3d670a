#pragma once
// Gb6Rules: the newspaper board and the insect note.
//
// Newspaper: two boards of cells (the newspaper and the tray), numbered row by row from the top
// left; a cell takes an item unless it is forbidden or full. The tray starts with its list of items,
// one a cell in cell order, as far as it has cells. A dropped item goes into the newspaper's cell
// under it when it lies over the newspaper, else into the tray's cell under it; when that cell
// cannot take it (or it lies over neither) it goes back where its drag began, keeping its cell.
// The board is done when the newspaper holds the wanted number of items, each on its own cell.
//
// Insect note: pages of places; each card has one place it may be put on and is right or wrong
// for it. A place holds one card: a new card sends the one there back. A page is done when it has
// its number of places and each holds a right card.

#include <optional>
#include <vector>

namespace kesh::gb6 {

enum class Gb6Cell { AirPort, Forbidden };

struct Gb6Grid {
    int columns = 1;
    int rows = 1;
    // Width and height of a cell with its gap.
    float pitchX = 1;
    float pitchY = 1;

    int Cells() const { return columns * rows; }
    // The cell (row by row from the top left) under a point of the grid's space, whose origin is
    // the grid's centre (y up); none off the grid.
    std::optional<int> CellAt(float x, float y) const;
    // The centre of a cell in the grid's space.
    float CentreX(int cell) const;
    float CentreY(int cell) const;
};

class Gb6Newspaper {
public:
    // Where an item stands.
    struct Place {
        bool onBoard = false;
        int cell = -1;  // -1: nowhere
    };
    enum class Drop { OnBoard, OnTray, Back };

    Gb6Newspaper() = default;
    // `board` and `tray` name each cell's kind (missing entries take items); `own` is each item's
    // own newspaper cell; `trayList` the items the tray starts with, in cell order (an entry out of
    // range or beyond the tray's cells is left out).
    Gb6Newspaper(std::vector<Gb6Cell> board, std::vector<Gb6Cell> tray, std::vector<int> own,
                 const std::vector<int>& trayList);

    int Items() const { return static_cast<int>(own_.size()); }
    Place Where(int item) const;
    // An item let go over newspaper cell `boardCell` or, when that is none, over tray cell
    // `trayCell` (none: off both).
    Drop Put(int item, std::optional<int> boardCell, std::optional<int> trayCell);
    bool IsDone(int wanted) const;

private:
    bool Takes(const std::vector<Gb6Cell>& kinds, const std::vector<int>& holder, int cell) const;
    void MoveIn(int item, bool onBoard, int cell);

    std::vector<Gb6Cell> boardKinds_, trayKinds_;
    std::vector<int> boardHolder_, trayHolder_;  // the item in each cell, -1 for none
    std::vector<int> own_;
    std::vector<Place> where_;
};

class Gb6Notes {
public:
    struct Card {
        int page = 0;
        int place = 0;  // on its page
        bool right = false;
    };

    Gb6Notes() = default;
    // `places[p]`: how many places page p has; `wanted[p]`: how many it must have to pass.
    Gb6Notes(std::vector<int> places, std::vector<int> wanted, std::vector<Card> cards);

    int Pages() const { return static_cast<int>(places_.size()); }
    // The card on a place, -1 for none.
    int Holder(int page, int place) const;
    // The card is put on its place; the card sent back from it, or -1.
    int Put(int card);
    // The card leaves its place; false when it did not hold it.
    bool Leave(int card);
    bool PageDone(int page) const;

private:
    bool HasPlace(int page, int place) const;

    std::vector<int> places_, wanted_;
    std::vector<Card> cards_;
    std::vector<std::vector<int>> holder_;
};

}  // namespace kesh::gb6
