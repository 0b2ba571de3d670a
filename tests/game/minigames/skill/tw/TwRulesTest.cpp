/*
 * Checks the typewriter game's rules apart from its window. A block of text is a list of passages
 * in which plain text and gap words alternate, starting with text. Its stop positions and
 * character corners become a path of pen steps, and a step's character count becomes its duration.
 * Typist reveals the same passages over time and halts at each gap word, and the judging functions
 * decide from the gaps' flags whether the player wins, retries or is left to go on.
 */
#include "game/minigames/skill/tw/TwRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::tw {
namespace {

TEST(TwRulesTest, SpeedIsTheFirstUsableEntryOfTheLanguage) {
    // The limit of 0.01 is inclusive: 0.01 is taken as it is, while 0.009 is skipped and leaves
    // the default of 0.02.
    struct Case {
        std::vector<TwSpeedEntry> table;
        int language;
        float expected;
    } cases[] = {
        {{}, 10, 0.02f},
        {{{10, 0.05f}, {10, 0.08f}}, 10, 0.05f},
        {{{6, 0.05f}}, 10, 0.02f},                // no entry for the language
        {{{10, 0.005f}, {10, 0.09f}}, 10, 0.09f},  // below 0.01 is skipped
        {{{10, 0.009f}}, 10, 0.02f},
        {{{10, 0.01f}}, 10, 0.01f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SecondsPerChar(c.table, c.language), c.expected) << c.language;
}

TEST(TwRulesTest, StopsFallAtTheEndOfEachGapWord) {
    // Running totals are 3, 5, 9, 10 and 15. The second and fourth passages are the gap words, so
    // the stops are 5 and 10; the closing text adds none.
    EXPECT_EQ(StopIndices({3, 2, 4, 1, 5}), (std::vector<int>{5, 10}));
    EXPECT_EQ(StopIndices({3, 2}), (std::vector<int>{5}));
    EXPECT_EQ(StopIndices({7}), (std::vector<int>{}));
    EXPECT_EQ(StopIndices({}), (std::vector<int>{}));
}

TEST(TwRulesTest, CharactersAreCountedAsCodePoints) {
    EXPECT_EQ(CharCount("ab c"), 4);
    // Six bytes that encode two characters of three bytes each. Cutting by bytes would split a
    // character, so FirstChars below keeps three bytes for a count of 1.
    EXPECT_EQ(CharCount("\xe5\x86\x99\xe5\xad\x97"), 2);
    EXPECT_EQ(FirstChars("\xe5\x86\x99\xe5\xad\x97!", 1), "\xe5\x86\x99");
    EXPECT_EQ(FirstChars("abc", 0), "");
    // A count beyond the end returns the whole text.
    EXPECT_EQ(FirstChars("abc", 7), "abc");
}

// A layout of three-character lines 10 apart: character i of line l ends at (10 + 10 i, -40 l).
std::vector<TwPoint> TwLayout(const std::vector<int>& lineLengths) {
    // Line lengths are not passed on: PenPath gets only these points, so a wrap shows solely in
    // the coordinates.
    std::vector<TwPoint> corners;
    for (size_t line = 0; line < lineLengths.size(); ++line)
        for (int i = 0; i < lineLengths[line]; ++i)
            corners.push_back({10.f + 10.f * static_cast<float>(i), -40.f * static_cast<float>(line), 0});
    return corners;
}

TEST(TwRulesTest, ThePenPathFollowsTheLinesAndRestsAtEachStop) {
    using M = PenMoveMode;
    // A non-zero origin, so that a path which failed to add it to x, y and z would not match.
    const TwPoint o{100, 200, 1};
    auto at = [&](float x, float y) { return TwPoint{100 + x, 200 + y, 1}; };
    // The last number of a step is the characters it covers, with 0 for a hop. After a wrap the
    // hop already stands on the new line's first character, so three characters there leave a
    // Normal step of 2. A stop on that first character replaces the hop, and its count of 4 takes
    // in the three characters of the line before.
    struct Case {
        const char* name;
        std::vector<int> lines;
        std::vector<int> stops;
        bool theEnd;
        std::vector<TwPenStep> expected;
    } cases[] = {
        {"one line runs to its end", {4}, {}, false, {{M::QuipLerp, at(10, 0), 0}, {M::Normal, at(40, 0), 4}}},
        {"the end of the block rests", {4}, {}, true, {{M::QuipLerp, at(10, 0), 0}, {M::Stop, at(40, 0), 4}}},
        {"a wrap runs to the line's end and hops to the next",
         {3, 3},
         {},
         false,
         {{M::QuipLerp, at(10, 0), 0}, {M::Normal, at(30, 0), 3}, {M::QuipLerp, at(10, -40), 0}, {M::Normal, at(30, -40), 2}}},
        {"a stop mid-line, then the rest of the line",
         {5},
         {2},
         false,
         {{M::QuipLerp, at(10, 0), 0}, {M::Stop, at(20, 0), 2}, {M::Normal, at(50, 0), 3}}},
        {"a stop at the very end rests there", {3}, {3}, false, {{M::QuipLerp, at(10, 0), 0}, {M::Stop, at(30, 0), 3}}},
        {"a stop on the wrapping character is a stop",
         {3, 2},
         {4},
         false,
         {{M::QuipLerp, at(10, 0), 0}, {M::Stop, at(10, -40), 4}, {M::Normal, at(20, -40), 1}}},
        {"a single character", {1}, {}, false, {{M::QuipLerp, at(10, 0), 0}, {M::Normal, at(10, 0), 1}}},
        {"nothing laid out", {}, {}, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PenPath(TwLayout(c.lines), o, c.stops, c.theEnd), c.expected) << c.name;
}

TEST(TwRulesTest, AMoveTakesItsCharactersTime) {
    // The time is |count - 1| times the seconds per character: five characters at 0.1 take 0.4, a
    // single one takes none, and a count of 0 gives |-1| * 0.1 = 0.1.
    EXPECT_FLOAT_EQ(MoveSeconds({PenMoveMode::Normal, {}, 5}, 0.1f), 0.4f);
    EXPECT_FLOAT_EQ(MoveSeconds({PenMoveMode::Stop, {}, 5}, 0.1f), 0.4f);
    EXPECT_FLOAT_EQ(MoveSeconds({PenMoveMode::QuipLerp, {}, 0}, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(MoveSeconds({PenMoveMode::Normal, {}, 1}, 0.1f), 0.f);
    EXPECT_FLOAT_EQ(MoveSeconds({PenMoveMode::Normal, {}, 0}, 0.1f), 0.1f);  // run backwards: its absolute value
}

// One token a step: the visible count, "P<n>" a passage ended after n characters, "B" a bubble,
// "E" the block's end, "-" nothing.
std::string TwTrace(Typist& typist, int steps) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
        TypistStep s = typist.Advance(0.02f, 0.02f);
        std::string token;
        if (s.passageEnded) token += "P" + std::to_string(s.gapAfter);
        if (s.openBubble) token += "B";
        // A step that opens the bubble prints only "B", even if it also showed a character.
        if (s.shown && !s.openBubble) token += std::to_string(typist.Visible());
        if (s.blockEnded) token += "E";
        out += (out.empty() ? "" : " ") + (token.empty() ? "-" : token);
    }
    return out;
}

TEST(TwRulesTest, TypingStopsAtEachGapWordAndEndsAfterTheLastText) {
    // "cd" is the gap word between two texts, so the bubble is due after four characters.
    Typist typist({"ab", "cd", "e"});
    EXPECT_EQ(TwTrace(typist, 2), "- -") << "nothing before the start";
    typist.SetActive(true);
    // The end of a passage takes a step of its own (P2 after 2), and so does the bubble after 4.
    // The typist then switches itself off, which gives the closing "-".
    EXPECT_EQ(TwTrace(typist, 7), "1 2 P2 3 4 B -");
    EXPECT_FALSE(typist.Active());
    EXPECT_EQ(typist.Visible(), 4);
    // Words() is the full text, including the "e" not yet typed.
    EXPECT_EQ(typist.Words(), "abcde");
    // Typing does not resume by itself after a bubble; it has to be activated again.
    typist.SetActive(true);
    EXPECT_EQ(TwTrace(typist, 3), "5 P5E -");
    EXPECT_FALSE(typist.Active());
    EXPECT_TRUE(typist.AllTyped());

    // A block ending with its gap word ends at the bubble.
    Typist gapLast({"a", "b"});
    gapLast.SetActive(true);
    EXPECT_EQ(TwTrace(gapLast, 4), "1 P1 2 BE");
    EXPECT_EQ(gapLast.Words(), "ab");

    // A slower speed takes whole steps per character.
    Typist slow({"ab"});
    slow.SetActive(true);
    std::vector<int> visible;
    // With 0.02 a step and 0.05 a character, two steps reach only 0.04 and the third passes the
    // limit, so a character appears on every third step.
    for (int i = 0; i < 6; ++i) {
        slow.Advance(0.02f, 0.05f);
        visible.push_back(slow.Visible());
    }
    EXPECT_EQ(visible, (std::vector<int>{0, 0, 1, 1, 1, 2}));
}

TEST(TwRulesTest, GapsAreJudgedOnlyInChangeModeOnceAPassIsDone) {
    // The first flag says the word is right, the second that it counts as chosen in this pass.
    // Only a wrong word with the second flag unset holds up the verdict; a right one does not.
    const TwGap right{true, true}, wrongChosenAgain{false, true}, wrongWaiting{false, false}, rightUnmodified{true, false};
    struct Case {
        std::vector<TwGap> gaps;
        bool changeMode;
        TwVerdict expected;
    } cases[] = {
        {{right, wrongChosenAgain}, false, TwVerdict::Wait},  // first pass: never judged
        {{right, right}, false, TwVerdict::Wait},
        {{right, right}, true, TwVerdict::Win},
        {{right, rightUnmodified}, true, TwVerdict::Win},
        {{right, wrongChosenAgain}, true, TwVerdict::Retry},
        {{wrongChosenAgain, wrongWaiting}, true, TwVerdict::Wait},  // one wrong word not chosen again yet
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(JudgeChoice(cases[i].gaps, cases[i].changeMode), cases[i].expected) << i;

    // The written form takes no mode and does not wait: one wrong word gives Retry at once.
    EXPECT_EQ(JudgeWritten({right, right}), TwVerdict::Win);
    EXPECT_EQ(JudgeWritten({right, wrongChosenAgain}), TwVerdict::Retry);
    std::vector<TwGap> pass{{true, false}, {false, true}};
    // StartPass overwrites both old flags: a right word counts as done, a wrong one must be chosen
    // again before the next verdict.
    StartPass(pass);
    EXPECT_TRUE(pass[0].modified);
    EXPECT_FALSE(pass[1].modified);
}

}  // namespace
}  // namespace kesh::tw
