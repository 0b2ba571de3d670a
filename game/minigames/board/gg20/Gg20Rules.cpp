/*
 * Models the turning tiles on plain points, so moves can be tried on copies. MarksOn picks the
 * marks, Click rotates them in place and counts the turn, and IsSolved compares the first two with
 * their goals. Solution runs the same Click on copies and leaves this object unchanged.
 */
#include "game/minigames/board/gg20/Gg20Rules.h"

#include <cmath>
#include <deque>
#include <utility>

namespace kesh::gg20 {

// This is a square, not a circle, and its edge is outside: a difference of exactly d isn't near.
bool Gg20Rules::Near(Gg20Point a, Gg20Point b, float d) { return std::fabs(a.x - b.x) < d && std::fabs(a.y - b.y) < d; }

std::vector<int> Gg20Rules::MarksOn(int tile) const {
    std::vector<int> on;
    if (tile < 0 || tile >= Tiles()) return on;
    const Gg20Point centre = s_.tiles[static_cast<size_t>(tile)];
    for (int m = 0; m < Marks(); ++m)
        if (Near(s_.marks[static_cast<size_t>(m)], centre, s_.reach)) on.push_back(m);
    return on;
}

bool Gg20Rules::Click(int tile) {
    const std::vector<int> on = MarksOn(tile);
    if (on.size() != 2) return false;
    const Gg20Point c = s_.tiles[static_cast<size_t>(tile)];
    for (int m : on) {
        Gg20Point& p = s_.marks[static_cast<size_t>(m)];
        const float dx = p.x - c.x, dy = p.y - c.y;
        // Offset (dx, dy) becomes (-dy, dx). About centre (50, 50), a mark at (150, 50) has offset
        // (100, 0) and lands at (50, 150).
        p = {c.x - dy, c.y + dx};
    }
    if (turns_.size() < s_.tiles.size()) turns_.resize(s_.tiles.size(), 0);
    ++turns_[static_cast<size_t>(tile)];
    return true;
}

int Gg20Rules::Turns(int tile) const {
    return tile >= 0 && static_cast<size_t>(tile) < turns_.size() ? turns_[static_cast<size_t>(tile)] : 0;
}

bool Gg20Rules::IsSolved() const {
    // Without both coloured marks the reads below would run past the list.
    if (Marks() < 2) return false;
    return Near(Mark(Red), s_.redGoal, s_.tolerance) && Near(Mark(Yellow), s_.yellowGoal, s_.tolerance);
}

std::vector<int> Gg20Rules::Solution(int limit) const {
    // The marks' places are few: a plain search over click sequences, keeping the first visit.
    std::deque<std::pair<Gg20Rules, std::vector<int>>> queue{{*this, {}}};
    std::vector<std::vector<Gg20Point>> seen{s_.marks};
    while (!queue.empty()) {
        auto [rules, clicks] = queue.front();
        queue.pop_front();
        if (rules.IsSolved()) return clicks;
        // Sequences at the limit are still tested above, but not extended.
        if (static_cast<int>(clicks.size()) >= limit) continue;
        for (int t = 0; t < Tiles(); ++t) {
            Gg20Rules next = rules;
            if (!next.Click(t)) continue;
            bool known = false;
            for (const auto& marks : seen) known = known || marks == next.s_.marks;
            // The queue runs in order of length, so an arrangement seen before was reached in no
            // more clicks. The comparison is exact, without tolerance.
            if (known) continue;
            seen.push_back(next.s_.marks);
            std::vector<int> more = clicks;
            more.push_back(t);
            queue.emplace_back(std::move(next), std::move(more));
        }
    }
    return {};
}

}  // namespace kesh::gg20
