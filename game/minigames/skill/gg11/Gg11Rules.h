#pragma once
// Gg11Rules: the cake and its fruits. A sideways drag turns the cake: its turn (0 to 1) moves by the
// drag's share of the drag area's width times a speed and wraps, so a drag across the whole width
// turns it once around. A drag lowers every lifted fruit; lifting one fruit lowers the others.
// A poisonous fruit is clicked once: it is removed when its animation ends, and the game is won when
// the last one is gone.

#include <vector>

namespace kesh::gg11 {

class Gg11Rules {
public:
    Gg11Rules(int fruits = 0, int poisons = 0);

    // Wraps a turn into 0 to 1: above 1 less 1 until at most 1, below 0 plus 1 until at least 0
    // (so 1 itself stays 1).
    static float LimitPercent(float value);

    // A drag of `dx` over an area `width` wide (nothing for a width of 0 or less).
    void Turn(float dx, float width, float speed);
    // Lifts a fruit that is down (the others go down) or lowers one that is up; false off the list.
    bool ClickFruit(int index);
    // Starts removing a poisonous fruit; false when it is already going or gone, or off the list.
    bool ClickPoison(int index);
    // Its animation ended: it is gone.
    void PoisonGone(int index);

    float Percent() const { return percent_; }
    bool Up(int index) const { return Has(up_, index) && up_[static_cast<size_t>(index)]; }
    bool Removing(int index) const { return Has(removing_, index) && removing_[static_cast<size_t>(index)]; }
    bool Removed(int index) const { return Has(removed_, index) && removed_[static_cast<size_t>(index)]; }
    bool IsWon() const;

private:
    static bool Has(const std::vector<bool>& v, int index) { return index >= 0 && index < static_cast<int>(v.size()); }

    float percent_ = 0;
    std::vector<bool> up_;
    std::vector<bool> removing_;
    std::vector<bool> removed_;
};

}  // namespace kesh::gg11
