#include "game/minigames/skill/popups/PopupRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::popups {
namespace {

TEST(PopupsRulesTest, TypingStepIsGuardedAgainstNothingToType) {
    struct Case {
        float duration;
        int count;
        float step;
    };
    const Case cases[] = {
        {2, 4, 0.5f}, {0.4f, 8, 0.05f}, {2, 0, 0}, {0, 5, 0}, {-1, 5, 0}, {2, -3, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TypingStep(c.duration, c.count), c.step) << c.duration << "/" << c.count;
}

TEST(PopupsRulesTest, CharactersCountWholeLettersNotBytes) {
    const std::string mixed = "ab\xE6\x94\xB6\xE9\x9F\xB3z";  // a, b, two three-byte letters, z
    EXPECT_EQ(CharCount(mixed), 5);
    EXPECT_EQ(CharCount(""), 0);
    struct Case {
        int count;
        std::string prefix;
    };
    const Case cases[] = {{0, ""}, {-1, ""}, {2, "ab"}, {3, "ab\xE6\x94\xB6"}, {4, "ab\xE6\x94\xB6\xE9\x9F\xB3"}, {5, mixed}, {9, mixed}};
    for (const Case& c : cases) EXPECT_EQ(FirstChars(mixed, c.count), c.prefix) << c.count;
}

// The dialogue as the room drives it: each row is one call and what the flow then holds.
TEST(PopupsRulesTest, DialogueStepsHidesAndComesBackOnlyAtHome) {
    enum Call { Open, Click, Hide, BackHome, BackElsewhere, LevelHome, LevelElsewhere };
    struct Row {
        Call call;
        int result;  // the call's answer: a bool, or the step of a click
        bool shown1, shown2, hidden, onDialog;
    };
    const int first = static_cast<int>(DialogueStep::FirstBubble), second = static_cast<int>(DialogueStep::SecondBubble),
              end = static_cast<int>(DialogueStep::End);
    const std::vector<Row> rows = {
        {Open, 1, false, false, false, true},
        {Open, 0, false, false, false, true},  // a second click on the speaker is ignored
        {Click, first, true, false, false, true},
        {Click, second, true, true, false, true},
        {Click, end, false, false, false, false},
        {Open, 1, false, false, false, true},  // open again after the end
        {Click, first, true, false, false, true},
        {Hide, 1, false, false, true, false},  // the strip dragged mid-dialogue
        {Hide, 0, false, false, true, false},  // already hidden
        {BackElsewhere, 0, false, false, true, false},
        {BackHome, 1, false, false, false, false},
        {BackHome, 0, false, false, false, false},  // not hidden: nothing to bring back
        {LevelElsewhere, 1, false, false, true, false},
        {LevelHome, 1, false, false, false, false},
        {Open, 1, false, false, false, true},  // works again after a hide
        {Click, first, true, false, false, true},
    };
    DialogueFlow flow("Level1929B");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        int got = -1;
        switch (r.call) {
            case Open: got = flow.Open(); break;
            case Click: got = static_cast<int>(flow.Click()); break;
            case Hide: got = flow.Hide(); break;
            case BackHome: got = flow.Back("Level1929B"); break;
            case BackElsewhere: got = flow.Back("Level1908B"); break;
            case LevelHome: got = flow.LevelChanged("Level1929B"); break;
            case LevelElsewhere: got = flow.LevelChanged("Level1909G"); break;
        }
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(got, r.result);
        EXPECT_EQ(flow.Shown(0), r.shown1);
        EXPECT_EQ(flow.Shown(1), r.shown2);
        EXPECT_EQ(flow.Hidden(), r.hidden);
        EXPECT_EQ(flow.OnDialog(), r.onDialog);
    }
}

}  // namespace
}  // namespace kesh::popups
