// The rooms' pop-ups and the games beside them played headless from New Game. The pop-ups
// (content/Scripts/popup-games-2.txt): the boy's flying diary and tool box, then on the girl's
// side the dialogue, the radio and the stove's smoke, which holds until the running game it leads
// to starts. The calls (popup-games-2-calls.txt): the girl's 1952 television and telephone. The
// statuses are in the working save, the programme found in the settings.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

using Json = nlohmann::json;

// The entry `store` of the working save, read as its JSON text.
Json PopupGames2Store(const kesh::test::TempDir& data, const char* store) {
    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json all = Json::parse(in, nullptr, false);
    if (!all.is_object() || !all.contains(store)) return Json();
    return Json::parse(all[store].get<std::string>(), nullptr, false);
}

void PopupGames2Play(kesh::test::SampleContent& sample, kesh::test::TempDir& data, const char* script, const char* passed,
                     std::string* output = nullptr) {
    kesh::test::CommandResult r = sample.Play(data, script, 4000);
    if (output) *output = r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find(passed), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "level pop-up: no template"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;
}

TEST(PopupGames2Run, TheRoomsPopUpsShowStepAndCloseFromTheirOpeners) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    std::string output;
    PopupGames2Play(sample, data, "popup-games-2.txt", "popup games 2 script passed", &output);
    if (HasFatalFailure()) return;
    EXPECT_NE(output.find("the smoke rose: the running game starts"), std::string::npos) << "the room's reaction to the smoke";
    const Json statuses = PopupGames2Store(data, "GameStatusSaveManager");
    ASSERT_TRUE(statuses.is_object()) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("1-1908B-30", 0), 1) << statuses.dump();
    EXPECT_EQ(statuses["statusDatas"].value("3-1929B-3", 0), 2) << "the tool box emptied";
}

TEST(PopupGames2Run, TheTelevisionAndTheTelephoneOfTheGirlsRoomSolveAndTheRoomAnswers) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    PopupGames2Play(sample, data, "popup-games-2-calls.txt", "popup games 2 calls script passed");
    if (HasFatalFailure()) return;
    // The 1952 set's programme is kept in the settings, and only it.
    std::ifstream settingsIn(data.path() / "savedatas" / "settings.sav");
    const Json settings = Json::parse(settingsIn, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << settings.dump();
    EXPECT_EQ(settings.value("52g_tv1", std::string()), "1") << settings.dump();
    for (const char* other : {"52g_tv2", "53g_tv1", "53g_tv2", "53g_tv3"}) EXPECT_FALSE(settings.contains(other)) << other;
    const Json statuses = PopupGames2Store(data, "GameStatusSaveManager");
    ASSERT_TRUE(statuses.is_object());
    EXPECT_EQ(statuses["statusDatas"].value("1-1908G-phone", 0), 1) << "the first call made";
    const Json games = PopupGames2Store(data, "MiniGameStatusSaveManager");
    ASSERT_TRUE(games.is_object());
    for (const char* game : {"C1_TV52G_Television", "C1_SG4_Phone"}) EXPECT_EQ(games["statusDatas"].value(game, 0), 1) << game;
}

}  // namespace
