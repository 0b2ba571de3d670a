#pragma once
// Gb10Rules: the cake baking's rules, one model per stage. Stage one mixes a batter: each item
// chosen goes into the bowl according to the tool in hand or in the bowl, and adds its entries to
// the list; once five entries other than the tools' and the two faults are in, the batter is
// judged right (every entry one of the right ones) or wrong. Stage two sets four oven knobs that
// run 0..4 and back; their values give the temperature and the time. Stage four throws fruits at
// a turning cake: a throw lands on the first free point inside a window around the aiming point.

#include <array>
#include <string>
#include <vector>

namespace kesh::gb10 {

enum class ToolState { None = 0, WholeEgg = 1, Eggbeater = 2, Sieve = 3 };
enum class LiquidType { None = 0, Green = 1, Milk = 2, Yellow = 3 };
enum class LiquidState { None = 0, Some = 1, Egg = 2, Milk = 3 };
enum class PowderState { None = 0, Some = 1, Flour = 2 };
enum class Gb10Judgement { None, Cleared, Failed };

// What a click did, for the views: the item's action and whether it stopped before the buttons
// were greyed out (a tool put away, the whole egg put back).
enum class Gb10Act {
    ToolIn,        // the eggbeater or the sieve goes into the bowl
    ToolAway,      // the tool in the bowl was chosen again: put away
    EggTaken,      // the whole egg taken up
    EggAway,       // the whole egg put back
    EggDropped,    // the whole egg dropped into milk
    EggBeaten,     // the egg beaten in with the eggbeater
    EggCracked,    // the egg cracked on the sieve (nothing added)
    Powder,        // a powder poured
    Flour,         // flour poured (through the sieve or straight from the bag)
    Liquid,        // a liquid poured
};

struct Gb10Click {
    Gb10Act act = Gb10Act::Powder;
    bool stopped = false;
};

class Gb10Batter {
public:
    // Item numbers of the buttons.
    static constexpr int eggbeater = 0, sieve = 1, milk = 4, green = 5, yellow = 7, flour = 8, egg = 10;
    // Entries that mark a fault: a whole egg dropped into milk, flour without the sieve.
    static constexpr int wholeEggInMilk = 11, flourWithoutSieve = 12;

    Gb10Click Click(int item);
    // The judgement made each time the bowl settles; a verdict empties the list.
    Gb10Judgement Judge();
    // Everything back to the start (after a failed batter).
    void Reset();

    ToolState Tool() const { return tool_; }
    LiquidState Liquid() const { return liquid_; }
    LiquidType Color() const { return color_; }
    PowderState Powder() const { return powder_; }
    const std::vector<int>& Added() const { return added_; }
    // Whether an item's button is greyed out (its index is in the list).
    bool IsButtonClosed(int item) const;

private:
    void AddEntries(int item);
    void Add(int entry) { added_.push_back(entry); }
    // The item's own action with no tool in the way (a powder, flour from the bag, a liquid).
    Gb10Act Pour(int item, bool toolInBowl);
    void PourLiquid(int item);
    void PourFlour();
    void BeatEgg();
    void MeltIfWet();

    ToolState tool_ = ToolState::None;
    LiquidState liquid_ = LiquidState::None;
    LiquidType color_ = LiquidType::None;
    PowderState powder_ = PowderState::None;
    std::vector<int> added_;
};

// The four knobs: each click steps one knob by its direction (0, 1, 2, 3, 4, 3, 2, 1, 0, 1, ...).
struct Gb10Knob {
    std::vector<int> values;
    int correctMark = 0;
    int direction = 1;
    int counter = 0;

    int Value() const;
    void Click();
    // The icon's turn about z, in degrees.
    float Angle() const { return 90.f - 45.f * static_cast<float>(counter); }
};

class Gb10Oven {
public:
    explicit Gb10Oven(std::vector<Gb10Knob> knobs = {});
    // Steps knob k; false for a knob that does not exist.
    bool Click(int k);
    int Temperature() const;
    int Time() const;
    bool Right() const;
    const Gb10Knob& Knob(int k) const { return knobs_.at(static_cast<size_t>(k)); }
    int KnobCount() const { return static_cast<int>(knobs_.size()); }
    // Three digits, hundreds first (of the value modulo 1000).
    static std::array<int, 3> Digits(int value);

private:
    std::vector<Gb10Knob> knobs_;
};

// A point of the cake in world units, and whether a fruit sits on it.
struct Gb10Point {
    float x = 0, y = 0;
    bool full = false;
};

class Gb10Fruits {
public:
    static constexpr float halfHeight = 60, reachLeft = 200;

    explicit Gb10Fruits(int count = 10) : count_(count) {}
    // The first free point whose y lies strictly within halfHeight · r0 of the aiming point's and
    // whose x is right of aim.x − reachLeft · r0; -1 when none.
    static int FindPoint(float aimX, float aimY, const std::vector<Gb10Point>& points, float r0);
    // A throw: marks the point full and counts the hit (true), or a miss (false).
    bool Throw(float aimX, float aimY, std::vector<Gb10Point>& points, float r0, int* hit = nullptr);
    int Counter() const { return counter_; }
    int Count() const { return count_; }
    bool Done() const { return counter_ >= count_; }

private:
    int count_;
    int counter_ = 0;
};

}  // namespace kesh::gb10
