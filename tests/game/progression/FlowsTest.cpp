#include "game/progression/Flows.h"

#include "framework/core/display/CameraFade.h"
#include "framework/core/levels/ILevelManager.h"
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

}  // namespace
}  // namespace kesh::test
