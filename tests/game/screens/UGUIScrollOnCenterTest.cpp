/*
 * Exercises a component that scrolls a row of buttons so that a chosen child comes to the centre.
 * A choice, by index, key or transform, updates currentChildIndex at once and then eases the
 * content over several frames, snapping at the end. Moving the list by hand works the other way
 * round: the nearest child becomes the current one and isChange is set. The two paths share the
 * scroll view's change event, so the component stops listening to it during its own snap.
 */
#include "game/screens/UGUIScrollOnCenter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Gives null for an object without a RectTransform. The objects used here are created with one, so
// callers skip the check.
RectTransform* SnapRect(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// A scroll view whose content row holds four buttons 100 wide, at anchored x 0, 100, 200, 300.
class UGUIScrollOnCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* view = GameObject::Create("View", nullptr, true);
        // The view is inactive while the hierarchy is built, so the snap component wakes with its
        // four children in place.
        view->SetActive(false);
        scroll = view->AddComponent<ScrollRect>();
        // Unrestricted movement keeps the scroll view from pulling the content back from positions
        // such as -200.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        GameObject* content = GameObject::Create("Content", view->transform(), true);
        row = content->AddComponent<HorizontalLayoutGroup>();
        row->SetEnabled(false);  // the children keep the places the test gives them
        scroll->content = Ptr<RectTransform>(SnapRect(content));
        for (int i = 0; i < 4; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), content->transform(), true);
            SnapRect(item)->sizeDelta = {100, 40};
            item->AddComponent<Button>();
            GameObject::Create("Label", item->transform(), true)->AddComponent<Text>();
        }
        snap = content->AddComponent<UGUIScrollOnCenter>();
        view->SetActive(true);
        for (int i = 0; i < 4; ++i) Item(i)->anchoredPosition = {100.f * static_cast<float>(i), 0};
    }
    RectTransform* Item(int i) const { return dynamic_cast<RectTransform*>(row->transform()->GetChild(i)); }
    float ContentX() const { return SnapRect(row->gameObject())->anchoredPosition.x; }

    ScrollRect* scroll = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    UGUIScrollOnCenter* snap = nullptr;
};

TEST_F(UGUIScrollOnCenterTest, ChoosingAChildEasesTheRowToItAndSnapsWithinFiveUnits) {
    int changes = 0;
    snap->changeAction = [&changes] { ++changes; };
    snap->ButtonChooseSelf(2);
    EXPECT_EQ(snap->currentChildIndex, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(snap->IsMove());
    Step();
    // After one frame the row has left 0 but not reached -200, which shows that it eases instead
    // of jumping.
    EXPECT_LT(ContentX(), -1);
    EXPECT_GT(ContentX(), -199);
    StepSeconds(1);
    EXPECT_FALSE(snap->IsMove());
    // Child 2 sits at x 200, so the content must stop at exactly -200. The final snap is what
    // makes an exact comparison possible.
    EXPECT_FLOAT_EQ(ContentX(), -200);
    EXPECT_FALSE(scroll->inertia);
    snap->ButtonChooseSelf(9);  // outside the children: nothing
    EXPECT_EQ(snap->currentChildIndex, 2);
    EXPECT_FALSE(snap->IsMove());
}

TEST_F(UGUIScrollOnCenterTest, KeysChooseByNameOrByHandlerAndFallBackToTheFirstChild) {
    struct Case {
        const char* key;
        bool byHandler;
        int chosen;
    };
    const Case cases[] = {{"Item3", false, 3}, {"nobody", false, 0}, {"2", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Starting from child 1 makes the expected results 3, 0 and 2 real changes.
        snap->ButtonChooseSelf(1);
        ChildChooseHandler handler;
        // With a handler the key need not be a full name: "2" matches the end of "Item2". An empty
        // handler leaves the comparison by name.
        if (c.byHandler) handler = [](Transform* t, const std::string& k) { return t->gameObject()->name.ends_with(k); };
        snap->ButtonChooseSelf(c.key, handler);
        EXPECT_EQ(snap->currentChildIndex, c.chosen);
    }
    // The parent of an item is the row itself, so the index stays at 2 from the last case.
    snap->ButtonChooseSelf(Item(3)->parent());  // not a child
    EXPECT_EQ(snap->currentChildIndex, 2);
}

TEST_F(UGUIScrollOnCenterTest, MovingTheListTracksTheNearestChildAndTheSnapDoesNotChooseAgain) {
    // Child 2, at 40, is the closest to 0; child 1 is 60 away.
    SnapRect(row->gameObject())->anchoredPosition.x = -160;  // children at -160, -60, 40, 140
    snap->ScrollMoveEnd({});
    EXPECT_TRUE(snap->isChange);
    EXPECT_EQ(snap->currentChildIndex, 2);
    EXPECT_TRUE(scroll->inertia);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.01f);
    // Restyled by distance: the second child is 0.6 items away.
    EXPECT_NEAR(Item(1)->GetComponentInChildren<Text>()->color.a, 0.94f, 1e-5);

    snap->ButtonChooseSelf(2);
    EXPECT_FALSE(snap->isChange);
    int chosen = 0;
    // Installed after the choice, so it would count just a second choice made by the snap itself.
    snap->changeAction = [&chosen] { ++chosen; };
    scroll->onValueChanged.Invoke({0, 0});  // the listener is off during the snap
    EXPECT_FALSE(snap->isChange);
    StepSeconds(1);
    // The snap has ended and the listener is back, so the same event now marks a change.
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_TRUE(snap->isChange);
    EXPECT_EQ(chosen, 0);
}

TEST_F(UGUIScrollOnCenterTest, ScrollInitBindsEveryButtonAndChoosesTheFirst) {
    int actions = 0;
    snap->ScrollInit([&actions] { ++actions; });
    EXPECT_EQ(snap->currentChildIndex, 0);
    Item(3)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(snap->currentChildIndex, 3);
    // One run in total, after both the initial choice and the click.
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace kesh::test
