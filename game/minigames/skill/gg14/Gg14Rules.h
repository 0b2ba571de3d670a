#pragma once
// Gg14Rules: the potion-measuring puzzle. A chosen potion fills one container to its brim; the
// player then pours between containers. After each pour every container holding the chosen
// potion's goal amount empties into the flask, the potion's lamp lights and all containers are
// emptied for the next potion. Every lamp lit wins. Potion numbers without a goal (and any number
// outside the table) never light a lamp; lamp numbers are bounded, so no number indexes past the
// lamps.

#include <array>
#include <vector>

namespace kesh::gg14 {

struct Gg14Goal {
    int amount = -1;  // -1: no amount reaches a goal
    int lamp = 0;
};

// What a click on a container did.
enum class Gg14Click { Nothing, Filled, Lifted, Lowered, Poured, Switched };

struct Gg14Pour {
    int from = -1;
    int to = -1;
    int moved = 0;
    bool emptied = false;  // the source gave everything (the pour-all motion)
};

class Gg14Rules {
public:
    static constexpr int LampCount = 5;

    // The goal of a potion number.
    static Gg14Goal GoalOf(int potion);

    // Containers of these capacities, all empty; nothing chosen.
    explicit Gg14Rules(std::vector<int> capacities = {10, 7, 3});

    // A click on a potion: lifts it as the choice, or puts the lifted one back (no choice).
    // Ignored while pouring.
    void ClickPotion(int potion);
    // A click on container `index` (ignored off the list); `pour` gets the amounts moved.
    Gg14Click ClickContainer(int index, Gg14Pour* pour = nullptr);
    // The containers that hold the goal amount now, in index order; none when the potion's lamp is
    // already lit or it has no goal.
    std::vector<int> AtGoal() const;
    // The goal is reached: its lamp lights, every container empties, pouring ends, the choice clears.
    void Reach();
    // Every container empties; pouring ends and the choice clears (no lamp).
    void Clean();

    int Chosen() const { return chosen_; }
    bool Pouring() const { return pouring_; }
    int Lifted() const { return lifted_; }
    int Count() const { return static_cast<int>(amounts_.size()); }
    int Amount(int index) const { return Has(index) ? amounts_[static_cast<size_t>(index)] : 0; }
    int Capacity(int index) const { return Has(index) ? capacities_[static_cast<size_t>(index)] : 0; }
    bool LampLit(int lamp) const { return lamp >= 0 && lamp < LampCount && lamps_[static_cast<size_t>(lamp)]; }
    bool ChosenReached() const { return LampLit(GoalOf(chosen_).lamp); }
    int LitCount() const;
    bool IsWon() const { return LitCount() == LampCount; }
    int FlaskAmount() const { return flask_; }

private:
    bool Has(int index) const { return index >= 0 && index < Count(); }
    void EmptyAll();

    std::vector<int> capacities_;
    std::vector<int> amounts_;
    std::array<bool, LampCount> lamps_{};
    int chosen_ = 0;
    bool pouring_ = false;
    int lifted_ = -1;
    int flask_ = 0;
};

// The fewest container clicks that bring `potion` from a fill of container `fill` to its goal:
// the fill click, then pairs of (source, target); empty when no pouring reaches it.
std::vector<int> Gg14Solve(const std::vector<int>& capacities, int potion, int fill);

}  // namespace kesh::gg14
