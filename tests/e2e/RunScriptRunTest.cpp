// The `./run` command as the README gives it: its help, and each documented command played
// headless against the built game (KESH_GAME) on a copy of the content.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The options the game's own help names ("  --scene NAME ..." lines).
std::set<std::string> GameOptions() {
    kesh::test::CommandResult help = kesh::test::RunCommand(std::string(KESH_GAME_BINARY) + " --help");
    std::set<std::string> names;
    std::regex option(R"(^  (--[a-z-]+))");
    std::istringstream in(help.output);
    for (std::string line; std::getline(in, line);)
        if (std::smatch m; std::regex_search(line, m, option)) names.insert(m[1]);
    return names;
}

// A folder with the run command and the README beside a content copy, as a checkout has them.
void PlaceRunCommand(const fs::path& folder) {
    for (const char* file : {"run", "README.md"}) fs::copy_file(kesh::test::SourceDir() / file, folder / file);
}

// Help needs no build: in a folder without the install script or sources, it prints every option
// and exit code, and leaves no output folder behind.
TEST(RunScriptRun, HelpPrintsOptionsAndExitCodesWithoutBuildingOrRunning) {
    kesh::test::TempDir dir;
    PlaceRunCommand(dir.path());
    kesh::test::CommandResult r = kesh::test::RunCommand("cd " + dir.str() + " && bash ./run --help 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::set<std::string> options = GameOptions();
    ASSERT_GE(options.size(), 10u);
    for (const std::string& o : options) EXPECT_NE(r.output.find("  " + o), std::string::npos) << o << "\n" << r.output;
    for (int code = 0; code <= 5; ++code)
        EXPECT_TRUE(std::regex_search(r.output, std::regex("\n  " + std::to_string(code) + " +[a-z]"))) << code << "\n" << r.output;
    for (auto& e : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().filename() == "run" || e.path().filename() == "README.md") << e.path();
}

// Every `./run ...` command the README shows.
std::vector<std::string> DocumentedRunCommands() {
    std::string readme = ReadAll(kesh::test::SourceDir() / "README.md");
    std::set<std::string> commands;
    std::regex span(R"(`((?:[A-Z_]+=\S+ )*\./run(?: [^`]*)?)`)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), span); it != std::sregex_iterator(); ++it) commands.insert((*it)[1]);
    commands.erase("./run --help");  // runs no game: the help test above covers it
    return {commands.begin(), commands.end()};
}

TEST(RunScriptRun, TheReadmeShowsTheSampleGamesCommand) {
    std::vector<std::string> commands = DocumentedRunCommands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "./run --scene GameStart --script content/Scripts/sample-game.txt"), commands.end());
}

// Each documented command, run headless as a player without a display would, ends well; the
// sample game's command plays to its script's end, past the tour's frame count.
class DocumentedRunCommand : public ::testing::TestWithParam<std::string> {};

TEST_P(DocumentedRunCommand, PassesHeadless) {
    const std::string& command = GetParam();
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    fs::path root = sample.content().parent_path();
    PlaceRunCommand(root);
    std::string line = "cd " + root.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY KESH_GAME=" + KESH_GAME_BINARY +
                       " KESH_OUT=out/run KESH_SERVICE_FAKE=0 " + command + " 2>&1";
    kesh::test::CommandResult r = kesh::test::RunCommand(line);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("run: log: out/run/game.log"), std::string::npos) << r.output;
    std::string log = ReadAll(root / "out/run/game.log");
    EXPECT_NE(log.find("data folder: "), std::string::npos) << log;
    if (command.find("sample-game.txt") != std::string::npos) { EXPECT_NE(log.find("sample game script passed"), std::string::npos) << log; }
}

INSTANTIATE_TEST_SUITE_P(Readme, DocumentedRunCommand, ::testing::ValuesIn(DocumentedRunCommands()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// With a log file, a player's terminal shows warnings and errors only; the file has every line.
TEST(RunScriptRun, ATerminalShowsOnlyWarningsAndErrorsWhenTheLogHasAFile) {
    if (kesh::test::RunCommand("command -v script >/dev/null 2>&1").exitCode != 0) GTEST_SKIP() << "no script(1)";
    kesh::test::TempDir dir;
    dir.Write("content/project.json", R"({"firstScene": "Main"})");
    dir.Write("content/Scenes/Main.json", R"({"objects": [{"name": "Good"}, {"name": 5}]})");
    std::string game = std::string(KESH_GAME_BINARY) + " --headless --frames 5 --content " + dir.str() + "/content --data-dir " + dir.str() +
                       "/data --log " + dir.str() + "/game.log";
    // script(1) gives the game a terminal for its stderr.
    kesh::test::CommandResult r = kesh::test::RunCommand("script -qec '" + game + "' /dev/null 2>&1");
    EXPECT_EQ(r.exitCode, 3) << r.output;
    std::string log = ReadAll(dir.path() / "game.log");
    EXPECT_NE(log.find("data folder: "), std::string::npos) << log;
    EXPECT_EQ(r.output.find("data folder: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[error] "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("log: " + dir.str() + "/game.log"), std::string::npos) << r.output;
}

}  // namespace
