#include "game/progression/GameController.h"

#include "framework/data/SaveDataManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

class GameControllerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    }
};

TEST_F(GameControllerTest, WithNoChapterStoredTheBoysFirstIsTakenAndKept) {
    auto& levels = WindowsLevelManager::Instance();
    levels.Data()->gender = Gender::girl;
    Keshgame::SaveDataManager::Default().SaveDataNow();
    std::shared_ptr<const ChapterVO> chapter = GameController::Instance().GetCurChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->id, "C1-S1-B");
    EXPECT_EQ(levels.SaveChapter(), "C1-S1-B");
    EXPECT_EQ(levels.Data()->gender, Gender::boy);
    EXPECT_FALSE(levels.IsDirty());
    // A stored chapter of the girl comes from her table.
    levels.SaveChapter("C1-S1-G");
    levels.Data()->gender = Gender::girl;
    chapter = GameController::Instance().GetCurChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->levelVO.front().levelName, "Level1908G");
}

TEST_F(GameControllerTest, ANewGameStartsIn1908WithNoCurrentLevelAndNoGameKept) {
    Keshgame::SaveDataManager::Global().SetBool("ContainsGame", true);
    PlayerData::Instance().CurLevel(LevelVO(1910, "", "Level1910B", true));
    Root()->CurrentLevel("C1-S1-B");
    GameController::Instance().SetNewGameData();
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
    EXPECT_EQ(PlayerData::Instance().levelVo.year, 1908);
    EXPECT_EQ(Root()->CurrentLevel(), "");
    EXPECT_FALSE(Keshgame::SaveDataManager::Global().GetBool("ContainsGame", true));
}

}  // namespace
}  // namespace kesh::test
