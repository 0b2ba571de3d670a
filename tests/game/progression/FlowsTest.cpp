#include "game/progression/Flows.h"

#include "engine/core/FileRead.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/levels/ILevelManager.h"
#include "game/screens/LoadingTip.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

using FlowsTest = ProgressionTest;

std::vector<std::string> FlowLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines())
        if (line.text.starts_with("Flow: ") || line.text == "登录成功") lines.push_back(line.text);
    return lines;
}

TEST_F(FlowsTest, StartUpRunsFromTheFirstSceneThroughLoginHealthAndLogoIntoTheMenu) {
    StartGame();
    bool darkBeforeMenu = false;
    KeshManager::On_LevelLoadingHandle().Add(Delegate<void(std::string)>(this, "fade", [&](const std::string& level) {
        if (level == "LevelMenuScene") darkBeforeMenu = Root()->IsCameraFadeDark();
    }));
    PlayerData::Instance().CurLevel(LevelVO(1910, "", "Level1910B", true));
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelHealth", "LevelLogo", "LevelMenuScene"}));
    EXPECT_EQ(FlowLines(log),
              (std::vector<std::string>{"Flow: enter FlowLogin", "登录成功", "Flow: enter FlowLogo", "Flow: enter FlowMenu"}));
    EXPECT_EQ(KeshManager::LevelManager().Name(), "QuillaneLevelManager");
    EXPECT_NE(dynamic_cast<FlowMenu*>(Visitor::Flow().Current()), nullptr);
    // The first menu after the logo comes without a fade; the year is back at 1908.
    EXPECT_FALSE(darkBeforeMenu);
    EXPECT_TRUE(PlayerData::Instance().useDarkFade);
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
    EXPECT_EQ(Root()->CurrentLevel(), "");
    // The menu view has no template yet: the start-up goes on without it.
    EXPECT_EQ(log.Count(LogType::Error, "关卡加载失败"), 0);
}

TEST_F(FlowsTest, ALaterMenuEntryFadesToDarkForAFifthOfASecondFirst) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    PlayerData::Instance().CurLevel(LevelVO(1909, "", "Level1909B", true));
    loads.clear();
    Visitor::Flow().Change<FlowMenu>();
    StepSeconds(0.15f);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(loadings, 3);  // nothing asked for before the fade ends
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 0.5f));
    EXPECT_TRUE(Root()->IsCameraFadeDark());
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
}

TEST_F(FlowsTest, MainGameLoadsTheStoredChapterAndFadesIn) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    Visitor::Flow().Change<FlowMainGame>();
    ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1)) << log.Joined();
    // With no chapter stored the boy's first is taken (and kept).
    EXPECT_EQ(WindowsLevelManager::Instance().SaveChapter(), "C1-S1-B");
    EXPECT_EQ(ChapterLevel::CurrentChapterCtl() != nullptr, true);
    StepSeconds(1.1f);
    EXPECT_FALSE(Root()->IsCameraFadeDark());
}

// The game view starts the chapter load as it shows; a plain view in its place (content that names
// any view) still leads to the chapter, loaded once.
TEST_F(FlowsTest, MainGameWithAPlainGameViewStillLoadsTheChapterOnce) {
    WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"menuView": "Menu", "gameView": "Plain"}})");
    WriteContent("Resources/Views/Plain.json", R"({"root": {"name": "Plain", "rectTransform": {}, "components": [{"type": "KeshView"}]}})");
    Restart();
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    loads.clear();
    Visitor::Flow().Change<FlowMainGame>();
    ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1)) << log.Joined();
    StepSeconds(1.1f);
    EXPECT_EQ(loads, (std::vector<std::string>{"C1-S1-B"}));
    EXPECT_EQ(GUIControl::CurrentViewName(), "Plain");
    EXPECT_TRUE(log.Contains("did not start the chapter load")) << log.Joined();
}

// The chapter load runs under the loading overlay: it shows with the 0.2 s fade to dark and goes
// with the 1 s fade in after the load; with no camera fade at all the load still happens.
TEST_F(FlowsTest, MainGameShowsTheLoadingTipAroundTheChapterLoad) {
    WriteContent("Resources/UI/LoadingTip.json", R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {},
        "components": [{"type": "LoadingTip"}]}})");
    for (bool withFade : {true, false}) {
        SCOPED_TRACE(withFade ? "with the camera fade" : "without a camera fade");
        if (!withFade) {
            std::string start = FileRead::Text((content.path() / "Scenes/Start.json").string()).value.value_or("");
            const std::string fade = R"("camreaFadePrefab": "Prefabs/Fade", )";
            ASSERT_NE(start.find(fade), std::string::npos);
            start.erase(start.find(fade), fade.size());
            WriteContent("Scenes/Start.json", start);
            Restart();
            loads.clear();
        }
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        loads.clear();
        Visitor::Flow().Change<FlowMainGame>();
        ASSERT_NE(LoadingTip::Instance(), nullptr);
        EXPECT_TRUE(LoadingTip::Instance()->gameObject()->activeSelf());
        if (withFade) {
            StepSeconds(0.15f);
            EXPECT_TRUE(loads.empty()) << "the load waits for the fade to dark";
            EXPECT_TRUE(LoadingTip::Instance()->gameObject()->activeSelf());
        }
        ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1)) << log.Joined();
        EXPECT_FALSE(LoadingTip::Instance()->gameObject()->activeSelf()) << "gone once the chapter has loaded";
        StepSeconds(1.1f);
        EXPECT_FALSE(Root()->IsCameraFadeDark());
    }
}

}  // namespace
}  // namespace kesh::test
