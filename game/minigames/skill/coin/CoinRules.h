#pragma once
// CoinRules: the coin that hands the story to the other side, in two halves. The first half (the
// coin shows, the player switches) starts once; the second (the coin finishes, the girl falls in)
// starts once the first has run and the other side's scene has loaded, and never again. A switch
// that cannot be made ends the first half so the coin can be taken again.

#include <array>

namespace kesh::coin {

// The steps' waits, in seconds of game time.
struct CoinTimes {
    static constexpr float switchAfter = 0.9f;   // the coin shows, then the player switches
    static constexpr float coinUpAfter = 0.2f;   // the load completes, then the coin's second part
    static constexpr float girlAfter = 2.0f;     // then the girl falls
    static constexpr float endAfter = 0.833f;    // then she stands: status, play mode, coin gone
};

// When each step of the second half comes, counted from the load's completion.
enum class CoinStep { CoinUp, GirlDown, End };
constexpr std::array<float, 3> CoinStepTimes() {
    return {CoinTimes::coinUpAfter, CoinTimes::coinUpAfter + CoinTimes::girlAfter,
            CoinTimes::coinUpAfter + CoinTimes::girlAfter + CoinTimes::endAfter};
}

enum class CoinHalf { Idle, First, Second, Done };

class CoinGate {
public:
    // The coin is taken: true when the first half starts now.
    bool Get();
    // The other side's scene has loaded: true when the second half starts now.
    bool Up();
    // The switch was refused: the first half ends without a second.
    void Refused();
    // The second half has played its last step.
    void Finish();

    CoinHalf Half() const { return half_; }
    // The second half has started (then neither half starts again).
    bool Done() const { return half_ == CoinHalf::Second || half_ == CoinHalf::Done; }
    // A half is under way (the player cannot act).
    bool Running() const { return half_ == CoinHalf::First || half_ == CoinHalf::Second; }

private:
    CoinHalf half_ = CoinHalf::Idle;
};

}  // namespace kesh::coin
