#pragma once
// MixRules: the potion mixed from three bottles (yellow 0, blue 1, red 2) of five doses each. A
// click pours one dose; the potion is right when exactly 2 yellow, 1 blue and 3 red are left, and
// spoilt for good once every bottle is empty. Each pour shows a step of the bottle's emptying, and
// each dose reaching the potion a potion animation and what follows it.

#include <array>
#include <string>

namespace kesh::mix {

struct MixCounts {
    std::array<int, 3> left{5, 5, 5};

    // The doses left of a colour; 0 for a colour outside the three.
    int Get(int colour) const;
    // One dose of a colour poured (never below 0).
    void Use(int colour);
    bool operator==(const MixCounts&) const = default;
};

// What a pour shows, by the doses its bottle has left after it.
enum class MixTakeOut {
    // 4 left: the bottle's own first animation.
    Bottle,
    // 3, 2, 1 left: the pieces 2, 1 and 0 of the bottle turn on.
    Piece,
    // 0 left: the last piece (3) turns on and the bottle locks.
    LastPiece,
    None,
};

// The potion's animation when a dose arrives, and what follows it.
enum class MixPotionAct { Act, Act2, Act3 };
enum class MixPotionEnd { Won, Spoilt, Loop };

class MixRules {
public:
    static constexpr MixCounts goal{{2, 1, 3}};

    static bool Won(const MixCounts& c) { return c == goal; }
    static bool Spoilt(const MixCounts& c) { return c.left[0] == 0 && c.left[1] == 0 && c.left[2] == 0; }
    // The bottle's animation step by the doses it has left: 5 gives 1, 4 gives 2, ... 1 gives 5,
    // anything else 6 (its empty loop).
    static int BottleStep(int dosesLeft);
    static MixTakeOut TakeOut(int dosesLeft);
    // The piece a pour turns on (-1 for none).
    static int PieceFor(int dosesLeft);
    // The skeleton track the piece plays on.
    static int TrackFor(int dosesLeft);
    static MixPotionAct PotionAct(const MixCounts& arrived);
    static MixPotionEnd PotionEnd(const MixCounts& arrived);
};

}  // namespace kesh::mix
