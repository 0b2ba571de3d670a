#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/Controls.h"
#include "game/minigames/skill/gb31/Enemies.h"
#include "game/minigames/skill/gb31/LevelPieces.h"
#include "game/minigames/skill/gb31/Platforms.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ContentReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/screens/StoryScreens.h"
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
        for (KeyCode k : {KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::Space, KeyCode::DownArrow, kGb31D})
            Input::InjectKey(k, false);
        Input::InjectMouseButton(0, false);
        Step();
        SampleGameTest::TearDown();
    }
    static constexpr KeyCode kGb31D = static_cast<KeyCode>('d');
    void Load() {
        ASSERT_TRUE(SceneManager::LoadSceneNow("LevelGB31"));
        Step();
        GameObject* go = GameObject::Find("LevelGB31/Runner");
        ASSERT_NE(go, nullptr);
        runner = Ptr<gb31::Character>(go->GetComponent<gb31::Character>());
        ASSERT_TRUE(runner);
        StepSeconds(0.5f);  // lands on the ground
    }
    void Place(float x, float y = -2) {
        runner->transform()->SetPosition({x, y, 0});
        if (auto* body = runner->GetComponent<Rigidbody2D>()) {
            body->SetPosition({x, y});
            body->SetVelocity({0, 0});
        }
        StepSeconds(0.3f);
    }
    float X() const { return runner->transform()->position().x; }
    float Y() const { return runner->transform()->position().y; }
    static float XOf(const char* path) { return GameObject::Find(path)->transform()->position().x; }
    template <class T>
    static T* Piece(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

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

    // Bubbles in flight.
    Place(XOf("LevelGB31/Spitter") - 5);
    StepSeconds(1.6f);
    ASSERT_GE(Piece<gb31::Spitter>("LevelGB31/Spitter")->Fired(), 1);
    Load();
    StepSeconds(0.5f);

    Place(XOf("LevelGB31/Goal") - 1);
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


// Every hurting piece of the level, walked into from its left: one heart lost, and the runner back
// at the piece's named point 1 s later.
TEST_F(PlatformerLevelTest, EachHazardHurtsAndRespawnsAtItsPoint) {
    struct Case {
        const char* name;
        float from;
        const char* point;
    };
    const Case cases[] = {
        {"thorns", 15.5f, "LevelGB31/Check1"},
        {"death pit", 22.5f, "LevelGB31/Check2"},
        {"biter", 30.5f, "LevelGB31/Check3"},
        {"jaws, shut at the start", 38.5f, "LevelGB31/Check4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Place(c.from);
        Input::InjectKey(KeyCode::RightArrow, true);
        for (int i = 0; i < 120 && runner->Life().Health() == 3; ++i) Step();
        Input::InjectKey(KeyCode::RightArrow, false);
        EXPECT_EQ(runner->Life().Health(), 2);
        EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Die);
        StepSeconds(1.1f);
        EXPECT_FALSE(runner->Life().Dead());
        EXPECT_NEAR(X(), XOf(c.point), 0.3f);
    }
}

TEST_F(PlatformerLevelTest, JawsOpenWaitAndBiteShut) {
    auto* jaws = Piece<gb31::Jaws>("LevelGB31/Jaws");
    ASSERT_NE(jaws, nullptr);
    Transform* upper = jaws->partA.get();
    const float shut = jaws->startPosA.y, open = jaws->endPosA.y;
    // The level has run 0.5 s: 2.5 s more of opening, 2 s open, 1 s of biting with the sound.
    StepSeconds(2.7f);
    EXPECT_NEAR(upper->localPosition().y, open, 1e-3f);
    EXPECT_TRUE(jaws->Biting());
    StepSeconds(1.5f);
    EXPECT_NEAR(upper->localPosition().y, open, 1e-3f);
    StepSeconds(1.6f);
    EXPECT_NEAR(upper->localPosition().y, shut, 1e-3f);
    EXPECT_FALSE(jaws->Biting());
    // While open the runner walks through unhurt.
    Load();
    StepSeconds(2.6f);
    Place(38.5f);
    Input::InjectKey(KeyCode::RightArrow, true);
    StepSeconds(0.8f);
    EXPECT_EQ(runner->Life().Health(), 3);
    EXPECT_GT(X(), 42.5f);
}

// A rider is carried at the platform's own speed, never faster: the runner keeps its place on the
// deck, and a crate left on it for three trips stays on it.
TEST_F(PlatformerLevelTest, ThePlatformCarriesItsRidersAtItsSpeed) {
    auto* platform = Piece<gb31::MovingPlatform>("LevelGB31/Platform");
    ASSERT_NE(platform, nullptr);
    Transform* deck = platform->transform();
    Place(deck->position().x, -2.4f);
    ASSERT_TRUE(runner->OnGround());
    const float offset = X() - deck->position().x;
    const float before = deck->position().x;
    StepSeconds(1.0f);
    EXPECT_GT(deck->position().x, before + 1.5f);
    EXPECT_NEAR(X() - deck->position().x, offset, 0.15f);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Idle);

    // A crate (any body, not the player) rides along, to the end and back, never faster.
    Place(2);
    GameObject* box = GameObject::Create("Crate");
    box->transform()->SetPosition({deck->position().x, -3.2f, 0});
    auto* body = box->AddComponent<Rigidbody2D>();
    body->gravityScale = 3;
    body->freezeRotation = true;
    box->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    // Over three trips it never outruns the platform and stays on it.
    float fastest = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        Step();
        fastest = std::max(fastest, std::abs(body->velocity().x));
        ASSERT_LT(std::abs(box->transform()->position().x - deck->position().x), 1.5f) << "frame " << i;
    }
    EXPECT_LT(fastest, 2.05f);
    EXPECT_GT(fastest, 1.5f);
    EXPECT_GT(box->transform()->position().y, -3.6f);
}

