/*
 * Drives the prop bar and its bubbles: filling the bar from owned and queued props, opening and
 * closing it, showing names on a tap, and dragging a bubble onto a use area or another bubble. A
 * drag ends either in a use event or with the bubble back in its place. The drop tests start with
 * a bar of three props and record the uses. Owned props and statuses outlive a single drag, so the
 * loops clear or rename them between cases, and many checks wait for the bar's delays.
 */
#include "game/screens/PropItems.h"

#include "engine/ui/CanvasWalk.h"
#include "game/screens/FingerControls.h"
#include "tests/game/progression/PropFixture.h"

namespace kesh::test {
namespace {

using PropBarTest = PropTest;

TEST_F(PropBarTest, ShowingGrantsQueuedPropsAndMakesABubbleForEachUnusedProp) {
    Props().AddPropItem("Item_Key");
    Props().AddPropItem("Item_Can");
    // A used prop stays in the data but gets no bubble, which is why the key is absent from the
    // list below.
    Props().UsePropItem("Item_Key");
    // Showing the bar empties the queue and grants what was in it. The listener is added after the
    // two direct adds, so only this prop is counted.
    Queue().Add("Item_Oil");
    int got = 0;
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<std::string>(this, "got", [&](std::string) { ++got; }));
    UI_PropItemManager::Show();
    Step();
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(Props().IsGetPropItem("Item_Oil"));
    EXPECT_EQ(got, 1);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_Can", "Item_Oil"})) << "one bubble each, none for the used key";
    EXPECT_EQ(Bar()->bbar->skin, "black");

