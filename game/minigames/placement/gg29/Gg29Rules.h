#pragma once
// Gg29Rules: a line of slots, each wanting one cloth (by id) or none (0). A cloth hung on a slot
// takes down whatever hangs there; the line is done when every slot holds exactly the cloth it
// wants, empty slots included.

#include <vector>

namespace kesh::gg29 {

class Gg29Rules {
public:
    Gg29Rules() = default;
    explicit Gg29Rules(std::vector<int> targetIds) : target_(std::move(targetIds)), current_(target_.size(), 0) {}

    int Slots() const { return static_cast<int>(target_.size()); }
    // The id hanging on the slot, 0 for none or a slot out of range.
    int Hanging(int slot) const;
    // Empties the slot for a new cloth; the id taken down, 0 for none.
    int TakeDown(int slot);
    // The cloth now hangs on the slot (a slot out of range is ignored).
    void Hang(int slot, int id);
    bool IsClear() const { return current_ == target_; }

private:
    std::vector<int> target_;
    std::vector<int> current_;
};

}  // namespace kesh::gg29
