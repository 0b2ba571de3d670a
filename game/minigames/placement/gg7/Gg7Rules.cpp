/*
 * Keeps the shelf puzzle's state as one left-to-right list of book indices per shelf. The
 * constructor fills the lists so that a book is in at most one of them, and Put, which alone
 * changes them later, keeps that rule. A book's shelf, its offset and the sorted test are worked
 * out from the lists on each call, so no second record has to be kept in step.
 */
#include "game/minigames/placement/gg7/Gg7Rules.h"

#include <algorithm>

namespace kesh::gg7 {

Gg7Rules::Gg7Rules(std::vector<Gg7Book> books, std::vector<Gg7Shelf> shelves, const std::vector<std::vector<int>>& placed)
    : books_(std::move(books)), shelves_(std::move(shelves)), on_(shelves_.size()) {
    // Shared by all the shelves, so the first listing of a book wins: {0, 1} and {1, 2} become {0,
    // 1} and {2}.
    std::vector<bool> seen(books_.size(), false);
    for (size_t s = 0; s < placed.size() && s < on_.size(); ++s)
        for (int b : placed[s]) {
            if (b < 0 || static_cast<size_t>(b) >= books_.size() || seen[static_cast<size_t>(b)]) continue;
            seen[static_cast<size_t>(b)] = true;
            on_[s].push_back(b);
        }
}

std::vector<int> Gg7Rules::BooksOn(int shelf) const {
    return shelf >= 0 && shelf < Shelves() ? on_[static_cast<size_t>(shelf)] : std::vector<int>();
}

int Gg7Rules::ShelfOf(int book) const {
    for (size_t s = 0; s < on_.size(); ++s)
        if (std::find(on_[s].begin(), on_[s].end(), book) != on_[s].end()) return static_cast<int>(s);
    return -1;
}

// Indexes without a check, so callers pass only books known to be in range, such as those in the
// lists.
int Gg7Rules::WidthOf(int book) const { return books_[static_cast<size_t>(book)].width; }

int Gg7Rules::OffsetOf(int book) const {
    int shelf = ShelfOf(book), offset = 0;
    if (shelf < 0) return 0;
    // Widths 2, 1 and 3 put the third book at offset 3.
    for (int b : on_[static_cast<size_t>(shelf)]) {
        if (b == book) break;
        offset += WidthOf(b);
    }
    return offset;
}

bool Gg7Rules::Put(int book, int shelf) {
    if (book < 0 || static_cast<size_t>(book) >= books_.size() || shelf < 0 || shelf >= Shelves()) return false;
    const Gg7Book& b = books_[static_cast<size_t>(book)];
    const Gg7Shelf& s = shelves_[static_cast<size_t>(shelf)];
    int capacity = b.height == 2 ? s.tallWidth : s.width;
    int used = b.width;  // the book itself counted once, even when it stands there already
    for (int other : on_[static_cast<size_t>(shelf)])
        if (other != book) used += WidthOf(other);
    // Decided before any list changes, so a refused book keeps its shelf and position. With
    // capacity 5 and other books taking 4, width 1 fits and width 2 does not.
    if (used > capacity) return false;
    // Erased before the push, so a move within one shelf also leaves a single entry: putting 4
    // again turns {4, 7, 9} into {7, 9, 4}.
    if (int from = ShelfOf(book); from >= 0) {
        auto& list = on_[static_cast<size_t>(from)];
        list.erase(std::find(list.begin(), list.end(), book));
    }
    on_[static_cast<size_t>(shelf)].push_back(book);
    return true;
}

bool Gg7Rules::IsSorted() const {
    for (const auto& list : on_) {
        if (list.empty()) continue;
        const Gg7Book& first = books_[static_cast<size_t>(list.front())];
        if (first.setSize != static_cast<int>(list.size())) return false;
        for (int b : list)
            if (books_[static_cast<size_t>(b)].colour != first.colour) return false;
    }
    return true;
}

}  // namespace kesh::gg7
