/*
 * Runs the WorldDemo scene headless with its own data directory, then reads back the working save
 * file the run wrote there. The file is an object whose entries are themselves JSON text, so each
 * manager's entry is parsed a second time before its contents are compared.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

// The world sample logs in, applies its status form, and the autosave writes the statuses to the
// working file one save interval later.
TEST(WorldSaveRun, StatusesOfTheWorldSampleReachTheWorkingFile) {
    kesh::test::TempDir data;
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + (kesh::test::SourceDir() / "content").string() +
                      " --data-dir " + data.str() + " --scene WorldDemo --frames 330 2>&1";
    kesh::test::CommandResult run = kesh::test::RunCommand(cmd);
    ASSERT_TRUE(run.started);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("world save: logged in, 14 save managers"), std::string::npos) << output;

    std::ifstream in(data.path() / "savedatas/savedata.sav");
    // With exceptions off, a missing or broken file gives a discarded value, which the is_object
    // check turns into a failure that prints the log.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object()) << output;
    ASSERT_TRUE(file.contains("GameStatusSaveManager")) << file.dump();
    nlohmann::json statuses = nlohmann::json::parse(file["GameStatusSaveManager"].get<std::string>());
    // Whole-object equality also fails on an extra status, while the prop check below accepts
    // other props beside P001.
    EXPECT_EQ(statuses["statusDatas"], nlohmann::json({{"1-1908B-1", 2}}));
    nlohmann::json windows = nlohmann::json::parse(file["MiniGameStatusSaveManager"].get<std::string>());
    EXPECT_EQ(windows["statusDatas"], nlohmann::json({{"MiniGameWindowDemo_Lens_Puzzle", 1}}));
    nlohmann::json props = nlohmann::json::parse(file["PropItemSaveManager"].get<std::string>());
    EXPECT_TRUE(props["propItemDatas"].contains("P001"));
}

}  // namespace
