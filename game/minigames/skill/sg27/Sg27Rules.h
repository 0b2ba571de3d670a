#pragma once
// Sg27Rules: a fixed set of parts picked up one click each. A click starts a part's pick-up unless
// it is taken or under way; the set is cleared, once, when the last part is taken. A hidden part
// needs a first click that uncovers it before a later one picks it up.

#include <vector>

namespace kesh::sg27 {

enum class PartClick { Ignored, Uncover, PickUp };

class PartCollection {
public:
    // `count` parts; `hidden` is the index of the part that must be uncovered first (-1: none).
    explicit PartCollection(int count = 0, int hidden = -1);

    PartClick Click(int part);
    // The pick-up of `part` has played: true when that took the last part.
    bool Taken(int part);

    bool HasTag(int part) const;
    bool IsBusy(int part) const;
    bool IsGameClear() const;
    bool Found() const { return found_; }
    int Count() const { return static_cast<int>(taken_.size()); }

private:
    bool Valid(int part) const { return part >= 0 && part < Count(); }
    std::vector<bool> taken_, busy_;
    int hidden_;
    bool found_ = false;
};

}  // namespace kesh::sg27
