// The bundled physics demo: a crate and a bouncing ball fall onto a floor and sound on impact.

#include "engine/audio/AudioSource.h"
#include "engine/physics/CollisionEvents2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class PhysicsDemo : public EngineTest {};

TEST_F(PhysicsDemo, CrateLandsOnTheFloorAndBothBodiesSoundOnImpact) {
    UseContent(SourceDir() / "content");
    ASSERT_NE(SceneManager::LoadSceneNow("PhysicsDemo"), nullptr);
    GameObject* crate = GameObject::Find("PhysicsDemo/Crate");
    GameObject* ball = GameObject::Find("PhysicsDemo/Ball");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(ball, nullptr);
    int crateSounds = 0, ballSounds = 0;
    bool crateWas = false, ballWas = false;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        bool c = crate->GetComponent<AudioSource>()->isPlaying(), b = ball->GetComponent<AudioSource>()->isPlaying();
        crateSounds += c && !crateWas;
        ballSounds += b && !ballWas;
        crateWas = c;
        ballWas = b;
    }
    EXPECT_GE(crateSounds, 1);
    EXPECT_GE(ballSounds, 2);  // it bounces
    // Resting on the floor's top (y = -1.875), turned onto a face, within the floor's length.
    Vector3 p = crate->transform()->position();
    EXPECT_NEAR(p.y, -1.375f, 0.05f);
    EXPECT_GT(p.x, -103);
    EXPECT_LT(p.x, -97);
    EXPECT_LT(ball->transform()->position().y, -1.2f);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh::test
