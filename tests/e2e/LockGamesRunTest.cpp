// The lock, counter and toggle games played in the boy's 1910 from New Game
// (content/Scripts/lock-games.txt): each opens from its entrance in the room's "Locks", is solved
// by pointer input, and the room marks it solved; the solves reach the working file.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(LockGamesRun, EachLockSolvesInItsRoomAndTheRoomMarksIt) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "lock-games.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("lock games script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "[error] SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GB20_Keys", "C1_GG1_Pencils"}) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
}

}  // namespace
