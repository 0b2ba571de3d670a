/*
 * Drives the tween sample bench from the outside: the tests invoke the buttons' onClick events,
 * advance engine time with Step or StepSeconds, then compare transforms, the sprite's color and
 * the log with the expected outcome. The fixture wires a complete bench while it is inactive and
 * then activates it, since the buttons are bound when the bench starts. The single step at the end
 * of SetUp is therefore needed before a click can have an effect. Times matter throughout: a check
 * made just before an effect's end and one made just after it together pin down its length.
 */
#include "framework/samples/TweenTest.h"

#include <string>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// Compares axis by axis with a strict tolerance of 0.001, which absorbs the rounding that builds
// up over many small time steps.
bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f; }

// A bench with its ten buttons, the ship, its sprite, the shaken ship and two Bezier paths.
class TweenTestTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {}})");
        GameObject* go = GameObject::Create("Bench");
        // Inactive while it is wired, so the bench cannot start with its references still null.
        go->SetActive(false);
        bench = go->AddComponent<TweenTest>();
        // The loop runs over the addresses of the bench's own members, so the assignment fills the
        // bench and not a copy. The buttons are children of the bench and become active together
        // with it.
        for (Ptr<Button>* button : {&bench->startButton, &bench->customButton, &bench->shakeButton_pos, &bench->shakeButton_rot,
                                    &bench->shakeButton_scale, &bench->punchButton_pos, &bench->punchButton_rot, &bench->punchButton_scale,
                                    &bench->bezierButton_position, &bench->bezierButton_localPosition})
            *button = Ptr<Button>(GameObject::Create("Button", go->transform())->AddComponent<Button>());
        bench->spaceship = Ptr<GameObject>(GameObject::Create("Ship", go->transform()));
        GameObject* sprite = GameObject::Create("Sprite", go->transform());
        bench->spaceRender = Ptr<SpriteRenderer>(sprite->AddComponent<SpriteRenderer>());
        bench->spaceship3 = Ptr<Transform>(GameObject::Create("Ship3", go->transform())->transform());
        // This is the rest pose that shakes and punches must come back to. It is off the origin,
        // so an effect that ended at zero would be noticed.
        bench->spaceship3->SetLocalPosition({2, 0, 0});
        bench->toPos = {3, 2, 0};
        bench->shakePosPara.strength = {1, 1, 0};
        bench->punchPosParam.direction = {0, 1, 0};
        bench->punchRotParam.direction = {0, 0, 30};
        bench->punchScaleParam.direction = {0.5f, 0.5f, 0};
        // The two parents stand at x = 5 and x = -5, so a path followed in the wrong space would
        // end at a visibly different place.
        Path(bench->bezierPosParam, go, {5, 0, 0}, "World");
        Path(bench->bezierLocalPosParam, go, {-5, 0, 0}, "Local");
        go->SetActive(true);
        Step();  // the bench binds its buttons when it starts
    }
    // A target and four anchors under a parent at `at`; the path ends at (at.x + 3, at.y + 1).
    void Path(TweenTest::BezierParam& p, GameObject* bench, Vector3 at, const std::string& name) {
        Transform* parent = GameObject::Create(name, bench->transform())->transform();
        parent->SetPosition(at);
        // Anchors are given relative to the parent, which lets both paths share the same numbers
        // wherever their parents stand.
        auto node = [parent](const char* n, Vector3 local) {
            Transform* t = GameObject::Create(n, parent)->transform();
            t->SetLocalPosition(local);
            return Ptr<Transform>(t);
        };
        p.target = node("Target", {0, 0, 0});
        p.startAnchor = node("Start", {0, 0, 0});
        p.middle1Anchor = node("M1", {1, 2, 0});
        p.middle2Anchor = node("M2", {2, 2, 0});
        p.endAnchor = node("End", {3, 1, 0});
        // Half a second, so the 0.6 seconds stepped after the Bezier clicks go past the end.
        p.duration = 0.5f;
    }
    // Raises the event directly, so no pointer input or screen layout is involved.
    void Click(const Ptr<Button>& button) { button->onClick.Invoke(); }

    TweenTest* bench = nullptr;
};