// A vertical platform lifts what stands on it by the contact alone: the runner rises with the lift
// and stays where it stood along x.
TEST_F(PlatformerLevelTest, TheLiftOnlyPushesItsRider) {
    auto* lift = Piece<gb31::MovingPlatform>("LevelGB31/Lift");
    ASSERT_NE(lift, nullptr);
    Place(lift->transform()->position().x, lift->transform()->position().y + 1.8f);
    ASSERT_TRUE(runner->OnGround());
    const float x = X(), y = Y(), liftY = lift->transform()->position().y;
    StepSeconds(1.0f);
    const float rose = lift->transform()->position().y - liftY;
    EXPECT_GT(rose, 1.0f);
    EXPECT_NEAR(Y() - y, rose, 0.2f);
    EXPECT_NEAR(X(), x, 0.05f);
}

TEST_F(PlatformerLevelTest, TheSpitterAimsAndItsBubblesStopOnTheRunner) {
    auto* spitter = Piece<gb31::Spitter>("LevelGB31/Spitter");
    ASSERT_NE(spitter, nullptr);
    const float at = spitter->transform()->position().x;
    struct Case {
        float x;
        gb31::Gb31Plant action;
        const char* pose;
    };
    const Case cases[] = {
        {at - 7, gb31::Gb31Plant::Defend, "defend"},
        {at - 4, gb31::Gb31Plant::Attack, "attack"},
        {at + 0.8f, gb31::Gb31Plant::Attack, "attack"},
        {at + 1.5f, gb31::Gb31Plant::Idle, "idle"},  // passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Place(c.x, c.x > at ? -0.5f : -2);
        runner->GetComponent<Rigidbody2D>()->gravityScale = 0;
        Step();
        EXPECT_EQ(spitter->Action(), c.action);
        GameObject* pose = c.action == gb31::Gb31Plant::Attack ? spitter->attackPose.get()
                           : c.action == gb31::Gb31Plant::Defend ? spitter->defendPose.get()
                                                                 : spitter->idlePose.get();
        EXPECT_TRUE(pose->activeSelf()) << c.pose;
        runner->GetComponent<Rigidbody2D>()->gravityScale = runner->gravity;
    }

    // Standing within range: a bubble comes, stops on the runner and is gone 0.15 s later.
    Load();
    Place(at - 4);
    spitter = Piece<gb31::Spitter>("LevelGB31/Spitter");
    for (int i = 0; i < 240 && runner->Life().Health() == 3; ++i) Step();
    ASSERT_EQ(runner->Life().Health(), 2);
    ASSERT_GE(spitter->Fired(), 1);
    std::vector<GameObject*> bubbles = GameObject::FindGameObjectsWithTag("Bullet");
    gb31::Bubble* hit = nullptr;
    for (GameObject* b : bubbles)
        if (auto* bubble = b->GetComponent<gb31::Bubble>(); bubble && b->activeSelf() && bubble->Stopped()) hit = bubble;
    ASSERT_NE(hit, nullptr);
    Ptr<GameObject> gone(hit->gameObject());
    EXPECT_EQ(hit->GetComponent<Rigidbody2D>()->velocity().x, 0.f);
    StepSeconds(0.2f);
    EXPECT_FALSE(gone);
}

