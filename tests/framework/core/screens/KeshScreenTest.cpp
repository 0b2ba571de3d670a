/*
 * Checks how a screen moves from a show request to the closed state, with and without motions.
 * Three tests build a bare RecordingWindow under the window layer and drive it directly; one loads
 * a template through GUIControl. ManualMotion ends only on Finish or a factor of 1 or more, so the
 * state between a request and its completion can be read. The hooks write to a shared journal,
 * which two of the tests compare as an ordered list.
 */
#include "framework/core/screens/KeshScreen.h"

#include "tests/framework/core/screens/ScreenFixture.h"

namespace {

using namespace kesh;
using fixture::ManualMotion;
using fixture::RecordingWindow;

class KeshScreenTest : public fixture::ScreenTest {
protected:
    // A closed window with a moving part, not known to the screen manager.
    RecordingWindow* MakeWindow() {
        GameObject* object = GameObject::Create("Solo", windowLayer, true);
        object->SetActive(false);
        auto* window = object->AddComponent<RecordingWindow>();
        window->screenName = "Solo";
        // The part becomes the window's child, the object the motion test expects as the motion's
        // tween target.
        window->child = Ptr<GameObject>(GameObject::Create("Part", object->transform(), true));
        return window;
    }
    // While a show plays only opened is true, and while a close plays all three are false, so no
    // single flag tells the phases apart.
    struct State {
        bool opened, showed, closed;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const KeshScreen& s) { return {s.IsOpened(), s.IsShowed(), s.IsClosed()}; }
};

TEST_F(KeshScreenTest, MotionsDecideWhenShowAndCloseComplete) {
    struct Case {
        const char* name;
        bool shared;    // one motion object shows and closes
        bool useTween;  // played, or set to its end at once
        std::vector<bool> plays;
        std::vector<float> factors;
        State afterShow, afterClose;
    };
    // With a shared motion, closing runs it backwards: Play(false), or factor 0 instead of 1.
    // ManualMotion does not finish itself at factor 0, so in the last row the closed state has to
    // be reached without the motion's finished event.
    const Case cases[] = {
        {"played, two motions", false, true, {true, true}, {}, {true, false, false}, {false, false, false}},
        {"played, one motion backwards", true, true, {true, false}, {}, {true, false, false}, {false, false, false}},
        {"at once, two motions", false, false, {}, {1, 1}, {true, true, false}, {false, false, true}},
        {"at once, one motion to its start", true, false, {}, {1, 0}, {true, true, false}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindow* window = MakeWindow();
        auto show = std::make_shared<ManualMotion>();
        auto close = c.shared ? show : std::make_shared<ManualMotion>();
        window->showMotion = MotionRef(show);
        window->closeMotion = MotionRef(close);
        // Drops whatever was noted so far, so the list compared at the end holds this case's hooks
        // alone.
        TakeJournal();
        window->SetScreenShow(c.useTween);
        EXPECT_EQ(StateOf(*window), c.afterShow);
        EXPECT_EQ(show->TweenTarget(), window->child.get());
        if (c.useTween) show->Finish();
        EXPECT_TRUE(window->IsShowed());
        window->SetScreenClose(c.useTween);
        EXPECT_EQ(StateOf(*window), c.afterClose);
        // The target stays active while the close motion plays and is inactive as soon as the
        // window is closed.
        EXPECT_EQ(window->Target()->activeSelf(), !c.afterClose.closed);
        if (c.useTween) close->Finish();
        EXPECT_EQ(StateOf(*window), (State{false, false, true}));
        EXPECT_FALSE(window->gameObject()->activeSelf());
        std::vector<bool> plays = show->plays;
        std::vector<float> factors = show->factors;
        // A shared motion already holds both halves, such as plays {true, false}. Two motions hold
        // one entry each, so the close entries are appended, giving {true, true}; appending in the
        // shared case would count everything twice.
        if (!c.shared) {
            plays.insert(plays.end(), close->plays.begin(), close->plays.end());
            factors.insert(factors.end(), close->factors.begin(), close->factors.end());
        }
        EXPECT_EQ(plays, c.plays);
        EXPECT_EQ(factors, c.factors);
        const std::vector<std::string> hooks = {"Solo.showing", "Solo.showed", "Solo.closing", "Solo.closed"};
        // At factor 1 the motion raises its finished event inside SetFactor, so a completion
        // handled both there and by the request would show up here as a doubled hook.
        EXPECT_EQ(TakeJournal(), hooks) << "each hook exactly once";
    }
}

TEST_F(KeshScreenTest, ScreenWithoutMotionsShowsAndClosesWithinTheRequest) {
    RecordingWindow* window = MakeWindow();
    window->ShowScreen();
    EXPECT_EQ(StateOf(*window), (State{true, true, false}));
    window->ShowScreen();  // refused: nothing runs twice
    window->CloseScreen();
    window->CloseScreen();
    const std::vector<std::string> hooks = {"Solo.showing", "Solo.showed", "Solo.closing", "Solo.closed"};
    EXPECT_EQ(TakeJournal(), hooks);
}

TEST_F(KeshScreenTest, OwnEffectsServeWhenTheCallGaveNoMotion) {
    // Both effect fields refer to id 2, the motion on the child object, so one motion serves for
    // showing and closing.
    WriteContent("Resources/Windows/Effects.json", R"({"root": {"name": "Effects", "active": false, "rectTransform": {},
        "components": [{"type": "fixture.RecordingWindow", "fields": {"showEffect": {"ref": 2}, "closeEffect": {"ref": 2}}}],
        "children": [{"name": "Motion", "components": [{"type": "ImmediateMotion", "id": 2}]}]}})");
    InitScreens();
    KeshWindow* window = GUIControl::GetWindow("Effects");
    ASSERT_NE(window, nullptr);
    // The copy's effects are the copy's own motion, not the template's.
    auto* ownMotion = window->transform()->Find("Motion")->gameObject()->GetComponent<ImmediateMotion>();
    // Stops here on a missing component, since a null pointer could equal a null motion below and
    // let the checks pass.
    ASSERT_NE(ownMotion, nullptr);
    EXPECT_EQ(window->ShowMotion(), static_cast<IMotion*>(ownMotion));
    EXPECT_EQ(window->CloseMotion(), static_cast<IMotion*>(ownMotion));
    GUIControl::OpenWindow("Effects");
    EXPECT_TRUE(window->IsShowed());
    GUIControl::CloseWindow("Effects");
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(KeshScreenTest, HooksThatCloseOrDestroyTheScreenEndTheRequestCleanly) {
    RecordingWindow* window = MakeWindow();
    auto show = std::make_shared<ManualMotion>();
    window->showMotion = MotionRef(show);
    // A listener that closes the window while it begins to show, and again while it closes.
    int closes = 0;
    KeshScreen::On_ShowingHandle().Add(KeshScreen::ScreenHandle(this, "close", [&](KeshScreen* s) { s->CloseScreen(); }));
    KeshScreen::On_ClosingHandle().Add(KeshScreen::ScreenHandle(this, "again", [&](KeshScreen* s) {
        ++closes;
        s->CloseScreen();
    }));
    window->ShowScreen();
    // The listener calls CloseScreen while closing is already under way; a count of 1 shows that
    // the nested call raises no second closing event.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(StateOf(*window), (State{false, false, true}));
    EXPECT_TRUE(show->plays.empty()) << "a show closed by its own event plays nothing";
    // The listeners must go before the next show, which would otherwise be closed at once again.
    // They also capture the local counter by reference and must not outlive this test.
    KeshScreen::On_ShowingHandle().Clear();
    KeshScreen::On_ClosingHandle().Clear();

    // Destroyed while its show motion still plays: the motion's end reaches no freed screen.
    window->ShowScreen();
    ASSERT_TRUE(show->playing);
    DestroyImmediate(window->gameObject());
    // The test still holds the motion through its shared pointer, so finishing it after the window
    // is destroyed is valid and invokes whatever listeners remain.
    show->Finish();
    SUCCEED();
}

}  // namespace