TEST_F(TweenTestTest, StartMovesTheShipAndLogsTheCompletionAfterASecond) {
    Click(bench->startButton);
    Step();
    Transform* ship = bench->spaceship->transform();
    EXPECT_GT(ship->localScale().x, 1.5f);  // from 2 down to 1
    // One step plus 0.9 seconds is still short of the full second; the next 0.2 seconds cross it.
    // The exact count of one afterwards also rules out a callback that runs repeatedly.
    StepSeconds(0.9f);
    EXPECT_FALSE(log.Contains("OnComplete!"));
    StepSeconds(0.2f);
    EXPECT_EQ(log.Count("OnComplete!"), 1);
    EXPECT_TRUE(Near(ship->localPosition(), {3, 2, 0}));
    EXPECT_FLOAT_EQ(ship->localScale().x, 1);
    EXPECT_FLOAT_EQ(ship->localScale().y, 1);
}

TEST_F(TweenTestTest, CustomGrowsTheSpriteAndTintsItYellow) {
    Click(bench->customButton);
    StepSeconds(0.5f);
    Transform* node = bench->spaceRender->transform();
    EXPECT_GT(node->localScale().x, 0.5f);  // ease 22 springs past the end on the way
    StepSeconds(0.6f);
    EXPECT_TRUE(Near(node->localScale(), {1, 1, 1}));
    Color c = bench->spaceRender->color;
    // The expected green and blue are 235/255 and 4/255.
    EXPECT_NEAR(c.g, 0.9216f, 1e-3f);
    EXPECT_NEAR(c.b, 0.0157f, 1e-3f);
}

TEST_F(TweenTestTest, EveryButtonRunsWithoutAnErrorAndTheShipsSettle) {
    Transform* ship3 = bench->spaceship3.get();
    struct Case {
        const char* what;
        Ptr<Button> button;
    };
    const Case cases[] = {
        {"shake position", bench->shakeButton_pos}, {"shake rotation", bench->shakeButton_rot}, {"shake scale", bench->shakeButton_scale},
        {"punch position", bench->punchButton_pos}, {"punch rotation", bench->punchButton_rot}, {"punch scale", bench->punchButton_scale},
    };
    // All six effects act on the same ship one after another, so each has to come to rest before
    // the next click; otherwise a leftover offset would count as movement for the following case.
    for (const Case& c : cases) {
        Click(c.button);
        StepSeconds(0.3f);
        // A case changes position, rotation or scale depending on its button, so a difference in
        // any one of them is enough.
        bool moved = !Near(ship3->localPosition(), {2, 0, 0}) || !Near(ship3->localEulerAngles(), {0, 0, 0}) ||
                     !Near(ship3->localScale(), {1, 1, 1});
        EXPECT_TRUE(moved) << c.what;
        // Brings the time since the click to 1.1 seconds, by which point the effect must have
        // ended.
        StepSeconds(0.8f);
        EXPECT_TRUE(Near(ship3->localPosition(), {2, 0, 0})) << c.what;
        EXPECT_TRUE(Near(ship3->localScale(), {1, 1, 1})) << c.what;
    }
    Click(bench->bezierButton_position);
    Click(bench->bezierButton_localPosition);
    StepSeconds(0.6f);
    // The parent at x = 5 plus the end anchor at (3, 1, 0) gives (8, 1, 0) in world space. The
    // local path ends at (3, 1, 0) whatever its parent's position.
    EXPECT_TRUE(Near(bench->bezierPosParam.target->position(), {8, 1, 0}));
    EXPECT_TRUE(Near(bench->bezierLocalPosParam.target->localPosition(), {3, 1, 0}));
    // Empty text matches any message, so this counts all logged errors.
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(TweenTestTest, ButtonsWithoutTheirObjectsDoNothing) {
    Destroy(bench->spaceship.get());
    Destroy(bench->spaceRender->gameObject());
    Destroy(bench->spaceship3->gameObject());
    // One missing anchor is enough to keep the path from running, although its target and other
    // anchors are still there.
    bench->bezierPosParam.endAnchor = nullptr;
    Step();
    for (const Ptr<Button>& button :
         {bench->startButton, bench->customButton, bench->shakeButton_pos, bench->punchButton_scale, bench->bezierButton_position})
        Click(button);
    // Longer than the one-second start tween, so a missing completion message cannot be explained
    // by stopping too early.
    StepSeconds(1.2f);
    EXPECT_FALSE(log.Contains("OnComplete!"));
    EXPECT_TRUE(Near(bench->bezierPosParam.target->localPosition(), {0, 0, 0}));
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
