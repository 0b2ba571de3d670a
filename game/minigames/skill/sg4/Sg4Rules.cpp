/*
 * Holds the geometry of the dial, the matching of dialled digits and the timing of spoken lines,
 * without touching any scene object. A drag feeds pointer angles to Drag, which either turns the
 * dial or holds it; Release hands over the final angle, and ReturnPlan turns that into the run
 * back. PhoneNumber collects digits until there are enough to judge and then starts afresh.
 */
#include "game/minigames/skill/sg4/Sg4Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::sg4 {

namespace {
constexpr float kSg4Pi = 3.14159265358979f;
constexpr float kSg4FirstLineFade = 0.84f;
}  // namespace

// The result is at least 0 and below 360: -30 becomes 330. A tiny negative angle can round up to
// exactly 360 when 360 is added, which the last line turns into 0.
float Sg4Normalize(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360;
    return a >= 360 ? 0 : a;
}

float Sg4AngleOf(Sg4Point p, Sg4Point centre) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    if (dx == 0 && dy == 0) return 0;
    return Sg4Normalize(std::atan2(dy, dx) * 180 / kSg4Pi);
}

// Tests a square around the point, not a circle, with its reach scaled by the canvas.
bool DialRules::Within(Sg4Point a, Sg4Point b, float reach) const {
    return std::abs(a.x - b.x) <= reach * r0_ && std::abs(a.y - b.y) <= reach * r0_;
}

int DialRules::PressedHole(const std::vector<Sg4Point>& holes, Sg4Point pointer) const {
    for (size_t i = 0; i < holes.size(); ++i)
        if (Within(holes[i], pointer, pressReach)) return static_cast<int>(i);
    // A press that hits no hole counts as hole 1 when there are at least two holes.
    return holes.size() > 1 ? 1 : -1;
}

bool DialRules::OnRing(Sg4Point pointer, Sg4Point centre) const {
    const float d = std::hypot(pointer.x - centre.x, pointer.y - centre.y);
    return d > innerRadius * r0_ && d <= outerRadius * r0_;
}

std::optional<int> DialRules::HoleAt(const std::vector<Sg4Point>& holes, Sg4Point point) const {
    for (size_t i = 0; i < holes.size(); ++i)
        if (Within(holes[i], point, readReach)) return static_cast<int>(i);
    return std::nullopt;
}

bool DialRules::Drag(float pointerAngle, bool counterClockwise, bool holeAtStop) {
    // includedAngle_ is the offset between finger and dial, so subtracting it gives the angle the
    // dial would take.
    const float a = Sg4Normalize(pointerAngle - includedAngle_);
    bool stay;
    if (counterClockwise) {
        ++antiDirCount_;
        // The first three counter-clockwise moves in a row are held back, as is turning back near
        // rest. The last case stops the dial from passing rest: at 345 with a new angle of 5 it
        // stays, while 350 would be accepted.
        stay = antiDirCount_ <= 3 || std::abs(curAngle_) < 20 || std::abs(curAngle_ - 360) < 5 ||
               (a > -1 && a < 180 && curAngle_ > 340 && curAngle_ < 361);
    } else {
        antiDirCount_ = 0;
        stay = holeAtStop;
    }
    if (stay) {
        // Moves the offset along with the finger, so the dial does not jump when it turns again.
        // Held at 340 with the finger at 100, the offset is -240; a finger at 95 then gives 335.
        includedAngle_ = pointerAngle - curAngle_;
        return false;
    }
    curAngle_ = a;
    return true;
}

float DialRules::Release() {
    const float z = curAngle_;
    curAngle_ = 0;
    includedAngle_ = 0;
    return z;
}

std::vector<DialRules::ReturnLeg> DialRules::ReturnPlan(float z) {
    if ((z > 355 && z < 361) || (z > -1 && z < 5)) return {};
    // The angle always grows towards 360. From 300 a single leg covers the remaining 60 degrees;
    // from 179 or less the dial first speeds up to halfway and then finishes in a fixed time.
    if (z > 179) return {ReturnLeg{360, (360 - z) / returnSpeed, false}};
    return {ReturnLeg{halfway, (halfway - z) / returnSpeed, true}, ReturnLeg{360, lastLegSeconds, false}};
}

bool PhoneNumber::Add(int digit, bool talking) {
    if (talking) return false;
    values_.push_back(digit);
    return true;
}

PhoneNumber::Check PhoneNumber::Test(const std::array<std::vector<int>, 3>& numbers, const std::array<bool, 3>& open,
                                     bool talking) {
    Check check;
    if (talking) return check;
    for (int k = 0; k < 3; ++k) {
        const std::vector<int>& number = numbers[static_cast<size_t>(k)];
        // A number shorter than the digits dialled cannot match (its missing places are no digit).
        if (static_cast<int>(values_.size()) < length || !open[static_cast<size_t>(k)] || number.size() < values_.size())
            continue;
        // Compares just the digits dialled, so a longer number matches by its beginning.
        if (!std::equal(values_.begin(), values_.end(), number.begin())) continue;
        check.phase = k;
        // Overwriting keeps the size, so the block below still empties the list, and it keeps the
        // same digits from matching a later number too.
        std::fill(values_.begin(), values_.end(), cleared);
    }
    if (static_cast<int>(values_.size()) >= length) {
        // Red means enough digits but no open match. With too few digits the list is kept and
        // nothing is judged.
        check.red = check.phase < 0;
        values_.clear();
    }
    return check;
}

std::string PhoneNumber::Shown() const {
    std::string out;
    for (int v : values_)
        if (v != cleared) out += std::to_string(v);
    return out;
}

float TypingSeconds(int length) { return 0.1f * static_cast<float>(std::max(length, 0)); }

float LineWait(int length, bool firstOfSpeaker) {
    const float t = TypingSeconds(length);
    // No line lasts under 3 seconds: 10 characters need 1 + 1 = 2 and are raised to 3, while 30
    // need 4, or 4.84 as a speaker's first line.
    return std::max(3.f, t + (firstOfSpeaker ? kSg4FirstLineFade : 0.f) + 1);
}

// Both count from 0, so this is the sixth line of the third conversation.
bool HangUpBefore(int phase, int nextLine) { return phase == 2 && nextLine == 5; }

}  // namespace kesh::sg4
