/*
 * Holds the parts of the pop-ups that need no engine: cutting UTF-8 text at whole characters, and
 * the DialogueFlow state machine. Its calls return whether anything changed, and the caller acts
 * only then.
 */
#include "game/minigames/skill/popups/PopupRules.h"

namespace kesh::popups {

namespace {
bool PopupsIsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int CharCount(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if (!PopupsIsContinuation(c)) ++n;
    return n;
}

std::string FirstChars(std::string_view text, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (PopupsIsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts just before the next character's lead byte: for a two-byte letter followed by "a",
        // a count of 1 stops at index 2 and keeps both bytes.
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

float TypingStep(float duration, int count) {
    // Guards the division for empty text; the negated test also catches a NaN duration.
    if (count <= 0 || !(duration > 0)) return 0;
    return duration / static_cast<float>(count);
}

bool DialogueFlow::Open() {
    if (onDialog_) return false;
    onDialog_ = true;
    return true;
}

DialogueStep DialogueFlow::Click() {
    if (!shown_[0]) {
        shown_[0] = true;
        return DialogueStep::FirstBubble;
    }
    if (!shown_[1]) {
        shown_[1] = true;
        return DialogueStep::SecondBubble;
    }
    Reset();
    return DialogueStep::End;
}

void DialogueFlow::Reset() {
    shown_[0] = shown_[1] = false;
    onDialog_ = false;
}

bool DialogueFlow::Hide() {
    if (hidden_) return false;
    // Hiding drops the progress, so Back starts again at the first bubble.
    Reset();
    hidden_ = true;
    return true;
}

bool DialogueFlow::Back(std::string_view level) {
    if (!hidden_ || level != home_) return false;
    hidden_ = false;
    return true;
}

bool DialogueFlow::LevelChanged(std::string_view level) {
    if (level == home_) return Back(level);
    return Hide();
}

}  // namespace kesh::popups
