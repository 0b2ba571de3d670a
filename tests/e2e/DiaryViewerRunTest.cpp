// The room's diary played headless from New Game (content/Scripts/diary-viewer.txt): its clasp
// holds until the bead chain lock beside it is solved, then it opens, its pages turn and it closes
// its window. The diary itself saves nothing but its window's status.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(DiaryViewerRun, TheClaspHoldsUntilTheBeadsThenThePagesTurnAndTheWindowCloses) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "diary-viewer.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("diary viewer script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "SpineEntity不支持该组件"}) EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("C1_BEAD_Chain", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("MiniGameWindowC1_DIARY_Viewer", 0), 2) << "the window closed";
    // A viewer reports nothing.
    EXPECT_FALSE(statuses["statusDatas"].contains("C1_DIARY_Viewer")) << statuses.dump();
}

}  // namespace
