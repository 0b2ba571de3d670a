/*
 * Feeds JSON text to the parser and checks what a caller gets back on success and on failure.
 * Tables of inputs go through ParseNamed, whose result tests true only on success and otherwise
 * carries the error text; the nesting cases also go through Parse and ParseOrdered. Files are
 * tried last, in a temporary folder.
 */
#include "engine/core/JsonIO.h"

#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// A syntax error names the source, the line and column of the byte where reading stopped, and why.
TEST(JsonIOTest, SyntaxErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
        const char* reason;
    };
    // In the first text the brace after the comma is the ninth byte. In the second the key "b"
    // fills columns 3 to 5, and the reported column is its last byte, because the whole token has
    // been read by then.
    const Case cases[] = {
        {"{\"a\": 1,}", "doc.json:1:9: ", "expected string literal"},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "doc.json:3:5: ", "expected '}'"},
        {"[1, 2,\n\n   oops]", "doc.json:3:4: ", "syntax error"},
        {"{\r\n\"a\": tru\r\n}", "doc.json:2:9: ", "invalid literal"},
        {"", "doc.json:1:1: ", "unexpected end of input"},
        {"{\"a\": \"no end", "doc.json:1:14: ", "missing closing quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReadResult r = JsonIO::ParseNamed(c.text, "doc.json");
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.missing);
        // A search from the end limited to position 0 matches only at the start, so the message
        // must begin with the place; the reason may stand anywhere after it.
        EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
    JsonReadResult ok = JsonIO::ParseNamed("{\"a\": [1, 2]}", "doc.json");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok.json)["a"][1], 2);
    EXPECT_EQ(ok.error, "");
}

// Nesting past the limit is refused by every parse entry point before a value is built, however
// deep the text goes; brackets inside strings do not count, and the limit itself still reads.
TEST(JsonIOTest, NestingPastTheLimitIsRefused) {
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += open;
        for (int i = 0; i < depth; ++i) s += close;
        return s;
    };
    struct Case {
        std::string text;
        bool reads;
    };
    const Case cases[] = {
        {nested(JsonIO::MaxDepth, "[", "]"), true},
        {nested(JsonIO::MaxDepth + 1, "[", "]"), false},
        {nested(100000, "[", "]"), false},
        {nested(100000, "{\"a\":", "}"), false},
        {"[\"" + std::string(1000, '[') + "\"]", true},
        {"{\"data\": " + nested(100000, "[", "") , false},  // unterminated as well as deep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        JsonReadResult named = JsonIO::ParseNamed(c.text, "reply");
        EXPECT_EQ(bool(named), c.reads) << named.error;
        EXPECT_EQ(JsonIO::Parse(c.text, true).has_value(), c.reads);
        EXPECT_EQ(JsonIO::ParseOrdered(c.text, true).has_value(), c.reads);
        if (!c.reads) {
            EXPECT_NE(named.error.find("nesting deeper than 256 levels"), std::string::npos) << named.error;
        }
    }
    JsonReadResult deep = JsonIO::ParseNamed("[\n" + nested(JsonIO::MaxDepth + 1, "[", "]") + "]", "doc.json");
    EXPECT_EQ(deep.error, "doc.json:2:256: nesting deeper than 256 levels");
}

TEST(JsonIOTest, ParseFileTellsAMissingFileFromAnUnreadableOne) {
    test::TempDir dir;
    JsonReadResult missing = JsonIO::ParseFile(dir.str() + "/none.json");
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.error, dir.str() + "/none.json: cannot read the file");
    auto bad = dir.Write("bad.json", "{\"x\": [1,\n 2,,]}");
    JsonReadResult unreadable = JsonIO::ParseFile(bad.string());
    EXPECT_FALSE(unreadable.missing);
    EXPECT_EQ(unreadable.error.rfind(bad.string() + ":2:4: ", 0), 0u) << unreadable.error;
    auto good = dir.Write("good.json", "{\"x\": true}");
    JsonReadResult read = JsonIO::ParseFile(good.string());
    ASSERT_TRUE(read);
    EXPECT_EQ((*read.json)["x"], true);
}

}  // namespace
}  // namespace kesh
