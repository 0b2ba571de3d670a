/*
 * Covers the dark background behind windows: which instance is the current controller, when
 * closing by a click may be switched, and how the colour fades. CloseEnable and StroyLock are
 * reached through the class, not an instance, so what one step leaves behind affects the next and
 * tests set both explicitly. One test sends real mouse input through the game mode and a window;
 * the others call the class directly.
 */
#include "game/screens/DarkModalPro.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "framework/core/util/KeshTool.h"
#include "game/progression/VellicorGameManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class DarkModalProTest : public ScreensTest {
protected:
    // Activates the object only after the image is assigned, so the component wakes with its
    // background. Waking also makes it the current controller, replacing an earlier one.
    DarkModalPro* Make(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* image = go->AddComponent<Image>();
        image->color = {0, 0, 0, 0.3f};
        auto* dark = go->AddComponent<DarkModalPro>();
        dark->darkBackgroundImage = Ptr<Graphic>(image);
        go->SetActive(true);
        return dark;
    }
};

TEST_F(DarkModalProTest, TheStoryLockKeepsCloseEnableAsItWas) {
    struct Case {
        bool locked;
        bool expected;
    };
    const Case cases[] = {{false, false}, {true, true}};
    DarkModalPro* dark = Make("Dark");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked);
        // The lock must be off before CloseEnable(true), or a lock left by the previous row would
        // block the reset.
        DarkModalPro::StroyLock() = false;
        DarkModalPro::CloseEnable(true);
        DarkModalPro::StroyLock() = c.locked;
        DarkModalPro::CloseEnable(false);
        // Under the lock the call with false is ignored and the value stays true. Without it the
        // value becomes false.
        EXPECT_EQ(DarkModalPro::CloseEnable(), c.expected);
        EXPECT_EQ(dark->isEnableModal, c.expected);
    }
}

// Through the game mode's real screen hooks: in story mode a click on the dark background leaves
// the window open; back in play mode the same click closes it.
TEST_F(DarkModalProTest, StoryModeThroughTheGameModeKeepsTheWindowOnADarkClick) {
    // Anchored to all four corners of its parent, so it lies under any point the window does not
    // cover. The `ref` 2 names the Image whose `id` is 2.
    WriteContent("Resources/Prefabs/DarkPro.json",
                 R"({"root": {"name": "Dark", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "Image", "id": 2, "fields": {"color": [0, 0, 0, 0]}},
                       {"type": "DarkModalPro", "fields": {"darkBackgroundImage": {"ref": 2}}}]}})");
    WriteContent("Resources/Windows/Form.json", R"({"root": {"name": "Form", "active": false, "rectTransform": {"sizeDelta": [400, 300]},
        "components": [{"type": "UI_FormWindow", "fields": {"child": {"ref": 2}}}],
        "children": [{"id": 2, "name": "Content", "rectTransform": {}}]}})");
    StartRoot(false, "Prefabs/DarkPro");
    // Lets the injected mouse position hit graphics on this canvas; the clicks below depend on it.
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    ASSERT_NE(DarkModalPro::darkModalController(), nullptr);
    auto clickDark = [this] {
        Input::InjectMouseMove({200, 200});  // on the background, away from the window and the edges
        Input::InjectMouseButton(0, true);
        // The press gets its own frame before the release, so the event system sees the two
        // changes one after the other.
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    };

    GUIControl::OpenWindow("Form", false, {std::string("Form"), std::string("x")});
    StepSeconds(0.6f);  // past the form's busy time
    VellicorGameManager::InStoryModel();
    StepSeconds(0.6f);
    EXPECT_FALSE(DarkModalPro::CloseEnable());
    clickDark();
    StepSeconds(0.6f);
    EXPECT_TRUE(GUIControl::IsCurrentWindow("Form"));

    VellicorGameManager::InPlayModel();
    StepSeconds(0.6f);
    EXPECT_TRUE(DarkModalPro::CloseEnable());
    clickDark();
    StepSeconds(0.6f);
    // This also proves that the click reaches the background, so the window staying open in story
    // mode was not a missed click.
    EXPECT_FALSE(GUIControl::IsWindowShow("Form"));
}

TEST_F(DarkModalProTest, ASecondDarkModalLogsAndTakesOver) {
    DarkModalPro* first = Make("First");
    EXPECT_EQ(DarkModalPro::darkModalController(), first);
    EXPECT_EQ(log.Count("错误的情况, DarkModal已在场上存在"), 0);
    DarkModalPro* second = Make("Second");
    EXPECT_EQ(log.Count("错误的情况, DarkModal已在场上存在"), 1);
    EXPECT_EQ(DarkModalPro::darkModalController(), second);
    KeshTool::DestroyObject(second->gameObject());
    Step();
    // The first instance does not take the role back, although it still exists.
    EXPECT_EQ(DarkModalPro::darkModalController(), nullptr);
    EXPECT_FALSE(DarkModalPro::CloseEnable());
    // With no controller present the setter must simply return; reaching the end of the test is
    // the check.
    DarkModalPro::CloseEnable(true);
}

TEST_F(DarkModalProTest, DarkensAtOnceAndClearsOverTime) {
    DarkModalPro* dark = Make("Dark");
    dark->DarkModalDarkImmediately();
    EXPECT_EQ(dark->color(), (Color{0, 0, 0, 1}));
    dark->DarkModalClear(0.5f);
    StepSeconds(0.25f);
    // Half of the 0.5 s has passed, so alpha is about 0.5; the tolerance allows for whole frames.
    EXPECT_NEAR(dark->color().a, 0.5, 0.1);
    StepSeconds(0.3f);
    EXPECT_EQ(dark->color(), (Color{0, 0, 0, 0}));
    dark->RaycastTarget(false);
    EXPECT_FALSE(dark->RaycastTarget());
}

}  // namespace
}  // namespace kesh::test
