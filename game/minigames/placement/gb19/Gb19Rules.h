#pragma once
// Gb19Rules: the story of the feather, the scissors and the swab. Its flags enforce the order:
// feather prop used (the scissors can cut) -> scissors on the feather (the feather comes free) ->
// mucus prop used -> swab on the mucus -> swab on the butterfly -> feather on the butterfly, which
// solves it. Every other drop sends the tool back to where it lay. Also the nearness test of a
// dropped tool.

#include <vector>

namespace kesh::gb19 {

struct Gb19Point {
    float x = 0, y = 0;
};

// What a drop does.
enum class Gb19Act {
    SnapBack,    // the tool returns to where it lay
    Cut,         // the scissors cut the feather free
    TakeMucus,   // the swab takes the mucus
    Slime,       // the swab puts the mucus on the butterfly
    Free,        // the feather frees the butterfly: solved
};

class Gb19Rules {
public:
    // A tool is near when its check point is closer than the limit on both axes (strictly).
    static bool Near(Gb19Point target, Gb19Point checkPoint, Gb19Point limit);
    static constexpr Gb19Point scissorsLimit{115, 215};
    static constexpr Gb19Point toolLimit{100, 100};

    // The shared flags, as they stand at the start of every opening.
    bool isSwabUsed = false;
    bool isButterflyTouchable = true;
    bool isButterflyTouchable02 = true;
    bool isFeatherUsed = false;
    bool isFeatherTouchable = true;
    // The scissors' own flag (set with isFeatherUsed) and the swab's.
    bool scissorsFeatherUsed = false;
    bool mucusTaken = false;
    bool isMucousUsed = false;

    void FeatherPropUsed() { scissorsFeatherUsed = isFeatherUsed = true; }
    void MucusPropUsed() { isMucousUsed = true; }
    bool ButterflyTouchable() const { return isButterflyTouchable && isButterflyTouchable02; }

    // The drops, given which targets are near; each returns what happens and sets the flags that
    // change at once.
    Gb19Act DropScissors(bool nearFeather) const;
    Gb19Act DropFeather(bool nearButterfly);
    // The swab near the mucus, the butterfly, or both: the acts in order.
    std::vector<Gb19Act> DropSwab(bool nearMucus, bool nearButterfly);
    bool Solved() const { return solved_; }

private:
    bool solved_ = false;
};

}  // namespace kesh::gb19
