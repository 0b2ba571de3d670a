/*
 * Follows a prop from being handed out to being owned: it is queued, shown in a popup, flown to
 * the bar after a tap, and added only when the flight ends. The fixture opens the bar first, since
 * the flight needs its end point, and records the id of each prop got. Time steps matter
 * throughout, because the popup refuses to close during its first 0.8 seconds. Further tests cover
 * queued props, the names derived from ids, and scene areas that hand out a prop.
 */
#include "game/screens/PropItemGet.h"

#include "tests/game/progression/PropFixture.h"

namespace kesh::test {
namespace {

class PropGetTest : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        UI_PropItemManager::Show();
        Step();
        GameEventCenter::AddListener(EventId::PropItemGet,
                                     EventHandle<std::string>(this, "got", [this](std::string id) { got.push_back(id); }));
    }
    static UI_PropItemShowWindow* Window() { return dynamic_cast<UI_PropItemShowWindow*>(GUIControl::GetWindow(ScreenName::PopupProp)); }
    static bool Shown() { return GUIControl::IsWindowShow(ScreenName::PopupProp); }
    // Taps the window's background once it may close and lets the flight and the close run.
    void TapAway() {
        // The popup must be showing when this is called, as the window is used below without a
        // null check. The 0.85 s is just past the lock.
        StepSeconds(0.85f);
        Window()->OnClickModalHandle();
        StepSeconds(1.0f);
    }
    std::vector<std::string> got;
};

TEST_F(PropGetTest, TheWindowIgnoresTapsForItsFirstPointEightSeconds) {
    struct Case {
        const char* name;
        float after;
        bool back;
        bool closes;
    };
    // 0.7 s and 0.9 s lie on either side of the lock, and the tap and the back key must obey it
    // alike.
    const Case cases[] = {
        {"tap at 0.7 s", 0.7f, false, false},
        {"back key at 0.7 s", 0.7f, true, false},
        {"tap at 0.9 s", 0.9f, false, true},
        {"back key at 0.9 s", 0.9f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VellicorKeshManager::ShowPropItemWindow("Item_Key", nullptr, false);
        StepSeconds(c.after);
        EXPECT_TRUE(VellicorGameManager::propGetWindowShowing());
        if (c.back)
            Window()->BackScreen();
        else
            Window()->OnClickModalHandle();
        StepSeconds(1.0f);
        EXPECT_EQ(!Shown(), c.closes);
        EXPECT_EQ(Props().IsGetPropItem("Item_Key"), c.closes);
        EXPECT_EQ(VellicorGameManager::propGetWindowShowing(), !c.closes);
        // A refused tap leaves the popup up, so it is closed properly here. The prop is then
        // cleared, or the next case would start with it already owned.
        if (!c.closes) TapAway();
        Props().ClearPropItem("Item_Key");
        Step();
    }
}

TEST_F(PropGetTest, ThePictureFliesToTheEndOfTheBarAndOnlyThenIsThePropAdded) {
    Props().AddPropItem("Item_Can");
    Props().AddPropItem("Item_Oil");
    // A closed bar opens first and shows its bubbles half a second later, so this waits for both.
    // The two ids recorded so far belong to the setup and are dropped.
    StepSeconds(0.6f);
    got.clear();
    VellicorKeshManager::ShowPropItemWindow("Item_Key", nullptr, false);
    StepSeconds(0.85f);
    UI_PropItemShowWindow* window = Window();
    // Two bubbles in the bar: the end lies two steps past its first place.
    EXPECT_EQ(window->endPos->localPosition().x, -300 + 2 * 100);
    window->OnClickModalHandle();
    // Part of the way through the flight the picture has shrunk to somewhere between full size and
    // nothing. The tap here and the one after the flight must not add the prop again.
    StepSeconds(0.35f);
    window->OnClickModalHandle();
    EXPECT_GT(window->IteamObj->localScale().x, 0.1f);
    EXPECT_LT(window->IteamObj->localScale().x, 0.9f);
    EXPECT_TRUE(got.empty()) << "nothing is added during the flight";
    StepSeconds(0.5f);
    window->OnClickModalHandle();
    StepSeconds(0.5f);
    EXPECT_EQ(got, (std::vector<std::string>{"Item_Key"})) << "added once, however often tapped";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(window->IteamObj->localScale().x, 1) << "the picture is reset for the next show";
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Item_Can", "Item_Oil", "Item_Key"}));
}

TEST_F(PropGetTest, PropsHandedOutInARowAreShownAndAddedInTurn) {
    // Item_Can is handed out twice while it is still waiting, and the second request is dropped:
    // four calls leave three entries.
    for (const char* id : {"Item_Key", "Item_Can", "Item_Oil", "Item_Can"}) VellicorKeshManager::ShowPropItemWindow(id, nullptr, false);
    EXPECT_EQ(Queue().Count(), 3) << "queued once each";
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        Step();
        ASSERT_TRUE(Shown());
        // The id is read before the tap, while the window still shows this prop.
        shown.push_back(Window()->_itemId);
        TapAway();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Item_Key", "Item_Can", "Item_Oil"}));
    EXPECT_EQ(got, shown) << "each window adds the prop it shows";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Queue().Count(), 0);
}

