// The desk games of the boy's 1908 room played headless from New Game
// (content/Scripts/desk-games.txt): each opens from its area, is solved by pointer input, and the
// room answers; the statuses the games applied are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(DeskGamesRun, EachDeskGameSolvesFromTheRoomAndTheRoomAnswers) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "desk-games.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("desk games script passed"), std::string::npos) << r.output;
    // The typewriter game judged once as a win.
    EXPECT_NE(r.output.find("\nWin\n"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_TW_Typewriter", "C1_GG2_Violin"}) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id;
}

}  // namespace
