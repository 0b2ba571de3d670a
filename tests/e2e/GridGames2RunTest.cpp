// The girl's 1910 playroom played headless from New Game (content/Scripts/grid-games-2.txt and
// grid-games-2b.txt): the grid games of its left column open from their entrances, are solved by
// pointer input, and the room answers each; the games' statuses are saved.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

// Plays one of the room's scripts and checks its log line, its faults and the saved statuses.
void GridGames2Play(const char* script, const char* passed, std::initializer_list<const char*> ids) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, script, 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find(passed), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : ids) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
}

TEST(GridGames2Run, TheLightBoardAndTheCoveringPuzzleSolveFromTheRoom) {
    GridGames2Play("grid-games-2.txt", "grid games 2 script passed", {"C1_GB11_Lights", "C1_GB12_Cover"});
}

TEST(GridGames2Run, TheShapesAndTheTargetsSolveFromTheRoom) {
    GridGames2Play("grid-games-2b.txt", "grid games 2b script passed", {"C1_GG16_Shapes", "C1_GB27_Targets"});
}

}  // namespace
