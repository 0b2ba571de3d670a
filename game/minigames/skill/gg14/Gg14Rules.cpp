/*
 * Keeps the puzzle's state and finds shortest pouring sequences for it. A round runs from choosing
 * a potion, through a first container click that fills, to pours made by pairs of clicks, source
 * and then target. Pouring itself lights nothing: the caller asks AtGoal and then calls Reach,
 * which reads the chosen potion and so must come before Clean clears it. Lamps and the flask total
 * last across rounds. The solver works on its own copy of the amounts and follows the same pouring
 * rule.
 */
#include "game/minigames/skill/gg14/Gg14Rules.h"

#include <algorithm>
#include <map>
#include <queue>

namespace kesh::gg14 {

// Each potion with a goal has its own lamp, 0 to 4. The amount of -1 marks the others, and must be
// tested before the lamp, since their lamp of 0 belongs to potion 3.
Gg14Goal Gg14Rules::GoalOf(int potion) {
    switch (potion) {
        case 2: return {9, 3};
        case 3: return {6, 0};
        case 5: return {8, 1};
        case 6: return {2, 2};
        case 8: return {4, 4};
        default: return {-1, 0};
    }
}

// amounts_ takes its size from capacities_, not from the moved parameter, so capacities_ must stay
// declared first.
Gg14Rules::Gg14Rules(std::vector<int> capacities) : capacities_(std::move(capacities)), amounts_(capacities_.size(), 0) {
    // A capacity of at least 1 means that a filled container is never empty.
    for (int& c : capacities_) c = std::max(c, 1);
}

void Gg14Rules::ClickPotion(int potion) {
    if (pouring_) return;
    // 0 stands for no choice, so clicking the chosen potion again puts it back.
    chosen_ = chosen_ == potion ? 0 : potion;
}

Gg14Click Gg14Rules::ClickContainer(int index, Gg14Pour* pour) {
    if (!Has(index)) return Gg14Click::Nothing;
    const size_t i = static_cast<size_t>(index);
    if (!pouring_) {
        // The first fill needs a chosen potion; from then on the choice is locked until Reach or
        // Clean.
        if (chosen_ == 0) return Gg14Click::Nothing;
        pouring_ = true;
        amounts_[i] = capacities_[i];
        return Gg14Click::Filled;
    }
    if (lifted_ < 0) {
        lifted_ = index;
        return Gg14Click::Lifted;
    }
    if (lifted_ == index) {
        lifted_ = -1;
        return Gg14Click::Lowered;
    }
    const size_t from = static_cast<size_t>(lifted_);
    const int room = capacities_[i] - amounts_[i];
    // Nothing can flow from an empty source or into a full target, so the lift passes to the
    // clicked container instead.
    if (amounts_[from] == 0 || room == 0) {
        lifted_ = index;
        return Gg14Click::Switched;
    }
    // A pour stops when the source is empty or the target is full: 10 units poured into an empty
    // container of 7 move 7 and leave 3.
    const int moved = std::min(room, amounts_[from]);
    amounts_[from] -= moved;
    amounts_[i] += moved;
    if (pour) *pour = {lifted_, index, moved, amounts_[from] == 0};
    lifted_ = -1;
    return Gg14Click::Poured;
}

std::vector<int> Gg14Rules::AtGoal() const {
    std::vector<int> out;
    const Gg14Goal goal = GoalOf(chosen_);
    // A potion whose lamp is lit reports no containers, so its goal cannot be collected twice.
    if (goal.amount < 0 || LampLit(goal.lamp)) return out;
    for (int i = 0; i < Count(); ++i)
        if (amounts_[static_cast<size_t>(i)] == goal.amount) out.push_back(i);
    return out;
}

void Gg14Rules::Reach() {
    const Gg14Goal goal = GoalOf(chosen_);
    if (goal.amount >= 0 && !LampLit(goal.lamp)) {
        // The goal amount is added once, however many containers hold it.
        flask_ += goal.amount;
        lamps_[static_cast<size_t>(goal.lamp)] = true;
    }
    Clean();
}

void Gg14Rules::Clean() {
    EmptyAll();
    pouring_ = false;
    lifted_ = -1;
    chosen_ = 0;
}

void Gg14Rules::EmptyAll() { std::fill(amounts_.begin(), amounts_.end(), 0); }

int Gg14Rules::LitCount() const { return static_cast<int>(std::count(lamps_.begin(), lamps_.end(), true)); }

// Searches states level by level, so the first one that holds the goal needs the fewest pours.
// With capacities 10, 7, 3, potion 8 (goal 4) and fill 0, the amounts go 10,0,0 to 3,7,0 to 3,4,3,
// and the clicks are 0, 0, 1, 1, 2.
std::vector<int> Gg14Solve(const std::vector<int>& capacities, int potion, int fill) {
    const int goal = Gg14Rules::GoalOf(potion).amount;
    const int n = static_cast<int>(capacities.size());
    if (goal < 0 || fill < 0 || fill >= n) return {};
    std::vector<int> start(capacities.size(), 0);
    start[static_cast<size_t>(fill)] = capacities[static_cast<size_t>(fill)];
    // Breadth first over the amounts; each step is one pour (source, target).
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> seen;
    // Each state maps to the one before it and the pour that led here; the start points to itself.
    seen[start] = {start, {-1, -1}};
    std::queue<std::vector<int>> open;
    open.push(start);
    while (!open.empty()) {
        std::vector<int> at = open.front();
        open.pop();
        const bool reached = std::find(at.begin(), at.end(), goal) != at.end();
        // The fill alone does not count as a solution; at least one pour has to follow it.
        if (reached && at != start) {
            std::vector<int> clicks;
            for (std::vector<int> s = at; s != start; s = seen[s].first) {
                // The path is walked backwards and built from the front, so the target goes in
                // before its source to read as source, target.
                clicks.insert(clicks.begin(), seen[s].second.second);
                clicks.insert(clicks.begin(), seen[s].second.first);
            }
            clicks.insert(clicks.begin(), fill);
            return clicks;
        }
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                const size_t ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
                // Skips the pairs that ClickContainer would treat as a switch rather than a pour.
                if (a == b || at[ia] == 0 || at[ib] == capacities[ib]) continue;
                std::vector<int> next = at;
                const int moved = std::min(at[ia], capacities[ib] - at[ib]);
                next[ia] -= moved;
                next[ib] += moved;
                // A state seen earlier was reached in no more pours, so its first path is kept,
                // and the search ends once no new states appear.
                if (seen.count(next)) continue;
                seen[next] = {at, {a, b}};
                open.push(next);
            }
        }
    }
    return {};
}

}  // namespace kesh::gg14
