#include "game/progression/TMPParserTranser.h"

#include "tests/support/EngineFixture.h"

namespace kesh::test {

class TMPParserTranserTest : public EngineTest {
protected:
    void WriteModel() {
        WriteContent("Resources/RichModel.json", R"({"type": "TMPParserModel", "fields": {"richList": [
            {"startKey": "c", "tmpRichKey": "color",
             "contextDic": [{"key": "red", "value": "#FF0000"}, {"key": "none", "value": ""}]},
            {"startKey": "c", "tmpRichKey": "mark"},
            {"startKey": "big", "tmpRichKey": "size", "contextDic": [{"key": "gone", "value": ""}]}]}})");
    }
};

TEST_F(TMPParserTranserTest, TranslatesCustomTagsByTheModel) {
    WriteModel();
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a<c=red>b</c>", "a<color=#FF0000>b</color>"},
        {"<c=blue>", "<color=blue>"},       // no mapping: the value itself
        {"<c=none>x", "<color=none>x"},     // an empty mapping keeps the value
        {"<big=gone>x", "<size=gone>x"},    // likewise for another row
        {"<c>", "<c>"},                     // opening tag without a value
        {"<x=1>", "<x=1>"},                 // no row
        {"</x>", "</x>"},                   // closing tag no row answers
        {"<c=a=b>", "<c=a=b>"},             // two "=" stay unchanged
        {"a<b", "a<b"},                     // "<" with no ">" after it
        {"<<c=red>>", "<color=#FF0000>>"},  // the tag ends at the first ">"
        {"日本<c=red>語</c>", "日本<color=#FF0000>語</color>"},
        {"a<c=>b", "ab"},  // an empty replacement drops the tag
        {"<>", "<>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TMPParserTranser::TextTransRich(c.text), c.expected) << c.text;
}

TEST_F(TMPParserTranserTest, SymbolListSplitsTagsAndCharacters) {
    auto symbols = TMPParserTranser::CreateSymbolListFromText("é<c=1>x<y");
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_FALSE(symbols[0].IsTag());
    EXPECT_EQ(symbols[0].Text(), "é");
    ASSERT_TRUE(symbols[1].IsTag());
    EXPECT_EQ(symbols[1].Tag->tag, "<c=1>");
    EXPECT_EQ(symbols[1].Length(), 5);
    EXPECT_EQ(symbols[3].Character, U'<');
    EXPECT_TRUE(TMPParserTranser::CreateSymbolListFromText("").empty());
}

TEST_F(TMPParserTranserTest, MissingModelLogsAndLeavesTagsUnchanged) {
    EXPECT_EQ(TMPParserTranser::TextTransRich("a<c=red>b</c>"), "a<c=red>b</c>");
    EXPECT_TRUE(log.Contains("项目未设置RichModel"));
    // Found once it exists: a missing asset is not remembered.
    WriteModel();
    EXPECT_EQ(TMPParserTranser::TextTransRich("</c>"), "</color>");
}

}  // namespace kesh::test
