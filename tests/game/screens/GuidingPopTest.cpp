/*
 * Drives guides through enabling, status writes, scroll events and time, and checks when their
 * bars appear in the shared GuidingPop overlay. A guide holds its own opened mark, while its bar
 * lives in the overlay's static dictionary under the guide's id, so the two can differ: a bar may
 * go while the mark stays, or stay while the guide is disabled. Completion is a third state, kept
 * as a saved status and read back from there. The overlay comes into being with an open and can be
 * destroyed and made again under a living guide.
 */
#include "game/screens/GuidingPop.h"

#include "framework/core/events/KeshEventCenter.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/progression/HintFixture.h"

namespace kesh::test {
namespace {

class GuidingPopTest : public HintTest {
protected:
    // A UI guide on its own object, disabled until the case enables it.
    GuideCtrl* MakeGuide(const std::string& id) {
        GameObject* go = GameObject::Create("Guide_" + id, uiLayer, true);
        // Inactive while a test fills in the fields, because enabling the guide already acts on
        // them.
        go->SetActive(false);
        auto* guide = go->AddComponent<GuideCtrl>();
        guide->ui = true;
        guide->id = id;
        guide->loop = "point";
        // Shared by all guides made here, so once one has completed, a guide enabled later in the
        // same world counts as completed too.
        guide->completedStatus = StatusParam(SaveType::GameStatus, "guide-done");
        return guide;
    }
    static StatusArgs Test(const char* id) {
        StatusArgs test;
        test.status = StatusParam(SaveType::GameStatus, id);
        // With this the test holds as soon as the status has been written.
        test.condition = true;
        return test;
    }
    static void Write(const char* id) { GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, id)); }
    static bool Completed() { return GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, "guide-done")); }
    // Looks the id up without adding it, and counts an entry only while its pointer refers to a
    // living bar.
    static bool BarUp(const std::string& id) {
        auto found = GuidingPop::guideDic().find(id);
        return found != GuidingPop::guideDic().end() && found->second;
    }
};

// What happens to a guide, step by step, and what is seen after each step.
enum class Act { Enable, Disable, WriteOpen, WriteClose, WriteOther, ScrollUp, ScrollDown, WaitDelta };
// One act and what must hold a frame later. opened is compared with both the guide's own mark and
// its bar in the overlay.
struct Expect {
    Act act;
    bool opened;
    bool completed;
};
// The two test flags give the guide one open test on "guide-open" and one close test on
// "guide-close"; without them its lists stay empty. With linkAndData a guide linked to the scroll
// listens to status changes as well.
struct GuideCase {
    const char* name;
    bool withOpenTest;
    bool withCloseTest;
    LinkScrollType link;
    bool linkAndData;
    bool autoClose;
    std::vector<Expect> steps;
};

