// The second beams group's board puzzles played headless from New Game
// (content/Scripts/board-games-5.txt): each opens from the girl's 1910 room, is solved by pointer
// input, and the room shows its reaction; the statuses the games applied are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(BoardGames5Run, EachGameIsSolvedInItsRoomAndItsStatusesAreSaved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "board-games-5.txt", 9000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("board games 5 script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    // Each reported with Unlock; its status, then the room's trigger closed the window.
    for (const char* id : {"C1_F0A_Stroke", "C1_GB26_Beam", "C1_GG19_Road", "C1_GG24_Links"}) {
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << " " << statuses.dump();
        EXPECT_EQ(statuses["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id << ": the window closed";
    }
}

}  // namespace
