/*
 * Keeps the state of the newspaper and the insect note without any scene objects. Gb6Grid turns a
 * point into a cell number and back. Gb6Newspaper records each item twice, by cell and by item,
 * and changes both records together in MoveIn. Gb6Notes records which card holds each place and
 * answers whether a page is complete.
 */
#include "game/minigames/placement/gb6/Gb6Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gb6 {

// With 4 columns, 2 rows and both pitches 10, the point (5, -3) gives column 2 and row 1, so cell
// 1 * 4 + 2 = 6.
std::optional<int> Gb6Grid::CellAt(float x, float y) const {
    if (columns <= 0 || rows <= 0 || pitchX <= 0 || pitchY <= 0) return std::nullopt;
    // Floor, not a plain cast, because a cast would turn -0.3 into column 0 and accept a point
    // just off the left edge.
    float c = std::floor((x + pitchX * static_cast<float>(columns) / 2) / pitchX);
    float r = std::floor((pitchY * static_cast<float>(rows) / 2 - y) / pitchY);
    // Compared as floats before the casts, so a far-off point cannot overflow an int.
    if (c < 0 || r < 0 || c >= static_cast<float>(columns) || r >= static_cast<float>(rows)) return std::nullopt;
    return static_cast<int>(r) * columns + static_cast<int>(c);
}

// The column count must not be 0. In the grid of 4 by 2 with pitch 10, cell 6 has its centre at
// (5, -5).
float Gb6Grid::CentreX(int cell) const {
    return (static_cast<float>(cell % columns) + 0.5f) * pitchX - pitchX * static_cast<float>(columns) / 2;
}

float Gb6Grid::CentreY(int cell) const {
    return pitchY * static_cast<float>(rows) / 2 - (static_cast<float>(cell / columns) + 0.5f) * pitchY;
}

// Members initialise in declaration order, so the holder lists and where_ are sized from lists
// that are already filled.
Gb6Newspaper::Gb6Newspaper(std::vector<Gb6Cell> board, std::vector<Gb6Cell> tray, std::vector<int> own,
                           const std::vector<int>& trayList)
    : boardKinds_(std::move(board)),
      trayKinds_(std::move(tray)),
      boardHolder_(boardKinds_.size(), -1),
      trayHolder_(trayKinds_.size(), -1),
      own_(std::move(own)),
      where_(own_.size()) {
    // Only as many items as the tray has cells; each item once.
    for (size_t cell = 0; cell < trayList.size() && cell < trayHolder_.size(); ++cell) {
        int item = trayList[cell];
        // A skipped entry still uses up its tray cell: on open cells, {2, 2, 0} puts item 2 on
        // cell 0, leaves cell 1 empty and puts item 0 on cell 2.
        if (item < 0 || item >= Items() || where_[static_cast<size_t>(item)].cell >= 0) continue;
        if (Takes(trayKinds_, trayHolder_, static_cast<int>(cell))) MoveIn(item, false, static_cast<int>(cell));
    }
}

Gb6Newspaper::Place Gb6Newspaper::Where(int item) const {
    return item >= 0 && item < Items() ? where_[static_cast<size_t>(item)] : Place{};
}

bool Gb6Newspaper::Takes(const std::vector<Gb6Cell>& kinds, const std::vector<int>& holder, int cell) const {
    // The holder list is as long as its kinds list, so this one check covers both.
    if (cell < 0 || static_cast<size_t>(cell) >= holder.size()) return false;
    return kinds[static_cast<size_t>(cell)] != Gb6Cell::Forbidden && holder[static_cast<size_t>(cell)] < 0;
}

// The caller must have checked the cell with Takes; nothing is checked here. The old cell is
// emptied before `from` is overwritten, since `from` is the only record of it.
void Gb6Newspaper::MoveIn(int item, bool onBoard, int cell) {
    Place& from = where_[static_cast<size_t>(item)];
    if (from.cell >= 0) (from.onBoard ? boardHolder_ : trayHolder_)[static_cast<size_t>(from.cell)] = -1;
    (onBoard ? boardHolder_ : trayHolder_)[static_cast<size_t>(cell)] = item;
    from = {onBoard, cell};
}

