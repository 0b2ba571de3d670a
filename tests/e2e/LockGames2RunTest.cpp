// The second row of lock and counter games played in the girl's 1910 from New Game
// (content/Scripts/lock-games-2.txt): each opens from its entrance in the room's "Locks2", is
// solved by pointer input, and the room marks it solved; the solves reach the working file.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(LockGames2Run, EachGameSolvesInThePlayroomAndTheRoomMarksIt) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "lock-games-2.txt", 9000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("lock games 2 script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "[error] SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GG28_Counters", "C1_GG26_Switches", "C1_GG17_Knobs", "C1_GB29_Moon", "C1_CLK_ClockLock",
                           "C1_BOX_CodeBox", "C1_MIX_Potions"})
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
}

}  // namespace
