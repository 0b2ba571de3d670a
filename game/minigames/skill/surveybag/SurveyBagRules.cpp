/*
 * Pure functions that hold no state: the callers pass in what is shown or playing and carry out
 * the returned result.
 */
#include "game/minigames/skill/surveybag/SurveyBagRules.h"

namespace kesh::surveybag {

bool BagCodeRight(const std::vector<int>& shown, const std::vector<int>& code) {
    // Only the code's length counts: {1, 2, 3} shown fits the code {1, 2}, while {1} does not.
    for (size_t i = 0; i < code.size(); ++i)
        if (i >= shown.size() || shown[i] != code[i]) return false;
    return true;
}

BagSnap NearestSymbol(const std::vector<BagPoint>& symbols, BagPoint centre) {
    BagSnap snap;
    float best = 0;
    for (size_t i = 0; i < symbols.size(); ++i) {
        float dx = symbols[i].x - centre.x, dy = symbols[i].y - centre.y;
        float d = dx * dx + dy * dy;
        // snap.code is tested first because `best` means nothing until one symbol is taken; with
        // squared distances 9, 4, 4 the result is index 1.
        if (snap.code >= 0 && d >= best) continue;
        best = d;
        snap.code = static_cast<int>(i);
        snap.lerpDistance = dy;
    }
    return snap;
}

PocketPlan ClickPocket(PocketState state, PocketSide side) {
    const int own = side == PocketSide::Left ? 0 : 1;
    const PocketState opened = side == PocketSide::Left ? PocketState::LeftOpen : PocketState::RightOpen;
    if (state == opened) return {{{false, own}}, PocketState::Close};
    if (state == PocketState::Close) return {{{true, own}}, opened};
    // The other pocket is open here and 1 - own names it, so a click on the left closes 1, then
    // opens 0.
    return {{{false, 1 - own}, {true, own}}, opened};
}

std::optional<MidMove> ClickMiddle(const std::string& playing, const std::vector<std::string>& loops,
                                   const std::vector<std::string>& acts) {
    if (loops.size() < 2 || acts.size() < 2 || playing.empty()) return std::nullopt;
    for (int i = 0; i < 2; ++i)
        if (playing == loops[static_cast<size_t>(i)]) return MidMove{i, 1 - i};
    return std::nullopt;
}

}  // namespace kesh::surveybag
