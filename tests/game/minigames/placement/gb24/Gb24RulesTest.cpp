/*
 * Pins down the rules of a draggable row without opening a game: positions are ranked from left to
 * right, each object then takes the slot of its rank, and the row is solved when every rank holds
 * the object of the same index.
 */
#include "game/minigames/placement/gb24/Gb24Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb24 {
namespace {

TEST(Gb24Rules, AnObjectLandsOnTheSlotOfItsRankFromTheLeft) {
    const std::vector<float> slots{-400, -200, 0, 200, 400};
    struct Case {
        const char* name;
        std::vector<float> at;
        std::vector<int> order;
        std::vector<float> places;
    };
    // The order lists objects by rank, but the places are listed by object: object 4 at -900 comes
    // first and gets slot -400, while object 0 at 200 has rank 3 and stays at 200.
    const std::vector<Case> cases{
        {"on their slots", {-400, -200, 0, 200, 400}, {0, 1, 2, 3, 4}, {-400, -200, 0, 200, 400}},
        {"one dragged far left", {200, -200, 400, -400, -900}, {4, 3, 1, 0, 2}, {200, 0, 400, -200, -400}},
        // Ties keep their index order.
        {"two let go on one spot", {-50, -50, 0, 200, 400}, {0, 1, 2, 3, 4}, {-400, -200, 0, 200, 400}},
        // An object ranked past the last slot keeps its x.
        {"more objects than slots", {-400, -200, 0, 200, 400, 900}, {0, 1, 2, 3, 4, 5}, {-400, -200, 0, 200, 400, 900}},
    };
    for (const Case& c : cases) {
        std::vector<int> order = Gb24Rules::Order(c.at);
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(Gb24Rules::Places(c.at, order, slots), c.places) << c.name;
    }
}

TEST(Gb24Rules, InOrderWhenRankIHoldsObjectI) {
    EXPECT_TRUE(Gb24Rules::InOrder({}));
    EXPECT_TRUE(Gb24Rules::InOrder({0, 1, 2, 3}));
    EXPECT_FALSE(Gb24Rules::InOrder({0, 2, 1, 3}));
}

}  // namespace
}  // namespace kesh::gb24