    // The bar goes with the game view; a get afterwards reaches nothing that is gone.
    UI_PropItemManager::Close();
    Step();
    EXPECT_EQ(Bar(), nullptr);
    // With the bar gone, the get and the use change only the data. The next Show builds the
    // bubbles from it: the can is now used, the oil and the new oil can remain.
    Props().AddPropItem("Item_OilCan");
    Props().UsePropItem("Item_Can");
    StepSeconds(1);
    UI_PropItemManager::Show();
    Step();
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_Oil", "Item_OilCan"}));
}

TEST_F(PropBarTest, APropGotWhileTheBarIsClosedOpensItAndShowsHalfASecondLater) {
    UI_PropItemManager::Show();
    Step();
    ASSERT_FALSE(Bar()->bbar->opened);
    Props().AddPropItem("Item_Key");
    // 0.4 s is still inside the half second given to the opening bar; the next 0.2 s takes it to
    // 0.6 s and the bubble is there.
    StepSeconds(0.4f);
    EXPECT_TRUE(Bubbles().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_Key"}));
    EXPECT_TRUE(Bar()->bbar->opened);
    // Open: the next one comes at once, placed after the first.
    Props().AddPropItem("Item_Can");
    Step(2);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_Key", "Item_Can"}));
    StepSeconds(0.5f);
    // Places count from one, so the first bubble ends at 40 * 1 * 2.1 = 84 and the second at 168.
    // The half second before this lets them slide there.
    EXPECT_FLOAT_EQ(Bubble("Item_Key")->propItem->transform()->localPosition().x, 40 * 1 * 2.1f);
    EXPECT_FLOAT_EQ(Bubble("Item_Can")->propItem->transform()->localPosition().x, 40 * 2 * 2.1f);
}

TEST_F(PropBarTest, TwoTapsOnTheButtonWithinHalfASecondToggleOnce) {
    ShowBar({"Item_Key"});
    BubbleBar* button = Bar()->bbar.get();
    ASSERT_TRUE(button->opened);
    button->OnClick();
    StepSeconds(0.2f);
    // Only 0.2 s after the first tap, so it is ignored. Had it counted, the bar would be open
    // again at the check below.
    button->OnClick();
    StepSeconds(0.4f);
    EXPECT_FALSE(button->opened);
    EXPECT_EQ(button->bubleGroup->alpha, 0);
    StepSeconds(0.3f);
    // By now 0.7 s have passed since the ignored tap and 0.9 s since the one that counted, so this
    // tap is accepted.
    button->OnClick();
    StepSeconds(0.4f);
    EXPECT_TRUE(button->opened);
}

TEST_F(PropBarTest, TheNameShowsOnATapForAboutOnePointSevenSeconds) {
    ShowBar({"Item_Key", "Item_Can"});
    PropItemDrag* key = Bubble("Item_Key");
    PropItemDrag* can = Bubble("Item_Can");
    // The bubble gets a text of its own here, starting fully transparent so that only a tap can
    // make it visible.
    GameObject* label = GameObject::Create("Name", key->transform(), true);
    key->itemText = Ptr<Text>(label->AddComponent<Text>());
    key->itemText->color.a = 0;
    std::string selected;
    KeshEventCenter::AddListener("OnSelectBubble", EventHandle<std::string>(this, "sel", [&](std::string id) { selected = id; }));
    PointerEventData e;
    key->OnPointerClick(e);
    // Times add up from the tap: the name is full at 0.3 s, still full at 1.5 s and gone at 2.0 s.
    StepSeconds(0.3f);
    EXPECT_EQ(selected, "Item_Key");
    EXPECT_FLOAT_EQ(key->itemText->color.a, 1);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(key->itemText->color.a, 1);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(key->itemText->color.a, 0);

    // Another bubble's tap hides this name at once; a tap right after a drag shows nothing.
    key->OnPointerClick(e);
    StepSeconds(0.3f);
    can->OnPointerClick(e);
    // Checked without a step in between, so the other name must vanish within the click itself and
    // not fade.
    EXPECT_FLOAT_EQ(key->itemText->color.a, 0);
    // Stands for a drag that has just ended. The tap is swallowed and clears the flag, so just one
    // tap is lost.
    Bar()->isDraging = true;
    key->OnPointerClick(e);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(key->itemText->color.a, 0);
    EXPECT_FALSE(Bar()->isDraging);
    key->OnPointerClick(e);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(key->itemText->color.a, 1) << "the next tap shows it";
}

TEST_F(PropBarTest, TheStripIgnoresTheFingerWhileABubbleIsDragged) {
    ShowBar({"Item_Key"});
    // Set for both passes, so that the drag flag is the only difference between them.
    VellicorGameManager::gameViewInitialized() = true;
    auto* strip = GameObject::Create("Swipes")->AddComponent<FingerScrollCtl>();
    int ups = 0;
    strip->onSwipeUp.AddListener(Delegate<void()>(this, "up", [&] { ++ups; }));
    for (bool dragging : {true, false}) {
        SCOPED_TRACE(dragging ? "dragging" : "not dragging");
        ups = 0;
        Bar()->isDraging = dragging;
        strip->OnDragBegin({});
        // A move of 5 upwards is enough for one swipe when no bubble is being dragged.
        strip->OnDragMove({0, 5});
        EXPECT_EQ(ups, dragging ? 0 : 1);
        strip->OnDragEnd({});
    }
}

TEST_F(PropBarTest, TheBarStaysOverTheWindowsWhileAnyTakerStillAsks) {
    ShowBar({"Item_Can"});
    UI_PropItemManager* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // The components are looked up on each call because they may be missing until the bar is
    // raised. Being drawn on top is not enough: the raycaster must be enabled too, or the raised
    // bar would take no touches.
    auto drawnOver = [bar] {
        const Canvas* own = bar->GetComponent<Canvas>();
        const GraphicRaycaster* hits = bar->GetComponent<GraphicRaycaster>();
        return own && own->overrideSorting && own->renderOrder() > 100 && hits && hits->enabled();
    };
    EXPECT_FALSE(drawnOver());
    // Two takers: the bar goes back under the windows only when both have let go; one more
    // release than asks leaves it down.
    bar->RaiseOverWindows(true);
    bar->RaiseOverWindows(true);
    EXPECT_TRUE(drawnOver());
    bar->RaiseOverWindows(false);
    EXPECT_TRUE(drawnOver());
    bar->RaiseOverWindows(false);
    bar->RaiseOverWindows(false);
    EXPECT_FALSE(drawnOver());
    EXPECT_FALSE(bar->RaisedOverWindows());
    // The count of takers has to stop at zero. If the extra release had taken it to -1, this
    // request would only bring it back to 0 and the bar would stay down.
    bar->RaiseOverWindows(true);
    EXPECT_TRUE(drawnOver());
}

class PropDropTest : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        ShowBar({"Item_Can", "Item_Oil", "Item_OilCan"});
        // Starts the record empty, so a test sees only the uses it causes itself.
        used.clear();
        GameEventCenter::AddListener(EventId::PropItemUse,
                                     EventHandle<std::string>(this, "used", [this](std::string id) { used.push_back(id); }));
    }
    // World x and y are taken as the screen point directly, with no camera in between.
    static Vector2 ScreenOf(const char* id) {
        Vector3 at = Bubble(id)->transform()->position();
        return {at.x, at.y};
    }
    std::vector<std::string> used;
};

