// Event points: contacts picked by transform or tag fire their groups; drag deltas move a slider.

#include "game/world/events/EventPoints.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/world/EventProbe.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

using Labels = std::vector<std::string>;

// Fixture for contact rules and slider points. Fired groups are read from the static probe
// journal, which is emptied before each test.
class EventPoints : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProbeEvent::Journal().clear();
    }
    // Builds one contact rule. With a null transform, the tag alone decides whether the other
    // object matches.
    static ColliderInfo Rule(const std::string& tag, Transform* trans, EventAbstract* events) {
        ColliderInfo info;
        info.tag = tag;
        info.trans = trans;
        info.events = events;
        return info;
    }
    static int Count(const std::string& label) {
        int n = 0;
        // The comparison is worked out first and adds 1 for a match and 0 otherwise.
        for (const auto& l : ProbeEvent::Journal()) n += l == label;
        return n;
    }
};

TEST_F(EventPoints, FallingBodyThroughATaggedTriggerFiresEnterOnceAndStayEachStep) {
    auto* area = GameObject::Create("Area");
    // Around the origin this covers y from -0.5 to 0.5. The ball starts above it at y 2 and falls
    // right through.
    area->AddComponent<BoxCollider2D>()->size = {4, 1};
    area->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* point = area->AddComponent<TriggerEventPoint>();
    auto* ball = GameObject::Create("Ball");
    ball->tag = "Stone";
    ball->transform()->SetPosition({0, 2, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    // The rules are tried in order. Leaf does not fit the ball, the first Stone rule does, and the
    // second Stone rule is then left out.
    point->enters = {Rule("Leaf", nullptr, AddProbe(GameObject::Create("Wrong"), "wrong")),
                     Rule("Stone", nullptr, AddProbe(GameObject::Create("Enter"), "enter")),
                     Rule("Stone", nullptr, AddProbe(GameObject::Create("Second"), "second"))};
    point->stays = {Rule("Stone", nullptr, AddProbe(GameObject::Create("Stay"), "stay"))};
    // The ball does leave the area, but an empty tag with no transform matches nothing.
    point->exits = {Rule("", nullptr, AddProbe(GameObject::Create("Untagged"), "untagged"))};

    StepSeconds(3);

    EXPECT_EQ(Count("enter"), 1);
    EXPECT_EQ(Count("wrong") + Count("second") + Count("untagged"), 0);  // first match only; no match, nothing
    EXPECT_GT(Count("stay"), 3);
    // Stays come one per physics step, all between the enter and the exit.
    const Labels& j = ProbeEvent::Journal();
    // front() on an empty journal would be undefined, so the test stops here in that case.
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j.front(), "enter");
    // One enter plus the stays make up the whole journal, which leaves no room for any other
    // group.
    EXPECT_EQ(static_cast<int>(j.size()), 1 + Count("stay"));
}

TEST_F(EventPoints, TransformRuleMatchesTheOtherColliderBeforeItsTag) {
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -1, 0});
    floor->AddComponent<BoxCollider2D>()->size = {10, 1};
    auto* box = GameObject::Create("Box");
    box->transform()->SetPosition({0, 1, 0});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    auto* point = box->AddComponent<ColliderEventPoint>();
    // Both rules fit the floor: the first by its transform in spite of the wrong tag, the second
    // by the default tag. The first in the list wins and the second does not fire as well.
    point->enters = {Rule("Elsewhere", floor->transform(), AddProbe(GameObject::Create("ByTrans"), "by transform")),
                     Rule("Untagged", nullptr, AddProbe(GameObject::Create("ByTag"), "by tag"))};

    StepSeconds(2);

    EXPECT_EQ(ProbeEvent::Journal(), (Labels{"by transform"}));
}

TEST_F(EventPoints, DestroyedGroupOfAContactRuleIsSkipped) {
    auto* area = GameObject::Create("Area");
    area->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* point = area->AddComponent<TriggerEventPoint>();
    auto* gone = AddProbe(GameObject::Create("Gone"), "gone");
    // The ball carries the default tag, so this rule matches and the contact reaches the dead
    // group.
    point->enters = {Rule("Untagged", nullptr, gone)};
    // The rule keeps its reference to the probe, which is gone before the ball touches the area.
    DestroyImmediate(gone->gameObject());
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 1, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.2f;
    StepSeconds(1);
    EXPECT_TRUE(ProbeEvent::Journal().empty());
}

TEST_F(EventPoints, SliderPointMovesByDeltaOverItsLength) {
    // A drag adds its distance divided by the length along the slider's direction: 40 of 200 wide
    // or 10 of 50 high both add 0.2, which takes 0.1 to 0.3. A drag against the direction leaves
    // the value at 0.1, and 1000 of 200 would add 5 and stops at 1.
    struct Case {
        SliderDirection direction;
        // A pointer to the method under test, so that one loop can run all four directions.
        void (SliderPoint::*add)(float, float);
        float x, y;
        float expected;
    };
    // The slider is 200 wide and 50 high and starts at 0.1.
    const Case cases[] = {
        {SliderDirection::LeftToRight, &SliderPoint::AddRight, 40, 0, 0.3f},
        {SliderDirection::LeftToRight, &SliderPoint::AddRight, -40, 0, 0.1f},
        {SliderDirection::RightToLeft, &SliderPoint::AddLeft, -20, 0, 0.2f},
        {SliderDirection::BottomToTop, &SliderPoint::AddUp, 0, 10, 0.3f},
        {SliderDirection::TopToBottom, &SliderPoint::AddDown, 0, -10, 0.3f},
        {SliderDirection::TopToBottom, &SliderPoint::AddDown, 0, 10, 0.1f},
        {SliderDirection::LeftToRight, &SliderPoint::AddRight, 1000, 0, 1.0f},  // clamped
    };
    for (const Case& c : cases) {
        auto* go = GameObject::Create("Slider", nullptr, true);
        static_cast<RectTransform*>(go->transform())->sizeDelta = {200, 50};
        auto* slider = go->AddComponent<SliderPoint>();
        slider->direction = c.direction;
        // Set before the listener is added, so that heard reflects the drag alone.
        slider->SetValue(0.1f);
        // Lies outside the slider's range, so a listener that was not called shows up in the
        // comparison.
        float heard = -1;
        slider->onValueChanged.AddListener({this, "heard", [&heard](float v) { heard = v; }});
        (slider->*c.add)(c.x, c.y);
        EXPECT_NEAR(slider->value(), c.expected, 1e-5f);
        // The table uses the same 0.1f literal, so the exact comparison holds. In those rows the
        // value stays put, and no call of the listener is required.
        if (c.expected != 0.1f) {
            EXPECT_NEAR(heard, c.expected, 1e-5f);
        }
        // The listener refers to the local variable heard, which ends with this pass of the loop.
        slider->onValueChanged.RemoveAllListeners();
    }
}

}  // namespace
}  // namespace kesh::test
