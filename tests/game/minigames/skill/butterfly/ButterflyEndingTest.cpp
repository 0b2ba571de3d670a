/*
 * Clicks a cocoon in a small room and follows the butterfly ending that appears. The click reaches
 * the controller through the room's own event wiring, and the controller creates the ending under
 * itself at scale 0, starts its animation and reveals it with a sound a moment later. The ending
 * goes by itself after a few seconds, and until then more clicks change nothing. The second test
 * destroys the room at two moments and checks that neither the ending nor a pending sound is left.
 */
#include "game/minigames/skill/butterfly/ButterflyEndingCtrl.h"

#include "engine/input/Raycasters.h"
#include "engine/scene/ContentReader.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/util/KeshTool.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using butterfly::ButterflyEndingCtrl;

// The cocoon at (300, 300), whose click shows the ending, and the ending's place; the template and
// skeleton are the bundled ones.
constexpr const char* kButterflyRoom = R"({"root": {"name": "ButterflyRoom", "children": [
    {"id": 2, "name": "Cocoon", "transform": {"position": [300, 300, 0]},
     "components": [{"type": "BoxCollider2D", "fields": {"size": [60, 60]}},
                    {"type": "ClickObjectArea", "fields": {"objectArea": {"ref": 2},
                      "onClickEvent": [{"target": {"ref": 3}, "type": "butterfly.ButterflyEndingCtrl", "method": "Show"}]}}]},
    {"name": "Butterfly", "components": [{"type": "butterfly.ButterflyEndingCtrl", "id": 3, "fields": {"audioId": "wings"}}]}]}})";

class ButterflyEndingTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        const auto bundled = SourceDir() / "content";
        CopyContent(bundled, "Resources/Prefabs/ButterflyEnding.json");
        CopyContent(bundled, "Resources/Skeletons/ButterflyEnding.skeleton.json");
        WriteContent("Resources/Prefabs/ButterflyRoom.json", kButterflyRoom);
        // Screen and world coordinates are the same here, so a click at (300, 300) lands on the
        // cocoon's collider.
        Physics2DRaycaster::SetScreenToWorld([](Vector2 p) { return p; });
        GameObject::Create("Picker")->AddComponent<Physics2DRaycaster>();
        room = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/ButterflyRoom")));
        ctrl = Ptr<ButterflyEndingCtrl>(room->GetComponentInChildren<ButterflyEndingCtrl>());
        Step();
    }
    void TearDown() override {
        // The mapping is static, so it is taken back before the next test.
        Physics2DRaycaster::SetScreenToWorld(nullptr);
        SampleGameTest::TearDown();
    }
    void ClickCocoon() { Click(300, 300); }
    static skeleton::TrackEntry* Track(GameObject* ending) {
        // The skeleton sits on the first child of the ending, not on its root. Null stands for a
        // missing skeleton, or one without a state.
        auto* sk = ending->transform()->GetChild(0)->gameObject()->GetComponent<WorldSkeleton>();
        return sk && sk->state() ? sk->state()->GetCurrent(0) : nullptr;
    }

    // Both handles turn false when the room is destroyed, which the second test relies on to
    // rebuild it and to check the controller.
    Ptr<GameObject> room;
    Ptr<ButterflyEndingCtrl> ctrl;
};

TEST_F(ButterflyEndingTest, TheEndingShowsAfterItsFirstStepAndIsGoneFiveAndAHalfSecondsLater) {
    ClickCocoon();
    // Held apart from the controller, so that the test can tell when the object itself is gone.
    Ptr<GameObject> ending(ctrl->Ending());
    ASSERT_TRUE(ending) << Errors();
    EXPECT_EQ(ending->transform()->parent(), ctrl->transform());
    EXPECT_FLOAT_EQ(ending->transform()->localScale().x, 0.f) << "hidden until the first step";
    skeleton::TrackEntry* track = Track(ending.get());
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->animation, nullptr);
    EXPECT_EQ(track->animation->name, "act") << "the default animation is replaced";
    EXPECT_FALSE(track->loop);
    EXPECT_GE(track->trackTime, ButterflyEndingCtrl::actStart) << "it starts 0.2 s in";
    EXPECT_EQ(Sounds("wings"), 0);
    // Just past the first step: the scale goes from 0 to 1 and the sound plays at that moment, not
    // at the click.
    StepSeconds(0.22f);
    EXPECT_FLOAT_EQ(ending->transform()->localScale().x, 1.f);
    EXPECT_EQ(Sounds("wings"), 1);
    // This click falls into a running ending, so the same object must stay, as the only child,
    // without a second sound.
    ClickCocoon();  // one ending at a time
    EXPECT_EQ(ctrl->Ending(), ending.get());
    EXPECT_EQ(room->transform()->Find("Butterfly")->childCount(), 1);
    StepSeconds(5.1f);
    EXPECT_TRUE(ending) << "still there at 5.35 s";
    StepSeconds(0.1f);
    EXPECT_FALSE(ending) << "gone 5.4 s after the click";
    EXPECT_EQ(Sounds("wings"), 1);

    ClickCocoon();
    EXPECT_TRUE(ctrl->Ending()) << "shown again once gone";
}

TEST_F(ButterflyEndingTest, DestroyedMidWayItTakesTheEndingAlongAndNothingRunsAfter) {
    // One moment before the reveal and one after it: at 0.1 s the sound is still pending, at 2 s
    // it has played.
    for (float at : {0.1f, 2.0f}) {
        SCOPED_TRACE(at);
        // The first pass destroyed the room, so the second one needs a new room and controller.
        if (!room) {
            room = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/ButterflyRoom")));
            ctrl = Ptr<ButterflyEndingCtrl>(room->GetComponentInChildren<ButterflyEndingCtrl>());
            Step();
        }
        // The count runs on through both passes, so the check below works with the difference.
        const int sounds = Sounds("wings");
        ClickCocoon();
        Ptr<GameObject> ending(ctrl->Ending());
        ASSERT_TRUE(ending);
        StepSeconds(at);
        KeshTool::DestroyObject(room.get());
        // Longer than a whole ending lasts, so a step left over from the destroyed controller
        // would run within this time.
        StepSeconds(6);
        EXPECT_FALSE(ending);
        EXPECT_FALSE(ctrl);
        // No sound is added for 0.1 s and exactly one for 2 s, the one from before the room was
        // destroyed.
        EXPECT_EQ(Sounds("wings"), sounds + (at > ButterflyEndingCtrl::showAfter ? 1 : 0));
    }
}

}  // namespace
}  // namespace kesh::test
