/*
 * Decides what a click on a part means and when the whole set is taken. A part goes from untouched
 * to busy in Click and to taken in Taken, which the caller must call once the pick-up has played.
 */
#include "game/minigames/skill/sg27/Sg27Rules.h"

#include <algorithm>

namespace kesh::sg27 {

// A negative count gives an empty set.
PartCollection::PartCollection(int count, int hidden)
    : taken_(static_cast<size_t>(std::max(count, 0)), false), busy_(taken_.size(), false), hidden_(hidden) {}

PartClick PartCollection::Click(int part) {
    if (!Valid(part) || HasTag(part)) return PartClick::Ignored;
    if (part == hidden_ && !found_) {
        found_ = true;
        return PartClick::Uncover;
    }
    if (IsBusy(part)) return PartClick::Ignored;
    // Never reset: once the part is taken, HasTag rejects its clicks first.
    busy_[static_cast<size_t>(part)] = true;
    return PartClick::PickUp;
}

bool PartCollection::Taken(int part) {
    if (!Valid(part) || HasTag(part)) return false;
    taken_[static_cast<size_t>(part)] = true;
    return IsGameClear();
}

bool PartCollection::HasTag(int part) const { return Valid(part) && taken_[static_cast<size_t>(part)]; }
bool PartCollection::IsBusy(int part) const { return Valid(part) && busy_[static_cast<size_t>(part)]; }
// An empty set is never clear.
bool PartCollection::IsGameClear() const {
    return !taken_.empty() && std::all_of(taken_.begin(), taken_.end(), [](bool t) { return t; });
}

}  // namespace kesh::sg27