// Two bubbles fly through each other; one that hits nothing is gone after its 10 s.
TEST_F(PlatformerLevelTest, BubblesPassEachOtherAndVanishUnhit) {
    GameObject* tmpl = Piece<gb31::Spitter>("LevelGB31/Spitter")->bullet.get();
    ASSERT_NE(tmpl, nullptr);
    auto shoot = [&](float x, float vx) {
        GameObject* b = InstantiateInactive(tmpl);
        b->transform()->SetPosition({x, 3, 0});
        b->SetActive(true);
        b->GetComponent<gb31::Bubble>()->SetSpeed({vx, 0});
        return Ptr<GameObject>(b);
    };
    Ptr<GameObject> a = shoot(2, 3), b = shoot(6, -3);
    StepSeconds(1.5f);
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->transform()->position().x, 5.5f);
    EXPECT_LT(b->transform()->position().x, 2.5f);
    EXPECT_FALSE(a->GetComponent<gb31::Bubble>()->Stopped());
    StepSeconds(8.8f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(PlatformerLevelTest, TheBiterBitesAtCloseRange) {
    auto* biter = Piece<gb31::Biter>("LevelGB31/Biter");
    ASSERT_NE(biter, nullptr);
    EXPECT_EQ(biter->Action(), gb31::Gb31Plant::Idle);
    EXPECT_TRUE(biter->idlePose->activeSelf());
    EXPECT_FALSE(biter->attackPose->activeSelf());
    Place(biter->transform()->position().x - 3);
    EXPECT_EQ(biter->Action(), gb31::Gb31Plant::Attack);
    EXPECT_TRUE(biter->attackPose->activeSelf());
    EXPECT_FALSE(biter->idlePose->activeSelf());
}

// The lowest cabin takes the runner in: it sits, rides round with the seat, and a jump leaves it.
TEST_F(PlatformerLevelTest, TheRunnerSitsInACabinAndJumpsOut) {
    auto* cabin = Piece<gb31::Cabin>("LevelGB31/Cabin3");
    ASSERT_NE(cabin, nullptr);
    Transform* seat = cabin->sitPoint.get();
    runner->transform()->SetPosition(seat->position() + Vector3{0, 0.2f, 0});
    runner->GetComponent<Rigidbody2D>()->SetPosition({seat->position().x, seat->position().y + 0.2f});
    StepSeconds(0.2f);
    EXPECT_EQ(runner->SitPoint(), seat);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Sitting);
    const Vector3 from = seat->position();
    StepSeconds(1.0f);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Sitting);
    EXPECT_GT((seat->position() - from).Magnitude(), 0.5f);  // the wheel turned
    EXPECT_NEAR(X(), seat->position().x, 0.05f);
    EXPECT_NEAR(Y(), seat->position().y, 0.05f);
    Input::InjectKey(KeyCode::RightArrow, true);
    Input::InjectKey(KeyCode::Space, true);
    StepSeconds(0.4f);
    Input::InjectKey(KeyCode::Space, false);
    StepSeconds(0.6f);
    // Out of this cabin (the jump may land it in the next one coming down).
    EXPECT_NE(runner->SitPoint(), seat);
    EXPECT_GT(X(), seat->position().x + 3);
}

