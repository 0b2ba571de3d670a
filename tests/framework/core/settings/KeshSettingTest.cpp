/*
 * Checks the project settings by two routes: JSON assets are written into a content folder and
 * loaded through Instance(), or a KeshSetting is built on the stack and its methods are called
 * directly. An asset has to be written before the first Instance() call that should find it,
 * because a successful load is kept. Starting the framework writes into static Application
 * switches, so the fixture resets them after each test. The remaining cases move older fields into
 * the UI setting, build the version label and follow the log console from prefab to reuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/Application.h"
#include "framework/core/settings/KeshGameSetting.h"
#include "framework/core/settings/KeshLogSetting.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "framework/core/settings/ScreenCfg.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class KeshSettingTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    // The Application switches are static and would carry over into the next test, so they are
    // reset here, before the base class tears the engine down.
    void TearDown() override {
        Application::runInBackground() = true;
        Application::sleepTimeout() = Application::SystemSleepSetting;
        EngineTest::TearDown();
    }
};

// Only some fields appear in the JSON, at the top level and inside nested settings. Everything not
// listed has to keep the default from its own class, even when a neighbour in the same nested
// object is set.
TEST_F(KeshSettingTest, ReadsOnceWithDefaultsForMissingFields) {
    WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {
        "devWidth": 1280, "menuView": "MenuView", "fingerGestureEnable": true,
        "gameSetting": {"defaultUserId": "player1"},
        "platformSetting": {"steamSetting": {"steamAppId": 4000000000}},
        "svnSetting": {"copyCfgItems": [{"leftFolder": "a", "rightFolder": "b"}], "_artPath": "/art"}}})");
    KeshSetting* setting = KeshSetting::Instance();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(KeshSetting::Instance(), setting);
    // The two Instance() calls above cost one load, so the second was answered from the kept
    // pointer.
    EXPECT_EQ(Resources::LoadCount("KeshSetting"), 1);

    EXPECT_EQ(setting->devWidth, 1280);
    // Absent from the JSON, so this is the class default.
    EXPECT_EQ(setting->devHeight, 1080);
    EXPECT_TRUE(setting->isLandscape);
    EXPECT_EQ(setting->menuView, "MenuView");
    EXPECT_TRUE(setting->fingerGestureEnable);
    EXPECT_FALSE(setting->isEnableSlot);
    EXPECT_TRUE(setting->autoReloadEditorLevel);
    EXPECT_EQ(setting->sceneFolder, "Views");
    EXPECT_EQ(setting->mainScene, "None");
    EXPECT_EQ(setting->gameSetting.DefaultUserId(), "player1");
    EXPECT_TRUE(setting->gameSetting.neverSleep);
    EXPECT_FALSE(setting->gameSetting.runInBackground);
    // 4000000000 is above the signed 32-bit limit of 2147483647, so the value survives only if it
    // is read and stored as unsigned.
    EXPECT_EQ(setting->platformSetting.steamSetting.steamAppId, 4000000000u);
    EXPECT_TRUE(setting->platformSetting.steamSetting.supportAchievement);
    EXPECT_FALSE(setting->platformSetting.ShowWarning());
    ASSERT_EQ(setting->svnSetting.copyCfgItems.size(), 1u);
    // The JSON sets _artPath on svnSetting and not on the copy item, yet the item answers with it.
    EXPECT_EQ(setting->svnSetting.copyCfgItems[0].ArtPath(), "/art");
    EXPECT_EQ(setting->svnSetting.TitleInfo(), "   SVN Art Path：/art");
}

// A failed load is not remembered: each call tries again and logs again, giving two errors for two
// calls. The message carries the type name, so the KeshUISetting failure is counted apart from the
// KeshSetting ones.
TEST_F(KeshSettingTest, AMissingAssetLogsOnEveryAccess) {
    EXPECT_EQ(KeshSetting::Instance(), nullptr);
    EXPECT_EQ(KeshSetting::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "项目未设置KeshSetting"), 2);
    EXPECT_EQ(KeshUISetting::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "项目未设置KeshUISetting"), 1);
}

TEST_F(KeshSettingTest, FrameworkStartAppliesTheGameSwitches) {
    struct Case {
        bool runInBackground, neverSleep;
        int sleepTimeout;
    };
    // The two cases set the switches to opposite values, so mixing up the two fields would fail in
    // both.
    for (const Case& c : {Case{false, true, Application::NeverSleep}, Case{true, false, Application::SystemSleepSetting}}) {
        KeshSetting setting;
        setting.gameSetting.runInBackground = c.runInBackground;
        setting.gameSetting.neverSleep = c.neverSleep;
        // The root object turns background running on when it is made.
        Application::runInBackground() = true;
        // Set to a fixed value in each round, so the check below sees what this call wrote and not
        // what the previous case left behind.
        Application::sleepTimeout() = 30;
        setting.Internal_FrameWorkStarted();
        EXPECT_EQ(Application::runInBackground(), c.runInBackground);
        EXPECT_EQ(Application::sleepTimeout(), c.sleepTimeout);
        // The query is static and is not handed the setting, so it has to reflect what the start
        // call just applied.
        EXPECT_EQ(KeshGameSetting::NeverSleep(), c.neverSleep);
    }
}

// Upgrade carries sceneFolder to viewFolder, sceneCfgs to viewCfgs, mainScene to menuView and
// gameScene to gameView, while windowFolder and windowCfgs keep their names. The last two views
// stay on KeshSetting itself; the rest go to the UI setting.
TEST_F(KeshSettingTest, UpgradeMovesTheOlderScreenFieldsIntoTheUISetting) {
    // The UI asset has to exist first, since Upgrade links uiSetting to KeshUISetting::Instance(),
    // which is null without it. The folder "Old" shows that an existing value is overwritten.
    WriteContent("Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {"viewFolder": "Old"}})");
    KeshSetting setting;
    setting.sceneFolder = "MyViews";
    setting.windowFolder = "MyWindows";
    setting.mainScene = "Menu";
    setting.gameScene = "Game";
    ScreenCfg a, b;
    a.screenName = "Menu";
    a.resourceName = "MenuView_v2";
    b.screenName = "Pause";
    b.resourceName = "PauseWindow";
    setting.sceneCfgs = {a};
    // Two entries in non-alphabetical order show that the list is copied whole and in sequence.
    setting.windowCfgs = {b, a};
    setting.Upgrade();

    ASSERT_TRUE(setting.uiSetting);
    EXPECT_EQ(setting.uiSetting.get(), KeshUISetting::Instance());
    EXPECT_EQ(setting.uiSetting->viewFolder, "MyViews");
    EXPECT_EQ(setting.uiSetting->windowFolder, "MyWindows");
    ASSERT_EQ(setting.uiSetting->viewCfgs.size(), 1u);
    EXPECT_EQ(setting.uiSetting->viewCfgs[0].resourceName, "MenuView_v2");
    ASSERT_EQ(setting.uiSetting->windowCfgs.size(), 2u);
    EXPECT_EQ(setting.uiSetting->windowCfgs[0].screenName, "Pause");
    EXPECT_EQ(setting.uiSetting->windowCfgs[1].screenName, "Menu");
    EXPECT_EQ(setting.menuView, "Menu");
    EXPECT_EQ(setting.gameView, "Game");
}

// Month and day are padded to two digits: 2024, 1, 31 gives V20240131, which keeps the length
// fixed.
TEST_F(KeshSettingTest, VersionLabelIsTheDateAsDigits) {
    EXPECT_EQ(KeshSetting::VersionLabel(2024, 1, 31), "V20240131");
    KeshSetting setting;
    setting.SetVersionInfo();
    // One letter plus 4 + 2 + 2 digits makes 9 characters. The digits themselves are not compared,
    // so the check does not depend on a particular date.
    ASSERT_EQ(setting.versionInfo.size(), 9u);
    EXPECT_EQ(setting.versionInfo[0], 'V');
}

TEST_F(KeshSettingTest, LogConsoleIsMadeOnceThenShownAndClosed) {
    KeshLogSetting none;
    // With no prefab set, ShowLog creates nothing and does not fail.
    none.ShowLog();
    EXPECT_FALSE(none._logConsole);

    // Both assets are written before Instance() is called, because logPrefab is given as a
    // resource path and must resolve to this object.
    WriteContent("Resources/UI/LogConsole.json", R"({"root": {"name": "LogConsole"}})");
    WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"logSetting": {"logPrefab": "UI/LogConsole"}}})");
    KeshLogSetting& logSetting = KeshSetting::Instance()->logSetting;
    ASSERT_TRUE(logSetting.logPrefab);
    logSetting.ShowLog();
    ASSERT_TRUE(logSetting._logConsole);
    GameObject* shown = logSetting._logConsole.get();
    // The console is an instance of the prefab, so switching it on and off leaves the prefab
    // alone.
    EXPECT_NE(shown, logSetting.logPrefab.get());
    ASSERT_NE(logSetting.Console(), nullptr);
    const auto& commands = logSetting.Console()->Commands();
    ASSERT_EQ(commands.count("copy_logs"), 1u);
    EXPECT_EQ(commands.at("copy_logs").description, "Copy logs to clipboard.");
    EXPECT_EQ(commands.at("close_log").description, "Close log.");

    // Closing only deactivates the object. It stays in _logConsole, and the next ShowLog switches
    // the same one back on instead of making another.
    EXPECT_TRUE(logSetting.Console()->Execute("close_log"));
    EXPECT_FALSE(shown->activeSelf());
    logSetting.ShowLog();
    EXPECT_EQ(logSetting._logConsole.get(), shown);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(KeshSettingTest, BundledAssetsCarryTheDefaults) {
    // Points the loader at the content folder in the source tree, so the real assets are checked
    // here and not ones written by the test. It has to come before the first Instance() call.
    UseContent(test::SourceDir() / "content");
    KeshSetting* setting = KeshSetting::Instance();
    KeshUISetting* ui = KeshUISetting::Instance();
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(setting->devWidth, 1920);
    EXPECT_EQ(setting->devHeight, 1080);
    EXPECT_TRUE(setting->fingerGestureEnable);  // the game's taps listen for finger events
    EXPECT_TRUE(setting->gameSetting.neverSleep);
    EXPECT_EQ(ui->viewFolder, "Views");
    EXPECT_EQ(ui->windowFolder, "Windows");
}

}  // namespace
