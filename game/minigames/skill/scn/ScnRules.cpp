/*
 * Holds the state changes and arithmetic of the scene scripts, with no engine calls. The small
 * classes keep busy or drag flags that their callers clear by reporting when an animation or a
 * return has ended; the free functions work on their arguments alone.
 */
#include "game/minigames/skill/scn/ScnRules.h"

namespace kesh::scn {

int SpiderRules::Begin() {
    drag_ = true;
    return SpiderValues::dragged;
}

std::optional<int> SpiderRules::Returned() {
    if (!drag_) return std::nullopt;
    drag_ = false;
    return SpiderValues::returned;
}

std::optional<int> SpiderRules::Click() const {
    if (drag_) return std::nullopt;
    return SpiderValues::clicked;
}

void ClickCounter::Reset() {
    counter_ = 0;
    busy_ = false;
}

ClickCounter::Step ClickCounter::Click() {
    if (busy_) return Step::Ignored;
    busy_ = true;
    ++counter_;
    return counter_ >= count_ ? Step::Reached : Step::Play;
}

void ClickCounter::Played() {
    // With count 3, the third click leaves 3 < 3 false, so the counter stays busy until Reset.
    if (counter_ < count_) busy_ = false;
}

void SnowRules::Reset() {
    snowing_ = false;
    busy_ = false;
}

SnowRules::Act SnowRules::Click() {
    if (busy_) return Act::None;
    busy_ = true;
    return snowing_ ? Act::NoSnow : Act::Snow;
}

void SnowRules::ActEnded() {
    // Set after both acts, since either one is followed by a fall.
    snowing_ = true;
    busy_ = false;
}

void SnowRules::FallEnded() { snowing_ = false; }

AlbumStep AlbumNext(int counter, int count) {
    if (count <= 0) return {};
    // With count 4, counter 3 plays 3 and gives next 0; counter 7 plays 0 and gives next 1.
    const int play = counter >= 0 && counter < count ? counter : 0;
    return {play, play + 1 >= count ? 0 : play + 1};
}

int ClockNext(int counter, int limit) {
    if (limit < 1) return 0;
    const int next = counter + 1;
    return next >= limit || next < 0 ? 0 : next;
}

// Counter 3 gives -90, 6 gives -180, 7 gives 150 and 11 gives 30. The double modulo brings
// negative counters into 0 to 11, so -1 counts as 11.
float ClockAngle(int counter) {
    const int c = ((counter % 12) + 12) % 12;
    return c <= 6 ? -30.f * static_cast<float>(c) : 30.f * static_cast<float>(12 - c);
}

std::string HourSkin(int counter) {
    const int c = ((counter % 12) + 12) % 12;
    return c == 0 ? "12" : std::to_string(c);
}

PostcardSide PostcardSideOf(int value) {
    if (value == PostcardValues::closed) return PostcardSide::Closed;
    if (value == PostcardValues::open) return PostcardSide::Open;
    return PostcardSide::Unchanged;
}

}  // namespace kesh::scn
