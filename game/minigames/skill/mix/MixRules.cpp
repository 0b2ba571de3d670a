/*
 * Turns dose counts into the animation choices of the mixing game. The rules hold no state: a
 * MixCounts is passed in, and TakeOut, PieceFor and TrackFor expect the count left after the pour,
 * so Use must come first.
 */
#include "game/minigames/skill/mix/MixRules.h"

#include <algorithm>

namespace kesh::mix {

int MixCounts::Get(int colour) const { return colour >= 0 && colour < 3 ? left[static_cast<size_t>(colour)] : 0; }

void MixCounts::Use(int colour) {
    if (colour < 0 || colour >= 3) return;
    int& n = left[static_cast<size_t>(colour)];
    n = std::max(0, n - 1);
}

int MixRules::BottleStep(int dosesLeft) { return dosesLeft >= 1 && dosesLeft <= 5 ? 6 - dosesLeft : 6; }

MixTakeOut MixRules::TakeOut(int dosesLeft) {
    switch (dosesLeft) {
        case 4: return MixTakeOut::Bottle;
        case 3:
        case 2:
        case 1: return MixTakeOut::Piece;
        case 0: return MixTakeOut::LastPiece;
        default: return MixTakeOut::None;
    }
}

int MixRules::PieceFor(int dosesLeft) {
    switch (dosesLeft) {
        case 3: return 2;
        case 2: return 1;
        case 1: return 0;
        case 0: return 3;
        default: return -1;
    }
}

// Counts 3, 2, 1 and 0 give tracks 1, 2, 3 and 4, so no two pieces share a track.
int MixRules::TrackFor(int dosesLeft) { return dosesLeft >= 0 && dosesLeft <= 3 ? 4 - dosesLeft : 0; }

MixPotionAct MixRules::PotionAct(const MixCounts& arrived) {
    if (arrived.left[0] > 0) return Won(arrived) ? MixPotionAct::Act2 : MixPotionAct::Act;
    return arrived.left[1] > 0 || arrived.left[2] > 0 ? MixPotionAct::Act : MixPotionAct::Act3;
}

MixPotionEnd MixRules::PotionEnd(const MixCounts& arrived) {
    // Doses are never put back, so {2, 1, 2} has overshot the goal for good, yet it loops until
    // all three bottles are empty.
    if (arrived.left[0] > 0 && Won(arrived)) return MixPotionEnd::Won;
    if (Spoilt(arrived)) return MixPotionEnd::Spoilt;
    return MixPotionEnd::Loop;
}

}  // namespace kesh::mix
