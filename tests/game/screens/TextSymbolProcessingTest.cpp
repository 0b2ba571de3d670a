/*
 * Checks the rule that a line must not begin with certain punctuation marks: the break is moved
 * back so that the character before the mark goes down with it. Walk is tested by itself on
 * strings with line starts given by hand, while LineStarts supplies real ones from laid-out text.
 * The SymbolProcess coroutine and AutoTextSymbolProcessing are run over several frames, because a
 * changed text has to be laid out again before its lines can be judged. Text-mesh labels are also
 * hidden until the result has settled.
 */
#include "game/screens/TextSymbolProcessing.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

namespace {

// Decoding to code points makes string indices agree with the line starts, which count code
// points. Byte offsets would be wrong for the Chinese characters, which take three bytes in UTF-8.
std::u32string U(const std::string& s) {
    std::u32string out;
    for (auto cp : DecodeUtf8(s)) out += static_cast<char32_t>(cp);
    return out;
}

}  // namespace

class TextSymbolProcessingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
        canvasGo->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Label", canvasGo->transform(), true);
        // The label stays inactive so that a test can add its rule component and set text and
        // width before anything wakes.
        go->SetActive(false);
        text = go->AddComponent<Text>();
        text->fontSize = 20;
        text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
        text->verticalOverflow = Text::VerticalWrapMode::Overflow;
        rect = static_cast<RectTransform*>(go->transform());
        // Wide enough that the short test strings stay on one line unless a test narrows the
        // rectangle.
        rect->sizeDelta = {2000, 400};
    }
    // Code-point indices the label's lines start at.
    std::vector<int> Lines() const { return TextSymbolProcessing::LineStarts(text->GenerateTextInfo(), text->GetText()); }
    bool AnyLineStartsForbidden(const TextSymbolProcessing& rule) const {
        std::u32string s = U(text->GetText());
        std::vector<int> starts = Lines();
        for (size_t i = 1; i < starts.size(); ++i)
            if (starts[i] < static_cast<int>(s.size()) && rule.IsForbiddenLineStart(s[static_cast<size_t>(starts[i])])) return true;
        return false;
    }
    Text* text = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(TextSymbolProcessingTest, WalkMovesTheBreakBeforeAForbiddenLineStart) {
    TextSymbolProcessing rule;
    struct Case {
        const char* text;
        std::vector<int> lines;
        bool textMesh;
        LineStartChange change;
        const char* after;
        bool removed;
    };
    const Case cases[] = {
        {"一二三四，五", {0, 4}, false, LineStartChange::BreakMoved, "一二三\n四，五", false},
        {"abcdef(g", {0, 3, 6}, false, LineStartChange::BreakMoved, "abcde\nf(g", false},  // third line
        {"abc.d", {0, 3}, false, LineStartChange::BreakMoved, "ab\nc.d", false},
        {"ab—c", {0, 2}, false, LineStartChange::BreakMoved, "a\nb—c", false},
        // An explicit break before the mark moves one character further back.
        {"ab\n,c", {0, 3}, false, LineStartChange::BreakMoved, "a\nb,c", false},
        // An empty last line: the trailing break goes.
        {"ab\n", {0, 3}, false, LineStartChange::TrailingBreak, "ab", true},
        {"abcd", {0, 2}, false, LineStartChange::None, "abcd", false},
        {"ab|c", {0, 2}, false, LineStartChange::None, "ab|c", false},  // the separator is no member
        {"abcd", {0, 9}, false, LineStartChange::OutOfRange, "abcd", false},
        {"\n,", {0, 1}, false, LineStartChange::None, "\n,", false},  // no room to move the break
        // Text-mesh texts: the last record's mark nudges the size instead; index 0 is out of range.
        {"ab,c", {0, 2}, true, LineStartChange::TrailingBreak, "ab,c", false},
        {"ab,cd,e", {0, 2, 5}, true, LineStartChange::BreakMoved, "a\nb,cd,e", false},
        {"abcd", {0, 0}, true, LineStartChange::OutOfRange, "abcd", false},
    };
    for (const Case& c : cases) {
        // Walk edits the string in place, so the case's text is decoded into a fresh copy.
        std::u32string s = U(c.text);
        bool removed = false;
        EXPECT_EQ(rule.Walk(s, c.lines, c.textMesh, &removed), c.change) << c.text;
        EXPECT_EQ(s, U(c.after)) << c.text;
        EXPECT_EQ(removed, c.removed) << c.text;
    }
}

TEST_F(TextSymbolProcessingTest, ForbiddenMarksComeFromTheListedMembers) {
    TextSymbolProcessing rule;
    for (char32_t c : std::u32string(U"！？，。《》）()：“‘、；+-·#￥”【】—<>!,."))
        EXPECT_TRUE(rule.IsForbiddenLineStart(c)) << static_cast<int>(c);
    // The full-width opening bracket may start a line although the ASCII one may not.
    for (char32_t c : std::u32string(U"a一|（ 「")) EXPECT_FALSE(rule.IsForbiddenLineStart(c)) << static_cast<int>(c);
}

