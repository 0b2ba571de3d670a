// The sandbox run (`--minigame ID`): a refused id or option ends the run with its exit code, and
// the sandbox keeps its saves in a folder of its own, emptied at every start.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

class MiniGameSandboxRunTest : public ::testing::Test {
protected:
    CommandResult Sandbox(const std::string& args) const {
        return RunCommand(std::string(KESH_GAME_BINARY) + " --headless --frames 120 --content " + (SourceDir() / "content").string() +
                          " --data-dir " + data.str() + " " + args + " 2>&1");
    }
    TempDir data;
};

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
