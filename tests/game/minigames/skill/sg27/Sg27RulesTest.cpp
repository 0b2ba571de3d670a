#include "game/minigames/skill/sg27/Sg27Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::sg27 {
namespace {

// Each row: a click or the end of a pick-up, and what it gives.
TEST(Sg27RulesTest, PartsAreTakenOnceEachAndTheSetClearsOnceWhenTheLastIsTaken) {
    enum Op { Click, Taken };
    struct Row {
        Op op;
        int part;
        int result;  // a PartClick for clicks; for a pick-up's end, whether it cleared the set
    };
    const int ignored = static_cast<int>(PartClick::Ignored), uncover = static_cast<int>(PartClick::Uncover),
              pick = static_cast<int>(PartClick::PickUp);
    const std::vector<Row> rows = {
        {Click, 1, pick},    {Click, 1, ignored},  // a second click while it plays
        {Click, 2, uncover},                       // the hidden part: uncovered first
        {Click, 2, pick},                          // the next click picks it up (even mid-uncover)
        {Click, 2, ignored}, {Taken, 1, 0},        {Click, 1, ignored},  // taken: no more clicks
        {Click, 0, pick},    {Taken, 2, 0},        {Taken, 0, 1},        // the last taken clears
        {Taken, 0, 0},       {Click, 3, ignored},  {Click, -1, ignored},  // out of range
    };
    PartCollection parts(3, 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Row& r = rows[i];
        const int got = r.op == Click ? static_cast<int>(parts.Click(r.part)) : parts.Taken(r.part);
        EXPECT_EQ(got, r.result);
    }
    EXPECT_TRUE(parts.IsGameClear());
    EXPECT_TRUE(parts.Found());
    EXPECT_FALSE(PartCollection(0).IsGameClear()) << "an empty set is never cleared";
}

}  // namespace
}  // namespace kesh::sg27
