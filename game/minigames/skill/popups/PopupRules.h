#pragma once
// PopupRules: the arithmetic and states of the rooms' pop-ups, apart from their components. The
// typing schedule reveals a text one character at a time over a duration; the 1929 dialogue steps
// through its two bubbles, hides on any interruption and comes back only in its own room.

#include <string>
#include <string_view>

namespace kesh::popups {

// Characters (UTF-8 code points) of a text, and its first `count` of them.
int CharCount(std::string_view text);
std::string FirstChars(std::string_view text, int count);

// The wait after each revealed character when `count` characters are typed over `duration`
// seconds; 0 for an empty text or a duration that is not positive.
float TypingStep(float duration, int count);

// What a click on the dialogue does next.
enum class DialogueStep { FirstBubble, SecondBubble, End };

class DialogueFlow {
public:
    explicit DialogueFlow(std::string homeLevel = "Level1929B") : home_(std::move(homeLevel)) {}

    // The speaker's click opens the dialogue; false (ignored) while it is open.
    bool Open();
    // The next step; the bubble it shows counts as shown at once, the end closes the dialogue.
    DialogueStep Click();
    // An interruption (a screen showing, the strip dragged, another level): true when it hides
    // the dialogue now, false when it was hidden already.
    bool Hide();
    // The interruption is over and `level` is current: true when the dialogue shows again (from
    // its first bubble), which it does only when hidden and back in its own room.
    bool Back(std::string_view level);
    // The level changed to `level`: hides it (another room) or brings it back (its own room).
    // True when the dialogue's look changed.
    bool LevelChanged(std::string_view level);

    bool Hidden() const { return hidden_; }
    bool OnDialog() const { return onDialog_; }
    bool Shown(int bubble) const { return bubble == 0 ? shown_[0] : shown_[1]; }
    const std::string& Home() const { return home_; }

private:
    void Reset();

    std::string home_;
    bool shown_[2] = {false, false};
    bool hidden_ = false;
    bool onDialog_ = false;
};

}  // namespace kesh::popups
