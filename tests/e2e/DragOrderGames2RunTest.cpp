// The second row of free-drag and ordering games played headless from New Game in the girl's 1910
// room (content/Scripts/drag-order-games-2.txt): each opens from its entrance, is solved by pointer
// input, and the room answers; the solved statuses are saved.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(DragOrderGames2Run, EachGameOpensFromTheGirlsPlayroomAndIsSolvedByPointerInput) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "drag-order-games-2.txt", 8000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("drag order games 2 script passed"), std::string::npos) << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"C1_GG27_Stack", "C1_GB24_Row", "C1_GG29_Clothes", "C1_GG30_Pens", "C1_GB6_Posters",
                           "C1_GB6_Newspaper", "C1_GB6_Insects"}) {
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
        EXPECT_EQ(statuses["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    }
}

}  // namespace
