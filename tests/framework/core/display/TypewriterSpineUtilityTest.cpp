/*
 * Checks that the keys under a mask are placed on the letters a typewriter has written, pairing
 * active children with writeTransform in order. A status hook, shared by the whole program, is
 * replaced by a lambda that records what it is asked and answers false. Step runs the pairing, and
 * a second Step shows that moved letters are followed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/display/TypewriterSpineUtility.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class TypewriterSpineUtilityTest : public test::EngineTest {
protected:
    void TearDown() override {
        // The hook is static while the test's lambda refers to a local, so it must not stay set
        // for the next test.
        TypewriterSpineUtility::IsStatusDone() = nullptr;
        EngineTest::TearDown();
    }
};

TEST_F(TypewriterSpineUtilityTest, ActiveKeysFollowTheWrittenLetters) {
    std::vector<std::string> asked;
    TypewriterSpineUtility::IsStatusDone() = [&asked](const std::string& status) {
        asked.push_back(status);
        return false;
    };
    Transform* mask = GameObject::Create("Mask")->transform();
    mask->SetPosition({-1, -1, 0});
    Transform* first = GameObject::Create("KeyA", mask)->transform();
    // An inactive child takes no letter, so KeyB gets the second letter although it is the third
    // child.
    GameObject::Create("Hidden", mask)->SetActive(false);
    Transform* second = GameObject::Create("KeyB", mask)->transform();
    Transform* letterA = GameObject::Create("A")->transform();
    letterA->SetPosition({3, 4, 0});
    Transform* letterB = GameObject::Create("B")->transform();
    letterB->SetPosition({5, 6, 0});

    auto* typewriter = GameObject::Create("Typewriter")->AddComponent<TypewriterSpineUtility>();
    typewriter->Mask = mask;
    typewriter->writeTransform = {letterA, letterB};
    Step();

    EXPECT_EQ(asked, (std::vector<std::string>{"0005"}));
    // The list holds the mask itself at index 0, then the two active keys.
    ASSERT_EQ(typewriter->target.size(), 3u);
    EXPECT_EQ(typewriter->target[0].get(), mask);
    EXPECT_EQ(first->position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(second->position(), (Vector3{5, 6, 0}));
    EXPECT_EQ(mask->position(), (Vector3{-1, -1, 0}));  // the mask never moves

    letterB->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(second->position(), (Vector3{0, 0, 0}));
}

}  // namespace
