// The rooms' small scene scripts played headless from New Game (content/Scripts/scene-scripts.txt):
// the boy's 1908 spider, the girl's 1908 postcard and her 1909 floor toys, driven by clicks and
// drags; the statuses they write are in the working save.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(SceneScriptsRun, TheSpiderThePostcardAndTheFloorToysAnswerFromTheirRooms) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "scene-scripts.txt", 4000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("scene scripts script passed"), std::string::npos) << r.output;
    for (const char* fault : {"关卡加载失败", "[音效参数未初始化]", "SpineEntity"})
        EXPECT_EQ(r.output.find(fault), std::string::npos) << fault << "\n" << r.output;

    std::ifstream in(data.path() / "savedatas" / "savedata.sav");
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(all.is_object() && all.contains("GameStatusSaveManager")) << all.dump();
    const nlohmann::json statuses = nlohmann::json::parse(all["GameStatusSaveManager"].get<std::string>(), nullptr, false);
    const struct {
        const char* id;
        int value;
    } expected[] = {{"1-1908B-12", 5}, {"1-1908G-4", 2}, {"1-1909G-toy", 1}, {"1-1909G-pick", 1}};
    for (const auto& e : expected) EXPECT_EQ(statuses["statusDatas"].value(e.id, 0), e.value) << e.id << "\n" << statuses.dump();
}

}  // namespace
