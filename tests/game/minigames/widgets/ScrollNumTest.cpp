/*
 * Checks a digit wheel that shows three neighbouring digits on three slots and turns by one at a
 * time. The slots are the entries of `numTransforms`, from top to bottom, and a step reorders that
 * list at once while the position tweens bring the pictures to their stops. ShowMiddle sets the
 * middle picture and lets ChangeEdgeNum derive the edges, which gives a test its starting point.
 * The tests then step the wheel and read the digits, the order and the positions, both midway and
 * at rest.
 */
#include "game/minigames/frame/ScrollNum.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/components/TweenTransform.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

constexpr float SlotTweenSeconds = 0.2f;

// A wheel of the digits 0 to 9: three slots gliding between stops at y = 100, 0 and -100, each on a
// position tween of 0.2 s, and one picture that is no digit.
class ScrollNumTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        texture = std::make_unique<Texture2D>(100, 20);
        // The digits are cut from one row of the texture and the foreign picture from the other,
        // so that one matches no entry of `numSprites`.
        for (int i = 0; i < 10; ++i) digits.push_back(Sprite::Create(texture.get(), {i * 10.f, 0, 10, 10}));
        foreign = Sprite::Create(texture.get(), {0, 10, 10, 10});
        GameObject* root = GameObject::Create("Wheel");
        // Kept off until the sprites, stops and slots are all listed, so the wheel wakes complete.
        root->SetActive(false);
        wheel = root->AddComponent<ScrollNum>();
        for (const auto& digit : digits) wheel->numSprites.emplace_back(digit.get());
        for (int k = 0; k < 3; ++k) {
            GameObject* stop = GameObject::Create("Stop" + std::to_string(k), root->transform(), true);
            stop->transform()->SetPosition(StopAt(k));
            wheel->numPos.emplace_back(stop->transform());
            GameObject* slot = GameObject::Create("Slot" + std::to_string(k), root->transform(), true);
            slot->transform()->SetPosition(StopAt(k));
            slot->AddComponent<Image>();
            auto* tween = slot->AddComponent<TweenTransform>();
            tween->duration = SlotTweenSeconds;
            // The tweens start switched off, so the slots rest on their stops until a step moves
            // them.
            tween->SetEnabled(false);
            wheel->numTransforms.emplace_back(slot->transform());
            slots.push_back(slot->transform());
        }
        root->SetActive(true);
        Step();
    }

    // Stop 0 is at y = 100, stop 1 at 0 and stop 2 at -100.
    static Vector3 StopAt(int k) { return {0, 100.f - 100.f * static_cast<float>(k), 0}; }
    // The middle shows `middle` (a digit, or -1 for the foreign picture) and the edges follow it.
    void ShowMiddle(int middle) {
        // Index 1 of the current order is the middle, whichever slot a former step has brought
        // there.
        Image* image = wheel->numTransforms[1]->gameObject()->GetComponent<Image>();
        image->sprite = Ptr<Sprite>(middle < 0 ? foreign.get() : digits[middle].get());
        wheel->ChangeEdgeNum();
    }
    std::vector<int> Shown() const { return {wheel->GetNum(0), wheel->GetNum(1), wheel->GetNum(2)}; }
    // Each slot of the current order stands on its stop.
    void ExpectSlotsOnTheirStops() const {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(wheel->numTransforms[k]->position(), StopAt(k)) << "slot " << k;
    }

    std::unique_ptr<Texture2D> texture;
    std::vector<std::unique_ptr<Sprite>> digits;
    std::unique_ptr<Sprite> foreign;
    ScrollNum* wheel = nullptr;
    std::vector<Transform*> slots;
};

TEST_F(ScrollNumTest, EdgesFollowTheMiddleAndWrap) {
    struct Case {
        int middle;
        std::vector<int> shown;
    };
    // 9 is followed by 0, and 0 is preceded by 9. The foreign picture reads as -1 and still gets
    // valid edges, 9 and 0.
    for (const Case& c : {Case{9, {8, 9, 0}}, Case{0, {9, 0, 1}}, Case{4, {3, 4, 5}}, Case{-1, {9, -1, 0}}}) {
        SCOPED_TRACE(c.middle);
        ShowMiddle(c.middle);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(wheel->CurrentNum(), c.middle);
    }
}

