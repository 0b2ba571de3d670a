#pragma once
// Gg9Rules: insects in holes, flipped in the manner of lights-out, and a caterpillar whose length
// is the number of insects out. A click on an insect flips it and its neighbours; the caterpillar
// follows (grows or shrinks to the number out) unless a neighbour held it, which sends it away. With
// no caterpillar, a click settles a new one in a hole. A click on the caterpillar pulls it out of its
// hole and flips that hole's neighbours. The game is won when the caterpillar grows to exactly 5.
// Holes are numbered from 1; hole 0 is the caterpillar's place outside the board. Hole numbers and
// neighbour lists from content are bounded: one off the board is ignored.

#include <vector>

namespace kesh::gg9 {

// One change of the caterpillar's length, in the order it is drawn.
struct Gg9Growth {
    int from = 0;
    int to = 0;
    bool operator==(const Gg9Growth&) const = default;
};

class Gg9Rules {
public:
    static constexpr int WinLength = 5;

    // `neighbours[i]`: the 1-based holes next to hole i + 1. Every insect starts in its hole; the
    // caterpillar starts in `startHole` (its insect out, length 1), or outside the board (length 0)
    // for 0 or a hole off the board.
    explicit Gg9Rules(std::vector<std::vector<int>> neighbours = {}, int startHole = 0);
    // The 3 x 3 board whose neighbours are up, right, down and left, holes numbered row by row.
    static Gg9Rules Grid3(int startHole = 5);

    // A click on the insect of `hole`; false (nothing changes) off the board, on the caterpillar's
    // hole, or once won. The caterpillar's moves are appended to `moves`.
    bool ClickInsect(int hole, std::vector<Gg9Growth>* moves = nullptr);
    // A click on the caterpillar: only while it sits in a hole.
    bool ClickCaterpillar(std::vector<Gg9Growth>* moves = nullptr);

    int Holes() const { return static_cast<int>(out_.size()); }
    bool Out(int hole) const { return Has(hole) && out_[Index(hole)]; }
    bool GreenIn(int hole) const { return exist_ && hole > 0 && hole == curHole_; }
    int CountOut() const;
    bool Exists() const { return exist_; }
    int CurHole() const { return curHole_; }
    int CurLength() const { return curLength_; }
    bool Won() const { return won_; }
    const std::vector<int>& Neighbours(int hole) const;

private:
    bool Has(int hole) const { return hole >= 1 && hole <= Holes(); }
    static size_t Index(int hole) { return static_cast<size_t>(hole - 1); }
    void SetOut(int hole, bool value);
    void GrowTo(int length, std::vector<Gg9Growth>* moves);
    // The caterpillar leaves: it shrinks to 0 and its hole's insect goes in.
    void SendAway(std::vector<Gg9Growth>* moves);
    // A new caterpillar in `hole`, its insect out, grown to `length`.
    void Settle(int hole, int length, std::vector<Gg9Growth>* moves);
    // Flips the neighbours of `hole`; `outOne` settles a caterpillar in the first one that is in.
    void FlipNeighbours(int hole, bool outOne, std::vector<Gg9Growth>* moves);

    std::vector<std::vector<int>> neighbours_;
    std::vector<bool> out_;
    bool exist_ = true;
    int curHole_ = 0;
    int curLength_ = 0;
    bool won_ = false;
};

// A click of a solution: an insect's hole, or 0 for the caterpillar.
// The fewest clicks from the start that win, searched breadth first up to `maxClicks`.
std::vector<int> Gg9Solve(const Gg9Rules& start, int maxClicks);

}  // namespace kesh::gg9
