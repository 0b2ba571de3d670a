#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

std::string RunGameStart(const std::string& dataDir, int frames, int& exitCode) {
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + (kesh::test::SourceDir() / "content").string() +
                      " --scene GameStart --data-dir " + dataDir + " --frames " + std::to_string(frames) + " 2>&1";
    kesh::test::CommandResult r = kesh::test::RunCommand(cmd);
    exitCode = r.exitCode;
    return r.output;
}

// The game's own start: the first scene's root object hands over to the login flow, which opens
// the save files and shows the health notice; the notice moves on to the logo, the logo to the menu.
TEST(GameStartRun, StartUpRunsThroughLoginHealthNoticeAndLogoIntoTheMenuScene) {
    kesh::test::TempDir data;
    int exitCode = -1;
    std::string output = RunGameStart(data.str(), 600, exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::vector<std::string> order = {
        "KeshManager: module LogicModule",
        "Flow: enter FlowLogin",
        "登录成功",
        "KeshManager: handed over to the game",
        "当前关卡：LevelLevelHealth",
        "Flow: enter FlowLogo",
        "当前关卡：LevelLevelLogo",
        "Flow: enter FlowMenu",
        "当前关卡：LevelLevelMenuScene",
    };
    size_t last = 0;
    for (const std::string& line : order) {
        size_t at = output.find(line, last);
        ASSERT_NE(at, std::string::npos) << line << "\n" << output;
        last = at;
    }
    EXPECT_EQ(output.find("关卡加载失败"), std::string::npos) << output;
    EXPECT_EQ(output.find("登录失败"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(data.path() / "savedatas" / "savedata.sav"));
}

// A store file of 0 bytes, as a crash or a full disk can leave, is set aside like any unreadable
// file and the start goes on into the menu.
TEST(GameStartRun, AnEmptyStoreFileIsSetAsideAndTheMenuComes) {
    for (const char* file : {"savedata.sav", "settings.sav", "slotDescription.sav"}) {
        SCOPED_TRACE(file);
        kesh::test::TempDir data;
        fs::create_directories(data.path() / "savedatas");
        std::ofstream(data.path() / "savedatas" / file).close();
        int exitCode = -1;
        std::string output = RunGameStart(data.str(), 600, exitCode);
        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_NE(output.find("当前关卡：LevelLevelMenuScene"), std::string::npos) << output;
        EXPECT_EQ(output.find("登录失败"), std::string::npos) << output;
        EXPECT_TRUE(fs::exists(data.path() / "savedatas" / (std::string(file) + ".corrupt")));
    }
}

}  // namespace
