/*
 * Pins down how BetterList treats its buffer as well as its elements: when it grows, which slots
 * are reset, and who else can see it. Small lists are built with Add and compared through Items,
 * while direct indexing and the public buffer look at slots past the logical size. Several cases
 * rest on the difference between size, the number of live elements, and Capacity(), the slots
 * allocated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/util/BetterList.h"

namespace {

using kesh::BetterList;

// Collects the elements by range-for, so a comparison covers the live ones only and ignores
// whatever remains in the slots beyond size.
std::vector<int> Items(BetterList<int>& list) {
    std::vector<int> out;
    for (int v : list) out.push_back(v);
    return out;
}

// Fills the list one Add at a time, so a short non-empty list has capacity 32, not the number of
// values passed.
BetterList<int> ListOf(std::initializer_list<int> values) {
    BetterList<int> list;
    for (int v : values) list.Add(v);
    return list;
}

TEST(BetterList, GrowsFrom32ByDoubling) {
    // The first Add allocates 32 slots and a full buffer doubles: the 33rd Add goes to 64, the
    // 65th to 128 and the 129th to 256. Exactly 32 or 64 elements still fit without growing.
    struct Case {
        int adds, capacity;
    } cases[] = {{0, 0}, {1, 32}, {32, 32}, {33, 64}, {64, 64}, {65, 128}, {129, 256}};
    for (const Case& c : cases) {
        BetterList<int> list;
        for (int i = 0; i < c.adds; ++i) list.Add(i);
        EXPECT_EQ(list.Capacity(), c.capacity) << c.adds << " adds";
        EXPECT_EQ(list.size, c.adds);
        if (c.adds > 0) {
            EXPECT_EQ(list[c.adds - 1], c.adds - 1) << "elements survive growth";
        }
    }
}

// Only indices from 0 to size - 1 shift elements. With three elements, index 3, -1 and 40 all
// append instead of failing.
TEST(BetterList, InsertInsideShiftsAndOutsideAppends) {
    struct Case {
        int index;
        std::vector<int> expected;
    } cases[] = {{0, {9, 1, 2, 3}}, {2, {1, 2, 9, 3}}, {3, {1, 2, 3, 9}}, {-1, {1, 2, 3, 9}}, {40, {1, 2, 3, 9}}};
    for (const Case& c : cases) {
        auto list = ListOf({1, 2, 3});
        list.Insert(c.index, 9);
        EXPECT_EQ(Items(list), c.expected) << "insert at " << c.index;
    }
    BetterList<int> empty;
    empty.Insert(5, 4);
    EXPECT_EQ(Items(empty), std::vector<int>{4});
    EXPECT_EQ(empty.Capacity(), 32);

    // A full buffer grows before the insert.
    BetterList<int> full;
    for (int i = 0; i < 32; ++i) full.Add(i);
    // All 32 slots are taken, so the buffer doubles to 64 first. Then every element moves up one,
    // and the last value, 31, goes from index 31 to 32.
    full.Insert(0, -1);
    EXPECT_EQ(full.Capacity(), 64);
    EXPECT_EQ(full[0], -1);
    EXPECT_EQ(full[32], 31);
}

TEST(BetterList, RemoveFindsTheFirstEqualAndClearsTheFreedSlot) {
    auto list = ListOf({4, 5, 4, 6});
    EXPECT_TRUE(list.Remove(4));
    EXPECT_EQ(Items(list), (std::vector<int>{5, 4, 6}));
    // Indexing is allowed past size as long as the slot lies within the capacity, which is how the
    // reset to the default value can be seen.
    EXPECT_EQ(list[3], 0) << "the slot past the end is reset";
    EXPECT_FALSE(list.Remove(42));
    EXPECT_EQ(Items(list), (std::vector<int>{5, 4, 6}));
    EXPECT_EQ(list.IndexOf(6), 2);
    EXPECT_FALSE(list.Contains(7));

    BetterList<int> none;
    EXPECT_FALSE(none.Remove(1));
    EXPECT_EQ(none.IndexOf(1), -1);

    // Missing values are found like any other.
    int a = 1, b = 2;
    // Null sits at indices 1 and 3. Removing it takes only the first, so size falls from 4 to 3
    // and &b shifts from index 2 to 1.
    BetterList<int*> pointers;
    pointers.Add(&a);
    pointers.Add(nullptr);
    pointers.Add(&b);
    pointers.Add(nullptr);
    EXPECT_EQ(pointers.IndexOf(nullptr), 1);
    EXPECT_TRUE(pointers.Remove(nullptr));
    EXPECT_EQ(pointers.size, 3);
    EXPECT_EQ(pointers[1], &b);

    // Takes the 5 out; the next two indices are out of range and change nothing.
    list.RemoveAt(0);
    list.RemoveAt(7);
    list.RemoveAt(-1);
    EXPECT_EQ(Items(list), (std::vector<int>{4, 6}));
}

TEST(BetterList, PopClearReleaseAndTrim) {
    BetterList<std::string> words;
    // Popping an empty list returns a default value and does not throw.
    EXPECT_EQ(words.Pop(), "");
    words.Add("a");
    words.Add("b");
    EXPECT_EQ(words.Pop(), "b");
    EXPECT_EQ(words[1], "") << "popped slot reset";

    // Clear sets size to 0 but leaves the slots as they are, unlike Pop, which resets the slot it
    // frees.
    words.Clear();
    EXPECT_EQ(words.size, 0);
    EXPECT_EQ(words[0], "a") << "Clear keeps the buffer's contents";

    // Release drops the buffer itself, so even index 0 is out of range afterwards.
    words.Release();
    EXPECT_EQ(words.buffer, nullptr);
    EXPECT_THROW(words[0], std::out_of_range);

    auto list = ListOf({1, 2, 3});
    list.Trim();
    EXPECT_EQ(list.Capacity(), 3);
    // Doubling 3 would give only 6, so the minimum of 32 applies.
    list.Add(4);
    EXPECT_EQ(list.Capacity(), 32) << "a trimmed list grows to at least 32";
    BetterList<int> empty = ListOf({1});
    empty.Pop();
    // Trimming a list with no elements frees the buffer instead of keeping one of length zero.
    empty.Trim();
    EXPECT_EQ(empty.buffer, nullptr);
}

// ToArray trims and then shares the buffer without copying. Capacity is 3 at that point, so Add(4)
// has to move the list to a new buffer; the array stays on the old one and keeps the 10.
TEST(BetterList, ToArrayIsTheTrimmedBufferItself) {
    auto list = ListOf({1, 2, 3});
    auto array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->size(), 3u);
    EXPECT_EQ(array, list.buffer);
    list[0] = 10;
    EXPECT_EQ((*array)[0], 10) << "later writes reach the handed-out array";
    list.Add(4);
    list[0] = 20;
    EXPECT_EQ((*array)[0], 10) << "until the list grows";

    BetterList<int> empty;
    EXPECT_EQ(empty.ToArray(), nullptr);
}

TEST(BetterList, SortIsStableAndSkipsTinyLists) {
    struct Card {
        int rank;
        char tag;
        bool operator==(const Card&) const = default;
    };
    BetterList<Card> cards;
    for (Card c : {Card{3, 'a'}, Card{1, 'b'}, Card{3, 'c'}, Card{2, 'd'}, Card{1, 'e'}, Card{3, 'f'}}) cards.Add(c);
    cards.Sort([](const Card& l, const Card& r) { return l.rank - r.rank; });
    std::string order;
    for (const Card& c : cards) order += c.tag;
    // Rank 1 holds b and e, rank 2 holds d, rank 3 holds a, c and f. Each group keeps its order of
    // insertion.
    EXPECT_EQ(order, "bedacf");

    // A comparer that finds everything equal keeps the order.
    cards.Sort([](const Card&, const Card&) { return 0; });
    order.clear();
    for (const Card& c : cards) order += c.tag;
    EXPECT_EQ(order, "bedacf");

    // Counts comparer calls: lists of zero or one element must return before comparing anything.
    int calls = 0;
    auto counting = [&](const int&, const int&) { return ++calls, 1; };
    BetterList<int> empty;
    empty.Sort(counting);
    auto one = ListOf({5});
    one.Sort(counting);
    EXPECT_EQ(calls, 0);

    auto numbers = ListOf({5, 4, 3, 2, 1, 9, 0});
    numbers.Sort([](const int& l, const int& r) { return l > r ? 1 : (l < r ? -1 : 0); });
    EXPECT_EQ(Items(numbers), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
}

// Adding 7 during index 0 gives {1, 2, 3, 4, 7}. Removing the first element during index 2 gives
// {2, 3, 4, 7}, so the walk goes on at index 3 with 7 and never sees 4, which slid into index 2.
TEST(BetterList, EnumerationReadsTheSizeAtEveryStep) {
    auto list = ListOf({1, 2, 3, 4});
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        if (v == 1) list.Add(7);     // reached in the same walk
        if (v == 3) list.RemoveAt(0);  // the walk goes on from the same index
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 7}));
    BetterList<int> empty;
    for ([[maybe_unused]] int v : empty) ADD_FAILURE();
}

}  // namespace
