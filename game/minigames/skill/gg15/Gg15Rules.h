#pragma once
// Gg15Rules: five ingredients go into the pot, each a prop item used from the bag. A use of one of
// the five ids plays its ingredient's motion and the ingredient counts once the motion ends; any
// other id is ignored, and an ingredient used again plays again and changes nothing more. Items used
// before the game opened count at once. When all five are in, the game's status is applied once.

#include <array>
#include <functional>
#include <string>

namespace kesh::gg15 {

struct Gg15Ingredient {
    const char* propItemId;
    // The ingredient's picture is shown only while its motion plays.
    bool shownWhilePlaying;
    // Its motion starts with a sound of its own.
    bool sound;
};

class Gg15Rules {
public:
    static constexpr int Count = 5;
    static const std::array<Gg15Ingredient, Count>& Ingredients();
    // The ingredient of a prop item id, or -1.
    static int IndexOf(const std::string& propItemId);

    // Counts the items already used; true when that completes the pot (the status is due now).
    bool Open(const std::function<bool(const std::string&)>& isUsed);
    // A prop use: the ingredient whose motion starts (again, for one already in), or -1.
    int OnUse(const std::string& propItemId) const { return IndexOf(propItemId); }
    // The motion of `index` ended: it is in. True when that completes the pot.
    bool Added(int index);

    bool IsAdded(int index) const { return index >= 0 && index < Count && added_[static_cast<size_t>(index)]; }
    bool Unlocked() const { return unlocked_; }

private:
    // Every ingredient in and not yet unlocked: unlocked now, and true.
    bool JudgeToClear();

    std::array<bool, Count> added_{};
    bool unlocked_ = false;
};

}  // namespace kesh::gg15
