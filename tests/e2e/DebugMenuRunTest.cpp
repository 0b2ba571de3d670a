// With the debug setting on, the chapter's debug menu shows; its survey drop-down, driven by
// clicks, chooses the survey that its button then opens. The shipped settings keep it off.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

TEST(DebugMenuRun, TheSurveyChosenInTheDropDownOpensFromTheMenu) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    const auto settings = sample.content() / "Resources/KeshSetting.json";
    nlohmann::json setting = nlohmann::json::parse(std::ifstream(settings));
    ASSERT_FALSE(setting["fields"]["showDebugger"].get<bool>()) << "the shipped settings keep the debug tools off";
    setting["fields"]["showDebugger"] = true;
    std::ofstream(settings, std::ios::trunc) << setting.dump(1);
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "debug-menu.txt", 3000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("debug menu script passed"), std::string::npos) << r.output;
}

}  // namespace
