/*
 * Checks searches, visiting order and turning on a small transform tree, then the random colour
 * source and the names attached to an enum. The transform tests share four objects that SetUp
 * makes for each test; two of them are named "Target" at different depths, so the order of a
 * search shows in its result. The last two tests use no fixture: one seeds the shared generator
 * itself, the other reads names registered at file scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "framework/core/util/EnumAttribute.h"
#include "framework/core/util/TransformHelper.h"
#include "tests/support/EngineFixture.h"

namespace fixture {
enum class Mood { Calm, Busy, Lost };
}
KESH_ENUM_NAMES(fixture::Mood, "Calm", "Busy", "Lost")

namespace {

using namespace kesh;

class TransformHelperTest : public test::EngineTest {
protected:
    // Root
    //   First
    //     Target (grandchild)
    //   Target (second child)
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root")->transform();
        first = GameObject::Create("First", root)->transform();
        grandchild = GameObject::Create("Target", first)->transform();
        second = GameObject::Create("Target", root)->transform();
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> names;
        for (auto* t : list) names.push_back(t->gameObject()->name);
        return names;
    }
    Transform *root = nullptr, *first = nullptr, *grandchild = nullptr, *second = nullptr;
};

TEST_F(TransformHelperTest, FindChildIsDepthFirst) {
    // The direct child "Target" is nearer to the root, but First's whole subtree is searched
    // before it, so the grandchild wins.
    EXPECT_EQ(TransformHelper::FindChild(root, "Target"), grandchild);
    EXPECT_EQ(TransformHelper::FindChild(root, "Root"), nullptr);  // the transform itself is not tested
    EXPECT_EQ(TransformHelper::FindChilds(root, "Target"), (std::vector<Transform*>{grandchild, second}));
    auto byPrefix = [](Transform* t, std::string_view key) { return t->gameObject()->name.rfind(key, 0) == 0; };
    EXPECT_EQ(TransformHelper::FindChild(root, "Fi", byPrefix), first);
    // The three are First and both Targets; the root is not counted.
    EXPECT_EQ(TransformHelper::FindChilds(root, "", byPrefix).size(), 3u);
}

TEST_F(TransformHelperTest, FunToChildsHandlesDescendantsBeforeTheirParents) {
    // Renamed so that the two nodes called "Target" can be told apart in the recorded names.
    grandchild->gameObject()->name = "Grandchild";
    std::vector<Transform*> order;
    TransformHelper::FunToChilds(root, [&order](Transform* t) { order.push_back(t); });
    EXPECT_EQ(Names(order), (std::vector<std::string>{"Grandchild", "First", "Target"}));
}

TEST_F(TransformHelperTest, LookAtTargetBlendsTowardsTheDirection) {
    // A zero direction gives nothing to turn to, so even a full blend must leave the rotation
    // alone.
    TransformHelper::LookAtTarget({0, 0, 0}, first, 1);
    EXPECT_EQ(first->rotation(), Quaternion::identity());
    TransformHelper::LookAtTarget({1, 0, 0}, first, 5);  // clamped to 1: all the way
    Vector3 forward = first->forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    // From facing +x (yaw 90) towards +z (yaw 0), half the way is yaw 45.
    TransformHelper::LookAtTarget({0, 0, 1}, first, 0.5f);
    EXPECT_NEAR(first->eulerAngles().y, 45, 1e-3);
}

TEST(RandomColorSpawner, OpaqueChannelsFromTheSharedGenerator) {
    Random::InitState(11);
    Color a = RandomColorSpawner::GetColor();
    // Seeding again with the same number repeats the colour only if its channels come from this
    // shared generator.
    Random::InitState(11);
    Color b = RandomColorSpawner::GetColor();
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a.a, 1);
    for (float c : {a.r, a.g, a.b}) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 1);
    }
}

TEST(EnumAttribute, NamesInOrderOrNoneWithoutAType) {
    EXPECT_EQ(EnumAttribute::Of<fixture::Mood>().GetEnumNames(), (std::vector<std::string>{"Calm", "Busy", "Lost"}));
    EXPECT_FALSE(EnumAttribute().GetEnumNames().has_value());
}

}  // namespace
