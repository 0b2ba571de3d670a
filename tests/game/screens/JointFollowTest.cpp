/*
 * Exercises a pair of objects joined by a follow component, moving one transform and then stepping
 * frames to see where the other ends up. The first test goes through following, reversed following
 * and static, and the second shows a distance check turning a static pair back into a following
 * one. Both rely on the fixture's pair, which starts 3 apart on x.
 */
#include "game/screens/JointFollow.h"

#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class JointFollowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        lead = GameObject::Create("Lead");
        partner = GameObject::Create("Partner");
        // The depth of 5 has no place in the two-component offset, so the first follow step is
        // expected to bring the partner to z 0.
        partner->transform()->SetPosition({3, 0, 5});
        follow = lead->AddComponent<JointFollow>();
        follow->relaTrans = Ptr<Transform>(partner->transform());
        // The offset is measured from where the two stand at this moment, so the partner must be
        // placed and linked first.
        follow->SetOffsetInCurrentPos();
    }
    GameObject* lead = nullptr;
    GameObject* partner = nullptr;
    JointFollow* follow = nullptr;
};

TEST_F(JointFollowTest, ThePartnerFollowsAtItsOffsetAndAStaticPairStays) {
    EXPECT_EQ(follow->offset, Vector2(3, 0));
    lead->transform()->SetPosition({0, 2, 0});
    Step();
    const Vector3 first = partner->transform()->position();
    EXPECT_GT(first.y, 0);
    EXPECT_LT(first.y, 2) << "eased, not snapped";
    EXPECT_EQ(first.z, 0);
    StepSeconds(2);
    EXPECT_NEAR(partner->transform()->position().x, 3, 1e-3f);
    EXPECT_NEAR(partner->transform()->position().y, 2, 1e-3f);

    follow->TypeToReverse();
    // Reversed, the same offset is subtracted: 10 - 3 puts the lead at x 7.
    partner->transform()->SetPosition({10, 2, 0});
    StepSeconds(2);
    EXPECT_NEAR(lead->transform()->position().x, 7, 1e-3f) << "this object follows the partner";

    follow->TypeToStatic();
    partner->transform()->SetPosition({20, 2, 0});
    StepSeconds(1);
    EXPECT_NEAR(lead->transform()->position().x, 7, 1e-3f);
    KeshTool::DestroyObject(partner);
    Step(2);  // the partner gone: nothing moves, nothing fails
}

TEST_F(JointFollowTest, AStaticPairComesApartOncePulledBeyondTheLimit) {
    follow->TypeToStatic();
    auto* change = lead->AddComponent<JointChange>();
    change->follow = Ptr<JointFollow>(follow);
    change->enableFollowCheck = true;
    change->followDis = 4;
    int fired = 0;
    change->onFollowAction.AddListener(Delegate<void()>(this, "fired", [&] { ++fired; }));
    // The lead stands at the origin, so the distance is 3.9, just inside the limit of 4; 4.5 below
    // is just past it.
    partner->transform()->SetPosition({3.9f, 0, 0});
    Step();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(follow->type, FollowType::AllStatic);
    partner->transform()->SetPosition({4.5f, 0, 0});
    Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(follow->type, FollowType::Normal);
    partner->transform()->SetPosition({40, 0, 0});
    Step(3);
    EXPECT_EQ(fired, 1) << "it fires once: the pair now follows";
}

}  // namespace
}  // namespace kesh::test
