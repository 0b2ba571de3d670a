#pragma once
// The rules of the survey bag: its lock (click and drag wheels against the bag's code), the drag
// wheel's snap to the symbol nearest the reading line, and the pockets' state machine (a left and
// a right pocket, one open at a time) and the middle part's two resting poses.

#include <optional>
#include <string>
#include <vector>

namespace kesh::surveybag {

// Every position of the code is shown by its wheel (an empty code is always right; a code
// position without a wheel never is).
bool BagCodeRight(const std::vector<int>& shown, const std::vector<int>& code);

struct BagPoint {
    float x = 0, y = 0;
};

// The drag wheel's snap: the symbol nearest the reading line (in list order; a later one wins
// only when strictly nearer) and how far it stands above the line.
struct BagSnap {
    int code = -1;
    float lerpDistance = 0;
};
BagSnap NearestSymbol(const std::vector<BagPoint>& symbols, BagPoint centre);

enum class PocketState { Close = 0, LeftOpen = 1, RightOpen = 2 };
enum class PocketSide { Left = 0, Right = 1 };

// One animation of the pockets' skeleton: a pocket (0 left, 1 right) opening or closing.
struct PocketMove {
    bool open = false;
    int pocket = 0;
    bool operator==(const PocketMove&) const = default;
};

// A click on a pocket: the moves to play in turn and the state they end in. An open pocket
// closes on its own click; the other pocket closes first when it is open.
struct PocketPlan {
    std::vector<PocketMove> moves;
    PocketState end = PocketState::Close;
};
PocketPlan ClickPocket(PocketState state, PocketSide side);

// A click on the middle part playing `playing`: from resting pose loops[i] it moves by acts[i]
// to loops[1 - i]. None when it rests in neither pose (or the names are missing).
struct MidMove {
    int act = 0;
    int nextLoop = 0;
};
std::optional<MidMove> ClickMiddle(const std::string& playing, const std::vector<std::string>& loops,
                                   const std::vector<std::string>& acts);

}  // namespace kesh::surveybag
