#pragma once
// Gg12Rules: the block building board. Blocks lie around a round building area (outer radius
// R_out, inner radius R_in, about the centre (0, 0)); a block released inside the area snaps onto
// a declared neighbour when it lies close to that neighbour's matching handle, and snapped blocks
// form named groups ("Group1", "Group2", ...) that move as one. The drill makes holes, each hole
// (or pair of holes) joining a pair of blocks as upper and lower neighbours; a connector dropped
// near a hidden hole block shows it and joins it to its block; the vine attaches only once every
// listed block is joined. Plain data: the components move their objects after it.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kesh::gg12 {

struct Gg12Vec {
    float x = 0, y = 0;
    Gg12Vec operator+(Gg12Vec o) const { return {x + o.x, y + o.y}; }
    Gg12Vec operator-(Gg12Vec o) const { return {x - o.x, y - o.y}; }
    Gg12Vec operator*(float k) const { return {x * k, y * k}; }
    float Length() const;
    bool operator==(const Gg12Vec&) const = default;
};

enum class Gg12Side { Left, Right, Up, Down };
constexpr int gg12Sides = 4;

struct Gg12Block {
    std::string name;
    Gg12Vec pos;
    Gg12Vec start;  // the start pose a block outside the area returns to
    // The neighbour on each side (a block index, or -1), and this block's handle on that side as
    // an offset from its position.
    std::array<int, gg12Sides> neighbour{-1, -1, -1, -1};
    std::array<Gg12Vec, gg12Sides> handle{};
    bool inArea = false;
    bool combined = false;
    bool hidden = false;  // a hole block before its connector reveals it
    int group = -1;
};

struct Gg12Group {
    std::string name;
    std::vector<int> blocks;
};

// One combine: the two blocks, for their events and the combine sound.
struct Gg12Combine {
    int block, target;
    bool operator==(const Gg12Combine&) const = default;
};

class Gg12Board {
public:
    Gg12Board(float outerRadius, float innerRadius) : outer_(outerRadius), inner_(innerRadius) {}

    int Add(Gg12Block block);
    // Makes `b` the neighbour of `a` on `side` and `a` the neighbour of `b` on the opposite side.
    void Link(int a, Gg12Side side, int b);

    float Outer() const { return outer_; }
    float Inner() const { return inner_; }
    // The combine distance: a quarter of the outer radius.
    float CombineDistance() const { return outer_ * 0.25f; }
    static Gg12Side Opposite(Gg12Side side);

    // Where a block's handle on a side lies.
    Gg12Vec HandleAt(int block, Gg12Side side) const;
    // Strictly inside the outer circle (a block exactly at R_out is outside).
    bool InsideOuter(Gg12Vec p) const { return p.Length() < outer_; }

    // Drags: a single block goes where it is put; a grouped one moves its whole group by the same
    // step, and its group's centre is kept inside the inner circle.
    void MoveBlock(int block, Gg12Vec to);
    // The point pulled back onto the inner circle when it lies outside it.
    Gg12Vec ClampToInner(Gg12Vec point) const;
    Gg12Vec GroupCentre(int group) const;

    // A block released where it lies: inside the area it is marked so; outside and single it
    // returns to its start. Then it (or every block of its group, in list order) tries to combine
    // with its neighbours left, right, up and down. True when it lies in the area.
    bool Release(int block);
    // One combine attempt of `block` with `target`; true when they joined.
    bool CombineAction(int block, int target);

    // The connector `connector` released: the nearest hidden hole of `holes` within a quarter of
    // R_out (strictly) is shown and joined to its block (entry 1 of `holesBlock` for the fourth
    // hole, entry 0 for the others), when the connector and that block lie in the area. The hole
    // revealed, or none.
    std::optional<int> ReleaseConnector(int connector, const std::vector<int>& holes, const std::vector<int>& holesBlock);

    // All of the listed blocks joined: the vine may attach.
    bool AllCombined(const std::vector<int>& blocks) const;

    const Gg12Block& Block(int i) const { return blocks_.at(static_cast<size_t>(i)); }
    Gg12Block& Block(int i) { return blocks_.at(static_cast<size_t>(i)); }
    int Count() const { return static_cast<int>(blocks_.size()); }
    const std::vector<Gg12Group>& Groups() const { return groups_; }
    // The combines since the last call, in order.
    std::vector<Gg12Combine> TakeCombines();

private:
    int NewGroup(int a, int b);
    void Join(int block, int group);
    // The side on which `other` is the neighbour of `block`, if it is one.
    std::optional<Gg12Side> SideOf(int block, int other) const;

    float outer_, inner_;
    std::vector<Gg12Block> blocks_;
    std::vector<Gg12Group> groups_;
    int groupIndex_ = 1;
    std::vector<Gg12Combine> combines_;
};

// The drill: its places, their state, and the pairs each hole links.
class Gg12Drill {
public:
    enum class Drop { Back, Stays, Blocked, Drilled };
    struct Result {
        Drop drop = Drop::Stays;
        int hole = -1;
        // The pairs linked by this hole (0 to 2), each firing its link event.
        std::vector<int> linked;
    };

    // The places (in the centre's space) and the pairs: entry k of `upTargets` becomes the upper
    // neighbour of entry k of `downTargets` when pair k is linked.
    Gg12Drill(std::vector<Gg12Vec> holes, std::vector<int> downTargets, std::vector<int> upTargets)
        : holes_(std::move(holes)), state_(holes_.size(), false), down_(std::move(downTargets)), up_(std::move(upTargets)) {}

    // The drill dropped at `at`: farther than R_out from the centre it goes back; else the nearest
    // place not yet drilled within a quarter of R_out (strictly, the first found winning ties) is
    // drilled, unless the ray cast under it found more than one collider. Linked pairs are made
    // neighbours on the board.
    Result DropAt(Gg12Board& board, Gg12Vec at, int collidersUnderHole);
    // Only the place finding: the nearest undrilled place within the distance, or none.
    std::optional<int> NearestHole(Gg12Vec at, float distance) const;

    const std::vector<bool>& HoleState() const { return state_; }

private:
    void LinkPair(Gg12Board& board, int pair, std::vector<int>& linked) const;

    std::vector<Gg12Vec> holes_;
    std::vector<bool> state_;
    std::vector<int> down_, up_;
};

// The combine sound: at most once a second.
class Gg12SoundGate {
public:
    static constexpr float busySeconds = 1;
    // True when the sound plays now (at `time` seconds); it then stays busy for a second.
    bool TryPlay(float time);

private:
    bool busy_ = false;
    float until_ = 0;
};

}  // namespace kesh::gg12
