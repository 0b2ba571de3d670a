// The second beams group's board puzzles played headless from New Game
// (content/Scripts/board-games-5.txt, the upper pair, and board-games-5b.txt, the lower): each opens
// from the girl's 1910 room, is solved by pointer input, and the room shows its reaction; the
// statuses the games applied are saved.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

// Plays `script` from New Game; the statuses of `ids` are 1 and their windows closed (2).
void Gb5PlayAndCheck(const char* script, const char* passed, std::initializer_list<const char*> ids) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, script, 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find(passed), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    // Each reported with Unlock; its status, then the room's trigger closed the window.
    for (const char* id : ids) {
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << " " << statuses.dump();
        EXPECT_EQ(statuses["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id << ": the window closed";
    }
}

TEST(BoardGames5Run, TheStrokeBoardAndTheLightBeamSolveInTheirRoom) {
    Gb5PlayAndCheck("board-games-5.txt", "board games 5 script passed", {"C1_F0A_Stroke", "C1_GB26_Beam"});
}

TEST(BoardGames5Run, TheDoorTilesAndTheLinksSolveInTheirRoom) {
    Gb5PlayAndCheck("board-games-5b.txt", "board games 5b script passed", {"C1_GG19_Road", "C1_GG24_Links"});
}

}  // namespace
