/*
 * Parses faulty and well-formed table texts and checks three results of each parse: the logged
 * message, the number of rows kept and the change to the shared content error count. Each parse
 * gets its own log capture and a counter set back to zero, so its numbers stand alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "framework/tables/CSV.h"

namespace kesh {
namespace {

// Each fault of a table text is reported with the table, the line and the column where it is;
// errors count as content errors (a run with any fails), warnings leave the row loaded.
TEST(CSVErrors, FaultsNameTheirLineAndColumnAndTheGoodRowsStillLoad) {
    // The message is a fragment that has to occur in the logged text, and rows is the number of
    // rows left after the fault.
    struct Case {
        const char* name;
        const char* text;
        LogType type;
        const char* message;
        size_t rows;
    };
    const Case cases[] = {
        {"no header line", "1001,key,desc\n1002,k2,d2\n", LogType::Error,
         "t:1: column 1: the header line is missing (its cell \"1001\" is a value", 0},
        {"a header cell that is a number", "id,2,name\n1,a,b\n", LogType::Error, "t:1: column 2: the header line is missing", 0},
        {"too few header cells", "id\n1\n", LogType::Error, "t:1: the header line needs at least two column names", 0},
        {"unterminated quote", "id,name\n1,a\n2,\"open\n3,c\n", LogType::Error,
         "t:3: column 3: the quote opened here is never closed", 2},
        {"row longer than its header", "id,name\n1,a\n2,b,extra\n3,c\n", LogType::Warning,
         "t:3: column 3: the row has 3 cells, its header 2; the cells past the header are ignored", 3},
        {"row shorter than its header", "id,name,note\n1,a,x\n2\n", LogType::Warning,
         "t:3: column 2: the row has 1 cells, its header 3; the missing cells read as empty", 2},
        {"a line break inside quotes moves the later lines", "id,name\n1,\"two\nlines\"\n2,b,c\n", LogType::Warning,
         "t:4: column 3: the row has 3 cells", 2},
        {"a number column holding a word", "id,count\n!int,int\n1,3\n2,three\n", LogType::Warning,
         "t:4: column 2: \"three\" under count is not of type int; it reads as the default", 2},
        {"a flag column holding a word", "id,on,ratio\n!int,bool,float\n1,TRUE,0.5\n2,yes,x\n", LogType::Warning,
         "t:4: column 2: \"yes\" under on is not of type bool", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ContentReader::ResetErrorCount();
        CSV csv("t", c.text);
        EXPECT_EQ(log.Count(c.type, c.message), 1) << log.Joined();
        EXPECT_EQ(csv.Count(), c.rows);
        // An error raises the counter by exactly one, so a fault must not be counted twice on its
        // way through the parser; a warning leaves it at zero.
        EXPECT_EQ(ContentReader::ErrorCount(), c.type == LogType::Error ? 1 : 0) << log.Joined();
    }
}

// A well-formed table (quotes, comments, types, empty cells) says nothing.
TEST(CSVErrors, AWellFormedTableLogsNothing) {
    LogCapture log;
    ContentReader::ResetErrorCount();
    // Holds things that resemble faults but are none: a comma and doubled quotes inside quoted
    // cells, a negative number, and an empty cell in an int column.
    CSV csv("t", "id,name,count\n#key,label,how many\n!int,string,int\n1,\"a,b\",3\n2,\"say \"\"hi\"\"\",\n3,,-4\n");
    EXPECT_EQ(csv.Count(), 3u);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_EQ(ContentReader::ErrorCount(), 0);
}

}  // namespace
}  // namespace kesh
