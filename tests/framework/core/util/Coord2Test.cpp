/*
 * Checks Coord2 arithmetic against a table of expected coordinates, and that equal coordinates
 * built in different ways hash to the same map key.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <unordered_map>

#include "framework/core/util/Coord2.h"

namespace {

using kesh::Coord2;

TEST(Coord2, DirectionsAndArithmetic) {
    struct Case {
        Coord2 got, expected;
    };
    // Here x counts rows downwards and y counts columns to the right: up takes 1 from x, right
    // adds 1 to y. Negating INT_MIN gives INT_MIN again, because its positive counterpart does not
    // fit in 32 bits.
    const Case cases[] = {
        {Coord2(2, 3) + Coord2::right, {2, 4}}, {Coord2(2, 3) + Coord2::up, {1, 3}},
        {Coord2(2, 3) + Coord2::left, {2, 2}},  {Coord2(2, 3) + Coord2::down, {3, 3}},
        {-Coord2::up, Coord2::down},             {3 * Coord2::left, {0, -3}},
        {Coord2::left * 3, {0, -3}},             {Coord2(5, 1) - Coord2::one, {4, 0}},
        {Coord2(INT_MAX, INT_MIN) + Coord2::one, {INT_MIN, INT_MIN + 1}},  // wraps like 32-bit integers
        {-Coord2(INT_MIN, 0), {INT_MIN, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.x, c.expected.x);
        EXPECT_EQ(c.got.y, c.expected.y);
    }
    EXPECT_TRUE(Coord2(1, 2) == Coord2(1, 2));
    EXPECT_TRUE(Coord2(1, 2) != Coord2(2, 1));
    EXPECT_EQ(Coord2::zero, Coord2());
}

TEST(Coord2, EqualCoordinatesReachOneMapEntry) {
    std::unordered_map<Coord2, int> cells;
    cells[Coord2(1, 2)] = 5;
    // (0, 2) + down is (1, 2), so this adds to the 5 stored above and makes 6. (2, 1) swaps the
    // parts and must be an entry of its own.
    cells[Coord2(0, 2) + Coord2::down] += 1;
    cells[Coord2(2, 1)] = 9;
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.at(Coord2(1, 2)), 6);
}

}  // namespace
