#include <gtest/gtest.h>

#include "engine/core/EndedLives.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

class ObjectTest : public test::EngineTest {};

// The count of ended lives (EndedLives) moves once per life that ends, however it ends, and never for an id
// already dead or for the always-live id; a holder that saw it unmoved may skip its checks.
TEST_F(ObjectTest, EndedLivesCountEachDeathOnce) {
    const LifeId a = ObjectLives::Add(), b = ObjectLives::Add();
    std::uint64_t at = EndedLives();
    ObjectLives::End(a);
    EXPECT_EQ(EndedLives(), at + 1);
    EXPECT_FALSE(ObjectLives::IsAlive(a));
    ObjectLives::End(a);
    ObjectLives::Free(a);
    ObjectLives::End(LifeId{});
    EXPECT_EQ(EndedLives(), at + 1);
    ObjectLives::Free(b);
    EXPECT_EQ(EndedLives(), at + 2);
    EXPECT_FALSE(ObjectLives::IsAlive(b));
    // A slot taken again is a new life: its end counts, the old ids stay dead.
    const LifeId c = ObjectLives::Add();
    at = EndedLives();
    ObjectLives::Free(c);
    EXPECT_EQ(EndedLives(), at + 1);
    EXPECT_FALSE(ObjectLives::IsAlive(a));

    // An engine object destroyed at once ends its own life and its components'.
    GameObject* go = GameObject::Create("Box", nullptr, true);
    const LifeId objectLife = go->Life(), transformLife = go->transform()->Life();
    at = EndedLives();
    DestroyImmediate(go);
    EXPECT_GE(EndedLives(), at + 2);
    EXPECT_FALSE(ObjectLives::IsAlive(objectLife));
    EXPECT_FALSE(ObjectLives::IsAlive(transformLife));
}

}  // namespace
}  // namespace kesh
