/*
 * Checks how a command line is split into words and how programs are started from a name and a
 * separate list of arguments. The splitter runs on a table of texts alone, while the other tests
 * use the engine fixture for its data folder and its captured log.
 */
#include "engine/core/Process.h"

#include <filesystem>

#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(Process, SplitsCommandLinesIntoWords) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Outside quotes a backslash makes the next character plain. Inside double quotes it does so
    // before a quote but stays in front of the d, and inside single quotes it is kept.
    const Case cases[] = {
        {"", {}},
        {"  a  b ", {"a", "b"}},
        {R"(copy "my file.txt" out)", {"copy", "my file.txt", "out"}},
        {R"(a "" b)", {"a", "", "b"}},
        {"x;rm -rf ~ $(id)", {"x;rm", "-rf", "~", "$(id)"}},
        {R"(a 'two words' "it's" 'say "hi"')", {"a", "two words", "it's", R"(say "hi")"}},
        {R"(my\ file "a\"b" "c\d" '\n')", {"my file", R"(a"b)", R"(c\d)", R"(\n)"}},
        {R"(pre"mid dle"'post')", {"premid dlepost"}},
        {"a ''", {"a", ""}},
    };
    for (auto& c : cases) EXPECT_EQ(Process::SplitArguments(c.line), c.words) << c.line;
}

using ProcessTest = test::EngineTest;

TEST_F(ProcessTest, ProcessesRunWithoutAShell) {
    EXPECT_EQ(Process::Run("true", {}), 0);
    EXPECT_EQ(Process::Run("false", {}), 1);
    // The argument is one file name, not a second command.
    EXPECT_EQ(Process::Run("touch", {"made; touch injected"}, data.str()), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "made; touch injected"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "injected"));
    // The -1 tells a program that never started from one that ran and failed, such as the 1 above.
    EXPECT_EQ(Process::Run("no-such-program-here", {}), -1);
    EXPECT_EQ(log.Count(LogType::Error, "cannot start no-such-program-here"), 1);
}

TEST_F(ProcessTest, StartLeavesTheMessageToItsCaller) {
    std::string error;
    EXPECT_EQ(Process::Start("no-such-program-here", {}, "", true, &error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
    error.clear();
    // Not waited for: started is all that is reported.
    EXPECT_EQ(Process::Start("false", {}, "", false, &error), 0);
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace kesh
