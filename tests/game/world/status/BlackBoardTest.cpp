/*
 * Checks what a typed read from a BlackBoard gives for a stored value, an absent key, a key
 * without a value and a value of another type. A table drives the int reads, then string reads and
 * a change of type run on the same board.
 */
#include "game/world/status/BlackBoard.h"

#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class BlackBoardTest : public EngineTest {};

TEST_F(BlackBoardTest, ReadsGiveTheValueTheDefaultOrTheEmptyValue) {
    BlackBoard board;
    board.SetData("count", 3);
    board.SetData("name", std::string("lamp"));
    board.AddKey("empty");
    struct Case {
        const char* what;
        const char* key;
        int fallback;
        int expected;
        bool logged;
    };
    const Case cases[] = {
        {"stored int", "count", -1, 3, false},
        {"absent key: the default", "missing", -1, -1, false},
        {"key without a value: the empty int", "empty", -1, 0, false},
        {"a string read as an int: logged, the default", "name", -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count below belongs to this one read.
        log.Clear();
        EXPECT_EQ(board.GetData<int>(c.key, c.fallback), c.expected);
        EXPECT_EQ(log.Count("BlackBoard: " + std::string(c.key) + " is not a int"), c.logged ? 1 : 0);
    }
    EXPECT_EQ(board.GetData<std::string>("name", "none"), "lamp");
    EXPECT_EQ(board.GetData<std::string>("empty", "none"), "");

    board.SetData("count", std::string("three"));  // a later value replaces the type too
    EXPECT_EQ(board.GetData<std::string>("count"), "three");
    // The key held 3 before, but only the latest type counts, so the int read falls back to 9.
    EXPECT_EQ(board.GetData<int>("count", 9), 9);
}

}  // namespace
}  // namespace kesh::test
