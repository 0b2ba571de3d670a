/*
 * Holds the eight bar heights and finds the shortest way to level them. A press goes through
 * Apply, which tests the whole group before it changes a bar, so a group moves together or not at
 * all. Solution runs the same Apply on copies, so the search obeys the rules of play and leaves
 * the live heights alone. Its states travel as single numbers, packed and unpacked by two helpers
 * that must stay inverse to each other.
 */
#include "game/minigames/board/gg22/Gg22Rules.h"

#include <algorithm>
#include <deque>

namespace kesh::gg22 {

namespace {

const std::array<std::vector<int>, Gg22Rules::Groups> kGg22Groups{{{3, 4}, {0, 5}, {1, 6}, {4, 7}, {0, 3, 6}, {1, 2, 5}}};
const std::vector<int> kGg22NoBars;

// A state as a base-5 number of the eight heights, bar 0 lowest.
int Gg22Encode(const Gg22Rules::Heights& h) {
    // Works from bar 7 down so that bar 0 ends as the lowest digit: heights 3, 1 and then zeros
    // give 3 + 1 * 5 = 8.
    int code = 0;
    for (int bar = Gg22Rules::Bars - 1; bar >= 0; --bar) code = code * Gg22Rules::Levels + h[static_cast<size_t>(bar)];
    return code;
}

Gg22Rules::Heights Gg22Decode(int code) {
    Gg22Rules::Heights h{};
    for (int bar = 0; bar < Gg22Rules::Bars; ++bar) {
        h[static_cast<size_t>(bar)] = code % Gg22Rules::Levels;
        code /= Gg22Rules::Levels;
    }
    return h;
}

}  // namespace

const std::vector<int>& Gg22Rules::Group(int group) {
    if (group < 0 || group >= Groups) return kGg22NoBars;
    return kGg22Groups[static_cast<size_t>(group)];
}

Gg22Rules::Gg22Rules(const Heights& heights) {
    // AtBoundary tests for equality with 0 or 4, so a height outside the range would slip past it.
    for (size_t i = 0; i < heights_.size(); ++i) heights_[i] = std::clamp(heights[i], 0, Levels - 1);
}

bool Gg22Rules::AtBoundary(int bar, bool up) const { return Height(bar) == (up ? 0 : Levels - 1); }

std::vector<int> Gg22Rules::Apply(Press press) {
    const std::vector<int>& bars = Group(press.group);
    std::vector<int> blocked;
    for (int bar : bars)
        if (AtBoundary(bar, press.up)) blocked.push_back(bar);
    // From the start heights, group 3 (bars 4 and 7) pressed up returns {4}: bar 4 is at 0, so bar
    // 7 stays at 3.
    if (!blocked.empty()) return blocked;
    for (int bar : bars) heights_[static_cast<size_t>(bar)] += press.up ? -1 : 1;
    return {};
}

bool Gg22Rules::IsSolved() const {
    return std::all_of(heights_.begin(), heights_.end(), [](int h) { return h == Middle; });
}

std::vector<Gg22Rules::Press> Gg22Rules::Solution() const {
    int states = 1;
    for (int i = 0; i < Bars; ++i) states *= Levels;
    // For each reached state: the state it came from and the press (group * 2 + up), -1 unreached.
    std::vector<int> from(static_cast<size_t>(states), -1), by(static_cast<size_t>(states), -1);
    const int start = Gg22Encode(heights_);
    // The start is its own predecessor, which marks it as reached.
    from[static_cast<size_t>(start)] = start;
    std::deque<int> queue{start};
    int goal = -1;
    while (!queue.empty()) {
        const int code = queue.front();
        queue.pop_front();
        Gg22Rules here(Gg22Decode(code));
        // The queue runs in order of press count, so the first solved state taken out is a nearest
        // one.
        if (here.IsSolved()) {
            goal = code;
            break;
        }
        for (int move = 0; move < Groups * 2; ++move) {
            Gg22Rules next = here;
            if (!next.Apply({move / 2, move % 2 == 1}).empty()) continue;
            const int nextCode = Gg22Encode(next.heights_);
            if (from[static_cast<size_t>(nextCode)] != -1) continue;
            from[static_cast<size_t>(nextCode)] = code;
            by[static_cast<size_t>(nextCode)] = move;
            queue.push_back(nextCode);
        }
    }
    std::vector<Press> presses;
    for (int code = goal; code != -1 && code != start; code = from[static_cast<size_t>(code)]) {
        const int move = by[static_cast<size_t>(code)];
        presses.push_back({move / 2, move % 2 == 1});
    }
    std::reverse(presses.begin(), presses.end());
    return presses;
}

}  // namespace kesh::gg22
