// The chapter's rooms played headless from New Game (content/Scripts/chapter-rooms.txt): each piece
// placed in a room does what the script asserts, once, and the play's statuses are saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

size_t TimesLogged(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++n;
    return n;
}

TEST(ChapterRoomsRun, EachPlacedPieceWorksWhereThePlayerMeetsIt) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "chapter-rooms.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("chapter rooms script passed"), std::string::npos) << r.output;
    // The lantern's trigger holds back on the door alone and runs once on the year entered again;
    // its line ends the sequence, so each action before it (moth moved, layered, spark) ran over.
    EXPECT_EQ(TimesLogged(r.output, "chapter rooms: the lantern is shown"), 1u) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    Json store = Json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("GameStatusSaveManager")) << store.dump();
    Json statuses = Json::parse(store["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"1-1908B-1", "1-1908B-lamp", "1-1908B-picture"}) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id;
    // The logbook's close-up was opened and closed.
    ASSERT_TRUE(store.contains("SurveySaveManager")) << store.dump();
    Json surveys = Json::parse(store["SurveySaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(surveys["statusDatas"].value("S1908B-1", 0), 2) << surveys.dump();
}

}  // namespace