TEST_F(PropDropTest, DropsOnUseAreas) {
    struct Case {
        const char* name;
        bool uiArea, worldArea;
        bool windowOpen;
        bool used;
        int uiStatus, worldStatus;
    };
    // An open window blocks areas in the world but not those in the UI. Where two areas lie under
    // the same drop, both set their status, yet the prop is used once and one event is fired.
    const Case cases[] = {
        {"a UI area", true, false, false, true, 1, 0},
        {"a world area", false, true, false, true, 0, 1},
        {"a UI area while a window is open", true, false, true, true, 1, 0},
        {"a world area while a window is open: ignored", false, true, true, false, 0, 0},
        {"two areas at once: one use, both apply", true, true, false, true, 1, 1},
    };
    const Vector2 drop{700, 700};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Statuses last beyond a case, so each run gets names of its own, such as ui0 and world1,
        // and cannot read a result left by an earlier one.
        const std::string suffix = std::to_string(run++);
        // Opened before the areas are made and the bubble is dragged, so the window is already up
        // at the drop.
        if (c.windowOpen) GUIControl::OpenWindow("Form");
        Step();
        PropItemUseArea* ui = c.uiArea ? UseArea("UiArea", true, drop, {"Item_OilCan"}, "ui" + suffix) : nullptr;
        PropItemUseArea* world = c.worldArea ? UseArea("WorldArea", false, drop, {"Item_OilCan"}, "world" + suffix) : nullptr;
        Step();
        PropItemDrag* bubble = Bubble("Item_OilCan");
        ASSERT_NE(bubble, nullptr);
        used.clear();
        DragTo(bubble, drop);
        // Compares the whole list, so a second use event from two overlapping areas would fail
        // here.
        EXPECT_EQ(used, c.used ? std::vector<std::string>{"Item_OilCan"} : std::vector<std::string>{});
        EXPECT_EQ(Status("ui" + suffix), c.uiStatus);
        EXPECT_EQ(Status("world" + suffix), c.worldStatus);
        if (c.used) {
            EXPECT_FALSE(Props().IsPropItemUsed("Item_Can")) << "only the dropped prop is used";
            if (ui) {
                EXPECT_FALSE(ui->gameObject()->activeSelf()) << "done areas hide";
            }
        } else {
            // A refused drop puts the bubble back at its starting place and leaves the failure
            // animation playing.
            EXPECT_EQ(bubble->Rect()->anchoredPosition.x, 0) << "springs back";
            EXPECT_EQ(bubble->playing, bubble->useFailAnim);
        }
        // The next case starts with the prop unused again.
        GUIControl::CloseAllWindows();
        // An area the case did not ask for is null and is skipped. The others must go, or they
        // would catch the next drop at the same point.
        for (PropItemUseArea* area : {ui, world})
            if (area) DestroyImmediate(area->gameObject());
        UI_PropItemManager::Close();
        // Clearing and adding again makes the prop owned but unused. This is done while the bar is
        // closed, so the Show after it builds a new bubble from the data, and the wait covers the
        // bar's opening.
        Props().ClearPropItem("Item_OilCan");
        Props().AddPropItem("Item_OilCan");
        UI_PropItemManager::Show();
        Bar()->OpenBar();
        StepSeconds(0.6f);
    }
}

TEST_F(PropDropTest, AnAreaOfSeveralPropsAppliesOnlyWhenTheLastIsUsed) {
    struct Case {
        const char* name;
        bool chooseOne;
        std::vector<int> appliedAfter;  // status after each of the three uses
    };
    // With all three needed the status stays 0 after the first two uses and becomes 1 with the
    // third. With one enough it is 1 from the first use on, and the later uses leave it there.
    const Case cases[] = {
        {"all three needed", false, {0, 0, 1}},
        {"one is enough", true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same status name, so the result of the first must be wiped before the
        // second.
        ResetWorld();
        for (const char* id : {"Item_Can", "Item_Oil", "Item_Key"}) Props().AddPropItem(id);
        PropItemUseArea* area = UseArea("Box", false, {100, 100}, {"Item_Can", "Item_Oil", "Item_Key"}, "box", c.chooseOne);
        // Otherwise the area could hide once it is done, and in the second case that would be
        // after the first prop.
        area->isAutoHide = false;
        std::vector<int> applied;
        for (const char* id : {"Item_Can", "Item_Oil", "Item_Key"}) {
            // Accepting a prop and applying the area are separate: the call returns true for a
            // prop on the list even while others are still needed.
            EXPECT_TRUE(area->CheckUse(id));
            applied.push_back(Status("box"));
        }
        EXPECT_EQ(applied, c.appliedAfter);
        EXPECT_FALSE(area->CheckUse("Item_OilCan")) << "not one of its props";
        EXPECT_EQ(log.Count("已经被使用"), 0) << "the form's prop-use status is not applied again";
        DestroyImmediate(area->gameObject());
    }
}

TEST_F(PropDropTest, ADoneAreaHidesWhenTheRoomStarts) {
    // The prop is used before the area exists, so the area has to find this out from the saved
    // data when it starts, without any drop.
    Props().UsePropItem("Item_Can");
    PropItemUseArea* area = UseArea("Done", false, {100, 100}, {"Item_Can"}, "done");
    Step();
    EXPECT_FALSE(area->gameObject()->activeSelf());
}

TEST_F(PropDropTest, CombiningIsTestedOneWayOnly) {
    // The can's row lists the oil: the oil dropped on the can combines.
    DragTo(Bubble("Item_Can"), ScreenOf("Item_Oil"));
    // The row that counts is that of the bubble dropped on, searched for the one being dragged. A
    // refused pair uses neither prop and opens no popup.
    EXPECT_TRUE(used.empty()) << "the oil's row lists nothing";
    PropItemDrag* can = Bubble("Item_Can");
    EXPECT_EQ(can->Rect()->anchoredPosition.x, 0);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::PopupProp));

    Step();
    DragTo(Bubble("Item_Oil"), ScreenOf("Item_Can"));
    // The dragged prop is used first, then the one it was dropped on.
    EXPECT_EQ(used, (std::vector<std::string>{"Item_Oil", "Item_Can"}));
    Step();
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::PopupProp));
    // The result stays in the queue while its popup is open, as nothing has tapped it away yet.
    EXPECT_EQ(Queue().Count(), 1);
    EXPECT_EQ(Queue().Data()->_data.front(), "Item_OilCan");
    StepSeconds(0.5f);
    // The two used bubbles are gone. The oil can shown here is the one from the setup, since the
    // combined one is still waiting in the popup.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_OilCan"}));
}

