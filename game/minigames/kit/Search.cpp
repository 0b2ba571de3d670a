/*
 * Answers path, reachability and flood queries with one breadth-first search. Breadth records each
 * cell's predecessor as it goes; ShortestPath follows those records back from the goal, while
 * Flood keeps just the visit order.
 */
#include "game/minigames/kit/Search.h"

#include <algorithm>
#include <deque>

#include "game/minigames/kit/Directions.h"

namespace kesh::kit {

namespace {

constexpr int NoCell = -1;

// Breadth-first from `start` through the cells `enter` admits; `from` gets each reached cell's
// predecessor index (the start is its own). Stops early once `goal` is reached, when given.
std::vector<RowCol> Breadth(GridSize size, RowCol start, const CellTest& enter, std::vector<int>& from, const RowCol* goal) {
    std::vector<RowCol> order;
    // NoCell doubles as the "not visited" mark. Filling the table before the early return lets
    // ShortestPath look up the goal even when the start is refused.
    from.assign(static_cast<size_t>(size.Count()), NoCell);
    if (!size.Contains(start) || !enter(start)) return order;
    auto index = [&](RowCol c) { return c.row * size.cols + c.col; };
    std::deque<RowCol> queue{start};
    from[static_cast<size_t>(index(start))] = index(start);
    while (!queue.empty()) {
        RowCol cell = queue.front();
        queue.pop_front();
        order.push_back(cell);
        if (goal && cell == *goal) break;
        for (Dir4 d : AllDir4) {
            RowCol next = Step(cell, d);
            if (!size.Contains(next) || from[static_cast<size_t>(index(next))] != NoCell || !enter(next)) continue;
            // Marking a cell when it is queued, not when it is taken out, keeps it from being
            // queued twice and keeps its first, shortest link.
            from[static_cast<size_t>(index(next))] = index(cell);
            queue.push_back(next);
        }
    }
    return order;
}

}  // namespace

std::vector<RowCol> ShortestPath(GridSize size, RowCol start, RowCol goal, const CellTest& open) {
    if (!size.Contains(goal) || !open(goal)) return {};
    std::vector<int> from;
    Breadth(size, start, open, from, &goal);
    int at = goal.row * size.cols + goal.col;
    if (from.empty() || from[static_cast<size_t>(at)] == NoCell) return {};
    std::vector<RowCol> path;
    while (true) {
        path.push_back({at / size.cols, at % size.cols});
        int prev = from[static_cast<size_t>(at)];
        // The start is its own predecessor, which ends the walk. In a 1 x 3 row from 0 to 2 the
        // table is 0, 0, 1, so the walk gives 2, 1, 0 and is then reversed.
        if (prev == at) break;
        at = prev;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool Reachable(GridSize size, RowCol start, RowCol goal, const CellTest& open) { return !ShortestPath(size, start, goal, open).empty(); }

std::vector<RowCol> Flood(GridSize size, RowCol start, const CellTest& inRegion) {
    std::vector<int> from;
    return Breadth(size, start, inRegion, from, nullptr);
}

}  // namespace kesh::kit
