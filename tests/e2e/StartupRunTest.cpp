/*
 * Runs the game binary headless on the bundled content and judges the run by its combined log and
 * the files it leaves in a temporary data directory. The number of frames comes from the tour
 * listed in Main.json, so the run grows with the content. The log is then searched for the startup
 * lines in order and for the level changes.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

std::string RunHeadless(const std::string& dataDir, int frames) {
    // The trailing 2>&1 folds the error stream into the captured output, so lines from both
    // streams can be searched.
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + (kesh::test::SourceDir() / "content").string() +
                      " --data-dir " + dataDir + " --frames " + std::to_string(frames) + " 2>&1";
    kesh::test::CommandResult r = kesh::test::RunCommand(cmd);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

// Where each line first appears, npos when it does not.
std::vector<size_t> Positions(const std::string& output, const std::vector<std::string>& lines) {
    std::vector<size_t> at;
    for (const std::string& line : lines) at.push_back(output.find(line));
    return at;
}

TEST(StartupRun, TheHubStartsThroughTheRootObjectAndTheTourChangesLevels) {
    kesh::test::TempDir data;
    std::ifstream in(kesh::test::SourceDir() / "content/Scenes/Main.json");
    auto main = nlohmann::json::parse(in);
    size_t tourLength = 0;
    // With three scenes the run lasts (3 + 1) * 1.5 * 60 = 360 frames, 90 for each scene and 90
    // over.
    for (const auto& object : main["objects"])
        for (const auto& c : object.value("components", nlohmann::json::array()))
            if (c["type"] == "demo.DemoTour") tourLength = c["fields"]["scenes"].size();
    // A tour that is not found leaves the length at 0, which would still give a 90-frame run.
    ASSERT_GT(tourLength, 0u);
    std::string output = RunHeadless(data.str(), static_cast<int>((tourLength + 1) * 1.5 * 60));

    const std::vector<std::string> startup = {
        "KeshManager: level manager",
        "KeshManager: inited",
        "KeshManager: GUIControl",
        "KeshManager: dark modal",
        "KeshManager: sub-settings game",
        "KeshManager: sub-settings version control",
        "KeshManager: sub-settings log",
        "KeshManager: sub-settings platform",
        "KeshManager: module LevelControlModule",
        "KeshManager: module LogicModule",
        "登录成功",
        "KeshManager: handed over to the game",
    };
    std::vector<size_t> at = Positions(output, startup);
    for (size_t i = 0; i < at.size(); ++i) {
        // npos is the largest size_t, so without this check a missing line would count as coming
        // after the one before it.
        ASSERT_NE(at[i], std::string::npos) << startup[i] << "\n" << output;
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << startup[i];
        }
    }
    // The shipped settings enable save slots: the login opens all three stores.
    for (const char* file : {"savedata.sav", "settings.sav", "slotDescription.sav"})
        EXPECT_TRUE(fs::exists(data.path() / "savedatas" / file)) << file;
    // Levels change through the root object: the tour's own, and the level-change trigger's.
    EXPECT_NE(output.find("当前关卡：LevelSkeletonDemo"), std::string::npos);
    EXPECT_NE(output.find("当前关卡：LevelLevelsDemoEnd"), std::string::npos) << output;
    EXPECT_EQ(output.find("关卡加载失败"), std::string::npos);
}

}  // namespace
