/*
 * Plays the bundled poster game through simulated mouse clicks and reads the result from the wall,
 * the saved status, the sounds and the posts. A left click starts a poster's fade, and the wall
 * applies its statuses only after all four fades have ended. The second test closes the window
 * during the fades and opens it again.
 */
#include "game/minigames/placement/gb6/Posters.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb6PostersId = "C1_GB6_Posters";
// The template's posters (screen x on y 540); each fade takes 0.6 s.
const float kGb6PosterX[4] = {630, 850, 1070, 1290};

class Gb6PosterWallTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb6PostersId);
    }
    // Null when the window, its game object or the component is absent, so each test asserts on
    // the result before using it.
    gb6::CoverPosterWall* Wall(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb6::CoverPosterWall>() : nullptr;
    }
    void ClickPoster(int n, int button = 0) { Click(kGb6PosterX[n], 540, button); }
};

TEST_F(Gb6PosterWallTest, EachPosterTakesOneClickAndTheWallAppliesItsStatusesOnceAllHaveFaded) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb6PostersId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
    gb6::CoverPosterWall* wall = Wall(OpenSettled(kGb6PostersId));
    ASSERT_NE(wall, nullptr) << log.Joined();
    ASSERT_EQ(wall->coverPoster.size(), 4u);

    ClickPoster(0, 1);
    EXPECT_FALSE(wall->coverPoster[0]->Clicked()) << "the right button";
    for (int n = 0; n < 3; ++n) ClickPoster(n);
    ClickPoster(0);  // a second click on a poster that is fading or faded does nothing
    // Longer than the 0.6 s fade, so the three clicked posters have finished while the fourth is
    // untouched.
    StepSeconds(0.7f);
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(wall->coverPoster[static_cast<size_t>(n)]->isFaded) << n;
    EXPECT_EQ(Sounds("demo_pop"), 3);
    EXPECT_FALSE(wall->Applied());
    EXPECT_EQ(GameStatus(kGb6PostersId), 0);

    ClickPoster(3);
    // Half of the fade; the 0.4 s step below brings the total to 0.7 s, past its end.
    StepSeconds(0.3f);
    EXPECT_FALSE(wall->Applied()) << "not before the last has faded";
    StepSeconds(0.4f);
    EXPECT_TRUE(wall->Applied());
    EXPECT_EQ(GameStatus(kGb6PostersId), 1) << "at once, with no unlock delay";
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "no Unlock";

    // Applied once: a later judgement changes nothing.
    MiniGameStatusSaveManager::Instance().SetStatus(kGb6PostersId, 0, true);
    ClickPoster(3);
    // Called directly, so the check doesn't depend on the ignored click leading to a judgement.
    wall->JudgeToComplete();
    EXPECT_EQ(GameStatus(kGb6PostersId), 0);
    EXPECT_EQ(Sounds("demo_pop"), 4);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gb6PosterWallTest, ClosedWhilePostersFade) {
    gb6::CoverPosterWall* wall = Wall(OpenSettled(kGb6PostersId));
    ASSERT_NE(wall, nullptr);
    for (int n = 0; n < 4; ++n) ClickPoster(n);
    Close();
    StepSeconds(1);
    // The second stepped after closing outlasts the fades, yet no status is set.
    EXPECT_EQ(GameStatus(kGb6PostersId), 0);
    wall = Wall(OpenSettled(kGb6PostersId));
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(wall->coverPoster[0]->isFaded) << "a fresh wall";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
