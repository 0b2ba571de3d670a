// With the settings' debugger switch on, a real run shows the "DEBUGGER" window and its frame
// rate. The shipped settings keep it off (it shows the device id), so the run uses a copy of the
// content with only that switch changed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

// The bundled content, linked entry by entry, with the settings' debugger switch on.
void ContentWithDebugger(const fs::path& to) {
    const fs::path from = kesh::test::SourceDir() / "content";
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), to / entry.path().filename());
    fs::create_directories(to / "Resources");
    for (const auto& entry : fs::directory_iterator(from / "Resources"))
        if (entry.path().filename() != "KeshSetting.json") fs::create_symlink(entry.path(), to / "Resources" / entry.path().filename());
    std::ifstream in(from / "Resources/KeshSetting.json");
    nlohmann::json setting = nlohmann::json::parse(in);
    ASSERT_FALSE(setting["fields"]["showDebugger"].get<bool>()) << "the shipped settings keep the debugger off";
    setting["fields"]["showDebugger"] = true;
    std::ofstream(to / "Resources/KeshSetting.json") << setting.dump(2);
}

TEST(DebuggerRun, TheSettingsSwitchShowsTheDebuggerWindowWithItsFrameRate) {
    kesh::test::TempDir content, data, shots;
    ContentWithDebugger(content.path());
    fs::path script = content.Write("debugger.txt", R"(wait 1.2
assert active Debugger/DebuggerCanvas/Window
assert text Debugger/DebuggerCanvas/Window/Title DEBUGGER
assert text Debugger/DebuggerCanvas/Window/FPS/Label FPS:60
click Debugger/DebuggerCanvas/Window/FPS
frames 2
assert active Debugger/DebuggerCanvas/Window/Tabs
screenshot debugger
log debugger run passed
quit 0
)");
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + content.str() + " --data-dir " + data.str() +
                      " --frames 600 --script " + script.string() + " --screenshot " + shots.str() + " 2>&1";
    kesh::test::CommandResult run = kesh::test::RunCommand(cmd);
    ASSERT_TRUE(run.started);
    const std::string& output = run.output;
    EXPECT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("debugger run passed"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shots.path() / "debugger.png"));
}

}  // namespace
