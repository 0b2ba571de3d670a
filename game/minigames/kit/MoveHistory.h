#pragma once
// MoveHistory<Move>: the undo and redo stacks of a game's moves. The history only keeps the moves;
// the game applies or reverts the one it is handed.

#include <optional>
#include <utility>
#include <vector>

namespace kesh::kit {

template <typename Move>
class MoveHistory {
public:
    // A new move: it can be undone, and the moves undone before it can no longer be redone.
    void Push(Move move) {
        done_.push_back(std::move(move));
        undone_.clear();
    }
    // The last move done, to revert; nothing when there is none.
    std::optional<Move> Undo() { return Shift(done_, undone_); }
    // The last move undone, to apply again; nothing when there is none.
    std::optional<Move> Redo() { return Shift(undone_, done_); }
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The moves done, oldest first.
    const std::vector<Move>& Done() const { return done_; }
    void Clear() {
        done_.clear();
        undone_.clear();
    }

private:
    static std::optional<Move> Shift(std::vector<Move>& from, std::vector<Move>& to) {
        if (from.empty()) return std::nullopt;
        Move move = std::move(from.back());
        from.pop_back();
        to.push_back(move);
        return move;
    }

    std::vector<Move> done_;
    std::vector<Move> undone_;
};

}  // namespace kesh::kit
