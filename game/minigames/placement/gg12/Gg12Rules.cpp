/*
 * Decides where blocks go, which of them join and what a drill drop does, without touching scene
 * objects. A drag goes through MoveBlock and ends in Release, which runs CombineAction for the
 * block or its whole group; a join moves blocks so that handles meet, merges groups through Join
 * or NewGroup and is recorded until TakeCombines. Gg12Drill only declares neighbours with Link,
 * and these join at a later release. Blocks and groups are never erased, so their indices stay
 * valid, and a merged group remains as an empty entry.
 */
#include "game/minigames/placement/gg12/Gg12Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gg12 {

float Gg12Vec::Length() const { return std::sqrt(x * x + y * y); }

Gg12Side Gg12Board::Opposite(Gg12Side side) {
    switch (side) {
        case Gg12Side::Left: return Gg12Side::Right;
        case Gg12Side::Right: return Gg12Side::Left;
        case Gg12Side::Up: return Gg12Side::Down;
        case Gg12Side::Down: return Gg12Side::Up;
    }
    return side;
}

int Gg12Board::Add(Gg12Block block) {
    block.start = block.pos;
    blocks_.push_back(std::move(block));
    return Count() - 1;
}

void Gg12Board::Link(int a, Gg12Side side, int b) {
    Block(a).neighbour[static_cast<size_t>(side)] = b;
    Block(b).neighbour[static_cast<size_t>(Opposite(side))] = a;
}

Gg12Vec Gg12Board::HandleAt(int block, Gg12Side side) const {
    const Gg12Block& b = Block(block);
    return b.pos + b.handle[static_cast<size_t>(side)];
}

// Scales the point along its own direction: with an inner radius of 100, (300, 400) has length 500
// and becomes (60, 80). The test for zero length keeps the division valid.
Gg12Vec Gg12Board::ClampToInner(Gg12Vec point) const {
    float length = point.Length();
    if (length <= inner_ || length <= 0) return point;
    return point * (inner_ / length);
}

Gg12Vec Gg12Board::GroupCentre(int group) const {
    const Gg12Group& g = groups_.at(static_cast<size_t>(group));
    Gg12Vec sum;
    for (int b : g.blocks) sum = sum + Block(b).pos;
    return g.blocks.empty() ? sum : sum * (1.f / static_cast<float>(g.blocks.size()));
}

void Gg12Board::MoveBlock(int block, Gg12Vec to) {
    Gg12Block& b = Block(block);
    if (b.group < 0) {
        b.pos = to;
        return;
    }
    // The group's centre follows the same step, held inside the inner circle.
    Gg12Vec centre = GroupCentre(b.group);
    Gg12Vec wanted = centre + (to - b.pos);
    // The members all take the same step, so joined handles stay together. With an inner radius of
    // 100 and the centre at (90, 0), a drag of (30, 0) asks for (120, 0) and is cut to a step of
    // (10, 0).
    Gg12Vec step = ClampToInner(wanted) - centre;
    for (int m : groups_[static_cast<size_t>(b.group)].blocks) Block(m).pos = Block(m).pos + step;
}

std::optional<Gg12Side> Gg12Board::SideOf(int block, int other) const {
    for (int s = 0; s < gg12Sides; ++s)
        if (Block(block).neighbour[static_cast<size_t>(s)] == other) return static_cast<Gg12Side>(s);
    return std::nullopt;
}

bool Gg12Board::Release(int block) {
    Gg12Block& b = Block(block);
    if (InsideOuter(b.pos)) {
        b.inArea = true;
    } else if (b.group < 0) {
        b.inArea = false;
        b.pos = b.start;
    }
    // The group's list as it stood: a merge empties it on the way.
    std::vector<int> members = b.group >= 0 ? groups_[static_cast<size_t>(b.group)].blocks : std::vector<int>{block};
    for (int m : members)
        for (int s = 0; s < gg12Sides; ++s) CombineAction(m, Block(m).neighbour[static_cast<size_t>(s)]);
    return Block(block).inArea;
}

// The target must be among the block's own neighbours, which also gives the side to compare. The
// distance test is strict: with an outer radius of 400 the limit is 100, and a block exactly 100
// away stays loose.
bool Gg12Board::CombineAction(int block, int target) {
    if (target < 0 || target >= Count() || target == block) return false;
    Gg12Block& b = Block(block);
    Gg12Block& t = Block(target);
    if (b.group >= 0 && b.group == t.group) return false;
    if (!b.inArea || !t.inArea || t.hidden) return false;
    std::optional<Gg12Side> side = SideOf(block, target);
    if (!side) return false;
    // T's handle facing B.
    Gg12Vec handle = HandleAt(target, Opposite(*side));
    if ((b.pos - handle).Length() >= CombineDistance()) return false;

    // A lone block moves to the target and a grouped one takes its group along to a grouped
    // target, but a lone target is drawn to a grouped block, so that the group keeps its place.
    if (b.group < 0) {
        b.pos = handle;
        if (t.group >= 0)
            Join(block, t.group);
        else
            NewGroup(target, block);
    } else if (t.group >= 0) {
        Gg12Vec step = handle - b.pos;
        // Join rewrites b.group and erases from the old list, so the index and the members are
        // copied before the loops.
        const int from = b.group;
        std::vector<int> moving = groups_[static_cast<size_t>(from)].blocks;
        for (int m : moving) Block(m).pos = Block(m).pos + step;
        for (int m : moving) Join(m, t.group);
        groups_[static_cast<size_t>(from)].blocks.clear();
    } else {
        t.pos = HandleAt(block, *side);
        Join(target, b.group);
    }
    combines_.push_back({block, target});
    return true;
}

