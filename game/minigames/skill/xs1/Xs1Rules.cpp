/*
 * Models the light puzzle on a grid of booleans, with Press as the one operation that changes it.
 * Scrambling and solving are both built from Press, so a scrambled grid can always be solved. On a
 * 3 x 3 grid different sets of presses give different results, so a scramble of at least one cell
 * never starts out solved.
 */
#include "game/minigames/skill/xs1/Xs1Rules.h"

#include <algorithm>

#include "game/minigames/kit/Directions.h"
#include "game/minigames/kit/SeededRandom.h"

namespace kesh::xs1 {

Xs1Rules::Xs1Rules() : lit_(Size, Size, true) {}

Xs1Rules::Xs1Rules(const std::vector<bool>& lit) : lit_(kit::Grid<bool>::FromRows(Size, Size, lit)) {}

std::vector<kit::RowCol> Xs1Rules::ScramblePresses(uint32_t seed, int count) {
    std::vector<kit::RowCol> cells = kit::Grid<bool>(Size, Size).Cells();
    kit::SeededRandom random(seed);
    random.Shuffle(cells);
    // Cutting a shuffled list of all cells keeps the picks distinct. The count is clamped first: 0
    // gives 1 cell and 12 gives 9.
    cells.resize(static_cast<size_t>(std::clamp(count, 1, Size * Size)));
    return cells;
}

Xs1Rules Xs1Rules::Scrambled(uint32_t seed, int count) {
    Xs1Rules rules;
    for (kit::RowCol cell : ScramblePresses(seed, count)) rules.Press(cell);
    return rules;
}

bool Xs1Rules::Press(kit::RowCol cell) {
    if (!lit_.Contains(cell)) return false;
    lit_.at(cell) = !lit_.at(cell);
    for (kit::Dir4 d : kit::AllDir4) {
        kit::RowCol next = kit::Step(cell, d);
        // Neighbours off the grid are skipped, so a corner press flips 3 lights, an edge press 4
        // and the centre 5.
        if (lit_.Contains(next)) lit_.at(next) = !lit_.at(next);
    }
    return true;
}

int Xs1Rules::LitCount() const {
    auto values = lit_.Values();
    return static_cast<int>(std::count(values.begin(), values.end(), true));
}

std::vector<kit::RowCol> Xs1Rules::Solution() const {
    // Nine cells give 512 sets of presses; the order of presses does not matter.
    const std::vector<kit::RowCol> cells = lit_.Cells();
    std::vector<kit::RowCol> best;
    bool found = false;
    for (unsigned set = 0; set < (1u << cells.size()); ++set) {
        // Each set is tried on a fresh copy, so this grid stays unchanged. Bit i stands for
        // cells[i]: set 5 (binary 101) presses cells 0 and 2.
        Xs1Rules trial = *this;
        std::vector<kit::RowCol> presses;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!(set & (1u << i))) continue;
            trial.Press(cells[i]);
            presses.push_back(cells[i]);
        }
        // The found flag tells "no answer yet" from an empty answer, which is the right one for a
        // grid already solved.
        if (trial.IsSolved() && (!found || presses.size() < best.size())) {
            best = presses;
            found = true;
        }
    }
    return best;
}

}  // namespace kesh::xs1
