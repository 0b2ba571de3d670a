// The pop-up games of the boy's 1908 room played headless from New Game
// (content/Scripts/popup-games.txt): the television opens from its area, its knobs are turned by
// pointer input until a hidden programme plays, and the room answers; the programme's key is
// saved in the settings and the room's status in the working save.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

TEST(PopupGamesRun, TheTelevisionFindsAProgrammeFromTheRoomAndTheRoomAnswers) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "popup-games.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("popup games script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    // The programme found is kept in the settings; the room's status in the working save.
    std::ifstream settingsIn(data.path() / "savedatas" / "settings.sav");
    Json settings = Json::parse(settingsIn, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << settings.dump();
    EXPECT_EQ(settings.value("53g_tv1", std::string()), "1") << settings.dump();
    for (const char* other : {"52g_tv1", "52g_tv2", "53g_tv2", "53g_tv3"}) EXPECT_FALSE(settings.contains(other)) << other;
    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("MiniGameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("C1_TV53G_Television", 0), 1);
}

}  // namespace
