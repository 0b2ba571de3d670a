/*
 * Checks that CsvParser::Parse gives the expected rows of cells whichever line end the text uses.
 * One table holds each case as separate lines with its rows; Join puts the lines together with LF,
 * CRLF or CR, with and without a final line end, and all six texts must parse to the same rows.
 * Texts that depend on one particular line end, or mix several, have tests of their own.
 */
#include "framework/tables/CsvParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kesh {
namespace {

struct ParseCase {
    const char* name;
    std::vector<std::string> lines;  // joined by the line end under test
    CsvRows rows;
};

// A line break inside an open quote is expected as CRLF whatever the text used, so one expected
// value serves all six texts. A quote still open at the end also gains one CRLF, final line end or
// not: the lines k,"a and b,c give k and a second cell holding both remaining pieces.
const std::vector<ParseCase>& ParseCases() {
    static const std::vector<ParseCase> cases = {
        {"plain cells", {"id,name", "1,a"}, {{"id", "name"}, {"1", "a"}}},
        {"empty line is a row without cells", {"a", "", "b"}, {{"a"}, {}, {"b"}}},
        {"trailing comma gives an empty last cell", {"a,"}, {{"a", ""}}},
        {"comma alone gives two empty cells", {","}, {{"", ""}}},
        {"quote inside a cell is ordinary", {"ab\"c"}, {{"ab\"c"}}},
        {"blank before a quoted text keeps both quotes", {" \"x\",y"}, {{" \"x\"", "y"}}},
        {"quoted comma and doubled quote", {"\"a,b\",\"say \"\"hi\"\"\""}, {{"a,b", "say \"hi\""}}},
        {"empty quoted cells", {"\"\",x,\"\""}, {{"", "x", ""}}},
        {"quoted line break spans lines as CRLF", {"\"x", "y\",z", "w"}, {{"x\r\ny", "z"}, {"w"}}},
        {"text after a closing quote is quoted again", {"\"ab\"cd,ef"}, {{"abcd,ef\r\n"}}},
        {"no trimming", {" a , b\t"}, {{" a ", " b\t"}}},
        {"unclosed quote swallows the rest", {"k,\"a", "b,c"}, {{"k", "a\r\nb,c\r\n"}}},
        {"multi-byte text passes through", {"名字,说明", "钥匙,\"铜,旧\""}, {{"名字", "说明"}, {"钥匙", "铜,旧"}}},
    };
    return cases;
}

std::string Join(const std::vector<std::string>& lines, const std::string& eol, bool finalEol) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += eol;
        text += lines[i];
    }
    return finalEol ? text + eol : text;
}

TEST(CsvParser, CasesReadTheSameWithEveryLineEnd) {
    for (const ParseCase& c : ParseCases())
        for (const std::string eol : {"\n", "\r\n", "\r"})
            for (bool finalEol : {false, true}) {
                std::string text = Join(c.lines, eol, finalEol);
                SCOPED_TRACE(std::string(c.name) + " / eol " +
                             (eol == "\n"   ? "LF"
                              : eol == "\r" ? "CR"
                                            : "CRLF") +
                             (finalEol ? " / final line end" : ""));
                EXPECT_EQ(CsvParser::Parse(text), c.rows);
            }
}

TEST(CsvParser, EmptyTextHasNoRowsAndLoneLineEndOneEmptyRow) {
    EXPECT_TRUE(CsvParser::Parse("").empty());
    EXPECT_EQ(CsvParser::Parse("\n"), CsvRows{{}});
    EXPECT_EQ(CsvParser::Parse("\r\n"), CsvRows{{}});
}

// Only CR followed by LF counts as one line end, so the reverse order leaves an empty row between
// a and b.
TEST(CsvParser, LineFeedBeforeCarriageReturnIsTwoLineEnds) {
    EXPECT_EQ(CsvParser::Parse("a\n\rb"), (CsvRows{{"a"}, {}, {"b"}}));
}

TEST(CsvParser, ReaderGivesTheSameRowsAsText) {
    std::string text = "id,name\r\n1,\"a\nb\"\r2,c";
    std::istringstream reader(text);
    EXPECT_EQ(CsvParser::Parse(reader), CsvParser::Parse(text));
}

}  // namespace
}  // namespace kesh
