/*
 * Holds the state and arithmetic of the cake stages, apart from any scene object. In the batter, a
 * click is resolved against the tool held before it, which changes the bowl, the entry list and
 * the tool; Judge then reads only the list. The knobs bounce between two ends and are multiplied
 * in pairs, and the fruit throws search the caller's list of points and mark the one they hit.
 */
#include "game/minigames/skill/gb10/Gb10Rules.h"

#include <algorithm>

namespace kesh::gb10 {

// ---- stage one ----

void Gb10Batter::AddEntries(int item) {
    // Unsieved flour adds three entries: the sieve's own closes its button as well, and
    // flourWithoutSieve is not among the right ones, so the batter will fail.
    if (item == flour) {
        Add(flour);
        Add(sieve);
        Add(flourWithoutSieve);
    } else if ((item >= 2 && item <= 7) || item == 9) {
        // The range takes in milk, green and yellow too. The tools and the egg add nothing here;
        // their cases in Click do that.
        Add(item);
    }
}

void Gb10Batter::MeltIfWet() {
    // Only a loose powder dissolves; flour stays as it is.
    if (liquid_ != LiquidState::None && powder_ == PowderState::Some) powder_ = PowderState::None;
}

void Gb10Batter::PourLiquid(int item) {
    if (item == milk) {
        // Milk replaces any liquid state, and a later green or yellow then changes only the
        // colour.
        liquid_ = LiquidState::Milk;
        color_ = LiquidType::Milk;
        return;
    }
    color_ = item == green ? LiquidType::Green : LiquidType::Yellow;
    if (liquid_ == LiquidState::None) liquid_ = LiquidState::Some;
}

void Gb10Batter::PourFlour() {
    if (powder_ != PowderState::Flour) powder_ = PowderState::Flour;
}

void Gb10Batter::BeatEgg() {
    // Egg beaten into milk leaves the state at Milk.
    if (liquid_ != LiquidState::Milk) liquid_ = LiquidState::Egg;
    MeltIfWet();
}

Gb10Act Gb10Batter::Pour(int item, bool toolInBowl) {
    if (item == milk || item == green || item == yellow) {
        PourLiquid(item);
        if (!toolInBowl) MeltIfWet();
        return Gb10Act::Liquid;
    }
    if (item == flour) {
        PourFlour();
        return Gb10Act::Flour;
    }
    // A powder lies dry unless milk is in the bowl.
    if (liquid_ != LiquidState::Milk && powder_ == PowderState::None) powder_ = PowderState::Some;
    return Gb10Act::Powder;
}

Gb10Click Gb10Batter::Click(int item) {
    // Kept because the cases below may change tool_, while the closing step still needs the tool
    // from before the click.
    const ToolState held = tool_;
    Gb10Click result;
    switch (held) {
        case ToolState::None:
            if (item == eggbeater || item == sieve) {
                result.act = Gb10Act::ToolIn;
            } else if (item == egg) {
                if (liquid_ == LiquidState::Milk) {
                    // Both entries go in at once: egg closes the button and wholeEggInMilk spoils
                    // the judgement.
                    Add(egg);
                    Add(wholeEggInMilk);
                    result.act = Gb10Act::EggDropped;
                } else {
                    result.act = Gb10Act::EggTaken;
                }
            } else {
                AddEntries(item);
                result.act = Pour(item, false);
            }
            break;
        case ToolState::WholeEgg:
            if (item == egg) {
                tool_ = ToolState::None;
                // Returning here skips the closing step, which would take the egg up again. The
                // two ToolAway returns do the same for their tools.
                return {Gb10Act::EggAway, true};
            }
            AddEntries(item);
            result.act = item == eggbeater || item == sieve ? Gb10Act::ToolIn : Pour(item, false);
            tool_ = ToolState::None;
            break;
        case ToolState::Eggbeater:
            if (item == eggbeater) {
                tool_ = ToolState::None;
                return {Gb10Act::ToolAway, true};
            }
            if (item == milk || item == green || item == yellow) {
                Add(item);
                // With a tool in the bowl the liquid is poured directly, so a loose powder does
                // not melt.
                PourLiquid(item);
                result.act = Gb10Act::Liquid;
            } else if (item == egg) {
                // The eggbeater gets its entry only when it beats an egg; putting it in or away
                // leaves no trace in the list.
                Add(eggbeater);
                Add(egg);
                BeatEgg();
                result.act = Gb10Act::EggBeaten;
            } else {
                // The eggbeater is put away; the item goes in as with no tool.
                tool_ = ToolState::None;
                AddEntries(item);
                result.act = item == sieve ? Gb10Act::ToolIn : Pour(item, false);
            }
            break;
        case ToolState::Sieve:
            if (item == sieve) {
                tool_ = ToolState::None;
                return {Gb10Act::ToolAway, true};
            }
            if (item == milk || item == green || item == yellow) {
                Add(item);
                PourLiquid(item);
                result.act = Gb10Act::Liquid;
            } else if (item == flour) {
                // The sieve is listed without the fault entry, unlike flour straight from the bag.
                Add(sieve);
                Add(flour);
                PourFlour();
                result.act = Gb10Act::Flour;
            } else if (item == egg) {
                result.act = Gb10Act::EggCracked;
            } else {
                tool_ = ToolState::None;
                AddEntries(item);
                result.act = item == eggbeater ? Gb10Act::ToolIn : Pour(item, false);
            }
            break;
    }
    // The tool the item leaves.
    if (item == eggbeater) {
        tool_ = ToolState::Eggbeater;
    } else if (item == sieve) {
        tool_ = ToolState::Sieve;
    } else if (item == flour) {
        // Sieving uses up the sieve; flour poured any other way has already left tool_ at None.
        if (held == ToolState::Sieve) tool_ = ToolState::None;
    } else if (item == egg) {
        // The egg stays in hand only if it was neither beaten, cracked on the sieve nor dropped
        // into milk.
        bool none = held == ToolState::Eggbeater || held == ToolState::Sieve || liquid_ == LiquidState::Milk;
        tool_ = none ? ToolState::None : ToolState::WholeEgg;
    }
    return result;
}

Gb10Judgement Gb10Batter::Judge() {
    auto counted = [](int e) { return e != eggbeater && e != sieve && e != wholeEggInMilk && e != flourWithoutSieve; };
    // Below five counted entries the list is kept and grows on. Milk, 6, yellow, sieved flour and
    // a beaten egg make five, with the two tools' entries not counted.
    if (std::count_if(added_.begin(), added_.end(), counted) < 5) return Gb10Judgement::None;
    constexpr std::array<int, 7> right{eggbeater, sieve, milk, 6, yellow, flour, egg};
    // Tests that nothing wrong is in the list, not that every right item is there. Green, for one,
    // fails it.
    bool ok = std::all_of(added_.begin(), added_.end(), [&right](int e) { return std::find(right.begin(), right.end(), e) != right.end(); });
    // Only the list is emptied; tool, liquid, colour and powder stay until Reset.
    added_.clear();
    return ok ? Gb10Judgement::Cleared : Gb10Judgement::Failed;
}

void Gb10Batter::Reset() { *this = Gb10Batter(); }

bool Gb10Batter::IsButtonClosed(int item) const { return std::find(added_.begin(), added_.end(), item) != added_.end(); }

// ---- stage two ----

int Gb10Knob::Value() const {
    // A counter beyond the configured values reads as 0 instead of running off the list.
    if (counter < 0 || counter >= static_cast<int>(values.size())) return 0;
    return values[static_cast<size_t>(counter)];
}

void Gb10Knob::Click() {
    counter += direction;
    // The turn is set after the step: from 3 the counter goes to 4 and the direction flips, so the
    // next click gives 3. At 0 it flips back.
    if (counter > 3) direction = -1;
    if (counter <= 0) direction = 1;
}

Gb10Oven::Gb10Oven(std::vector<Gb10Knob> knobs) : knobs_(std::move(knobs)) {}

bool Gb10Oven::Click(int k) {
    if (k < 0 || k >= KnobCount()) return false;
    knobs_[static_cast<size_t>(k)].Click();
    return true;
}

// The count is checked first because Knob throws for an index that does not exist.
int Gb10Oven::Temperature() const { return KnobCount() >= 2 ? Knob(0).Value() * Knob(1).Value() : 0; }
int Gb10Oven::Time() const { return KnobCount() >= 4 ? Knob(2).Value() * Knob(3).Value() : 0; }

bool Gb10Oven::Right() const {
    // With no knobs this is true, as all_of holds over an empty range.
    return std::all_of(knobs_.begin(), knobs_.end(), [](const Gb10Knob& k) { return k.counter == k.correctMark; });
}

std::array<int, 3> Gb10Oven::Digits(int value) {
    // 1234 gives 2, 3, 4 and -45 gives 0, 4, 5.
    int v = std::abs(value) % 1000;
    return {v / 100, (v / 10) % 10, v % 10};
}

// ---- stage four ----

int Gb10Fruits::FindPoint(float aimX, float aimY, const std::vector<Gb10Point>& points, float r0) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Gb10Point& p = points[i];
        if (p.full) continue;
        // The window has no right edge, and list order decides, not nearness. With r0 = 1 and the
        // aim at (500, 300), a point needs y between 240 and 360 and x above 300.
        if (p.y > aimY - halfHeight * r0 && p.y < aimY + halfHeight * r0 && p.x > aimX - reachLeft * r0) return static_cast<int>(i);
    }
    return -1;
}

bool Gb10Fruits::Throw(float aimX, float aimY, std::vector<Gb10Point>& points, float r0, int* hit) {
    // Once the count is reached, each further throw is a miss and changes no point.
    int at = Done() ? -1 : FindPoint(aimX, aimY, points, r0);
    if (hit) *hit = at;
    if (at < 0) return false;
    points[static_cast<size_t>(at)].full = true;
    ++counter_;
    return true;
}

}  // namespace kesh::gb10