TEST_F(GuidingPopTest, GuidesOpenCloseAndCompleteByStatusScrollAndTime) {
    using L = LinkScrollType;
    // Steps build on each other, so their order matters. In the fourth case the scroll opens the
    // guide again after a scroll close, since that did not complete it, but a scroll up after
    // "guide-close" does nothing. In the last case "guide-open" is written while no scroll up has
    // come, so the guide stays shut; the scroll up then finds the open test already holding and
    // opens it at once.
    const GuideCase cases[] = {
        {"no open tests: opens when enabled, no close tests: completes at the next change",
         false,
         false,
         L::None,
         false,
         false,
         {{Act::Enable, true, false}, {Act::WriteOther, false, true}, {Act::Disable, false, true}, {Act::Enable, false, true}}},
        {"opens on one status and completes on another",
         true,
         true,
         L::None,
         false,
         false,
         {{Act::Enable, false, false}, {Act::WriteOther, false, false}, {Act::WriteOpen, true, false}, {Act::WriteClose, false, true}}},
        {"auto close: the close test runs delta seconds after opening",
         false,
         false,
         L::None,
         false,
         true,
         {{Act::Enable, true, false}, {Act::WaitDelta, false, true}}},
        {"linked to the scroll alone: only the scroll opens it; a scroll close does not complete",
         false,
         true,
         L::OpenOnUpAndCloseOnDown,
         false,
         false,
         {{Act::Enable, false, false},
          {Act::WriteOther, false, false},
          {Act::ScrollUp, true, false},
          {Act::ScrollDown, false, false},
          {Act::ScrollUp, true, false},
          {Act::WriteClose, false, true},
          {Act::ScrollUp, false, true}}},
        {"close on up, open on down, with data: opens when enabled since no scroll was up",
         false,
         true,
         L::CloseOnUpAndOpenOnDown,
         true,
         false,
         {{Act::Enable, true, false}, {Act::ScrollUp, false, false}, {Act::WriteOther, false, false}, {Act::ScrollDown, true, false}}},
        {"open on up with data: a status change opens it only after a scroll up",
         true,
         true,
         L::OpenOnUpAndCloseOnDown,
         true,
         false,
         {{Act::Enable, false, false}, {Act::WriteOpen, false, false}, {Act::ScrollUp, true, false}, {Act::ScrollDown, false, false}}},
    };
    int caseNumber = 0;
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the statuses of the case before. A "guide-done" left over would keep the next
        // guide from opening.
        ResetWorld();
        // Each case its own id: a UI guide's bar outlives its component.
        const std::string id = "hand" + std::to_string(caseNumber++);
        GuideCtrl* guide = MakeGuide(id);
        // An empty list counts as holding, so a guide left without one does not wait for a status
        // on that side.
        if (c.withOpenTest) guide->openStatus = {Test("guide-open")};
        if (c.withCloseTest) guide->closeStatus = {Test("guide-close")};
        guide->linkToScroll = c.link;
        guide->lintToScrollAndData = c.linkAndData;
        guide->autoClose = c.autoClose;
        int n = 0;
        for (const Expect& e : c.steps) {
            SCOPED_TRACE("step " + std::to_string(n++));
            switch (e.act) {
                case Act::Enable:
                    guide->gameObject()->SetActive(true);
                    break;
                case Act::Disable:
                    guide->gameObject()->SetActive(false);
                    break;
                case Act::WriteOpen:
                    Write("guide-open");
                    break;
                case Act::WriteClose:
                    Write("guide-close");
                    break;
                case Act::WriteOther:
                    // No guide tests this status. Writing it merely makes the guide look at its
                    // tests again.
                    Write("guide-other");
                    break;
                case Act::ScrollUp:
                    KeshEventCenter::PostEvent("ScrollUp");
                    break;
                case Act::ScrollDown:
                    KeshEventCenter::PostEvent("ScrollDown");
                    break;
                case Act::WaitDelta:
                    // Slightly longer than delta, so the timer has run out even when frames do not
                    // add up to it exactly.
                    StepSeconds(guide->delta + 0.05f);
                    break;
            }
            Step();
            EXPECT_EQ(guide->isOpened, e.opened);
            // In these cases the mark and the bar go together; the menu test further down has them
            // differ.
            EXPECT_EQ(BarUp(id), e.opened);
            EXPECT_EQ(Completed(), e.completed);
        }
        // A guide left alive would hear the writes and scrolls of the next case.
        KeshTool::DestroyObject(guide->gameObject());
        Step();
    }
}

