#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tools/servicefake/ServiceFake.h"

namespace fs = std::filesystem;

namespace {

// The game's start on a copy of the sample content whose kit settings point at `url`.
// `env` goes before the command (variables of the run's environment).
std::string RunGameStart(const kesh::test::TempDir& dir, const std::string& url, int& exitCode, const std::string& script = "",
                         const std::string& env = "", int frames = 240) {
    fs::path content = dir.path() / "content";
    fs::copy(kesh::test::SourceDir() / "content", content, fs::copy_options::recursive);
    nlohmann::json setting = nlohmann::json::parse(std::ifstream(content / "Resources/AntiSetting.json"));
    setting["fields"]["isAntiDataUrl"] = url;
    std::ofstream(content / "Resources/AntiSetting.json") << setting.dump();
    std::string cmd = env + std::string(KESH_GAME_BINARY) + " --headless --content " + content.string() + " --scene GameStart --data-dir " +
                      (dir.path() / "data").string() + " --frames " + std::to_string(frames);
    if (!script.empty()) cmd += " --script " + dir.Write("script.txt", script).string();
    cmd += " 2>&1";
    kesh::test::CommandResult r = kesh::test::RunCommand(cmd);
    exitCode = r.exitCode;
    return r.output;
}

// The login flow starts the anti-addiction kit, which posts the sample project's name once.
TEST(AntiAddictionRun, TheLoginDownloadsTheKitSettingsOnce) {
    kesh::fake::ServiceFake fake;
    ASSERT_TRUE(fake.Start());
    kesh::test::TempDir dir;
    int exitCode = -1;
    std::string output = RunGameStart(dir, fake.Url(kesh::fake::ServiceFake::AntiSettingPath), exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    size_t login = output.find("登录成功");
    ASSERT_NE(login, std::string::npos) << output;
    EXPECT_NE(output.find("Init AntiAddictionSystem", login), std::string::npos) << output;
    EXPECT_EQ(output.find("isAntiDataUrl:"), std::string::npos) << output;
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, kesh::fake::ServiceFake::AntiSettingPath);
    EXPECT_EQ(nlohmann::json::parse(got[0].body), (nlohmann::json{{"projectName", "KeshDemo"}}));
}

// Without the back end the failure is logged and its warning waits for the player: the run goes on.
TEST(AntiAddictionRun, WithoutTheBackEndTheFailureIsLoggedAndTheGameGoesOn) {
    kesh::test::TempDir dir;
    int exitCode = -1;
    std::string output = RunGameStart(dir, "http://127.0.0.1:1/pellan/projectAntiAddictionSetting", exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("isAntiDataUrl:http://127.0.0.1:1/pellan/projectAntiAddictionSetting"), std::string::npos) << output;
    EXPECT_NE(output.find("Flow: enter FlowLogo"), std::string::npos) << output;
    EXPECT_EQ(output.find("关闭游戏"), std::string::npos) << output;
}

// Closing that warning ends the game.
TEST(AntiAddictionRun, ClosingTheDownloadWarningEndsTheGame) {
    kesh::test::TempDir dir;
    int exitCode = -1;
    const std::string close = "AntiCanvas(Clone)/Window/AntiAddictionWarningWindow(Clone)/Content/Close";
    std::string output = RunGameStart(dir, "http://127.0.0.1:1/pellan/projectAntiAddictionSetting", exitCode,
                                      "wait for " + close + "\nclick " + close + "\n");
    ASSERT_EQ(exitCode, 0) << output;
    size_t warned = output.find("isAntiDataUrl:");
    ASSERT_NE(warned, std::string::npos) << output;
    EXPECT_NE(output.find("关闭游戏", warned), std::string::npos) << output;
}

// The title menu carries the age-tip badge and the privacy button; they show on a Chinese system
// only, and open the kit's windows over the menu.
TEST(AntiAddictionRun, TheMenusAgeTipAndPrivacyButtonsOnAChineseSystem) {
    // A click on the menu while the age tip is shown meets the kit's dark modal: its windows lie
    // over the game's.
    const std::string chinese = R"(wait for KeshManager/SceneLayer/Menu/AgeTip 20
wait 0.5
click KeshManager/SceneLayer/Menu/AgeTip
wait for AntiCanvas(Clone)/Window/AgeTipWindow(Clone)/Content 3
assert text AntiCanvas(Clone)/Window/AgeTipWindow(Clone)/Content/Scroll/Text 示例适龄提示（KeshDemo）
click KeshManager/SceneLayer/Menu/Settings
wait 0.5
assert active KeshManager/WindowLayer/Option false
click AntiCanvas(Clone)/Window/AgeTipWindow(Clone)/Content/Close
frames 2
click KeshManager/SceneLayer/Menu/Privacy
wait for AntiCanvas(Clone)/Window/AntiAddictionPrivacyWindow(Clone)/Content 3
log menu kit buttons passed
quit 0
)";
    const std::string english = R"(wait for KeshManager/SceneLayer/Menu/Settings 20
wait 0.5
assert active KeshManager/SceneLayer/Menu/AgeTip false
assert active KeshManager/SceneLayer/Menu/Privacy false
log menu kit buttons passed
quit 0
)";
    struct Case {
        const char* locale;
        const std::string& script;
    };
    const Case cases[] = {{"zh_CN.UTF-8", chinese}, {"en_GB.UTF-8", english}};
    for (const Case& c : cases) {
        kesh::fake::ServiceFake fake;
        ASSERT_TRUE(fake.Start());
        kesh::test::TempDir dir;
        int exitCode = -1;
        std::string output = RunGameStart(dir, fake.Url(kesh::fake::ServiceFake::AntiSettingPath), exitCode, c.script,
                                          std::string("LC_ALL=") + c.locale + " ", 3000);
        EXPECT_EQ(exitCode, 0) << c.locale << output;
        EXPECT_NE(output.find("menu kit buttons passed"), std::string::npos) << c.locale << output;
    }
}

}  // namespace
