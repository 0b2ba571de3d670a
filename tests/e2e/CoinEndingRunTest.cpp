// The coin switch and the girl's 1910 played headless from New Game (content/Scripts/coin-ending.txt):
// the coin in the boy's 1909 hands the story to the girl, whose fall sets its status and opens
// input again; in her 1910 the butterfly shows and goes, and the three parts are taken. The
// statuses are in the working save.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(CoinEndingRun, TheCoinHandsTheStoryToTheGirlAndHer1910ShowsTheButterflyAndTakesTheParts) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "coin-ending.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("coin ending script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "coin: ", "butterfly ending: "})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(all.is_object() && all.contains("GameStatusSaveManager")) << all.dump();
    const nlohmann::json statuses = nlohmann::json::parse(all["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    for (const char* id : {"1-1909B-coin", "1-1910G-parts"}) EXPECT_EQ(statuses["statusDatas"].value(id, 0), 1) << id << "\n" << statuses.dump();
}

}  // namespace
