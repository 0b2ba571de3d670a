// The developers' panel the chapter scenes carry (UI/GameDebugPanel): hidden as it wakes while the
// debug setting is off, shown with its tools wired while it is on.

#include "engine/scene/ContentReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/GameDebugPanel.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// Places the panel from the project's own content folder, so the tests check the template and
// settings as they are stored there, not a copy written by the test.
class DebugPanelTemplateTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Has to come before StartRoot, so that the root object starts with this content in place.
        UseContent(SourceDir() / "content");
        StartRoot();
    }
    // Sets the switch before creating the panel, because the panel reads it while waking. Uses
    // EXPECT and returns null on failure, since GoogleTest's ASSERT macros work only in functions
    // returning void; callers therefore assert on the result.
    GameObject* PlacePanel(bool debugger) {
        EXPECT_NE(KeshSetting::Instance(), nullptr);
        if (KeshSetting::Instance()) KeshSetting::Instance()->showDebugger = debugger;
        const GameObject* made = Resources::Load<GameObject>("UI/GameDebugPanel");
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        GameObject* panel = Instantiate(made, uiLayer);
        Step(2);
        return panel;
    }
};

TEST_F(DebugPanelTemplateTest, ShippedSettingsHideThePanelAsItWakes) {
    // Has to run before PlacePanel, which overwrites the stored value.
    ASSERT_FALSE(KeshSetting::Instance()->showDebugger) << "the shipped settings keep the developer tools off";
    GameObject* panel = PlacePanel(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("developer tools are off (KeshSetting.showDebugger): GameDebugPanel")) << log.Joined();
    // Hidden before its first frame: no margin strips were made.
    EXPECT_EQ(panel->transform()->Find("SafeMargins")->childCount(), 0);
}

TEST_F(DebugPanelTemplateTest, WithTheDebuggerOnThePanelShowsItsToolsWired) {
    GameObject* panel = PlacePanel(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    auto* tools = panel->GetComponent<GameDebugPanel>();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->_frameDebug);
    EXPECT_EQ(tools->_frameDebug->gameObject(), panel);
    EXPECT_TRUE(tools->debugGroup);
    ASSERT_NE(panel->GetComponent<PropGainTest>(), nullptr);
    EXPECT_EQ(panel->GetComponent<PropGainTest>()->count, 2);
    auto* margins = panel->transform()->Find("SafeMargins")->gameObject()->GetComponent<GUIBoxTest>();
    ASSERT_NE(margins, nullptr);
    // The hidden panel has no strips at all; here the two steps in PlacePanel have given it four.
    EXPECT_EQ(margins->boxes.size(), 4u);
    // Every button calls one handler of the panel's own components.
    Transform* buttons = panel->transform()->Find("Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->childCount(), 10);
    for (int i = 0; i < buttons->childCount(); ++i) {
        auto* button = buttons->GetChild(i)->gameObject()->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->gameObject()->name);
        ASSERT_EQ(button->onClick.GetPersistentEventCount(), 1);
        // The target must be a component, as its game object is compared with the panel next.
        auto* target = dynamic_cast<Component*>(button->onClick.calls[0].target.get());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->gameObject(), panel);
        // Handlers are stored by name and looked up through the type's reflection data, so
        // renaming one without updating the template fails here.
        EXPECT_NE(target->GetType().FindMethod(button->onClick.calls[0].method), nullptr);
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh::test
