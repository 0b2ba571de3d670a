// The girl's 1909 played headless from New Game (content/Scripts/grid-games.txt): the code
// puzzle and the wheel lock open from their entrances in the room, are solved by pointer input,
// and the room answers each; the games' statuses are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(GridGamesRun, TheCodeAndWheelLocksSolveFromTheirRoomAndTheRoomAnswers) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "grid-games.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("grid games script passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Win"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("C1_GB11_Code", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("C1_LK_WheelLock", 0), 1) << statuses.dump();
}

}  // namespace
