/*
 * Feeds lists of presses to the tune rules and checks which of them clear. AddValue drops the
 * oldest of four notes, puts the new one at the back and returns true when the four read 7, 1, 5,
 * 5. A clear does not empty the window, so later presses simply slide it on.
 */
#include "game/minigames/skill/gb20/Gb20Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gb20 {
namespace {

TEST(Gb20RulesTest, TheLastFourPressesClearOnTheTune) {
    struct Case {
        const char* name;
        std::vector<int> pressed;
        Gb20Rules::Notes values;
        // The presses (1-based) that cleared.
        std::vector<int> clearedAt;
    };
    const Case cases[] = {
        {"nothing pressed", {}, {0, 0, 0, 0}, {}},
        {"one key", {3}, {0, 0, 0, 3}, {}},
        {"a key before the tune drops out", {3, 7, 1, 5, 5}, {7, 1, 5, 5}, {5}},
        {"a fifth press after the tune", {7, 1, 5, 5, 5}, {1, 5, 5, 5}, {4}},
        {"the tune in reverse", {5, 5, 1, 7}, {5, 5, 1, 7}, {}},
        {"the tune twice", {7, 1, 5, 5, 2, 7, 1, 5, 5}, {7, 1, 5, 5}, {4, 9}},
        {"three of the tune then a wrong key", {7, 1, 5, 6}, {7, 1, 5, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb20Rules rules;
        std::vector<int> cleared;
        for (size_t i = 0; i < c.pressed.size(); ++i)
            if (rules.AddValue(c.pressed[i])) cleared.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(rules.Values(), c.values);
        EXPECT_EQ(cleared, c.clearedAt);
        EXPECT_EQ(rules.Clears(), static_cast<int>(c.clearedAt.size()));
        // IsClear describes the present window, not the past: after 7, 1, 5, 5, 5 the count of
        // clears stays 1 but IsClear is false again.
        EXPECT_EQ(rules.IsClear(), !c.clearedAt.empty() && c.clearedAt.back() == static_cast<int>(c.pressed.size()));
    }
}

}  // namespace
}  // namespace kesh::gb20
