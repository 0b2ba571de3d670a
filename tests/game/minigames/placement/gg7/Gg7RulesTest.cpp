#include "game/minigames/placement/gg7/Gg7Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gg7 {
namespace {

// Books 0 to 2 orange (width 1, a set of 3), 3 and 4 blue (width 2, a set of 2), 5 and 6 green
// (width 1, height 2, a set of 2). Shelf 1 takes only two units of tall books.
Gg7Rules Gg7Case() {
    std::vector<Gg7Book> books{{1, 1, 0, 3}, {1, 1, 0, 3}, {1, 1, 0, 3}, {2, 1, 1, 2}, {2, 1, 1, 2}, {1, 2, 2, 2}, {1, 2, 2, 2}};
    return Gg7Rules(books, {{5, 5}, {5, 2}, {5, 5}}, {{0, 3, 5}, {6, 1, 4}, {2}});
}

std::string Gg7Shelves(const Gg7Rules& rules) {
    std::string out;
    for (int s = 0; s < rules.Shelves(); ++s) {
        out += s ? "|" : "";
        for (int b : rules.BooksOn(s)) out += std::to_string(b);
    }
    return out;
}

TEST(Gg7Rules, ABookMovesToTheRightEndOfAShelfWhenItFits) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> puts;  // book, shelf
        std::string answers;
        std::string shelves;
    };
    const std::vector<Case> cases{
        {"a fitting book", {{0, 2}}, "1", "35|614|20"},
        {"too wide for a full shelf", {{3, 1}}, "0", "035|614|2"},
        // A tall book is measured against the tall capacity: 4 + 1 > 2 on shelf 1.
        {"a tall book on the low shelf", {{5, 1}}, "0", "035|614|2"},
        {"a tall book where it fits", {{1, 2}, {4, 0}, {4, 2}, {5, 1}}, "1011", "03|65|214"},
        {"an ordinary book on a shelf full of tall ones", {{2, 1}}, "1", "035|6142|"},
        // Its own shelf, full to the brim: the book counts once and goes to the right end.
        {"back onto its own full shelf", {{1, 0}, {0, 0}}, "11", "3510|64|2"},
        {"out of range", {{-1, 0}, {0, 3}, {7, 0}}, "000", "035|614|2"},
    };
    for (const Case& c : cases) {
        Gg7Rules rules = Gg7Case();
        std::string answers;
        for (auto [book, shelf] : c.puts) answers += rules.Put(book, shelf) ? '1' : '0';
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(Gg7Shelves(rules), c.shelves) << c.name;
    }
}

TEST(Gg7Rules, OffsetsCountTheWidthsOnTheLeft) {
    Gg7Rules rules = Gg7Case();
    EXPECT_EQ(rules.OffsetOf(0), 0);
    EXPECT_EQ(rules.OffsetOf(3), 1);
    EXPECT_EQ(rules.OffsetOf(5), 3);
    EXPECT_EQ(rules.ShelfOf(4), 1);
    rules.Put(0, 2);
    EXPECT_EQ(rules.OffsetOf(3), 0) << "closed up";
    EXPECT_EQ(rules.OffsetOf(0), 1);
}

TEST(Gg7Rules, SortedWhenEachShelfHoldsOneWholeSetOrNothing) {
    std::vector<Gg7Book> books{{1, 1, 0, 2}, {1, 1, 0, 2}, {1, 1, 1, 1}};
    struct Case {
        std::vector<std::vector<int>> placed;
        bool sorted;
    };
    const std::vector<Case> cases{
        {{{0, 1}, {2}, {}}, true},
        {{{0}, {1}, {2}}, false},        // a set split over two shelves
        {{{0, 1, 2}, {}, {}}, false},    // two colours on a shelf
        {{{2}, {0, 1}, {}}, true},
        {{{0, 1}, {}, {}}, true},        // a book on no shelf is not judged
        {{{0, 0, 1}, {2}, {}}, true},    // a book listed twice stands once
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Gg7Rules(books, {{5, 5}, {5, 5}, {5, 5}}, cases[i].placed).IsSorted(), cases[i].sorted) << "case " << i;
}

}  // namespace
}  // namespace kesh::gg7
