// The sandbox run (`--minigame ID`): every row of the mini-game table that has a template is
// solved headless by its script, by pointer input; a refused id or option ends the run with its
// exit code; the sandbox keeps its saves in a folder of its own, emptied at every start.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace kesh::test {
namespace {

std::string ReadFile(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The ids of the bundled table's rows that have a template (column "prefab").
std::vector<std::string> GameIds() {
    std::vector<std::string> ids;
    std::stringstream lines(ReadFile(SourceDir() / "content/Resources/Config/minigame.csv"));
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2 || line.empty()) continue;  // the header and its caption row
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (cells.size() >= 2 && (cells[1] == "1" || cells[1] == "true" || cells[1] == "TRUE")) ids.push_back(cells[0]);
    }
    return ids;
}

class MiniGameSandboxRunTest : public ::testing::Test {
protected:
    CommandResult Sandbox(const std::string& args) const {
        return RunCommand(std::string(KESH_GAME_BINARY) + " --headless --frames 120 --content " + (SourceDir() / "content").string() +
                          " --data-dir " + data.str() + " " + args + " 2>&1");
    }
    std::string Solve(const std::string& id) const {
        return "--minigame " + id + " --script " + (SourceDir() / "content/Scripts/minigames" / (id + ".txt")).string();
    }
    TempDir data;
};

// One case per row, so the rows run side by side; the list is read when the program starts, and the
// program is linked again when the table changes, so ctest lists each new row.
class MiniGameRowRunTest : public MiniGameSandboxRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MiniGameRowRunTest, SolvesHeadless) {
    const std::string id = GetParam();
    CommandResult r = RunCommand(std::string(KESH_GAME_BINARY) + " --headless --render-every 4 --content " +
                                 (SourceDir() / "content").string() + " --data-dir " + data.str() + " " + Solve(id) + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(id + ".txt: done"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("MiniGameSandbox: opening " + id), std::string::npos) << r.output;
}

std::string RowCaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, MiniGameRowRunTest, ::testing::ValuesIn(GameIds()), RowCaseName);

TEST_F(MiniGameSandboxRunTest, TheTableHasGamesToSolve) { EXPECT_GE(GameIds().size(), 2u); }

TEST_F(MiniGameSandboxRunTest, AGameSolvesInAWindowToo) {
    if (RunCommand("command -v xvfb-run >/dev/null 2>&1").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string id = "Sample_XS1_Lights";
    CommandResult r = RunCommand("env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                                 std::string(KESH_GAME_BINARY) + " --frames 600 --content " + (SourceDir() / "content").string() + " --data-dir " +
                                 data.str() + " " + Solve(id) + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(id + ".txt: done"), std::string::npos) << r.output;
}

TEST_F(MiniGameSandboxRunTest, AnUnknownIdExitsOneNamingItAndTouchesNoSave) {
    // The player's save, and a solve left by an earlier sandbox run.
    fs::create_directories(data.path() / "savedatas");
    std::ofstream(data.path() / "savedatas/savedata.sav") << R"({"player": "mine"})";
    fs::create_directories(data.path() / "minigame-sandbox/savedatas");
    std::ofstream(data.path() / "minigame-sandbox/savedatas/savedata.sav") << R"({"old": "solve"})";
    for (const char* id : {"X_Y_Z", "Two_Parts"}) {
        SCOPED_TRACE(id);
        CommandResult r = Sandbox(std::string("--minigame ") + id);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(std::string("MiniGameSandbox: cannot open '") + id + "'"), std::string::npos) << r.output;
    }
    EXPECT_EQ(ReadFile(data.path() / "savedatas/savedata.sav"), R"({"player": "mine"})");
    EXPECT_EQ(ReadFile(data.path() / "minigame-sandbox/savedatas/savedata.sav").find("old"), std::string::npos)
        << "each sandbox run starts without the saves of the last";
}

TEST_F(MiniGameSandboxRunTest, NoValueOrASceneBesideItExitsTwo) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--minigame", "missing value for --minigame"},
        {"--minigame ''", "missing value for --minigame"},
        {"--minigame A_B_C --scene GameStart", "--minigame opens its own scene"},
        {"--scene GameStart --minigame A_B_C", "--minigame opens its own scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        CommandResult r = Sandbox(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    EXPECT_FALSE(fs::exists(data.path() / "minigame-sandbox")) << "a refused option runs nothing";
}

}  // namespace
}  // namespace kesh::test
