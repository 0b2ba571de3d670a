#pragma once
// Gg7Rules: books on shelves. A book put into a shelf goes to its right end when the widths of
// the shelf's other books and its own fit the shelf's capacity: a book of height 2 is measured
// against the tall capacity, any other against the width. The case is sorted when every shelf is
// empty or holds only books of one colour, as many as that colour's set has.

#include <vector>

namespace kesh::gg7 {

struct Gg7Book {
    int width = 1;
    int height = 1;
    int colour = 0;
    int setSize = 0;
};

struct Gg7Shelf {
    int width = 0;
    int tallWidth = 0;
};

class Gg7Rules {
public:
    Gg7Rules() = default;
    // `placed[s]` lists the books standing on shelf s, left to right; a book listed twice or out
    // of range is dropped.
    Gg7Rules(std::vector<Gg7Book> books, std::vector<Gg7Shelf> shelves, const std::vector<std::vector<int>>& placed);

    int Shelves() const { return static_cast<int>(shelves_.size()); }
    std::vector<int> BooksOn(int shelf) const;
    int ShelfOf(int book) const;
    // The width units left of the book on its shelf.
    int OffsetOf(int book) const;
    // Moves the book to the right end of the shelf (its own shelf too) when it fits; false when not.
    bool Put(int book, int shelf);
    bool IsSorted() const;

private:
    int WidthOf(int book) const;

    std::vector<Gg7Book> books_;
    std::vector<Gg7Shelf> shelves_;
    std::vector<std::vector<int>> on_;
};

}  // namespace kesh::gg7