Gb6Newspaper::Drop Gb6Newspaper::Put(int item, std::optional<int> boardCell, std::optional<int> trayCell) {
    if (item < 0 || item >= Items()) return Drop::Back;
    // A newspaper cell decides alone: when it refuses, the tray is not tried. An item dropped on
    // the cell it already holds finds it full and gets Back, which leaves its record unchanged.
    if (boardCell) {
        if (!Takes(boardKinds_, boardHolder_, *boardCell)) return Drop::Back;
        MoveIn(item, true, *boardCell);
        return Drop::OnBoard;
    }
    if (!trayCell || !Takes(trayKinds_, trayHolder_, *trayCell)) return Drop::Back;
    MoveIn(item, false, *trayCell);
    return Drop::OnTray;
}

bool Gb6Newspaper::IsDone(int wanted) const {
    int placed = 0;
    for (size_t cell = 0; cell < boardHolder_.size(); ++cell) {
        int item = boardHolder_[cell];
        if (item < 0) continue;
        // One misplaced item fails the whole board, whatever the count.
        if (own_[static_cast<size_t>(item)] != static_cast<int>(cell)) return false;
        ++placed;
    }
    // An exact count: with 3 wanted, 2 right items are not enough and 4 are too many.
    return placed == wanted;
}

Gb6Notes::Gb6Notes(std::vector<int> places, std::vector<int> wanted, std::vector<Card> cards)
    : places_(std::move(places)), wanted_(std::move(wanted)), cards_(std::move(cards)) {
    // Negative counts become 0; cast directly to size_t they would ask for a huge list.
    for (int count : places_) holder_.emplace_back(static_cast<size_t>(std::max(count, 0)), -1);
}

// The page is checked first, as it indexes holder_ in the last test.
bool Gb6Notes::HasPlace(int page, int place) const {
    return page >= 0 && page < Pages() && place >= 0 && static_cast<size_t>(place) < holder_[static_cast<size_t>(page)].size();
}

int Gb6Notes::Holder(int page, int place) const {
    return HasPlace(page, place) ? holder_[static_cast<size_t>(page)][static_cast<size_t>(place)] : -1;
}

int Gb6Notes::Put(int card) {
    if (card < 0 || static_cast<size_t>(card) >= cards_.size()) return -1;
    const Card& c = cards_[static_cast<size_t>(card)];
    if (!HasPlace(c.page, c.place)) return -1;
    int& slot = holder_[static_cast<size_t>(c.page)][static_cast<size_t>(c.place)];
    // A card put again on the place it holds displaces nobody, so the caller is not told to send
    // it back.
    int back = slot == card ? -1 : slot;
    slot = card;
    return back;
}

bool Gb6Notes::Leave(int card) {
    if (card < 0 || static_cast<size_t>(card) >= cards_.size()) return false;
    const Card& c = cards_[static_cast<size_t>(card)];
    // Only the holder may clear the place; a card that was displaced earlier must not remove its
    // successor.
    if (Holder(c.page, c.place) != card) return false;
    holder_[static_cast<size_t>(c.page)][static_cast<size_t>(c.place)] = -1;
    return true;
}

bool Gb6Notes::PageDone(int page) const {
    if (page < 0 || page >= Pages()) return false;
    const auto& places = holder_[static_cast<size_t>(page)];
    // The number of places is checked too, so a page set up with too few or too many cannot pass.
    if (static_cast<size_t>(page) >= wanted_.size() || static_cast<int>(places.size()) != wanted_[static_cast<size_t>(page)])
        return false;
    for (int card : places)
        if (card < 0 || !cards_[static_cast<size_t>(card)].right) return false;
    return true;
}

}  // namespace kesh::gb6