TEST_F(ScrollNumTest, StepsGlideOneStopAndWrapAroundTheDigits) {
    struct Case {
        int middle;
        int direction;
        std::vector<int> shown;  // after the step
    };
    // From 3 4 5 a step up gives 4 5 6: the slot that showed 3 leaves the top and comes back at
    // the bottom as 6.
    for (const Case& c : {Case{4, 1, {4, 5, 6}}, Case{4, -1, {2, 3, 4}}, Case{9, 1, {9, 0, 1}}, Case{0, -1, {8, 9, 0}}}) {
        SCOPED_TRACE(std::to_string(c.middle) + (c.direction > 0 ? " up" : " down"));
        ShowMiddle(c.middle);
        std::vector<Transform*> before(slots.size());
        // Taken before the step, because the step reorders `numTransforms` itself.
        for (int k = 0; k < 3; ++k) before[k] = wheel->numTransforms[k].get();
        // The middle of the new order is the edge the step brings in.
        Transform* incoming = before[1 + c.direction];
        // The slot at the edge opposite the incoming one. Going up it is the top slot, which goes
        // from y = 100 straight to -100 without crossing the visible middle.
        Transform* jumper = before[c.direction > 0 ? 0 : 2];
        if (c.direction > 0) wheel->OnScrollUp(); else wheel->OnScrollDown();
        EXPECT_TRUE(wheel->isPlaying);
        EXPECT_EQ(wheel->numTransforms[1].get(), incoming);
        EXPECT_EQ(jumper->position(), StopAt(c.direction > 0 ? 2 : 0)) << "the leaving slot jumps to the far stop at once";
        EXPECT_EQ(incoming->position(), StopAt(1 + c.direction)) << "the others glide";

        StepSeconds(SlotTweenSeconds / 2);
        const float from = StopAt(1 + c.direction).y, y = incoming->position().y;
        // Going up, `from` is -100, so halfway through the tween the slot must have left -100 by
        // more than 1 and still be more than 1 from the middle.
        EXPECT_LT(std::fabs(y), std::fabs(from) - 1) << "on its way to the middle";
        EXPECT_GT(std::fabs(y), 1);
        StepSeconds(SlotTweenSeconds);
        EXPECT_FALSE(wheel->isPlaying);
        EXPECT_EQ(Shown(), c.shown);
        ExpectSlotsOnTheirStops();
    }
}

TEST_F(ScrollNumTest, AStepWhileOneRunsIsIgnored) {
    ShowMiddle(4);
    wheel->MoveNum(1);
    StepSeconds(SlotTweenSeconds / 2);
    // Neither call may be queued or turn the running step back: one step from 4 ends on 5, and a
    // queued one would show up in the digits or the positions.
    wheel->MoveNum(1);
    wheel->MoveNum(-1);
    StepSeconds(SlotTweenSeconds);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6}));
    ExpectSlotsOnTheirStops();
    wheel->MoveNum(1);  // idle again: taken
    StepSeconds(SlotTweenSeconds * 1.5f);
    EXPECT_EQ(wheel->CurrentNum(), 6);
}

TEST_F(ScrollNumTest, AWheelDestroyedMidStepLeavesTheTweensHarmless) {
    ShowMiddle(4);
    wheel->MoveNum(1);
    // The order has already changed, so this is the incoming slot, still gliding. It is fetched
    // now because the wheel is gone on the next line.
    Transform* middle = wheel->numTransforms[1].get();
    DestroyImmediate(wheel);
    StepSeconds(SlotTweenSeconds * 2);  // the slot tweens finish with their listener gone
    EXPECT_EQ(middle->position(), StopAt(1));
}

}  // namespace
}  // namespace kesh::test
