// The free-drag and ordering games played headless from New Game in the boy's 1909 room
// (content/Scripts/drag-order-games.txt): each opens from its area, is solved by pointer input,
// and the room answers; the solved statuses are saved.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(DragOrderGamesRun, EachGameOpensFromTheRoomAndIsSolvedByPointerInput) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "drag-order-games.txt", 8000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("drag order games script passed"), std::string::npos) << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GB21_Slots", "C1_GG25_Goal", "C1_GB30_Snap", "C1_GG7_Bookcase"}) {
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
        EXPECT_EQ(statuses["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    }
}

}  // namespace