// The on-screen buttons through pointer input: a press moves or jumps, a release or a slide off the
// button stops; the right mouse button and a second finger do nothing; the letter keys run too.
TEST_F(PlatformerLevelTest, OnScreenButtonsAndLetterKeysDriveTheRunner) {
    auto* right = Piece<gb31::JoyButton>("ControlsCanvas/Controls/Right");
    ASSERT_NE(right, nullptr);
    const Vector2 rightAt{340, 140}, jumpAt{1920 - 140, 140};
    const float x0 = X();

    Input::InjectMouseMove(rightAt);
    Step();
    Input::InjectMouseButton(1, true);  // the right button
    StepSeconds(0.3f);
    Input::InjectMouseButton(1, false);
    Step();
    EXPECT_NEAR(X(), x0, 0.05f);

    Input::InjectMouseButton(0, true);
    StepSeconds(0.5f);
    EXPECT_TRUE(right->IsDown());
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Run);
    EXPECT_GT(X(), x0 + 2);
    EXPECT_NE(right->bg->color, Color(1, 1, 1, 1));
    // A second finger on the pressed button is ignored; lifting it does not stop the run.
    Input::InjectTouch(3, TouchPhase::Began, rightAt);
    Step();
    Input::InjectTouch(3, TouchPhase::Ended, rightAt);
    StepSeconds(0.2f);
    EXPECT_TRUE(right->IsDown());
    // Sliding off the button ends the press.
    Input::InjectMouseMove({960, 600});
    StepSeconds(0.2f);
    EXPECT_FALSE(right->IsDown());
    EXPECT_EQ(right->bg->color, Color(1, 1, 1, 1));
    const float stopped = X();
    StepSeconds(0.3f);
    EXPECT_NEAR(X(), stopped, 0.05f);
    Input::InjectMouseButton(0, false);
    Step();

    // The jump button: a press lifts the runner off the ground.
    Input::InjectMouseMove(jumpAt);
    Step();
    Input::InjectMouseButton(0, true);
    StepSeconds(0.1f);
    EXPECT_FALSE(runner->OnGround());
    Input::InjectMouseButton(0, false);
    StepSeconds(1.2f);
    EXPECT_TRUE(runner->OnGround());

    const float x1 = X();
    Input::InjectKey(kGb31D, true);
    StepSeconds(0.5f);
    Input::InjectKey(kGb31D, false);
    EXPECT_GT(X(), x1 + 2);
}

// The dialogue hides the on-screen controls and the mini-game view's group, when there is one.
TEST_F(PlatformerLevelTest, TheDialogueHidesTheControls) {
    auto* controls = Piece<gb31::Controls>("ControlsCanvas/Controls");
    ASSERT_NE(controls, nullptr);
    ASSERT_TRUE(controls->group);
    EXPECT_EQ(controls->group->alpha, 1.f);
    GameObject* viewObject = GameObject::Create("MGame", nullptr, true);
    viewObject->SetActive(false);
    auto* viewGroup = viewObject->AddComponent<CanvasGroup>();
    viewObject->AddComponent<UI_MGameView>();
    viewObject->SetActive(true);
    Step();
    auto* goal = Piece<gb31::Goal>("LevelGB31/Goal");
    Place(goal->transform()->position().x - 2);
    Input::InjectKey(KeyCode::RightArrow, true);
    StepSeconds(1.0f);
    ASSERT_TRUE(runner->dialogMode);
    EXPECT_EQ(controls->group->alpha, 0.f);
    EXPECT_FALSE(controls->group->interactable);
    EXPECT_FALSE(controls->group->blocksRaycasts);
    EXPECT_EQ(viewGroup->alpha, 0.f);
    EXPECT_FALSE(viewGroup->blocksRaycasts);
    DestroyImmediate(viewObject);
}

// Crouching in place: the short collider and the crouching picture, no jump; standing up again
// brings both back.
TEST_F(PlatformerLevelTest, CrouchingShrinksTheRunnerAndBlocksTheJump) {
    auto* picture = runner->GetComponent<SpriteRenderer>();
    auto* capsule = runner->GetComponent<CapsuleCollider2D>();
    ASSERT_TRUE(picture && capsule && runner->crouchPicture);
    Ptr<Sprite> standing = picture->sprite;
    Input::InjectKey(static_cast<KeyCode>('s'), true);
    StepSeconds(0.2f);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Crouch);
    EXPECT_EQ(picture->sprite, runner->crouchPicture);
    EXPECT_NEAR(capsule->size.y, 1.7f, 1e-4f);
    Input::InjectKey(KeyCode::Space, true);
    StepSeconds(0.3f);
    EXPECT_TRUE(runner->OnGround());
    Input::InjectKey(KeyCode::Space, false);
    Input::InjectKey(static_cast<KeyCode>('s'), false);
    StepSeconds(0.2f);
    EXPECT_EQ(runner->Mover().Status(), gb31::Gb31Status::Idle);
    EXPECT_EQ(picture->sprite, standing);
    EXPECT_NEAR(capsule->size.y, 2.96f, 1e-4f);
}

}  // namespace
}  // namespace kesh::test
