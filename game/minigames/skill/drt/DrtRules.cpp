/*
 * Keeps the state of a darts game without any scene objects. Draw sets up a round, and Throw turns
 * a landing point into a field, the field into a score by number and colour, and the running total
 * into an outcome. All draws share one random source in a fixed order, so adding, removing or
 * moving a draw changes what a given seed plays.
 */
#include "game/minigames/skill/drt/DrtRules.h"

#include <cmath>
#include <numeric>

namespace kesh::drt {

DrtRules::DrtRules(DrtColor centreColor, std::vector<std::vector<DrtField>> rings, uint32_t seed, int range)
    : random_(seed), centreColor_(centreColor), rings_(std::move(rings)), range_(range) {
    // Keeps the rings parallel to ringRadius, which FieldAt relies on when it indexes both:
    // missing rings become empty, extra ones are dropped.
    rings_.resize(ringRadius.size());
    // Twenty ring fields at most: the shuffled list has one number for each.
    size_t left = maxRingFields;
    for (auto& ring : rings_) {
        // The inner rings are served first: rings of 8, 8 and 8 fields become 8, 8 and 4.
        if (ring.size() > left) ring.resize(left);
        left -= ring.size();
    }
    Draw();
}

// Relies on Range leaving out its upper end: 4 is no colour, and left.size() is one past the last
// number. The target sum is thus 60 to 79.
void DrtRules::Draw() {
    int a = random_.Range(0, 4);
    int b = random_.Range(0, 4);
    while (b == a) b = random_.Range(0, 4);
    doubling_ = static_cast<DrtColor>(a);
    halving_ = static_cast<DrtColor>(b);
    target_ = random_.Range(60, 80);
    // Take a uniform one of the numbers left, put the last one left in its place.
    std::vector<int> left(numberCount);
    std::iota(left.begin(), left.end(), 0);
    for (int& out : numbers_) {
        size_t at = static_cast<size_t>(random_.Range(0, static_cast<int>(left.size())));
        out = left[at];
        // With 0, 1, 2, 3 left and place 1 picked, 1 is taken and 0, 3, 2 remain, so no number
        // comes twice.
        left[at] = left.back();
        left.pop_back();
    }
}

// Leaves the points, the current dart, the won rounds and the random source as they are.
void DrtRules::SetRound(DrtColor doubling, DrtColor halving, int target, const std::array<int, numberCount>& numbers) {
    doubling_ = doubling;
    halving_ = halving;
    target_ = target;
    numbers_ = numbers;
}

// The distance from the centre picks the ring, and each radius belongs to the ring outside it: 87
// is already ring 1 and 465 is off the target. A point at (100, 200) is about 223.6 out, so it
// falls in ring 2 and takes that ring's nearest field, however far away.
DrtHit DrtRules::FieldAt(float x, float y) const {
    const float r = std::sqrt(x * x + y * y);
    if (r < centreRadius) return {0, 0};
    for (size_t k = 0; k < ringRadius.size(); ++k) {
        if (r >= ringRadius[k]) continue;
        const auto& ring = rings_[k];
        DrtHit best{};
        float bestDistance = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            float dx = x - ring[i].x, dy = y - ring[i].y;
            float d = dx * dx + dy * dy;
            if (best.ring < 0 || d < bestDistance) {
                best = {static_cast<int>(k) + 1, static_cast<int>(i)};
                bestDistance = d;
            }
        }
        return best;  // an empty ring is no field
    }
    return {};
}

// Slot 0 is the centre's. With 8 fields in ring 1, field 3 of ring 2 has slot 1 + 8 + 3 = 12.
int DrtRules::NumberSlot(int ring, int index) const {
    int slot = 1;
    for (int k = 1; k < ring; ++k) slot += static_cast<int>(rings_[static_cast<size_t>(k - 1)].size());
    return slot + index;
}

int DrtRules::NumberOf(DrtHit hit) const {
    if (hit.ring == 0) return numbers_[0];
    if (hit.ring < 1 || hit.ring > RingCount()) return 0;
    if (hit.index < 0 || hit.index >= static_cast<int>(Ring(hit.ring).size())) return 0;
    // Ring fields count twice their shuffled number, giving even values from 0 to 40, while the
    // centre counts its number once.
    return 2 * numbers_[static_cast<size_t>(NumberSlot(hit.ring, hit.index))];
}

DrtColor DrtRules::ColorOf(DrtHit hit) const {
    if (hit.ring == 0) return centreColor_;
    if (hit.ring < 1 || hit.ring > RingCount()) return DrtColor::Red;
    if (hit.index < 0 || hit.index >= static_cast<int>(Ring(hit.ring).size())) return DrtColor::Red;
    return Ring(hit.ring)[static_cast<size_t>(hit.index)].color;
}

// A ring field drawn as 7 has the number 14 and scores 28 doubled or 7 halved. Only the centre can
// be odd, so only there does halving round: 7 gives 3.
int DrtRules::Score(DrtHit hit) const {
    if (hit.ring < 0) return 0;
    int n = NumberOf(hit);
    DrtColor color = ColorOf(hit);
    if (color == doubling_) return n * 2;
    if (color == halving_) return n / 2;
    return n;
}

// Both ends of the window win: for target 70 and range 3, totals 67 to 73 do. A total of 74 loses
// at once, while 60 continues after the second dart and loses after the third.
DrtOutcome DrtRules::Throw(float x, float y) {
    const int dart = dart_;
    points_[static_cast<size_t>(dart)] = Score(FieldAt(x, y));
    dart_ = (dart_ + 1) % dartsPerRound;
    const int total = Total();
    if (total > target_ + range_) return DrtOutcome::Lost;
    if (total < target_ - range_) return dart == dartsPerRound - 1 ? DrtOutcome::Lost : DrtOutcome::Continue;
    ++level_;
    return Solved() ? DrtOutcome::Solved : DrtOutcome::Won;
}

// The random source is not seeded again, so the next round continues its sequence.
void DrtRules::Reset() {
    points_ = {};
    dart_ = 0;
    Draw();
}

}  // namespace kesh::drt
