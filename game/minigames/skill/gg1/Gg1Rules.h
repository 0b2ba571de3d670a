#pragma once
// Gg1Rules: pencils pressed in a fixed order. A press of the pencil expected next moves the order
// on, and the press of the last one solves the game; any other press (even of the first pencil)
// sends the order back to the start without counting. After a solve the next press starts the
// order again, so the order played again solves again.

namespace kesh::gg1 {

class Gg1Rules {
public:
    enum class Press { Right, Wrong, Solved };

    explicit Gg1Rules(int count = 0) : count_(count < 0 ? 0 : count) {}

    // A pencil pressed, by its place in the order; a place outside the order is a wrong press.
    Press Pressed(int index);
    void Reset() { current_ = 0; }
    int Current() const { return current_; }
    int Count() const { return count_; }
    bool IsSolved() const { return count_ > 0 && current_ == count_; }

private:
    int count_ = 0;
    int current_ = 0;
};

}  // namespace kesh::gg1
