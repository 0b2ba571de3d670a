/*
 * Steps through Idle, First, Second and Done, ignoring any call that does not fit the current
 * state; only a refusal goes back, from First to Idle.
 */
#include "game/minigames/skill/coin/CoinRules.h"

namespace kesh::coin {

bool CoinGate::Get() {
    if (half_ != CoinHalf::Idle) return false;
    half_ = CoinHalf::First;
    return true;
}

bool CoinGate::Up() {
    if (half_ != CoinHalf::First) return false;
    half_ = CoinHalf::Second;
    return true;
}

void CoinGate::Refused() {
    if (half_ == CoinHalf::First) half_ = CoinHalf::Idle;
}

void CoinGate::Finish() {
    if (half_ == CoinHalf::Second) half_ = CoinHalf::Done;
}

}  // namespace kesh::coin
