// The survey bag of the boy's 1910 room played headless from New Game
// (content/Scripts/survey-bag.txt): the bag opens its close-up, the pockets open one at a time,
// the click and drag wheels find the code, the room's lamp lights, and the status is saved.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(SurveyBagRun, TheBagsCodeLightsTheLampAndIsSaved) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "survey-bag.txt", 6000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("survey bag script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "[error] SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(store.is_object() && store.contains("GameStatusSaveManager")) << store.dump();
    nlohmann::json statuses = nlohmann::json::parse(store["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    EXPECT_EQ(statuses["statusDatas"].value("1-1910B-bag", 0), 1) << statuses.dump();
}

}  // namespace
