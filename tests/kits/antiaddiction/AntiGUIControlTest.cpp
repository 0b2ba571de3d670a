/*
 * Drives AntiGUIControl through its static interface on a real layer and checks the state its
 * calls share: the list of shown windows, the kept instances, the registered templates and the one
 * dark modal. A window is found or made by name, shown by OpenWindow, then hidden or destroyed by
 * CloseWindow, and the dark modal follows the topmost modal window. List order decides which
 * window is current; sibling order decides what is drawn on top. Destroy takes effect with the
 * next Step, so such checks run a frame first.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "tests/support/EngineFixture.h"

namespace kesh {

// A window that counts its hooks.
class AntiTestWindow : public AntiWindow {
    KESH_OBJECT(AntiTestWindow, AntiWindow)
public:
    int showIngCount = 0, closedCount = 0, modalClicks = 0;
    ScreenArgs lastArgs;
    void OnShowIng(const ScreenArgs& args) override {
        ++showIngCount;
        lastArgs = args;
    }
    void OnClosed() override { ++closedCount; }
    void OnClickModalHandle() override { ++modalClicks; }
};

}  // namespace kesh

// Registration lets the JSON templates name this type. The fields they set come from the base
// window, so the body adds none.
KESH_TYPE(kesh::AntiTestWindow) {}

namespace {

using namespace kesh;

std::string WindowTemplate(const std::string& name, bool modal, float alpha = 0.3f, bool donotCache = false) {
    return R"({"root": {"name": ")" + name +
           R"(", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "AntiTestWindow", "fields": {"modal": )" +
           (modal ? "true" : "false") + R"(, "modalAlpha": )" + std::to_string(alpha) + R"(, "donotCache": )" +
           (donotCache ? "true" : "false") + "}}]}}";
}

// A kit layer under a canvas, the dark-modal template and four window templates.
class AntiGUIControlTest : public test::EngineTest {
protected:
    // The templates have to be on disk before Internal_Init, which makes the dark modal straight
    // away. The counter is reset and hooked up last, so it counts only what a test does.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/AntiDarkModal.json", R"({"root": {"name": "AntiDarkModal",
            "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [40, 40]},
            "components": [{"type": "Image", "id": 2, "fields": {"color": [0, 0, 0, 1]}},
                           {"type": "AntiDarkModal", "fields": {"darkImage": {"ref": 2}}}]}})");
        WriteContent("Resources/Windows/Modal.json", WindowTemplate("Modal", true, 0.5f));
        WriteContent("Resources/Windows/Plain.json", WindowTemplate("Plain", false));
        WriteContent("Resources/Windows/Once.json", WindowTemplate("Once", true, 0.3f, true));
        WriteContent("Resources/Windows/Bare.json", R"({"root": {"name": "Bare", "rectTransform": {}}})");
        WriteContent("Resources/Windows/RegisterWindowFile.json", WindowTemplate("RegisterWindowFile", true));
        layer = MakeLayer();
        AntiGUIControl::Internal_Init(layer);
        changes = 0;
        AntiGUIControl::On_WindowChangeHandle().Add(AntiGUIControl::WindowChangeHandle(this, "count", [this] { ++changes; }));
    }
    // The event is static and its handler captures this fixture; left in place, it could be called
    // by a later test after the fixture is gone.
    void TearDown() override {
        AntiGUIControl::On_WindowChangeHandle().Clear();
        EngineTest::TearDown();
    }

    static Transform* MakeLayer() {
        GameObject* canvas = GameObject::Create("KitCanvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        return GameObject::Create("Window", canvas->transform(), true)->transform();
    }
    // GetWindow makes a missing window from its template, hidden, so this lookup can itself load
    // one. The result is null if there is no such window or it is of another type.
    static AntiTestWindow* Window(const std::string& name) { return dynamic_cast<AntiTestWindow*>(AntiGUIControl::GetWindow(name)); }
    static AntiDarkModal* Dark() { return AntiGUIControl::GetDarkModal(); }
    static int Index(Component* c) { return c->transform()->GetSiblingIndex(); }

    Transform* layer = nullptr;
    int changes = 0;
};

// The layer starts empty, so with both windows open the order is dark modal 0, Modal 1, Plain 2.
// Plain becomes current but isn't modal, so the dark modal stays bound to Modal until that closes
// too.
TEST_F(AntiGUIControlTest, DarkModalStaysDirectlyBehindTheTopmostModalWindow) {
    ASSERT_TRUE(Dark());
    EXPECT_EQ(Dark()->gameObject()->name, "DarkModal");
    EXPECT_FALSE(Dark()->gameObject()->activeSelf());  // nothing shown yet

    AntiGUIControl::OpenWindow("Modal");
    AntiGUIControl::OpenWindow("Plain");
    AntiTestWindow* modal = Window("Modal");
    AntiTestWindow* plain = Window("Plain");
    ASSERT_TRUE(modal && plain);
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Plain");
    EXPECT_EQ(AntiGUIControl::CurrentWindow(), plain);
    EXPECT_TRUE(Dark()->gameObject()->activeSelf());
    EXPECT_EQ(Dark()->bindWindow.get(), modal);
    EXPECT_EQ(Index(Dark()) + 1, Index(modal));
    EXPECT_EQ(Dark()->CurrentDepth(), Index(Dark()));
    EXPECT_LT(Index(modal), Index(plain));
    // The window's modalAlpha of 0.5 replaces the alpha of 1 in the dark modal's template.
    EXPECT_FLOAT_EQ(Dark()->darkImage->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Dark()->darkImage->color.r, 0);  // the colour is kept

    AntiGUIControl::CloseWindow("Plain");
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Modal");
    EXPECT_EQ(Dark()->bindWindow.get(), modal);
    EXPECT_EQ(Index(Dark()) + 1, Index(modal));
    EXPECT_FALSE(plain->gameObject()->activeSelf());

    AntiGUIControl::CloseCurrentWindow();
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "");
    EXPECT_EQ(AntiGUIControl::CurrentWindow(), nullptr);
    EXPECT_FALSE(Dark()->gameObject()->activeSelf());
    EXPECT_FALSE(Dark()->bindWindow);
    EXPECT_EQ(changes, 4);  // raised on every open and close
}

// A second open moves the window to the top of the layer but neither runs OnShowIng again nor
// changes its place in the list. The two orders then differ: Modal is drawn last, yet Plain, last
// in the list, is still current.
TEST_F(AntiGUIControlTest, ReopeningAnOpenWindowOnlyRaisesIt) {
    ScreenArgs args{std::any(7)};
    AntiGUIControl::OpenWindow("Modal", false, args);
    AntiGUIControl::OpenWindow("Plain");
    AntiTestWindow* modal = Window("Modal");
    ASSERT_TRUE(modal);
    EXPECT_EQ(std::any_cast<int>(modal->lastArgs.at(0)), 7);
    EXPECT_TRUE(modal->isOpened && modal->isShowed && !modal->isClosed);

    AntiGUIControl::OpenWindow("Modal");
    EXPECT_EQ(modal->showIngCount, 1);
    EXPECT_EQ(AntiGUIControl::CurrentWindowList(), (std::vector<std::string>{"Modal", "Plain"}));
    EXPECT_EQ(modal->transform()->GetSiblingIndex(), layer->childCount() - 1);  // on top
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "Plain");                    // the list decides

    // Closed and opened again, it shows again: the same cached instance.
    AntiGUIControl::CloseWindow("Modal");
    EXPECT_TRUE(modal->isClosed && !modal->isOpened && !modal->isShowed);
    AntiGUIControl::OpenOrCloseWindow("Modal");
    EXPECT_EQ(Window("Modal"), modal);
    EXPECT_EQ(modal->showIngCount, 2);
    AntiGUIControl::OpenOrCloseWindow("Modal");
    EXPECT_FALSE(AntiGUIControl::IsWindowShow("Modal"));
}

// The true flag closes the current window as the new one opens, which is Modal's first close.
// CloseAllWindows closes it a second time and Plain once, hence counts of 2 and 1.
TEST_F(AntiGUIControlTest, OpeningWithCloseCurrentAndClosingAll) {
    AntiGUIControl::OpenWindow("Modal");
    AntiGUIControl::OpenWindow("Plain", true, {});
    EXPECT_EQ(AntiGUIControl::CurrentWindowList(), (std::vector<std::string>{"Plain"}));
    AntiGUIControl::OpenWindow("Modal");
    AntiGUIControl::CloseAllWindows();
    EXPECT_TRUE(AntiGUIControl::CurrentWindowList().empty());
    EXPECT_EQ(Window("Modal")->closedCount, 2);
    EXPECT_EQ(Window("Plain")->closedCount, 1);
}

TEST_F(AntiGUIControlTest, BackClosesOnlyAnOpenWindow) {
    // This makes the window without showing it, so the first BackScreen meets one that isn't open
    // and must not run OnClosed.
    AntiTestWindow* window = Window("Modal");
    window->BackScreen();
    EXPECT_EQ(window->closedCount, 0);
    AntiGUIControl::OpenWindow("Modal");
    window->BackScreen();
    EXPECT_EQ(window->closedCount, 1);
    EXPECT_FALSE(AntiGUIControl::IsWindowShow("Modal"));
}

// The screen name is the key for the list and lookups; the registered resource name picks the
// template below Windows/. The first registration wins, so the second is logged and Plain is not
// used. An unregistered name serves as its own resource name.
TEST_F(AntiGUIControlTest, TemplatesComeFromTheRegisteredResourceOrTheName) {
    AntiGUIControl::RegisterWindow({"AntiAddictionRegister", "RegisterWindowFile"});
    AntiGUIControl::RegisterWindow({"AntiAddictionRegister", "Plain"});
    EXPECT_TRUE(log.Contains("重复注册ScreenName：AntiAddictionRegister"));
    EXPECT_EQ(AntiGUIControl::GetWindowCfg("AntiAddictionRegister")->resourceName, "RegisterWindowFile");

    AntiGUIControl::OpenWindow("AntiAddictionRegister");
    EXPECT_EQ(Resources::LoadCount("Windows/RegisterWindowFile"), 1);
    ASSERT_TRUE(Window("AntiAddictionRegister"));
    EXPECT_EQ(Window("AntiAddictionRegister")->screenName, "AntiAddictionRegister");

    AntiGUIControl::OpenWindow("Missing");
    EXPECT_TRUE(log.Contains("未找到预制:Windows/Missing"));
    // The baseline for the check after the frame. Bare has no window component, so its fresh copy
    // is discarded, and by the end of the Step the count must be back here.
    int children = layer->childCount();
    AntiGUIControl::OpenWindow("Bare");
    EXPECT_TRUE(log.Contains("Bare预制未添加KeshWindow脚本!"));
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AntiAddictionRegister");
    Step();
    EXPECT_EQ(layer->childCount(), children);  // the copy without a window is not left behind
}

// A new engine in the same process (tests, a restarted game) starts with no registered
// templates, layer or windows: a template name registered before must not redirect later opens.
TEST_F(AntiGUIControlTest, AnEngineStopForgetsRegisteredTemplatesAndWindows) {
    AntiGUIControl::RegisterWindow({"AntiAddictionRegister", "RegisterWindowFile"});
    AntiGUIControl::OpenWindow("AntiAddictionRegister");
    ASSERT_TRUE(AntiGUIControl::GetWindow("AntiAddictionRegister"));
    // Starts the engine again on the same folder. The template files are still there, so the
    // checks below concern the kit's static state.
    UseContent(content.path());
    EXPECT_FALSE(AntiGUIControl::GetWindowCfg("AntiAddictionRegister"));
    EXPECT_FALSE(AntiGUIControl::CheckInit());
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "");
    EXPECT_TRUE(AntiGUIControl::CurrentWindowList().empty());
}

// CloseWindow has to look at existing instances only. Going through GetWindow would load Plain's
// template, and log an error for Missing, just to hide the window again. With nothing closed, no
// change event is raised either.
TEST_F(AntiGUIControlTest, ClosingNeverLoadsAWindow) {
    AntiGUIControl::CloseWindow("Plain");
    AntiGUIControl::CloseWindow("Missing");
    EXPECT_EQ(Resources::LoadCount("Windows/Plain"), 0);
    EXPECT_FALSE(log.Contains("未找到预制"));
    EXPECT_EQ(changes, 0);
}

// GetWindow builds the instance inactive, and its creation hooks hold off until OpenWindow first
// activates it. A caller must not count on those hooks having run for a window it has merely
// fetched.
TEST_F(AntiGUIControlTest, AWindowWaitsForItsFirstShowBeforeItsCreationHooks) {
    AntiTestWindow* window = Window("Plain");
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(EngineAccess::Life(window).awoken);
    AntiGUIControl::OpenWindow("Plain");
    EXPECT_TRUE(EngineAccess::Life(window).awoken);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
}

// A click is passed on only when the window bound to the dark modal is also the current one. With
// Plain open the two are Modal and Plain, so the click is dropped; closing Plain makes both Modal.
TEST_F(AntiGUIControlTest, DarkModalClickReachesOnlyTheCurrentWindow) {
    AntiGUIControl::OpenWindow("Modal");
    AntiGUIControl::OpenWindow("Plain");
    Dark()->OnClickDarkModal();
    EXPECT_EQ(Window("Modal")->modalClicks, 0);  // a non-modal window lies above it
    AntiGUIControl::CloseWindow("Plain");
    EXPECT_TRUE(InvokeMethod(*Dark(), "OnClickDarkModal"));  // as the template's click calls it
    EXPECT_EQ(Window("Modal")->modalClicks, 1);
}

// Once has donotCache set, so closing it destroys the instance while the loaded template stays.
// The second GetWindow therefore makes a new copy with the load count still at 1.
TEST_F(AntiGUIControlTest, UncachedWindowsGoWhenClosedAndTheCacheCanBeCleaned) {
    AntiGUIControl::OpenWindow("Once");
    Ptr<AntiTestWindow> once = Window("Once");
    AntiGUIControl::CloseWindow("Once");
    Step();
    EXPECT_FALSE(once);
    EXPECT_NE(AntiGUIControl::GetWindow("Once"), nullptr);  // made again on demand
    EXPECT_EQ(Resources::LoadCount("Windows/Once"), 1);     // from the cached template

    AntiGUIControl::OpenWindow("Modal");
    // Asking for Plain makes it without showing it, which gives CleanWindowCache one hidden and
    // one shown window to tell apart.
    Ptr<AntiTestWindow> plain = Window("Plain");
    Ptr<AntiTestWindow> modal = Window("Modal");
    AntiGUIControl::CleanWindowCache();
    Step();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(modal);  // shown windows stay
}

// Destroying a window from outside skips CloseWindow, so the list and the dark modal have to
// notice by themselves. After one frame Modal is off the list, and the dark modal is inactive
// because Plain isn't modal.
TEST_F(AntiGUIControlTest, DestroyedWindowsDropOutOfTheShownList) {
    AntiGUIControl::OpenWindow("Modal");
    AntiGUIControl::OpenWindow("Plain");
    Destroy(Window("Modal")->gameObject());
    Step();
    EXPECT_EQ(AntiGUIControl::CurrentWindowList(), (std::vector<std::string>{"Plain"}));
    EXPECT_FALSE(Dark()->gameObject()->activeSelf());  // no modal window left
    Dark()->OnClickDarkModal();                        // bound to nothing, reaches nothing

    // A cleaned shown window leaves the list at once.
    AntiGUIControl::CleanWindow("Plain");
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "");
    EXPECT_EQ(AntiGUIControl::CurrentWindow(), nullptr);
}

// Internal_Init ignores a second layer while the first one lives. Destroying the canvas takes the
// layer, its windows and the dark modal along; until the next Internal_Init, GetWindow gives null
// and OpenWindow adds nothing to the list. Afterwards the window and dark modal are made anew on
// the other layer.
TEST_F(AntiGUIControlTest, ANewLayerIsTakenOnlyOnceTheOldOneIsGone) {
    AntiGUIControl::OpenWindow("Modal");
    Transform* other = MakeLayer();
    AntiGUIControl::Internal_Init(other);
    EXPECT_EQ(AntiGUIControl::WindowLayer(), layer);  // once only while the layer lives

    Destroy(layer->parent()->gameObject());
    Step();
    EXPECT_FALSE(AntiGUIControl::CheckInit());
    AntiGUIControl::OpenWindow("Plain");  // nothing to open on
    EXPECT_EQ(AntiGUIControl::GetWindow("Plain"), nullptr);
    EXPECT_TRUE(AntiGUIControl::CurrentWindowList().empty());

    AntiGUIControl::Internal_Init(other);
    EXPECT_EQ(AntiGUIControl::WindowLayer(), other);
    AntiGUIControl::OpenWindow("Modal");
    ASSERT_TRUE(Window("Modal"));
    EXPECT_EQ(Window("Modal")->transform()->parent(), other);
    EXPECT_EQ(Window("Modal")->showIngCount, 1);  // a fresh instance
    EXPECT_EQ(Dark()->transform()->parent(), other);
    EXPECT_TRUE(Dark()->gameObject()->activeSelf());
}

TEST_F(AntiGUIControlTest, ScreenEventsArriveInStepOrder) {
    std::vector<std::string> seen;
    // A delegate is matched by its owner and name, not its function, so calling record again
    // builds an equal one for Remove. The handlers refer to the local seen and the events outlive
    // the test, so each handler has to be removed before it returns.
    auto record = [&seen](const char* what) {
        return AntiScreen::ScreenHandle(&seen, what,
                                        [&seen, what](AntiScreen* s) { seen.push_back(std::string(what) + ":" + s->screenName); });
    };
    AntiScreen::On_ShowingHandle().Add(record("showing"));
    AntiScreen::On_ShowedHandle().Add(record("showed"));
    AntiScreen::On_ClosingHandle().Add(record("closing"));
    AntiScreen::On_ClosedHandle().Add(record("closed"));
    AntiGUIControl::OpenWindow("Plain");
    AntiGUIControl::CloseWindow("Plain");
    AntiScreen::On_ShowingHandle().Remove(record("showing"));
    AntiScreen::On_ShowedHandle().Remove(record("showed"));
    AntiScreen::On_ClosingHandle().Remove(record("closing"));
    AntiScreen::On_ClosedHandle().Remove(record("closed"));
    EXPECT_EQ(seen, (std::vector<std::string>{"showing:Plain", "showed:Plain", "closing:Plain", "closed:Plain"}));
}

}  // namespace
