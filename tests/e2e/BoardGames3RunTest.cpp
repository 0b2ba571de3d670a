// The beams group's board puzzles played headless from New Game (content/Scripts/board-games-3.txt):
// each opens from its room, is solved by pointer input, and the room shows its reaction; the
// statuses the games applied are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(BoardGames3Run, EachGameIsSolvedInItsRoomAndItsStatusesAreSaved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "board-games-3.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("board games 3 script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    // The bead chain applied its own status; the room's trigger closed the window.
    EXPECT_EQ(statuses["statusDatas"].value("C1_BEAD_Chain", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_BEAD_Chain", 0), 2) << "the window closed";
    // The token trail reported with Unlock; its status, then the window closed.
    EXPECT_EQ(statuses["statusDatas"].value("C1_GB18_Trail", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_GB18_Trail", 0), 2) << "the window closed";
}

}  // namespace
