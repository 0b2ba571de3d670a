#pragma once
// The typewriter game's rules: the speed table, the stop indices of a block's texts, the pen path
// over a laid-out block, the typing of a block one character at a time, and the judging of the
// gaps. Plain C++: the components feed in the layout's corners and carry out the steps.

#include <string>
#include <vector>

namespace kesh::tw {

// How the pen travels to a point: along a run of characters, a quick hop of one character's
// time, or along a run and then a rest until the next call.
enum class PenMoveMode { Normal = 0, QuipLerp = 1, Stop = 2 };

struct TwPoint {
    float x = 0, y = 0, z = 0;
    bool operator==(const TwPoint&) const = default;
};
inline TwPoint operator+(TwPoint a, TwPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

struct TwPenStep {
    PenMoveMode mode = PenMoveMode::Normal;
    TwPoint position;
    int count = 0;
    bool operator==(const TwPenStep&) const = default;
};

// Seconds per character when the table has no usable entry.
constexpr float defaultSecondsPerChar = 0.02f;
// Entries below this are not used.
constexpr float minSecondsPerChar = 0.01f;

struct TwSpeedEntry {
    int language = 0;
    float secondsPerChar = 0;
};
// The first entry of `language` of at least minSecondsPerChar; else the default.
float SecondsPerChar(const std::vector<TwSpeedEntry>& table, int language);

// Characters (UTF-8 code points) in a text.
int CharCount(const std::string& text);
// The first `count` characters of a text.
std::string FirstChars(const std::string& text, int count);

// The running character count after each gap word: texts alternate passage, gap word, passage...
std::vector<int> StopIndices(const std::vector<int>& textLengths);

// The pen's path over a block: `corners` holds the bottom-right corner of each laid-out
// character, `origin` is added to each. A point at each stop (the end of a gap word), a hop back
// at each wrap to a new line, and a last point at the end of the block, a rest when `theEnd`.
std::vector<TwPenStep> PenPath(const std::vector<TwPoint>& corners, TwPoint origin, const std::vector<int>& stops,
                               bool theEnd);
// The time a move takes: a hop is one character; a run is one character fewer than it covers,
// its absolute value when the run is empty.
float MoveSeconds(const TwPenStep& step, float secondsPerChar);

// What one typing step brought about.
struct TypistStep {
    // The visible character count changed.
    bool shown = false;
    // A passage ended: its gap begins after character `gapAfter` of the words so far.
    bool passageEnded = false;
    int gapAfter = 0;
    // A gap word is written: its bubble opens (and typing stopped).
    bool openBubble = false;
    // The last text of the block is written.
    bool blockEnded = false;
};

// Types one block: the words shown so far grow by one text at each end of a text; the visible
// count grows one character a step.
class Typist {
public:
    Typist() = default;
    explicit Typist(std::vector<std::string> texts);

    void SetActive(bool value) { active_ = value; }
    bool Active() const { return active_; }
    // Adds `dt` to the timer; a character once the timer reaches `secondsPerChar`.
    TypistStep Advance(float dt, float secondsPerChar);

    const std::string& Words() const { return words_; }
    int Visible() const { return visible_; }
    int TextIndex() const { return textIndex_; }
    int TextCount() const { return static_cast<int>(texts_.size()); }
    bool AllTyped() const { return textIndex_ >= TextCount(); }

private:
    TypistStep Finish();

    std::vector<std::string> texts_;
    std::string words_;
    int wordsLength_ = 0;
    int currentPos_ = 0;
    int visible_ = 0;
    int textIndex_ = 0;
    float timer_ = 0;
    bool doubleEnd_ = false;
    bool active_ = false;
};

// One gap's state for judging.
struct TwGap {
    bool answer = false;
    bool modified = false;
};
// The verdict after a choice or after the last block.
enum class TwVerdict { Wait, Win, Retry };

bool AllRight(const std::vector<TwGap>& gaps);
bool AllModified(const std::vector<TwGap>& gaps);
// After the last block: a win when every gap is right, else a pass of corrections.
TwVerdict JudgeWritten(const std::vector<TwGap>& gaps);
// After a choice has shown its word: judged only in change mode; a win when every gap is right,
// else another pass once every gap of this pass was chosen again.
TwVerdict JudgeChoice(const std::vector<TwGap>& gaps, bool changeMode);
// A pass of corrections begins: the right gaps count as modified, the wrong ones wait.
void StartPass(std::vector<TwGap>& gaps);

}  // namespace kesh::tw
