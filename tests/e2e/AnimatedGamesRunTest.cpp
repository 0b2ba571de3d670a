// The animation-driven mini-games played from their room (content/Scripts/animated-games.txt): New
// Game, over to the girl's 1908, each game opened from its area and solved by clicks at screen
// points; the room shows its reaction and the play's statuses are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(AnimatedGamesRun, EachGameSolvesFromItsRoom) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "animated-games.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("animated games script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GG14_Potions", "C1_GG9_Insects", "C1_GG11_Cake", "C1_GG23_Crane"}) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
    // Each window closed; the book was read and applied nothing of its own.
    for (const char* id : {"C1_GG14_Potions", "C1_GG9_Insects", "C1_GG11_Cake", "C1_GB26_Book", "C1_GG23_Crane"})
        EXPECT_EQ(statuses["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    EXPECT_FALSE(statuses["statusDatas"].contains("C1_GB26_Book")) << statuses.dump();
}

}  // namespace
