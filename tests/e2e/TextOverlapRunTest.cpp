// The screens where several texts show at once, played headless: the title menu, a room with
// its diary toast, the ending and the credits under the achievement banner, and the achievement
// window; none has a text over another, and each is captured.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/SampleContent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

TEST(TextOverlapRun, NoTextLiesOverAnotherOnTheCrowdedScreens) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "text-overlap.txt", 8000);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("text overlap script passed"), std::string::npos) << r.output;
    for (const char* shot : {"overlap-menu", "overlap-room-toast", "overlap-ending-banner", "overlap-credits-banner",
                             "overlap-achievements", "overlap-achievements-last", "overlap-settings", "overlap-settings-zh", "overlap-menu-zh"})
        EXPECT_TRUE(fs::exists(data.path() / (std::string(shot) + ".png"))) << shot;
}

// With the menu's subtitle back up against the title, the run stops at the menu's check, naming
// both texts.
TEST(TextOverlapRun, ATextMovedOverAnotherFailsTheRun) {
    kesh::test::SampleContent sample;
    ASSERT_TRUE(sample.ready());
    const fs::path menu = sample.content() / "Resources/Views/Menu.json";
    std::stringstream text;
    text << std::ifstream(menu).rdbuf();
    std::string json = text.str();
    // The subtitle raised by 50 units, into the title's line.
    const std::string from = "\"name\": \"Subtitle\"";
    const size_t at = json.find(from);
    ASSERT_NE(at, std::string::npos);
    const size_t y = json.find("230", at);
    ASSERT_NE(y, std::string::npos);
    json.replace(y, 3, "280");
    std::ofstream(menu, std::ios::trunc) << json;

    kesh::test::TempDir data;
    kesh::test::CommandResult r = sample.Play(data, "text-overlap.txt", 8000);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("text-overlap.txt:11: texts overlap: KeshManager/SceneLayer/Menu/Title (x "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(") and KeshManager/SceneLayer/Menu/Subtitle (x "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("text overlap script passed"), std::string::npos);
}

}  // namespace