TEST_F(GuidingPopTest, ABarCarriesItsPlaceTipAndPointerAnimation) {
    GuideCtrl* guide = MakeGuide("tap");
    guide->pos = {120, -40, 0};
    guide->anchorMin = guide->anchorMax = {0, 1};
    guide->eulerZ = 30;
    guide->act = "tap";
    guide->skin = "LeftUp";
    guide->tipId = "guide_tip";
    guide->tipPos = {50, 60};
    guide->gameObject()->SetActive(true);
    ASSERT_TRUE(BarUp("tap"));
    GuidingBar* bar = GuidingPop::guideDic().at("tap").get();
    // The overlay sits in the window layer although the guide itself was made in the UI layer.
    EXPECT_EQ(GuidingPop::instance()->transform()->parent(), windowLayer);
    auto* rect = dynamic_cast<RectTransform*>(bar->transform());
    EXPECT_EQ(rect->anchorMin, Vector2(0, 1));
    EXPECT_EQ(rect->anchoredPosition, Vector2(120, -40));
    // The first child of a bar is its pointer, the second the panel with the tip.
    Transform* pointer = bar->transform()->GetChild(0);
    EXPECT_TRUE(pointer->gameObject()->activeSelf());
    EXPECT_NEAR(pointer->localEulerAngles().z, 30, 0.01f);
    EXPECT_EQ(SkinOf(pointer->gameObject()->GetComponent<SkeletonGraphic>()), "LeftUp");
    EXPECT_EQ(AnimOf(pointer->gameObject()->GetComponent<SkeletonGraphic>()), "tap") << "the one-shot plays before the loop";
    // Long enough for "tap" to end, after which the loop animation given by MakeGuide takes over.
    StepSeconds(0.4f);
    EXPECT_EQ(AnimOf(pointer->gameObject()->GetComponent<SkeletonGraphic>()), "point");
    Transform* panel = bar->transform()->GetChild(1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(dynamic_cast<RectTransform*>(panel)->anchoredPosition, Vector2(50, 60));
    // The background follows the measured height of the tip text, so the expected value is worked
    // out from the text and not written as a number.
    EXPECT_FLOAT_EQ(bar->bg->rect().height, PaddedHeight(60, bar->tmpUI->rectTransform()->rect().height, 100));

    // A guide without a tip or pointer shows neither.
    GuideCtrl* bare = MakeGuide("bare");
    // MakeGuide sets a loop, so it has to be emptied for the pointer to stay hidden.
    bare->loop = "";
    bare->gameObject()->SetActive(true);
    ASSERT_TRUE(BarUp("bare"));
    GuidingBar* bareBar = GuidingPop::guideDic().at("bare").get();
    EXPECT_FALSE(bareBar->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(bareBar->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(GuidingPopTest, TheMenuViewRemovesEveryBarAndAGuideShowsAgainOnlyAfterClosing) {
    // Gives the view change an actual view to load.
    WriteContent("Resources/Views/Menu.json",
                 R"({"root": {"name": "Menu", "active": false, "rectTransform": {}, "components": [{"type": "KeshView"}]}})");
    GuideCtrl* guide = MakeGuide("hand");
    guide->gameObject()->SetActive(true);
    ASSERT_TRUE(BarUp("hand"));
    GUIControl::ChangeView(ScreenName::Menu);
    Step();
    EXPECT_TRUE(GuidingPop::guideDic().empty());
    // Removing the bars does not tell the guide, which keeps its opened mark. That mark makes the
    // next CheckOpen do nothing until Close clears it.
    EXPECT_TRUE(guide->isOpened);
    guide->CheckOpen();
    EXPECT_FALSE(BarUp("hand")) << "still marked open, it does not open again";
    guide->Close();
    guide->CheckOpen();
    EXPECT_TRUE(BarUp("hand"));
    GuidingPop::Close("nobody");  // an id the overlay does not hold
    EXPECT_TRUE(BarUp("hand"));
}

TEST_F(GuidingPopTest, AWorldGuideClosesWhenDisabledAndACompletedOneRegistersNothing) {
    GuideCtrl* guide = MakeGuide("world");
    // The same steps give opposite results for the two kinds: disabling takes a world guide's bar
    // down, without completing it, while the bar of a UI guide stays.
    guide->ui = false;
    guide->gameObject()->SetActive(true);
    EXPECT_TRUE(BarUp("world"));
    guide->gameObject()->SetActive(false);
    EXPECT_FALSE(BarUp("world"));
    EXPECT_FALSE(Completed());

    GuideCtrl* staying = MakeGuide("ui");
    staying->gameObject()->SetActive(true);
    staying->gameObject()->SetActive(false);
    EXPECT_TRUE(BarUp("ui")) << "a UI guide without close flags stays while disabled";

    // Written before the guide is enabled, so the guide finds itself completed at that moment and
    // neither listens nor opens.
    Write("guide-done");
    GuideCtrl* done = MakeGuide("done");
    done->gameObject()->SetActive(true);
    EXPECT_TRUE(done->noRegister);
    EXPECT_FALSE(BarUp("done"));
    KeshTool::DestroyObject(done->gameObject());
    Step();
    KeshEventCenter::PostEvent("SaveDataChenged");  // nothing left listening on the destroyed guide

    GuidingPop::DestroyThis();
    Step();
    EXPECT_EQ(GuidingPop::instance(), nullptr);
    EXPECT_TRUE(GuidingPop::guideDic().empty());
    staying->Close();  // the overlay is gone: nothing happens

    // An overlay destroyed with its layer takes its bars along; the next open makes a new one.
    staying->Open();
    ASSERT_TRUE(BarUp("ui"));
    // This time the object is destroyed from outside, not through DestroyThis, and the static
    // instance and dictionary must be cleared all the same.
    KeshTool::DestroyObject(GuidingPop::instance()->gameObject());
    Step();
    EXPECT_EQ(GuidingPop::instance(), nullptr);
    EXPECT_TRUE(GuidingPop::guideDic().empty());
    staying->Close();
    staying->Open();
    EXPECT_TRUE(BarUp("ui"));
}

}  // namespace
}  // namespace kesh::test