TEST_F(PropGetTest, PictureAndNameKeys) {
    struct Case {
        const char* id;
        const char* picture;
        const char* key;
    };
    // The picture name swaps the Item_ prefix for Prop_ and keeps a trailing number. The name key
    // drops the number, so Item_Coin_2 and Item_Coin_3 share the text of Item_Coin.
    const Case cases[] = {
        {"Item_Honey", "Prop_Honey", "Item_Honey"},
        {"Item_Coin_2", "Prop_Coin_2", "Item_Coin"},
        {"Item_Coin_3", "Prop_Coin_3", "Item_Coin"},
        {"Item_Coin", "Prop_Coin", "Item_Coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(UI_PropItemShowWindow::PictureName(c.id), c.picture);
        EXPECT_EQ(UI_PropItemShowWindow::GetKey(c.id), c.key);
    }
    // The prefix is added only where it is missing, so both forms lead to the same row.
    EXPECT_EQ(PropItemDrag::RowId("Honey"), "Item_Honey");
    EXPECT_EQ(PropItemDrag::RowId("Item_Honey"), "Item_Honey");
}

TEST_F(PropGetTest, APropGetAreaHandsItsPropOutOnce) {
    auto area = [&](const char* name, const std::string& id) {
        GameObject* go = GameObject::Create(name);
        // The object is kept inactive while the component is added, so the id is in place before
        // the area becomes active.
        go->SetActive(false);
        auto* getArea = go->AddComponent<PropItemGetArea>();
        getArea->propItemId = id;
        go->SetActive(true);
        return getArea;
    };
    // An id of spaces counts as not set: it is reported in the log and no popup opens.
    PropItemGetArea* blank = area("Blank", "  ");
    blank->GetPropItem();
    EXPECT_EQ(log.Count("请设置获取的道具ID！"), 1);
    EXPECT_FALSE(Shown());

    PropItemGetArea* key = area("Key", "Item_Key");
    Step();
    PointerEventData e;
    // The accessor returns a reference, so the flag can be set through it. While it is up the
    // click is dropped, not kept for later, and a second click is needed.
    VellicorGameManager::levelFading() = true;
    key->OnClickHandle(e);
    EXPECT_EQ(Queue().Count(), 0) << "scene areas wait for the year fade";
    VellicorGameManager::levelFading() = false;
    // Taken before the click because the raw pointer is of no use once the area is destroyed,
    // while this one then tests false.
    Ptr<GameObject> keyObject(key->gameObject());
    key->OnClickHandle(e);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(keyObject) << "the area's target goes once the window opens";
    TapAway();
    EXPECT_TRUE(Props().IsGetPropItem("Item_Key"));

    // In a room entered again, an area of an owned prop removes its target at start.
    Ptr<GameObject> again(area("KeyAgain", "Item_Key")->gameObject());
    // The prop is owned since the tap above, so the new area goes without being clicked.
    Step(2);
    EXPECT_FALSE(again);
}

}  // namespace
}  // namespace kesh::test