int Gg12Board::NewGroup(int a, int b) {
    groups_.push_back({"Group" + std::to_string(groupIndex_++), {}});
    const int g = static_cast<int>(groups_.size()) - 1;
    Join(a, g);
    Join(b, g);
    return g;
}

// Keeps a block in at most one group list: it leaves the old one first and is not added twice.
void Gg12Board::Join(int block, int group) {
    Gg12Block& b = Block(block);
    if (b.group >= 0 && b.group != group) {
        auto& old = groups_[static_cast<size_t>(b.group)].blocks;
        old.erase(std::remove(old.begin(), old.end(), block), old.end());
    }
    b.combined = true;
    b.group = group;
    auto& list = groups_[static_cast<size_t>(group)].blocks;
    if (std::find(list.begin(), list.end(), block) == list.end()) list.push_back(block);
}

std::optional<int> Gg12Board::ReleaseConnector(int connector, const std::vector<int>& holes, const std::vector<int>& holesBlock) {
    Release(connector);
    // Read after Release, which may have sent a connector dropped outside back to its start.
    const Gg12Vec at = Block(connector).pos;
    int best = -1;
    float bestDistance = CombineDistance();
    for (size_t i = 0; i < holes.size(); ++i) {
        const Gg12Block& hole = Block(holes[i]);
        if (!hole.hidden) continue;
        float d = (hole.pos - at).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return std::nullopt;
    const size_t targetIndex = best == 3 ? 1 : 0;
    if (targetIndex >= holesBlock.size()) return std::nullopt;
    const int target = holesBlock[targetIndex];
    if (!Block(connector).inArea || !Block(target).inArea) return std::nullopt;
    const int hole = holes[static_cast<size_t>(best)];
    // The hole keeps its own position; only its marks change. The connector becomes hidden, so
    // CombineAction no longer takes it as a target, yet it counts as joined for AllCombined.
    Block(hole).hidden = false;
    Block(hole).inArea = true;
    Block(connector).hidden = true;
    Block(connector).combined = true;
    if (Block(target).group >= 0)
        Join(hole, Block(target).group);
    else
        NewGroup(target, hole);
    combines_.push_back({hole, target});
    return hole;
}

bool Gg12Board::AllCombined(const std::vector<int>& blocks) const {
    // An unknown index such as -1 fails the whole check; an empty list passes.
    return std::all_of(blocks.begin(), blocks.end(), [this](int b) { return b >= 0 && b < Count() && Block(b).combined; });
}

std::vector<Gg12Combine> Gg12Board::TakeCombines() {
    std::vector<Gg12Combine> out;
    out.swap(combines_);
    return out;
}

std::optional<int> Gg12Drill::NearestHole(Gg12Vec at, float distance) const {
    std::optional<int> best;
    float bestDistance = distance;
    for (size_t i = 0; i < holes_.size(); ++i) {
        if (state_[i]) continue;
        float d = (holes_[i] - at).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Gg12Drill::Result Gg12Drill::DropAt(Gg12Board& board, Gg12Vec at, int collidersUnderHole) {
    Result r;
    if (at.Length() > board.Outer()) {
        r.drop = Drop::Back;
        return r;
    }
    std::optional<int> hole = NearestHole(at, board.CombineDistance());
    if (!hole) return r;
    r.hole = *hole;
    // A blocked place is not marked as drilled, so it can be tried again.
    if (collidersUnderHole > 1) {
        r.drop = Drop::Blocked;
        return r;
    }
    r.drop = Drop::Drilled;
    state_[static_cast<size_t>(*hole)] = true;
    // Place 0 links pair 0 and place 3 links pair 2. Pair 1 waits for two places: drilling place 1
    // first links nothing, and place 2 then links the pair, or the other way round.
    switch (*hole) {
        case 0: LinkPair(board, 0, r.linked); break;
        case 3: LinkPair(board, 2, r.linked); break;
        case 1:
        case 2:
            if (state_.size() > 2 && state_[1] && state_[2]) LinkPair(board, 1, r.linked);
            break;
        default: break;
    }
    return r;
}

void Gg12Drill::LinkPair(Gg12Board& board, int pair, std::vector<int>& linked) const {
    const size_t k = static_cast<size_t>(pair);
    // A pair missing from either list is neither linked nor reported, so its event does not fire.
    if (k >= down_.size() || k >= up_.size()) return;
    board.Link(down_[k], Gg12Side::Up, up_[k]);
    linked.push_back(pair);
}

bool Gg12SoundGate::TryPlay(float time) {
    // A sound at 0 s sets until_ to 1: a try at 0.5 is refused, one at 1.0 plays.
    if (busy_ && time < until_) return false;
    busy_ = true;
    until_ = time + busySeconds;
    return true;
}

}  // namespace kesh::gg12