TEST_F(TextSymbolProcessingTest, WrappedTextEndsWithNoLineStartingWithAMark) {
    text->SetText("一二三四五六七八九十");
    // Ten equally wide characters times 0.35 leave room for 3.5, so the fourth one wraps.
    rect->sizeDelta = {text->preferredWidth() * 0.35f, 400};  // three characters a line
    text->SetText("一二三#四五六");
    // Added while the label is inactive, so processing begins on activation with the final text
    // and width.
    auto* rule = text->gameObject()->AddComponent<AutoTextSymbolProcessing>();
    text->gameObject()->SetActive(true);
    // The premise of the test: the second line begins at index 3, which is the "#".
    ASSERT_EQ(Lines(), (std::vector<int>{0, 3, 6}));
    ASSERT_TRUE(AnyLineStartsForbidden(*rule));
    // Gives the component frames to lay out, rewrite and settle.
    Step(6);
    EXPECT_EQ(text->GetText(), "一二\n三#四五六");
    EXPECT_FALSE(AnyLineStartsForbidden(*rule));
    // defString must follow the rewritten text, not the one that was set at the start.
    EXPECT_EQ(rule->defString, text->GetText());
}

TEST_F(TextSymbolProcessingTest, TrailingBreakLowersOnlyASizeAboveTheDefault) {
    auto* rule = text->gameObject()->AddComponent<TextSymbolProcessing>();
    text->gameObject()->SetActive(true);
    // The default size is taken from the label's font size by the end of this frame. The cases
    // below are measured against that 20.
    Step(1);
    ASSERT_EQ(rule->defaultSize, 20);
    struct Case {
        int size;
        int expected;
    };
    // A size above the default drops by 2, from 24 to 22. At 20 or below it stays, so removing the
    // trailing break cannot shrink the text below its default.
    for (Case c : {Case{24, 22}, Case{20, 20}, Case{16, 16}}) {
        text->fontSize = c.size;
        // Both the carriage return and the line feed have to go, leaving "ab".
        rule->StartCoroutine(rule->SymbolProcess(text, "ab\r\n", false));
        Step(4);
        EXPECT_EQ(text->GetText(), "ab") << c.size;
        EXPECT_EQ(text->fontSize, c.expected) << c.size;
    }
    // This text has no break to remove, so the drop from 30 to 20 comes from the restoring flag
    // alone.
    text->fontSize = 30;
    rule->StartCoroutine(rule->SymbolProcess(text, "ab", true));  // restored first
    Step(2);
    EXPECT_EQ(text->fontSize, 20);
}

TEST_F(TextSymbolProcessingTest, TextMeshTextStaysHiddenUntilSettled) {
    GameObject* go = GameObject::Create("Mesh");
    auto* mesh = go->AddComponent<TextMeshLabel>();
    auto* rule = go->AddComponent<TextSymbolProcessing>();
    Step(1);
    mesh->settings.rectSize = {mesh->preferredWidth(), 400};
    int done = 0;
    rule->StartCoroutine(rule->SymbolProcess(
        mesh, "plain", [&] { ++done; }, false));
    // StartCoroutine runs up to the first yield at once, so the label is transparent before a
    // frame passes.
    EXPECT_EQ(mesh->settings.color.a, 0);
    Step(3);
    EXPECT_EQ(mesh->settings.color.a, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mesh->GetText(), "plain");
}

TEST_F(TextSymbolProcessingTest, TextMeshBreakMovesAndTheCallbackRunsOnceSettled) {
    GameObject* go = GameObject::Create("Mesh");
    auto* mesh = go->AddComponent<TextMeshLabel>();
    auto* rule = go->AddComponent<TextSymbolProcessing>();
    Step(1);
    mesh->SetText("abc");
    // The width of three characters plus one unit, measured with "abc", makes the longer text
    // below wrap after its third character.
    mesh->settings.rectSize = {mesh->preferredWidth() + 1, 400};
    mesh->SetText("abc#efg");
    // Rebuilds textInfo now, so the line starts can be read without waiting for a frame.
    mesh->ForceMeshUpdate();
    ASSERT_EQ(TextSymbolProcessing::LineStarts(mesh->textInfo, mesh->GetText()), (std::vector<int>{0, 3, 6}));
    int done = 0;
    rule->StartCoroutine(rule->SymbolProcess(
        mesh, "abc#efg", [&] { ++done; }, false));
    Step(1);
    EXPECT_EQ(mesh->settings.color.a, 0);  // hidden while the break moves
    EXPECT_EQ(done, 0);
    // The moved break is already in the working text while the label is still hidden and the
    // callback is still waiting.
    EXPECT_EQ(rule->textSB, "ab\nc#efg");
    Step(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mesh->settings.color.a, 1);
    EXPECT_EQ(mesh->GetText(), "ab\nc#efg");
    // Further frames after settling must not run the callback again.
    Step(4);
    EXPECT_EQ(done, 1);
}

}  // namespace kesh::test
