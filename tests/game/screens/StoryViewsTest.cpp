// The story view's skip button, the ending window and the replayed mini-game's view.
#include "framework/core/input/KeshInputManager.h"
#include "game/progression/Flows.h"
#include "game/screens/StoryScreens.h"
#include "kits/service/Visitor.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// Writes small layouts for the story view, the ending window and a diary window, then starts the
// root object so that the screens can be opened by name. The ref numbers in the layouts point to
// the child with that id.
class StoryViewsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Skip is active in this layout, so finding it hidden later shows that the view hid it.
        WriteContent("Resources/Views/Story.json", R"({"root": {"name": "Story", "active": false, "rectTransform": {},
            "components": [{"type": "UI_StoryView", "fields": {"skipObj": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Skip", "rectTransform": {}}]}})");
        WriteContent("Resources/Windows/Ending.json", R"({"root": {"name": "Ending", "active": false, "rectTransform": {},
            "components": [{"type": "UI_EndingWindow", "fields": {"child": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}}]}})");
        // A plain window with no behaviour of its own, used to occupy the screen while the ending
        // opens.
        WriteContent("Resources/Windows/Diary.json", R"({"root": {"name": "Diary", "active": false, "rectTransform": {},
            "components": [{"type": "KeshWindow", "fields": {"child": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}}]}})");
        StartRoot(true);
    }
    // Hands the tap straight to the input manager, past pointer handling; the real input test
    // covers that path.
    static void Tap() { KeshInputManager::DoFingerTapEvent(0, {100, 100}, 1); }
};

TEST_F(StoryViewsTest, ATapShowsTheSkipButtonForThreeSecondsAndOnlyAShownButtonSkips) {
    int skips = 0;
    UI_StoryView::On_SkipHandle().Add(Delegate<void()>(this, "skip", [&] { ++skips; }));
    GUIControl::ChangeView(ScreenName::Story);
    Step(2);
    auto* story = dynamic_cast<UI_StoryView*>(GUIControl::GetView(ScreenName::Story));
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->skipObj->activeSelf()) << "hidden before the first frame";
    // Clicking while the button is hidden must not raise the skip event.
    story->ClickSkipBtn();
    EXPECT_EQ(skips, 0);
    Tap();
    EXPECT_TRUE(story->skipObj->activeSelf());
    StepSeconds(2);
    Tap();  // does not extend
    // 3.1 s after the first tap but only 1.1 s after the second, so the button goes by the first
    // tap's time.
    StepSeconds(1.1f);
    EXPECT_FALSE(story->skipObj->activeSelf());
    Tap();
    story->ClickSkipBtn();
    EXPECT_EQ(skips, 1);
    // Closed, it no longer hears taps; destroyed, its pending hide is dropped.
    GUIControl::ChangeView(std::string());
    Step(30);
    EXPECT_FALSE(story->skipObj->activeSelf());
    // A view that still listened would set isSkipBtnShow here.
    Tap();
    EXPECT_FALSE(story->isSkipBtnShow);
    GUIControl::ChangeView(ScreenName::Story);
    Step(2);
    Tap();
    // Destroyed with the 3 s hide still pending. The wait passes that moment and the last tap
    // looks for a listener left behind; neither may reach the destroyed view, and there is no
    // value left to compare.
    DestroyImmediate(story->gameObject());
    StepSeconds(3.5f);
    Tap();
}

TEST_F(StoryViewsTest, ATapThroughRealInputShowsTheSkipButton) {
    GUIControl::ChangeView(ScreenName::Story);
    Step(2);
    auto* story = dynamic_cast<UI_StoryView*>(GUIControl::GetView(ScreenName::Story));
    ASSERT_NE(story, nullptr);
    for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
        // Longer than the 3 s the button stays, so each pointer starts with it hidden.
        StepSeconds(3.5f);
        ASSERT_FALSE(story->skipObj->activeSelf());
        PressAndRelease(pointer, {100, 100});
        EXPECT_TRUE(story->skipObj->activeSelf());
    }
}

TEST_F(StoryViewsTest, TheEndingBackgroundClosesWithoutCreditsAndItsButtonStartsThem) {
    GUIControl::OpenWindow(ScreenName::Ending);
    Step(30);
    auto* ending = dynamic_cast<UI_EndingWindow*>(GUIControl::GetWindow(ScreenName::Ending));
    ASSERT_NE(ending, nullptr);
    // A click on the dark background only closes the window; no flow is started.
    ending->ClickDarkModal();
    Step(30);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Ending));
    EXPECT_EQ(Visitor::Flow().Current(), nullptr);
    GUIControl::OpenWindow(ScreenName::Ending);
    Step(30);
    // The pointer from the first opening is used again: closing hides the window but keeps its
    // object.
    ending->ShowPauseWindow();
    EXPECT_NE(dynamic_cast<FlowCurtainCall*>(Visitor::Flow().Current()), nullptr);
}

// The ending opened over the diary would take the click meant for the diary's back button.
TEST_F(StoryViewsTest, TheEndingOpenedOverAnotherWindowWaitsUntilItCloses) {
    GUIControl::OpenWindow(ScreenName::Diary);
    Step(30);
    GUIControl::OpenWindow(ScreenName::Ending);
    Step(30);
    auto* ending = dynamic_cast<UI_EndingWindow*>(GUIControl::GetWindow(ScreenName::Ending));
    ASSERT_NE(ending, nullptr);
    // While it waits, the ending already exists and can be fetched, but it does not count as
    // shown.
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Ending));
    EXPECT_TRUE(ending->IsWaiting());
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Diary));
    // Closing the diary is what releases the ending; the test does not open it a second time.
    GUIControl::CloseWindow(ScreenName::Diary);
    Step(30);
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Ending));
    EXPECT_TRUE(ending->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ending->IsWaiting());

    // Gone while it waits, it leaves nothing behind that a later close could reach.
    ending->CloseScreen();
    Step(30);
    // The same order as above, but this time the ending is destroyed before the diary closes.
    GUIControl::OpenWindow(ScreenName::Diary);
    Step(30);
    GUIControl::OpenWindow(ScreenName::Ending);
    Step(30);
    ASSERT_TRUE(ending->IsWaiting());
    DestroyImmediate(ending->gameObject());
    GUIControl::CloseWindow(ScreenName::Diary);
    Step(30);
    // The diary's close must find no waiting entry for the destroyed window.
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Ending));
}

TEST_F(StoryViewsTest, TheReplayViewHidesItsGroupAndGoesBackToTheGame) {
    GameObject* go = GameObject::Create("MGame", nullptr, true);
    // Inactive until the canvas group is in place next to the view, which CloseGroup works on.
    go->SetActive(false);
    auto* group = go->AddComponent<CanvasGroup>();
    auto* view = go->AddComponent<UI_MGameView>();
    go->SetActive(true);
    Step();
    EXPECT_EQ(UI_MGameView::instance().get(), view);
    // Hides through the group alone: it becomes transparent and stops taking input, while the
    // object stays active.
    view->CloseGroup();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    view->OnBackScreenHandle();
    EXPECT_NE(dynamic_cast<FlowMainGame*>(Visitor::Flow().Current()), nullptr);
    DestroyImmediate(go);
    // The shared instance is set once the view has started and has to be empty again after it is
    // destroyed, or later callers would reach a dead view.
    EXPECT_EQ(UI_MGameView::instance().get(), nullptr);
}

}  // namespace
}  // namespace kesh::test
