/*
 * Keeps the board as one out flag per hole plus the caterpillar's hole, length and existence. A
 * click flips flags first and then brings the caterpillar's length into line. GrowTo records each
 * length change for the animation and detects the win. Gg9Solve plays the same rules on copies of
 * the board, so a search leaves its start untouched.
 */
#include "game/minigames/skill/gg9/Gg9Rules.h"

#include <algorithm>
#include <map>
#include <queue>
#include <tuple>

namespace kesh::gg9 {

// With no valid startHole the caterpillar still exists, at hole 0 and length 0. The first insect
// click then makes it grow beside the board instead of settling it in a hole.
Gg9Rules::Gg9Rules(std::vector<std::vector<int>> neighbours, int startHole)
    : neighbours_(std::move(neighbours)), out_(neighbours_.size(), false) {
    const int n = Holes();
    for (size_t i = 0; i < neighbours_.size(); ++i) {
        auto& list = neighbours_[i];
        const int self = static_cast<int>(i) + 1;
        // Bounding the lists here lets later code use neighbours without checks. A hole listed as
        // its own neighbour would be flipped twice by one click.
        list.erase(std::remove_if(list.begin(), list.end(), [n, self](int h) { return h < 1 || h > n || h == self; }), list.end());
    }
    if (Has(startHole)) {
        SetOut(startHole, true);
        curHole_ = startHole;
        curLength_ = 1;
    }
}

Gg9Rules Gg9Rules::Grid3(int startHole) {
    std::vector<std::vector<int>> neighbours(9);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Hole 5 gets 2, 6, 8, 4. The order counts, because FlipNeighbours settles the
            // caterpillar in the first listed neighbour whose insect is in.
            auto& list = neighbours[static_cast<size_t>(r * 3 + c)];
            if (r > 0) list.push_back((r - 1) * 3 + c + 1);
            if (c < 2) list.push_back(r * 3 + c + 2);
            if (r < 2) list.push_back((r + 1) * 3 + c + 1);
            if (c > 0) list.push_back(r * 3 + c);
        }
    }
    return Gg9Rules(neighbours, startHole);
}

const std::vector<int>& Gg9Rules::Neighbours(int hole) const {
    static const std::vector<int> none;
    return Has(hole) ? neighbours_[Index(hole)] : none;
}

int Gg9Rules::CountOut() const { return static_cast<int>(std::count(out_.begin(), out_.end(), true)); }

void Gg9Rules::SetOut(int hole, bool value) {
    if (Has(hole)) out_[Index(hole)] = value;
}

// Only the final length of a move is tested: 0 to 5 wins, while 4 to 6 does not. No length change
// means no recorded move.
void Gg9Rules::GrowTo(int length, std::vector<Gg9Growth>* moves) {
    if (length == curLength_) return;
    // Growing to exactly 5 passes the step from 4 to 5: the win.
    if (length > curLength_ && length == WinLength) won_ = true;
    if (moves) moves->push_back({curLength_, length});
    curLength_ = length;
}

void Gg9Rules::SendAway(std::vector<Gg9Growth>* moves) {
    const int hole = curHole_;
    exist_ = false;
    GrowTo(0, moves);
    SetOut(hole, false);
    curHole_ = 0;
}

void Gg9Rules::Settle(int hole, int length, std::vector<Gg9Growth>* moves) {
    SetOut(hole, true);
    exist_ = true;
    GrowTo(0, moves);
    curHole_ = hole;
    GrowTo(length, moves);
}

// The length is worked out before anything flips. On the 3 x 3 board with only hole 5 out, a click
// on the caterpillar puts 5 in, and its four neighbours are about to come out. The caterpillar
// therefore settles in hole 2 at length 4, and 6, 8 and 4 come out after it.
void Gg9Rules::FlipNeighbours(int hole, bool outOne, std::vector<Gg9Growth>* moves) {
    // The length a settled caterpillar takes: the number out once the neighbours have flipped.
    int lengthAfter = 0;
    if (outOne) {
        const auto& next = Neighbours(hole);
        for (int h = 1; h <= Holes(); ++h) {
            // When a caterpillar may settle, the callers have already put this hole's insect in,
            // so it must not be counted.
            if (h == hole) continue;
            const bool neighbour = std::find(next.begin(), next.end(), h) != next.end();
            if (neighbour ? !Out(h) : Out(h)) ++lengthAfter;
        }
    }
    bool settled = false;
    for (int h : Neighbours(hole)) {
        if (GreenIn(h)) {
            SendAway(moves);
        } else if (!Out(h)) {
            if (outOne && !settled) {
                settled = true;
                Settle(h, lengthAfter, moves);
            } else {
                SetOut(h, true);
            }
        } else {
            SetOut(h, false);
        }
    }
}

// From the 3 x 3 start with 5 out, a click on 1 brings out 1, 2 and 4. Hole 5 is no neighbour of
// 1, so the caterpillar stays and grows from 1 to 4.
bool Gg9Rules::ClickInsect(int hole, std::vector<Gg9Growth>* moves) {
    if (!Has(hole) || GreenIn(hole) || won_) return false;
    bool follows = exist_;
    for (int h : Neighbours(hole))
        if (GreenIn(h)) follows = false;
    if (exist_ || Out(hole)) {
        const bool back = exist_;
        SetOut(hole, !Out(hole));
        FlipNeighbours(hole, !back, moves);
    } else {
        FlipNeighbours(hole, false, moves);
        // The clicked insect is still in when the count is taken, hence the one added.
        Settle(hole, CountOut() + 1, moves);
    }
    if (follows && exist_) GrowTo(CountOut(), moves);
    return true;
}

bool Gg9Rules::ClickCaterpillar(std::vector<Gg9Growth>* moves) {
    if (!exist_ || curHole_ == 0 || won_) return false;
    // Saved because SendAway resets curHole_ to 0. If every neighbour was out, none takes the
    // caterpillar and it is gone until a later click settles one.
    const int hole = curHole_;
    SendAway(moves);
    FlipNeighbours(hole, true, moves);
    return true;
}

// Breadth first order makes the first win found a shortest one. An empty result means no win
// within maxClicks, or a start that is already won and refuses clicks. The key needs no won flag,
// since a winning board is returned and never queued.
std::vector<int> Gg9Solve(const Gg9Rules& start, int maxClicks) {
    using Key = std::tuple<std::vector<bool>, bool, int, int>;
    auto key = [](const Gg9Rules& r) {
        std::vector<bool> out;
        for (int h = 1; h <= r.Holes(); ++h) out.push_back(r.Out(h));
        return Key{out, r.Exists(), r.CurHole(), r.CurLength()};
    };
    std::map<Key, bool> seen{{key(start), true}};
    std::queue<std::pair<Gg9Rules, std::vector<int>>> open;
    open.push({start, {}});
    while (!open.empty()) {
        auto [rules, clicks] = open.front();
        open.pop();
        if (static_cast<int>(clicks.size()) >= maxClicks) continue;
        for (int click = 0; click <= rules.Holes(); ++click) {
            Gg9Rules next = rules;
            if (!(click == 0 ? next.ClickCaterpillar() : next.ClickInsect(click))) continue;
            std::vector<int> path = clicks;
            path.push_back(click);
            if (next.Won()) return path;
            if (seen.emplace(key(next), true).second) open.push({next, path});
        }
    }
    return {};
}

}  // namespace kesh::gg9
