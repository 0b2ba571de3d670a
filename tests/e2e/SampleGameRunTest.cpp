// The sample game played headless from the health notice to the credits and back into the
// chapter: every screen is captured, and the working file, the settings file and the chapter's
// slot file hold what the play did.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tests/e2e/SampleContent.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// A save file: one JSON object of text entries; null when it does not parse.
Json ReadStore(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

// An entry that holds JSON text, parsed.
Json Entry(const Json& store, const std::string& key) {
    if (!store.is_object() || !store.contains(key) || !store[key].is_string()) return Json();
    return Json::parse(store[key].get<std::string>(), nullptr, false);
}

// A screen that failed to build, or was captured before it drew, shows one flat colour.
bool ManyColours(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kesh::ImageData image;
    if (!kesh::DecodePng(bytes, image)) return false;
    std::set<uint32_t> seen;
    for (const auto& p : image.pixels) {
        seen.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
        if (seen.size() > 1) return true;
    }
    return false;
}

// The statuses the play's five doors set, and those of the first room's hint (the lamp looked at),
// its guide (the knock completes it), the prop used on the lamp and the achievement's lamp; the two
// mini-games solved in their rooms, their windows closed, and the medal the first one gives.
void ExpectStatusesSet(const Json& store, const char* file) {
    SCOPED_TRACE(file);
    Json statuses = Entry(store, "GameStatusSaveManager");
    ASSERT_TRUE(statuses.is_object()) << store.dump();
    for (const char* id : {"1-1908B-1", "1-1909B-1", "1-1910B-1", "1-1908G-1", "1-1909G-1", "1-1908B-lamp", "1-1908B-knock",
                           "1-1908B-door-guided", "1-1908B-2", "1-1908B-3"})
        EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id;
    Json miniGames = Entry(store, "MiniGameStatusSaveManager");
    ASSERT_TRUE(miniGames.is_object()) << store.dump();
    for (const char* id : {"Sample_XS1_Lights", "Sample_XS2_Tiles"}) {
        EXPECT_EQ(miniGames["statusDatas"].value(id, 0), 1) << id;
        EXPECT_EQ(miniGames["statusDatas"].value(std::string("MiniGameWindow") + id, 0), 2) << id;
    }
    EXPECT_NE(Entry(store, "PropItemSaveManager").dump().find("Item_Medal"), std::string::npos) << store.dump();
    Json levels = Entry(store, "WindowsLevelStatusManager");
    ASSERT_TRUE(levels.is_object());
    EXPECT_EQ(levels.value("currentChapter", Json()).get<std::string>(), "C1-S1-G");
    EXPECT_EQ(levels.value("gender", 0), 1);
}

// The play's command line on the bundled content; `window` runs it in a window under a virtual X
// server (real time, audio on SDL's dummy driver) instead of headless.
std::string PlayCommand(const kesh::test::SampleContent& sample, const kesh::test::TempDir& data, const kesh::test::TempDir& shots,
                        bool window) {
    std::string game = std::string(KESH_GAME_BINARY) + (window ? "" : " --headless --frames 6000") + sample.contentArg() +
                       " --scene GameStart --data-dir " + data.str() + " --script " + sample.script("sample-game.txt") +
                       " --screenshot " + shots.str();
    if (window) game = "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " + game;
    return game + " 2>&1";
}

// What a finished play shows in its log, its screenshots and its three save files.
void ExpectPlayed(const kesh::test::CommandResult& r, const kesh::test::TempDir& data, const kesh::test::TempDir& shots) {
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("sample game script passed"), std::string::npos) << r.output;

    // The course of the play, in order.
    const std::vector<std::string> order = {
        "Flow: enter FlowLogin",
        "当前关卡：LevelLevelHealth",
        "Flow: enter FlowLogo",
        "Flow: enter FlowMenu",
        "当前关卡：LevelLevelStory",
        "当前关卡：LevelC1-S1-B",
        // The two props picked up, the oil used on the can, the oil can it gives used on the lamp.
        "非延迟获取道具: Item_Can",
        "非延迟获取道具: Item_Oil",
        "使用道具： Item_Oil",
        "使用道具： Item_Can",
        "非延迟获取道具: Item_OilCan",
        "使用道具： Item_OilCan",
        "prop demo: the lamp is lit",
        "非延迟获取道具: Item_Medal",
        "当前关卡：LevelC1-S1-G",
        "the chapter ends",
        "Flow: enter FlowCurtainCall",
        "当前关卡：LevelLevelC6-S1-G",
        "当前关卡：LevelLevelMenuScene",
        "当前关卡：LevelC1-S1-G",
    };
    size_t at = 0;
    for (const std::string& line : order) {
        at = r.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << r.output;
    }
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "项目未设置"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault;

    for (const char* screen :
         {"health-notice", "logo", "menu", "settings", "title-card", "1908B-hint", "1908B-guide-done", "1908B-combined", "1908B-lamp-lit",
          "1908B-achievement", "1908B", "1909B-lights", "1909B", "1910B-tiles", "1910B", "1908G", "ending", "credits", "credits-skip",
          "menu-again", "continue", "replay"}) {
        fs::path shot = shots.path() / ("sample-" + std::string(screen) + ".png");
        EXPECT_TRUE(fs::exists(shot)) << shot;
        EXPECT_TRUE(ManyColours(shot)) << shot;
    }

    fs::path saves = data.path() / "savedatas";
    Json working = ReadStore(saves / "savedata.sav");
    ExpectStatusesSet(working, "savedata.sav");
    Json diaries = Entry(working, "DiaryBook");
    ASSERT_TRUE(diaries.is_object());
    EXPECT_TRUE(diaries["diaryBookDataB"]["diaryDatas"].contains("1910B"));
    EXPECT_TRUE(diaries["diaryBookDataG"]["diaryDatas"].contains("1909G"));
    // Continue put the play into the chapter's slot before loading it back.
    ExpectStatusesSet(ReadStore(saves / "savedata_C1S1.sav"), "savedata_C1S1.sav");

    Json settings = ReadStore(saves / "settings.sav");
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.value("CH1", ""), "1");          // the first room unlocks the chapter
    EXPECT_EQ(settings.value("HintTipType", ""), "0");  // hints turned off in the settings window
    EXPECT_EQ(settings.value("ChapterSlotId", ""), "C1S1");
    EXPECT_EQ(settings.value("C1S1", ""), "0");          // the chapter's intro has ended
    EXPECT_EQ(settings.value("EAchieve_1", ""), "100");  // the lighthouse lamp's achievement
}

TEST(SampleGameRun, APlayFromStartToTheCreditsIsCapturedAndSaved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::TempDir shots;
    ExpectPlayed(kesh::test::RunCommand(PlayCommand(sample, data, shots, false)), data, shots);
}

TEST(SampleGameRun, TheSamePlayRunsInAWindowWithSound) {
    if (kesh::test::RunCommand("command -v xvfb-run >/dev/null 2>&1").exitCode != 0) GTEST_SKIP() << "no xvfb-run";
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::TempDir shots;
    ExpectPlayed(kesh::test::RunCommand(PlayCommand(sample, data, shots, true)), data, shots);
}

}  // namespace
