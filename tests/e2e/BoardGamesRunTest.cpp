// The board games of the girl's 1909 played headless from New Game (content/Scripts/board-games.txt):
// each opens from its place in the room, is solved by pointer input, shows the room's reaction, and
// its statuses are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(BoardGamesRun, EachGameOpensFromTheRoomAndIsSolved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "board-games.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("board games script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "ERROR", "Error"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json games = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GG22_ColorBars", "C1_GB28_Tokens", "C1_GG20_TurnTiles", "C1_GB25_WeedTrap"}) {
        EXPECT_EQ(games["statusDatas"].value(id, 0), 1) << id;
        EXPECT_EQ(games["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    }
    // The turning tiles' letter, read to its end.
    ASSERT_TRUE(store.contains("GameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("1-1909G-letter", 0), 1);
    // The weed trap's egg, used.
    EXPECT_EQ(statuses["statusDatas"].value("1-1909G-egg", 0), 1);
}

}  // namespace
