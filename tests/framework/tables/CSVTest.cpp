/*
 * Fixes the table text format in both directions. Literal texts are parsed into a CSV, whose
 * headers, keyed rows, ordered rows, comments, types and log messages are checked; CSVLine then
 * reads typed values from single rows, and CSVWriteFile turns a table back into text that is
 * parsed once more for comparison. Two views of the rows run through the tests: lookup by key,
 * where a later duplicate wins, and access by index, where all rows stay.
 */
#include "framework/tables/CSV.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/tables/CSVLine.h"
#include "framework/tables/CSVWriteFile.h"

namespace kesh {
namespace {

using Strings = std::vector<std::string>;

// The cell of the row under `key`, or "<missing>" when the row or the column is absent.
std::string Cell(const CSV& csv, const std::string& key, const std::string& header) {
    // Both the row and the column may be absent, and each gives a null pointer. The marker text
    // keeps that apart from a cell that exists but is empty.
    const CSVRow* row = csv.GetLineText(key);
    const std::string* cell = row ? row->Find(header) : nullptr;
    return cell ? *cell : "<missing>";
}

struct ColumnCase {
    const char* name;
    const char* text;
    Strings headers;
    const char* header;
    const char* expected;  // the cell of row 1 under header
};

TEST(CSV, ColumnsMatchHeadersByPosition) {
    // A blank header vanishes together with its position: in "id,,name" over "1,a,b", name is the
    // second header and reads "a". A header starting with # keeps its position, so the name behind
    // it still reads the third cell, though the # column itself cannot be looked up. The last case
    // shows that a line break inside quotes is stored as "\r\n" even when the text has a bare
    // "\n".
    const ColumnCase cases[] = {
        {"blank last header drops its cells", "id,name,\n1,a,b", {"id", "name"}, "name", "a"},
        {"blank header between shifts later columns", "id,,name\n1,a,b", {"id", "name"}, "name", "a"},
        {"commented-out column has no entry", "id,#note,name\n1,x,y", {"id", "#note", "name"}, "#note", "<missing>"},
        {"commented-out column keeps its position", "id,#note,name\n1,x,y", {"id", "#note", "name"}, "name", "y"},
        {"short row reads empty cells", "id,name\n1", {"id", "name"}, "name", ""},
        {"repeated header keeps the later column", "id,v,v\n1,a,b", {"id", "v", "v"}, "v", "b"},
        {"cells keep their blanks", "id,name\n1, a ", {"id", "name"}, "name", " a "},
        {"quoted cell holds a line break", "id,name\r\n1,\"a\nb\"\r\n", {"id", "name"}, "name", "a\r\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        CSV csv("t", c.text);
        EXPECT_EQ(csv.Headers(), c.headers);
        EXPECT_EQ(Cell(csv, "1", c.header), c.expected);
        // None of these layouts is an error. That includes the repeated header, which is reported
        // once a type row is present.
        EXPECT_EQ(log.Count(LogType::Error, ""), 0);
    }
}

TEST(CSV, RowKindsCommentsTypesAndSkippedRows) {
    LogCapture log;
    CSV csv("items",
            "id,name,count\n"
            "#,名字,数量\n"
            "!int,,int\n"
            "1,key,2\n"
            ",orphan,9\n"
            "\n"
            "#later,comment\n"
            "!string,string\n"
            "2,coin,\n");
    // Rows 1 and 2 are the data. The row with an empty key, the blank line and the later # and !
    // rows add nothing, and they do not replace the first comments and types either.
    EXPECT_EQ(csv.Count(), 2u);
    EXPECT_EQ(csv.Comments(), (Strings{"名字", "数量"}));
    // The blank type cell was removed, so the types match headers by position; missing ones read "string".
    EXPECT_EQ(csv.HeaderTypes(), (Strings{"int", "int", "string"}));
    // The type cells "int,,int" shrink to two, which go to id and name, so count is left with the
    // default.
    EXPECT_EQ(csv.HeaderTypeData().at("count"), "string");
    EXPECT_EQ(csv.GetValueByLineAndRow(2, "name"), "coin");
    EXPECT_EQ(csv.GetValueByLineAndRow("orphan", "name"), "");
    // An unknown key or column reads as empty text and is not logged as an error.
    EXPECT_EQ(csv.GetValueByLineAndRow(1, "nope"), "");
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

TEST(CSV, RepeatedKeyKeepsLaterRowUnderKeyAndBothInOrder) {
    LogCapture log;
    CSV csv("diary", "id,name\n5,first\n5,second\n");
    EXPECT_EQ(log.Count(LogType::Error, "diary表里有数据重复，重复值为5，请检查."), 1);
    // Lookup by key gives the later row, while access by index still finds both, in file order. An
    // index past the end gives null.
    EXPECT_EQ(Cell(csv, "5", "name"), "second");
    ASSERT_EQ(csv.Count(), 2u);
    EXPECT_EQ(*csv.GetDataByLine(0)->Find("name"), "first");
    EXPECT_EQ(*csv.GetDataByLine(1)->Find("name"), "second");
    EXPECT_EQ(csv.GetDataByLine(2), nullptr);
}

TEST(CSV, RepeatedHeaderInTypedTableLogsAndKeepsFirstType) {
    LogCapture log;
    CSV csv("t", "id,v,v\n!int,int,float\n1,2,3");
    EXPECT_EQ(log.Count(LogType::Error, "文件t有key重复:v"), 1);
    // For types the first of the repeated columns wins, the opposite of the cells, where the later
    // column does.
    EXPECT_EQ(csv.HeaderTypeData().at("v"), "int");
}

struct RefusedCase {
    const char* name;
    std::string text;
    const char* error;
    // Tells whether the removal of a byte-order mark is also announced, as a plain log line.
    bool bomNotice;
};

TEST(CSV, RefusedTextsLogAndLeaveNoRows) {
    // The length check comes first: "ab" has two bytes and fails there. A lone byte-order mark has
    // three, passes, is stripped to nothing and then fails the check for two columns. Three blanks
    // take the same way without a mark.
    const RefusedCase cases[] = {
        {"fewer than three bytes", "ab", "【CSV信息】表结构错误:t", false},
        {"only a byte-order mark", "\xEF\xBB\xBF", "【CSV错误】t不是正确的csv文件！CSV文件必须包含至少两列！", true},
        {"one column", "id\n1\n2", "【CSV错误】t不是正确的csv文件！CSV文件必须包含至少两列！", false},
        {"a header of blanks only", "   ", "【CSV错误】t不是正确的csv文件！CSV文件必须包含至少两列！", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        CSV csv("t", c.text);
        EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        EXPECT_EQ(log.Count(LogType::Log, "【CSV信息】文件t含有BOM文件头，已自动去除！"), c.bomNotice ? 1 : 0);
        EXPECT_EQ(csv.Count(), 0u);
        // A refused table may still hold one header, so the check is for fewer than two and not
        // for none.
        EXPECT_TRUE(csv.Headers().size() < 2);
        EXPECT_EQ(csv.GetLineText(1), nullptr);
    }
}

TEST(CSV, ByteOrderMarkIsDroppedButKeptInContent) {
    LogCapture log;
    // The last escape ends before "id" because i is not a hexadecimal digit; a header starting
    // with a letter from a to f would be swallowed by it.
    std::string text = "\xEF\xBB\xBFid,name\n1,a";
    CSV csv("t", text);
    EXPECT_EQ(csv.Content(), text);
    // If the mark stayed, it would be part of the first header, and a lookup of "id" would fail.
    EXPECT_EQ(csv.Headers(), (Strings{"id", "name"}));
    EXPECT_EQ(Cell(csv, "1", "name"), "a");
    EXPECT_EQ(log.Count("含有BOM文件头"), 1);
}

TEST(CSV, FindLineMatchesEveryGivenColumn) {
    CSV csv("t", "id,kind,level\n1,door,2\n2,door,3\n3,key,3");
    // Rows 1 and 2 are both doors; the first in file order is returned. Adding level 3 excludes
    // row 1 and leaves row 2.
    EXPECT_EQ(csv.FindLine("kind", "door")->Key(), "1");
    EXPECT_EQ(csv.FindLine(Strings{"kind", "level"}, Strings{"door", "3"})->Key(), "2");
    EXPECT_EQ(csv.FindLine("kind", "coin"), nullptr);
    // Column and value lists of different lengths find nothing.
    EXPECT_EQ(csv.FindLine(Strings{"kind"}, Strings{}), nullptr);
}

TEST(CSV, ToCSVStringQuotesOnlyWhatNeedsIt) {
    // Separators, quotes and line breaks cause quoting, and so does a semicolon. Quotes inside the
    // value are doubled; empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},       {"a;b", "\"a;b\""}, {"a,b", "\"a,b\""}, {"say \"x\"", "\"say \"\"x\"\"\""},
        {"l1\nl2", "\"l1\nl2\""}, {"", ""},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(CSV::ToCSVString(value), expected) << value;
}

TEST(CSVLine, ReadsAreLenient) {
    CSV csv("t", "id,n,f,b,e\n1, 7 ,1.5,TRUE,99\n2,12a,x,yes,\n3,+3,-2e1,0,\n4,99999999999, 2 ,1,\n5,,,true,");
    CSVLine line;
    struct Case {
        const char* key;
        int n;
        float f;
        bool b;
    };
    // In this table -1 stands for a cell that does not read as a number, because the reads below
    // pass it as their default. " 7 " and "+3" are accepted, "-2e1" is -20 as a float, "12a" is
    // refused as a whole, and 99999999999 does not fit an int.
    const Case cases[] = {
        {"1", 7, 1.5f, true},  {"2", -1, -1.0f, false}, {"3", 3, -20.0f, false},
        {"4", -1, 2.0f, true}, {"5", -1, -1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        line.SetData(csv.GetLineText(c.key));
        EXPECT_EQ(line.Get("n", -1), c.n);
        // GetInt takes no default and gives 0 where Get falls back to -1.
        EXPECT_EQ(line.GetInt("n"), c.n == -1 ? 0 : c.n);
        EXPECT_EQ(line.Get("f", -1.0f), c.f);
        EXPECT_EQ(line.GetBool("b"), c.b);
    }
    line.SetData(csv.GetLineText("1"));
    EXPECT_EQ(line.Get("missing", "dflt"), "dflt");
    EXPECT_EQ(line.Get("missing", 4), 4);
    EXPECT_FALSE(line.GetBool("missing"));
    EXPECT_EQ(line.GetString("missing"), "");
    enum class Kind { A = 1 };
    // The number is converted without a check against the declared values, so 99 comes back
    // although Kind has just the value 1.
    EXPECT_EQ(static_cast<int>(line.GetIntEnum<Kind>("e")), 99);
    EXPECT_EQ(line.GetKeys(), (Strings{"id", "n", "f", "b", "e"}));
    // A null row is allowed: reads give their defaults and the key list is empty.
    line.SetData(nullptr);
    EXPECT_EQ(line.Get("id", 5), 5);
    EXPECT_TRUE(line.GetKeys().empty());
}

// Gathers the hard cases for writing: a commented-out column, comment and type rows, a repeated
// key 2, and cells holding commas, quotes and a line break.
const char* const writerFixture =
    "id,#note,name,tags\n"
    "#,说明,名字\n"
    "!int,string,string\n"
    "1,old,\"a,b\",x;y\n"
    "2,,\"say \"\"hi\"\"\",\n"
    "2,dup,second,\n"
    "3,,\"two\nlines\",z\n";

// Same headers, comment and type rows, and the same rows with the same cells in the same order.
void ExpectSameTable(const CSV& a, const CSV& b) {
    EXPECT_EQ(a.Headers(), b.Headers());
    EXPECT_EQ(a.Comments(), b.Comments());
    EXPECT_EQ(a.HeaderTypes(), b.HeaderTypes());
    // Stops this helper before the loop when the counts differ, as a row past the end would be
    // null. It returns from the helper alone; the calling test goes on.
    ASSERT_EQ(a.Count(), b.Count());
    // Goes by index and not by key, since a key lookup would miss the earlier of two rows with the
    // same key.
    for (size_t i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.GetDataByLine(i)->Key(), b.GetDataByLine(i)->Key());
        EXPECT_EQ(a.GetDataByLine(i)->Cells(), b.GetDataByLine(i)->Cells());
    }
}

TEST(CSVWriteFile, WrittenTextReadsBackToTheSameTable) {
    LogCapture log;
    CSV csv("t", writerFixture);
    // Compares the parsed tables and not the texts, because the written text may differ in form,
    // for example in its final line end.
    std::string written = CSVWriteFile(csv).GetResultString();
    CSV again("t", written);
    ExpectSameTable(csv, again);
    EXPECT_EQ(written.back(), 'z');  // no line end after the last line
    EXPECT_EQ(again.GetValueByLineAndRow(2, "name"), "second");
    EXPECT_EQ(again.GetDataByLine(0)->Cells()[1], "old");  // commented-out columns survive
}

TEST(CSVWriteFile, ChangedCellsAreQuotedAndOnlyExistingCellsChange) {
    LogCapture log;
    CSV csv("t", writerFixture);
    CSVWriteFile writer(csv);
    // A change succeeds for an existing row and a readable column. Unknown keys, unknown columns
    // and commented-out columns return false and change nothing.
    EXPECT_TRUE(writer.ChangeCellValue("1", "name", "c,\"d\""));
    EXPECT_TRUE(writer.ChangeCellValue("2", "tags", "changed"));
    EXPECT_FALSE(writer.ChangeCellValue("9", "name", "new row"));
    EXPECT_FALSE(writer.ChangeCellValue("1", "nope", "new column"));
    EXPECT_FALSE(writer.ChangeCellValue("1", "#note", "commented"));
    // The writer holds plain values; quotes are added when the result text is made.
    EXPECT_EQ(*CSVWriteFile::GetCsvCellValue(writer.Datas(), "1", "name"), "c,\"d\"");
    EXPECT_EQ(CSVWriteFile::GetCsvCellValue(writer.Datas(), "1", "nope"), nullptr);
    EXPECT_EQ(Cell(csv, "1", "name"), "a,b");  // the table itself is untouched

    CSV again("t", writer.GetResultString());
    EXPECT_EQ(Cell(again, "1", "name"), "c,\"d\"");
    EXPECT_EQ(Cell(again, "2", "tags"), "changed");                  // the row kept under the key
    EXPECT_EQ(*again.GetDataByLine(1)->Find("name"), "say \"hi\"");  // the earlier row of key 2 is still written
    // Rows 1, 2, 2 and 3: the refused change to key 9 did not create a row.
    EXPECT_EQ(again.Count(), 4u);
}

TEST(CSVWriteFile, ToCSVLineJoinsCellsAsTheyAre) {
    // Nothing is quoted here, so "b,c" would read back as two cells. Values that need quotes must
    // already have them.
    EXPECT_EQ(CSVWriteFile::ToCSVLine({"a", "b,c", ""}), "a,b,c,");
    EXPECT_EQ(CSVWriteFile::ToCSVLine({}), "");
}

}  // namespace
}  // namespace kesh
