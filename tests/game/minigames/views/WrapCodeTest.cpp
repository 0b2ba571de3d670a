#include "game/minigames/views/WrapCode.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Selectable.h"
#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using mgview::WrapCode;

// A wheel of `symbols` symbols 40 high in a view at the canvas centre, and its click area at
// (300, 0), as the template has them.
class WrapCodeTest : public ViewsTest {
protected:
    WrapCode* MakeWheel(int symbols, int start) {
        VellicorGameManager::SetPlay();
        RectTransform* view = Box("WrapCodeView", {0, 0}, {60, 40}, nullptr, false);
        view->gameObject()->AddComponent<KeshWrapView>();
        RectTransform* content = Box("WrapCodeContent", {0, 0}, {60, 40}, view, false);
        for (int i = 0; i < symbols; ++i) Box("WrapCodeSymbol", {0, 0}, {60, 40}, content);
        auto* wheel = content->gameObject()->AddComponent<WrapCode>();
        wheel->itemSize = 40;
        wheel->code = start;
        wheel->onClick.AddListener(Delegate<void()>(this, "clicked", [this, wheel] { seen.push_back(wheel->code); }));
        RectTransform* button = Box("WrapCodeButton", {300, 0}, {80, 80});
        button->gameObject()->AddComponent<mgview::WrapCodeButton>()->wheel = Ptr<WrapCode>(wheel);
        Step();
        return wheel;
    }
    float ViewY(WrapCode* wheel) const { return wheel->mWrapView->LocalPosition().y; }

    std::vector<int> seen;
};

TEST_F(WrapCodeTest, StartsOnItsCodeAndTurnsOneWay) {
    WrapCode* wheel = MakeWheel(10, 0);
    ASSERT_TRUE(wheel->mWrapView);
    EXPECT_EQ(wheel->index, 0);
    EXPECT_FLOAT_EQ(ViewY(wheel), 0);
    for (int i = 0; i < 12; ++i) Click(ScreenAt({300, 0}));
    EXPECT_EQ(wheel->code, 2);
    EXPECT_EQ(wheel->index, 12);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));  // each click is judged at once
    StepSeconds(1);
    EXPECT_FALSE(wheel->active);
    EXPECT_FLOAT_EQ(ViewY(wheel), 12 * 40.f);  // it keeps turning the same way

    // Another button and a click in story mode do not turn it; a start symbol places the view at once.
    Click(ScreenAt({300, 0}), 1);
    VellicorGameManager::SetStory();
    Click(ScreenAt({300, 0}));
    VellicorGameManager::SetPlay();
    // A second finger's tap is ignored while the first finger's turns it.
    const Vector2 at = ScreenAt({300, 0});
    Input::InjectTouch(0, TouchPhase::Began, ScreenAt({-500, 300}));
    Step();
    Input::InjectTouch(1, TouchPhase::Began, at);
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, at);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, ScreenAt({-500, 300}));
    Step();
    EXPECT_EQ(wheel->index, 12);
    EXPECT_EQ(seen.size(), 12u);
    Input::InjectTouch(0, TouchPhase::Began, at);
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, at);
    Step();
    EXPECT_EQ(wheel->index, 13);
    Destroy(wheel->transform()->parent()->gameObject());
    Step();
    WrapCode* second = MakeWheel(4, 3);
    EXPECT_EQ(second->index, 3);
    EXPECT_FLOAT_EQ(ViewY(second), 120);
}

TEST_F(WrapCodeTest, EasesOnASpring) {
    WrapCode* wheel = MakeWheel(10, 0);
    wheel->ClickToNextCode();
    EXPECT_TRUE(wheel->active);
    Step();  // one frame of about 16 ms at 2 % a millisecond
    float y = ViewY(wheel);
    EXPECT_GT(y, 10);
    EXPECT_LT(y, 40);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ViewY(wheel), 40);
    EXPECT_FALSE(wheel->active);
}

TEST_F(WrapCodeTest, DestroyedMidTurnOrByItsHandler) {
    WrapCode* wheel = MakeWheel(10, 0);
    GameObject* view = wheel->transform()->parent()->gameObject();
    wheel->ClickToNextCode();
    Step();
    Destroy(view);
    StepSeconds(0.5f);  // nothing eases a destroyed wheel

    // A handler that closes the wheel's window on a click: the click stops there.
    WrapCode* other = MakeWheel(10, 0);
    Ptr<WrapCode> kept(other);
    other->onClick.AddListener(Delegate<void()>(this, "close", [other] { DestroyImmediate(other->gameObject()); }));
    other->clickAudioId = "wheel_tick";
    other->ClickToNextCode();
    EXPECT_FALSE(kept);
    Step();
}

}  // namespace
}  // namespace kesh::test
