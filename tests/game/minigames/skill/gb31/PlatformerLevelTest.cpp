#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/LevelPieces.h"

#include "engine/input/Input.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

// The bundled platformer level, played by injected keys.
class PlatformerLevelTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        const auto bundled = SourceDir() / "content";
        CopyContent(bundled, "Scenes/LevelGB31.json");
        for (const auto& entry : std::filesystem::directory_iterator(bundled / "Resources/Images/MiniGames/GB31"))
            CopyContent(bundled, std::filesystem::relative(entry.path(), bundled).string());
        Load();
    }
    void TearDown() override {
        Input::InjectKey(KeyCode::RightArrow, false);
        Input::InjectKey(KeyCode::Space, false);
        SampleGameTest::TearDown();
    }
    void Load() {
        ASSERT_TRUE(SceneManager::LoadSceneNow("LevelGB31"));
        Step();
        GameObject* go = GameObject::Find("LevelGB31/Runner");
        ASSERT_NE(go, nullptr);
        runner = Ptr<gb31::Character>(go->GetComponent<gb31::Character>());
        ASSERT_TRUE(runner);
        StepSeconds(0.5f);  // lands on the ground
    }
    void Place(float x) {
        runner->transform()->SetPosition({x, -2, 0});
        StepSeconds(0.3f);
    }
    float X() const { return runner->transform()->position().x; }

    Ptr<gb31::Character> runner;
};

TEST_F(PlatformerLevelTest, KeysRunAndJumpOnTheGround) {
    EXPECT_TRUE(runner->OnGround());
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Idle);
    Input::InjectKey(KeyCode::RightArrow, true);
    StepSeconds(0.5f);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Run);
    EXPECT_NEAR(X(), 3, 0.4f);
    Input::InjectKey(KeyCode::Space, true);
    StepSeconds(0.1f);
    EXPECT_TRUE(runner->Mover().Jumping());
    EXPECT_FALSE(runner->OnGround());
    StepSeconds(0.2f);  // held past the jump time: gravity takes over
    EXPECT_FALSE(runner->Mover().Jumping());
    Input::InjectKey(KeyCode::Space, false);
    StepSeconds(1.0f);
    EXPECT_TRUE(runner->OnGround());
    // The camera follows inside its zone.
    GameObject* cam = GameObject::Find("LevelGB31/Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->transform()->position().x, X(), 0.2f);
}

TEST_F(PlatformerLevelTest, TheTrapHurtsAndTheRunnerComesBackAtItsPoint) {
    Place(8.5f);
    Input::InjectKey(KeyCode::RightArrow, true);
    StepSeconds(0.4f);
    EXPECT_EQ(runner->Life().Health(), 2);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Die);
    ASSERT_EQ(runner->hearts.size(), 3u);
    EXPECT_TRUE(runner->hearts[1]->activeSelf());
    EXPECT_FALSE(runner->hearts[2]->activeSelf());
    StepSeconds(1.0f);  // back at the trap's point, still held right but can't be hurt for a while
    EXPECT_FALSE(runner->Life().Dead());
    EXPECT_LT(X(), 9.5f);
    EXPECT_EQ(runner->Life().Health(), 2);
}

TEST_F(PlatformerLevelTest, LeavingMidJumpOrMidDialogueLeavesNothingRunning) {
    Input::InjectKey(KeyCode::Space, true);
    StepSeconds(0.1f);
    ASSERT_TRUE(runner->Mover().Jumping());
    Load();  // the level again, mid-jump
    Input::InjectKey(KeyCode::Space, false);
    StepSeconds(1);

    Place(26);
    Input::InjectKey(KeyCode::RightArrow, true);
    StepSeconds(1.5f);
    auto* goal = GameObject::Find("LevelGB31/Goal")->GetComponent<gb31::Goal>();
    ASSERT_TRUE(goal->Playing());
    EXPECT_TRUE(runner->dialogMode);
    StepSeconds(2.5f);  // the status is set, a bar is in
    ASSERT_EQ(goal->bars.size(), 2u);
    EXPECT_TRUE(goal->bars[0]->activeSelf());
    Input::InjectKey(KeyCode::RightArrow, false);
    Load();  // mid-dialogue
    StepSeconds(8);
    EXPECT_FALSE(runner->dialogMode);
    auto* fresh = GameObject::Find("LevelGB31/Goal")->GetComponent<gb31::Goal>();
    EXPECT_FALSE(fresh->Playing());
    EXPECT_FALSE(fresh->bars[0]->activeSelf());
}

}  // namespace
}  // namespace kesh::test
