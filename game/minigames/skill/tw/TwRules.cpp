/*
 * Turns texts, laid-out corners and elapsed time into plain values for the components to act on.
 * Characters are counted as code points here, by the typist as well as by the text helpers. The
 * typist keeps its place between calls and reports what changed as a step; the free functions keep
 * no state, and only StartPass changes its argument.
 */
#include "game/minigames/skill/tw/TwRules.h"

#include <algorithm>
#include <cmath>

namespace kesh::tw {

float SecondsPerChar(const std::vector<TwSpeedEntry>& table, int language) {
    // A too small entry is passed over and the search goes on: 0.005 followed by 0.03 for one
    // language gives 0.03.
    for (const TwSpeedEntry& entry : table)
        if (entry.language == language && entry.secondsPerChar >= minSecondsPerChar) return entry.secondsPerChar;
    return defaultSecondsPerChar;
}

namespace {
// Continuation bytes are 0x80 to 0xBF and are left out: é is 0xC3 0xA9 and counts once.
bool TwIsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

int CharCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), TwIsLeadByte));
}

std::string FirstChars(const std::string& text, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!TwIsLeadByte(text[i])) continue;
        // The cut falls on the first byte of the next character, so none is split: two characters
        // of héllo are three bytes.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

std::vector<int> StopIndices(const std::vector<int>& textLengths) {
    std::vector<int> stops;
    int sum = 0;
    for (size_t i = 0; i < textLengths.size(); ++i) {
        sum += textLengths[i];
        // Lengths 5, 3, 4, 2 give the stops 8 and 14.
        if (i % 2 == 1) stops.push_back(sum);
    }
    return stops;
}

std::vector<TwPenStep> PenPath(const std::vector<TwPoint>& corners, TwPoint origin, const std::vector<int>& stops,
                               bool theEnd) {
    std::vector<TwPenStep> path;
    const int length = static_cast<int>(corners.size());
    if (length == 0) return path;
    auto corner = [&](int i) { return origin + corners[static_cast<size_t>(i)]; };
    path.push_back({PenMoveMode::QuipLerp, corner(0), 0});
    int from = 0;
    for (int p = 1; p <= length; ++p) {
        const bool isStop = std::find(stops.begin(), stops.end(), p) != stops.end();
        if (p == length && !isStop && !theEnd) {
            path.push_back({PenMoveMode::Normal, corner(length - 1), length - from});
            break;
        }
        if (p == length && theEnd) {
            path.push_back({PenMoveMode::Stop, corner(length - 1), length - from});
            break;
        }
        if (isStop) {
            path.push_back({PenMoveMode::Stop, corner(p - 1), p - from});
            from = p;
        } else if (p >= 3 && corners[static_cast<size_t>(p - 1)].x < corners[static_cast<size_t>(p - 2)].x) {
            // With corner x values 1, 2, 3, 1 and more to follow, p = 4 ends a run of 3 on the old
            // line; the hop then covers the fourth character, so the next run counts from 4.
            path.push_back({PenMoveMode::Normal, corner(p - 2), p - 1 - from});
            from = p;
            path.push_back({PenMoveMode::QuipLerp, corner(p - 1), 0});
        }
    }
    return path;
}

float MoveSeconds(const TwPenStep& step, float secondsPerChar) {
    if (step.mode == PenMoveMode::QuipLerp) return secondsPerChar;
    return std::abs(secondsPerChar * static_cast<float>(step.count - 1));
}

Typist::Typist(std::vector<std::string> texts) : texts_(std::move(texts)) {
    if (!texts_.empty()) words_ = texts_.front();
    wordsLength_ = CharCount(words_);
}

TypistStep Typist::Advance(float dt, float secondsPerChar) {
    if (!active_) return {};
    timer_ += dt;
    if (timer_ < secondsPerChar) return {};
    // The excess over secondsPerChar is dropped, so one call types one character at most.
    timer_ = 0;
    ++currentPos_;
    if (currentPos_ <= wordsLength_) {
        visible_ = currentPos_;
        TypistStep step;
        step.shown = true;
        return step;
    }
    return Finish();
}

// Passage ends and gap word ends alternate through doubleEnd_. With texts ab, cd, ef, steps 1 and
// 2 show ab, step 3 reports gapAfter 2 and adds cd, steps 4 and 5 show it, and step 6 opens the
// bubble, adds ef unseen and stops.
TypistStep Typist::Finish() {
    TypistStep step;
    ++textIndex_;
    const int count = TextCount();
    if (textIndex_ > count) return step;
    // The next text's first character is the next one typed.
    currentPos_ = wordsLength_;
    auto append = [this] {
        words_ += texts_[static_cast<size_t>(textIndex_)];
        wordsLength_ = CharCount(words_);
    };
    if (doubleEnd_) {
        timer_ = 0;
        active_ = false;
        step.openBubble = true;
        visible_ = wordsLength_;
        step.shown = true;
        if (textIndex_ < count) append();
        doubleEnd_ = false;
    } else {
        step.passageEnded = true;
        step.gapAfter = wordsLength_;
        if (textIndex_ == count) active_ = false;
        else append();
        doubleEnd_ = true;
    }
    step.blockEnded = textIndex_ == count;
    return step;
}

// With no gaps this is true, so JudgeWritten takes an empty list as a win.
bool AllRight(const std::vector<TwGap>& gaps) {
    return std::all_of(gaps.begin(), gaps.end(), [](const TwGap& g) { return g.answer; });
}

bool AllModified(const std::vector<TwGap>& gaps) {
    return std::all_of(gaps.begin(), gaps.end(), [](const TwGap& g) { return g.modified; });
}

TwVerdict JudgeWritten(const std::vector<TwGap>& gaps) { return AllRight(gaps) ? TwVerdict::Win : TwVerdict::Retry; }

TwVerdict JudgeChoice(const std::vector<TwGap>& gaps, bool changeMode) {
    if (!changeMode) return TwVerdict::Wait;
    if (AllRight(gaps)) return TwVerdict::Win;
    return AllModified(gaps) ? TwVerdict::Retry : TwVerdict::Wait;
}

void StartPass(std::vector<TwGap>& gaps) {
    for (TwGap& g : gaps) g.modified = g.answer;
}

}  // namespace kesh::tw
