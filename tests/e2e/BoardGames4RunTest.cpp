// The board games of the group "Boards3" in the girl's 1910 played headless from New Game
// (content/Scripts/board-games-4.txt): each opens from its opener in the room, is solved by pointer
// input, shows the room's reaction, and its statuses are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(BoardGames4Run, EachGameOpensFromTheRoomAndIsSolved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "board-games-4.txt", 12000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("board games 4 script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "ERROR", "Error"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json games = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GB16_Fishing", "C1_GB5_Reversi", "C1_GB22_Wolves"}) {
        EXPECT_EQ(games["statusDatas"].value(id, 0), 1) << id;
        EXPECT_EQ(games["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    }
}

}  // namespace
