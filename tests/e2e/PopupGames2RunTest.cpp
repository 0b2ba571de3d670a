// The rooms' pop-ups played headless from New Game (content/Scripts/popup-games-2.txt): the boy's
// flying diary, then on the girl's side the dialogue, the radio, the 1952 television, the
// telephone and the stove's smoke, which holds until the running game it leads to starts. The diary's status is in the working save; the
// smoke's is set back once the running game is on its way.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(PopupGames2Run, TheRoomsPopUpsShowStepAndCloseFromTheirOpeners) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "popup-games-2.txt", 7000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("popup games 2 script passed"), std::string::npos) << r.output;
    ASSERT_NE(r.output.find("the smoke rose: the running game starts"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "level pop-up: no template"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    // The 1952 set's programme is kept in the settings, and only it.
    std::ifstream settingsIn(data.path() / "savedatas" / "settings.sav");
    nlohmann::json settings = nlohmann::json::parse(settingsIn, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << settings.dump();
    EXPECT_EQ(settings.value("52g_tv1", std::string()), "1") << settings.dump();
    for (const char* other : {"52g_tv2", "53g_tv1", "53g_tv2", "53g_tv3"}) EXPECT_FALSE(settings.contains(other)) << other;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("GameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("1-1908B-30", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("1-1908G-smoke", 0), 0) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("1-1908G-phone", 0), 1) << "the first call made";
    nlohmann::json games = nlohmann::json::parse(store["MiniGameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* game : {"C1_TV52G_Television", "C1_SG4_Phone"}) EXPECT_EQ(games["statusDatas"].value(game, 0), 1) << game;
}

}  // namespace
