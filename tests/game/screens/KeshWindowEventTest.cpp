/*
 * Opens small windows written as JSON templates and checks what their event component does:
 * noticing another window's camera effect, firing the events of an object it is given, and closing
 * through an animation followed by a background fade. The templates are written before the root
 * starts, and the tests fetch a window by name, which also shows it. The closing tests run the
 * coroutine directly and step time against the fade's length in the template.
 */
#include "game/screens/KeshWindowEvent.h"

#include "framework/core/util/KeshTool.h"
#include "game/world/events/scene/ObjectEvent.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class KeshWindowEventTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Both windows come from one template with the name spliced in. The reference to id 3
        // binds fade_Back to the GraphicFade on the Back child, and its closeTime of 0.3 s is what
        // the waits in the closing tests are measured against.
        for (const char* name : {"Letter", "Photo"})
            WriteContent(std::string("Resources/Windows/") + name + ".json", std::string(R"({"root": {"name": ")") + name +
                                                                                 R"(", "active": false, "rectTransform": {},
                "components": [{"type": "KeshWindowEvent", "fields": {"fade_Back": {"ref": 3}, "hasCameraEffect": true}}],
                "children": [{"name": "Back", "rectTransform": {}, "components": [{"type": "CanvasGroup"},
                    {"type": "GraphicFade", "id": 3, "fields": {"closeTime": 0.3}}]}]}})");
        StartRoot();
    }
};

TEST_F(KeshWindowEventTest, OpenedWindowsSeeOtherCameraEffects) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(GUIControl::IsWindowShow("Letter"));
    EXPECT_FALSE(letter->CheckWindowsStatus()) << "its own effect does not count";
    KeshWindowEvent* photo = KeshWindowEvent::GetLoadWindow("Photo");
    EXPECT_TRUE(letter->CheckWindowsStatus());
    // Letter still has its own effect here, so a false result shows that the check looks at the
    // other windows only.
    photo->hasCameraEffect = false;
    EXPECT_FALSE(letter->CheckWindowsStatus());
}

// A window fires the events of the named object; a view those of its children too (active ones).
TEST_F(KeshWindowEventTest, WindowsAndViewsFireTheEventsOfTheObjectTheyAreGiven) {
    struct Case {
        bool view;
        bool ownFlipped, childFlipped;
    };
    // The window case flips only the group's own target, while the view case flips the active
    // child's target as well. The target of the inactive child stays as it was in both.
    const Case cases[] = {{false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        // Targets start active and firing an event switches them off, so an inactive target below
        // means that its event ran.
        GameObject* shown = GameObject::Create("Shown");
        GameObject* childShown = GameObject::Create("ChildShown");
        GameObject* hiddenShown = GameObject::Create("HiddenShown");
        auto* group = GameObject::Create("Group")->AddComponent<ObjectEvent>();
        group->go = Ptr<GameObject>(shown);
        auto* child = GameObject::Create("Child", group->transform())->AddComponent<ObjectEvent>();
        child->go = Ptr<GameObject>(childShown);
        GameObject* off = GameObject::Create("Off", group->transform());
        off->AddComponent<ObjectEvent>()->go = Ptr<GameObject>(hiddenShown);
        off->SetActive(false);
        GameObject* host = GameObject::Create("Host");
        // Both branches are cast to the shared base because the conditional needs one type, and
        // the call by name needs nothing more than that base.
        Reflectable* caller = c.view ? static_cast<Reflectable*>(host->AddComponent<KeshViewEvent>())
                                     : static_cast<Reflectable*>(KeshWindowEvent::GetLoadWindow("Letter"));
        ASSERT_NE(caller, nullptr);
        // As content calls it: the method by name with the event as its argument.
        ASSERT_TRUE(InvokeMethod(*caller, "EventOn", MethodArg(Ptr<Object>(group))));
        EXPECT_EQ(!shown->activeSelf(), c.ownFlipped) << c.view;
        EXPECT_EQ(!childShown->activeSelf(), c.childFlipped) << c.view;
        EXPECT_TRUE(hiddenShown->activeSelf()) << c.view;
        // A destroyed group fires nothing.
        Ptr<Object> held(group);
        // The held pointer stays while its target goes. A second firing would be caught, since the
        // flipped target would no longer match its expected state.
        DestroyImmediate(group->gameObject());
        EXPECT_TRUE(InvokeMethod(*caller, "EventOn", MethodArg(held)));
        EXPECT_EQ(!shown->activeSelf(), c.ownFlipped) << c.view;
    }
}

TEST_F(KeshWindowEventTest, FadeCloseWaitsForTheAnimationThenTheFade) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    bool playing = true;
    // Set by hand because the coroutine is started directly; the coroutine is expected to clear it
    // when it ends.
    letter->changing = true;
    letter->StartCoroutine(letter->AnimToFadeClose([&] { return playing; }));
    // Longer than the 0.3 s fade, so a fade started too early would already have hidden the
    // background. Once playing turns false, 0.1 s falls inside the fade and the further 0.4 s goes
    // past its end.
    StepSeconds(0.5f);
    EXPECT_TRUE(letter->Changing());
    EXPECT_TRUE(letter->fade_Back->gameObject()->activeSelf());
    playing = false;
    StepSeconds(0.1f);
    EXPECT_TRUE(GUIControl::IsWindowShow("Letter")) << "the background is still fading";
    StepSeconds(0.4f);
    EXPECT_FALSE(letter->fade_Back->gameObject()->activeSelf());
    EXPECT_FALSE(letter->Changing());
    EXPECT_FALSE(GUIControl::IsWindowShow("Letter"));
}

TEST_F(KeshWindowEventTest, FadeCloseEndsWhenTheFadeIsDestroyed) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    // A null predicate means there is no animation to wait for. The fade object then goes away
    // before it can finish, and the window must close all the same instead of waiting for it.
    letter->StartCoroutine(letter->AnimToFadeClose(nullptr));
    KeshTool::DestroyObject(letter->fade_Back->gameObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(GUIControl::IsWindowShow("Letter"));
}

}  // namespace
}  // namespace kesh::test
