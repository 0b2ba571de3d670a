#pragma once
// DrtRules: the darts game's rules. A target of numbered fields (a centre and three rings) shows
// a target sum; two of its four colours are drawn, one doubling and one halving the fields of its
// colour. A round is three darts: it is won when the running total comes within `range` of the
// target sum, lost when the total passes the window or when the third dart still leaves it below.
// Three won rounds solve the game. Every draw comes from one seeded source, so a seed replays a game.

#include <array>
#include <cstdint>
#include <vector>

#include "game/minigames/kit/SeededRandom.h"

namespace kesh::drt {

enum class DrtColor { Red = 0, Green = 1, Yellow = 2, Blue = 3 };

// A field's place in the target (the target's centre is the origin) and its colour.
struct DrtField {
    float x = 0;
    float y = 0;
    DrtColor color = DrtColor::Red;
};

// Which field a landing point hit: ring 0 is the centre, 1 to 3 the rings (index into the ring's
// list); ring -1 is no field.
struct DrtHit {
    int ring = -1;
    int index = 0;
    bool operator==(const DrtHit&) const = default;
};

enum class DrtOutcome {
    Continue,  // the total is still below the window: the next dart may be thrown
    Won,       // the round is won (not yet the third)
    Lost,      // the round is lost
    Solved,    // the third round won
};

class DrtRules {
public:
    static constexpr float centreRadius = 87;
    static constexpr std::array<float, 3> ringRadius{203, 333, 465};
    // The shuffled numbers 0..20 give the centre one and at most twenty ring fields one each;
    // ring fields past the twentieth are left out of the target.
    static constexpr int numberCount = 21;
    static constexpr int maxRingFields = numberCount - 1;
    static constexpr int roundsToWin = 3;
    static constexpr int dartsPerRound = 3;

    DrtRules() = default;
    DrtRules(DrtColor centreColor, std::vector<std::vector<DrtField>> rings, uint32_t seed, int range = 3);

    // Draws the round: colours, target sum, field numbers (in that order from the source).
    void Draw();
    // Sets a round by hand (tests): the colours, target sum and shuffled numbers.
    void SetRound(DrtColor doubling, DrtColor halving, int target, const std::array<int, numberCount>& numbers);

    // The field under a point of the target (nearest of its ring; on a tie the earlier one).
    DrtHit FieldAt(float x, float y) const;
    // The field's number and colour; 0 and red for no field.
    int NumberOf(DrtHit hit) const;
    DrtColor ColorOf(DrtHit hit) const;
    // The field's number, doubled in the doubling colour, halved (rounded down) in the halving one.
    int Score(DrtHit hit) const;

    // Scores the dart in hand landing at a point, judges the round and moves to the next dart.
    // Won, Lost and Solved leave the round to be reset (Reset) by the caller.
    DrtOutcome Throw(float x, float y);
    // A new round: points 0, dart 0 and a fresh draw; won rounds stay.
    void Reset();

    int Total() const { return points_[0] + points_[1] + points_[2]; }
    int Point(int dart) const { return points_.at(static_cast<size_t>(dart)); }
    int CurrentDart() const { return dart_; }
    int Level() const { return level_; }
    bool Solved() const { return level_ >= roundsToWin; }
    int Target() const { return target_; }
    int Range() const { return range_; }
    DrtColor Doubling() const { return doubling_; }
    DrtColor Halving() const { return halving_; }
    const std::array<int, numberCount>& Numbers() const { return numbers_; }
    const std::vector<DrtField>& Ring(int ring) const { return rings_.at(static_cast<size_t>(ring - 1)); }
    int RingCount() const { return static_cast<int>(rings_.size()); }

private:
    // The position of a ring field's number in the shuffled list (1 onward, ring by ring).
    int NumberSlot(int ring, int index) const;

    kit::SeededRandom random_;
    DrtColor centreColor_ = DrtColor::Red;
    std::vector<std::vector<DrtField>> rings_{3};
    int range_ = 3;
    DrtColor doubling_ = DrtColor::Red;
    DrtColor halving_ = DrtColor::Green;
    int target_ = 60;
    std::array<int, numberCount> numbers_{};
    std::array<int, dartsPerRound> points_{};
    int dart_ = 0;
    int level_ = 0;
};

}  // namespace kesh::drt
