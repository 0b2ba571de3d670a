// The bakery group's games played headless from New Game (content/Scripts/bakery-games.txt): each
// opens from its room, is solved by pointer input, and the room shows its reaction; the statuses
// the games applied are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(BakeryGamesRun, EachGameIsSolvedInItsRoomAndItsStatusesAreSaved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "bakery-games.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("bakery games script passed"), std::string::npos) << r.output;
    // The darts: three rounds won in four throws, no round lost; the cake: ten fruits on it; the
    // swiped dart of the flight thrown.
    for (const char* line : {"darts: dart 0 scored 68, total 68 of 70", "darts: dart 1 scored 5, total 65 of 67",
                             "darts: dart 0 scored 64, total 64 of 63", "cake: fruit 10 landed", "darts flight: thrown over"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("C1_DRT_Darts", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_DRT_Darts", 0), 2) << "the window closed";
    EXPECT_EQ(statuses["statusDatas"].value("C1_GB10_Cake", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_GB10_Cake", 0), 2) << "the window closed";
    EXPECT_EQ(statuses["statusDatas"].value("C1_GB2_Flight", 0), 1) << statuses.dump();
    // The cake's three stages applied their own statuses on the way.
    ASSERT_TRUE(store.contains("GameStatusSaveManager")) << store.dump();
    Json game = Json::parse(store["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"1-GB10-baking", "1-GB10-cream", "1-GB10-fruit"}) EXPECT_EQ(game["statusDatas"].value(id, 0), 1) << id;
}

}  // namespace
