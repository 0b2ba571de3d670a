#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/minigames/kit/MoveHistory.h"

namespace kesh::kit {
namespace {

TEST(MoveHistoryTest, UndoRedoTable) {
    // One history driven through a script: each step, the move it hands back (0 for none), and
    // whether undo and redo are possible afterwards.
    enum Op { Push, Undo, Redo, Clear };
    struct Step {
        Op op;
        int move;  // pushed, or expected back
        bool canUndo, canRedo;
    };
    const Step steps[] = {
        {Undo, 0, false, false},  // nothing to undo yet
        {Push, 1, true, false},  {Push, 2, true, false}, {Push, 3, true, false},   {Undo, 3, true, true},
        {Undo, 2, true, true},   {Redo, 2, true, true},  {Push, 4, true, false},  // a new move drops the redo of 3
        {Redo, 0, true, false},  {Undo, 4, true, true},  {Undo, 2, true, true},    {Undo, 1, false, true},
        {Undo, 0, false, true},  {Redo, 1, true, true},  {Clear, 0, false, false}, {Redo, 0, false, false},
    };
    MoveHistory<int> history;
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        std::optional<int> got;
        switch (s.op) {
            case Push:
                history.Push(s.move);
                break;
            case Undo:
                got = history.Undo();
                break;
            case Redo:
                got = history.Redo();
                break;
            case Clear:
                history.Clear();
                break;
        }
        if (s.op == Undo || s.op == Redo) {
            EXPECT_EQ(got.value_or(0), s.move);
        }
        EXPECT_EQ(history.CanUndo(), s.canUndo);
        EXPECT_EQ(history.CanRedo(), s.canRedo);
    }
}

TEST(MoveHistoryTest, DoneListsTheMovesInOrder) {
    MoveHistory<std::string> history;
    history.Push("a");
    history.Push("b");
    history.Push("c");
    history.Undo();
    EXPECT_EQ(history.Done(), (std::vector<std::string>{"a", "b"}));
    history.Redo();
    EXPECT_EQ(history.Done(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace kesh::kit