TEST_F(PropDropTest, ABubbleWithoutATableRowIsSkippedWithALogLine) {
    ResetWorld();
    UI_PropItemManager::Close();
    // Item_Stray can be owned and gets a bubble without having a row in the item table; the row is
    // looked up only when something is dropped on it.
    ShowBar({"Item_Stray", "Item_Oil"});
    used.clear();
    DragTo(Bubble("Item_Oil"), ScreenOf("Item_Stray"));
    // The missing row is reported once and the drop then counts as refused: nothing is used and
    // the oil returns to its place.
    EXPECT_EQ(log.Count("PropItemDrag: no row for prop Item_Stray in the item table"), 1);
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(Bubble("Item_Oil")->Rect()->anchoredPosition.x, 0);
}

TEST_F(PropDropTest, AShortDragSpringsBackWithoutThePopOut) {
    struct Case {
        const char* name;
        Vector2 by;
        bool out;
    };
    // The short drag covers about 28 units and keeps the bubble in its normal animation; the long
    // one moves it 300 up and switches it to the pulled-out one.
    const Case cases[] = {
        {"short", {20, 20}, false},
        {"long", {0, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropItemDrag* bubble = Bubble("Item_Can");
        const Vector2 from = ScreenOf(bubble->id.c_str());
        PointerEventData e;
        e.position = from;
        // The pointer events are sent one by one, in the order of a real drag, so that the state
        // in the middle can be checked before the release.
        bubble->OnPointerDown(e);
        bubble->OnBeginDrag(e);
        e.position = from + c.by;
        bubble->OnDrag(e);
        EXPECT_EQ(bubble->playing, c.out ? bubble->dragOutAnim : bubble->actGet);
        EXPECT_EQ(bubble->_isOut, c.out);
        bubble->OnEndDrag(e);
        // The release fails over empty space in both cases, so the failure animation plays even if
        // the bubble never popped out.
        EXPECT_EQ(bubble->playing, bubble->useFailAnim);
        EXPECT_FALSE(bubble->_isOut);
        EXPECT_EQ(bubble->Rect()->anchoredPosition.y, 0);
        EXPECT_FALSE(Bar()->isDraging);
        Step();
    }
}

TEST_F(PropDropTest, DragsWaitForTheGatesAndThePropGetWindow) {
    PropItemDrag* bubble = Bubble("Item_Can");
    const Vector3 before = bubble->transform()->position();
    // One flag is lowered before the other is raised, so each refusal rests on a single gate.
    VellicorGameManager::propGetWindowShowing() = true;
    DragTo(bubble, {900, 900});
    EXPECT_EQ(bubble->transform()->position().y, before.y) << "refused while the prop-get window shows";
    VellicorGameManager::propGetWindowShowing() = false;
    VellicorGameManager::miniGameUnlocking() = true;
    DragTo(bubble, {900, 900});
    EXPECT_EQ(bubble->transform()->position().y, before.y);
    EXPECT_TRUE(used.empty());
}

}  // namespace
}  // namespace kesh::test
