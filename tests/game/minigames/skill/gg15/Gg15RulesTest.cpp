/*
 * Checks the pot's rules on their own, with no game window. One test looks ingredient ids up in
 * the fixed table; the other follows a Gg15Rules from Open, which takes a lookup of what was used
 * earlier, through Added for each motion that ends. Both calls answer whether the status is due at
 * that very moment.
 */
#include "game/minigames/skill/gg15/Gg15Rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kesh::gg15 {
namespace {

TEST(Gg15RulesTest, PropUseTable) {
    struct Case {
        const char* id;
        int index;
        bool shown, sound;
    };
    const Case cases[] = {
        {"Item_FireWeed", 0, false, false},   {"Item_Honey", 1, true, false},        {"Item_InsertPowder", 2, false, false},
        {"Item_Snow", 3, true, false},        {"Item_LuckyPotion", 4, true, true},   {"Item_Can", -1, false, false},
        {"", -1, false, false},               {"item_honey", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Gg15Rules::IndexOf(c.id), c.index);
        // The id must match exactly, letter case included. An unknown one has index -1, which cast
        // to size_t would read far outside the table.
        if (c.index < 0) continue;
        EXPECT_EQ(Gg15Rules::Ingredients()[static_cast<size_t>(c.index)].shownWhilePlaying, c.shown);
        EXPECT_EQ(Gg15Rules::Ingredients()[static_cast<size_t>(c.index)].sound, c.sound);
    }
}

TEST(Gg15RulesTest, ThePotCompletesOnceWhenTheLastMotionEnds) {
    struct Case {
        const char* name;
        std::set<std::string> usedBefore;
        std::vector<int> added;  // motions ended, in order
        bool atOpen;
        // One entry for each entry of added, since the loop below reads both with the same i.
        std::vector<bool> dueAfter;  // the status is due after each ended motion
    };
    const Case cases[] = {
        {"all five used before: due at opening", {"Item_FireWeed", "Item_Honey", "Item_InsertPowder", "Item_Snow", "Item_LuckyPotion"},
         {4}, true, {false}},
        {"four before: due when the fifth's motion ends", {"Item_FireWeed", "Item_Honey", "Item_InsertPowder", "Item_Snow"},
         {4, 4}, false, {true, false}},
        {"one at a time, one repeated", {}, {0, 0, 1, 2, 3, 4}, false, {false, false, false, false, false, true}},
        {"an item the pot does not take counts nothing", {"Item_Can"}, {0, 1, 2, 3}, false, {false, false, false, false}},
        {"indices off the table are ignored", {}, {-1, 5}, false, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg15Rules rules;
        EXPECT_EQ(rules.Open([&](const std::string& id) { return c.usedBefore.count(id) > 0; }), c.atOpen);
        // In the repeated row the second 0 adds nothing: five calls bring four different
        // ingredients, and only the sixth, index 4, completes them.
        for (size_t i = 0; i < c.added.size(); ++i) EXPECT_EQ(rules.Added(c.added[i]), c.dueAfter[i]) << i;
    }
    // An empty lookup is accepted and leaves the pot incomplete.
    Gg15Rules none;
    EXPECT_FALSE(none.Open(nullptr));
    EXPECT_FALSE(none.Unlocked());
}

}  // namespace
}  // namespace kesh::gg15
