/*
 * Checks how navigation items find their neighbours and how the hover moves between them. Items
 * enter a shared list when they are enabled and leave it when disabled or destroyed; a directional
 * query follows an explicit link first and otherwise searches that list. KeshNavigationControl
 * holds the one hovered item and moves it by those queries. Each change runs the item's own event,
 * then its hook, then the static event, and the tests read that order from a shared journal.
 */
#include "framework/media/navigation/KeshNavigationItem.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "tests/support/EngineFixture.h"

namespace nav_test {

// Notes every hover hook and press with whether it is hovered at that moment.
class NotingItem : public kesh::BaseNavItem {
    KESH_OBJECT(NotingItem, kesh::BaseNavItem)
public:
    std::vector<std::string>* journal = nullptr;
    // Tests for null because this hook also runs on items nobody watches, for instance when they
    // start or are hovered.
    void OnHoverChangedHandle(bool justNow) override {
        if (journal) journal->push_back(gameObject()->name + (justNow ? " changed " : " refresh ") + (IsHover() ? "on" : "off"));
    }
    // Writes without a null test, so an item has to go through Watch before it is pressed.
    void OnPressDownHandle() override { journal->push_back(gameObject()->name + " down"); }
};

}  // namespace nav_test

KESH_TYPE(nav_test::NotingItem) {}

namespace {

using namespace kesh;
using Constraint = KeshNavigationItem::Constraint;
using nav_test::NotingItem;

class KeshNavigationItemTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KeshNavigationControl::OnNavigationChanged().Add(Delegate<void()>(this, "static", [this] { journal.push_back("static"); }));
    }
    void TearDown() override {
        // The static event outlives the fixture while its delegate captures this, so it must be
        // emptied after each test. Doing it first also keeps the base teardown from reaching the
        // journal.
        KeshNavigationControl::OnNavigationChanged().Clear();
        EngineTest::TearDown();
    }
    // Constraint and group are set after the component is added, and the item can be searched for
    // at once: most tests here query neighbours without running a frame.
    NotingItem* Item(const char* name, Vector3 position, Constraint constraint = Constraint::None, int group = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* item = go->AddComponent<NotingItem>();
        item->constraint = constraint;
        item->group = group;
        return item;
    }
    // Connects both channels to the journal: the overridden hooks through the pointer and the
    // item's own event through a delegate. The name is copied into the lambda, so the event entry
    // does not read the item again.
    void Watch(NotingItem* item) {
        item->journal = &journal;
        item->OnNavigationChanged.Add(
            Delegate<void()>(item, "own", [this, name = item->gameObject()->name] { journal.push_back(name + " event"); }));
    }
    std::vector<std::string> journal;
};

TEST_F(KeshNavigationItemTest, AutomaticMovesPickTheCheapestItemWithinTheDirectionCone) {
    NotingItem* origin = Item("Origin", {0, 0, 0});
    NotingItem* right = Item("Right", {1, 0, 0});
    NotingItem* diagonal = Item("Diagonal", {1, 1, 0});
    // Both of the next two items are nearer than Right, at 0.5 and 0.2, yet neither may be chosen:
    // one is in another group and the other is explicit.
    Item("OtherGroup", {0.5f, 0, 0}, Constraint::None, 1);
    Item("Locked", {0.2f, 0, 0}, Constraint::Explicit);
    EXPECT_EQ(origin->GetRight(), right);  // the diagonal is inside the cone (exactly 45 degrees) but costs 5
    EXPECT_EQ(origin->GetUp(), diagonal);
    EXPECT_EQ(right->GetUp(), diagonal);
    EXPECT_EQ(diagonal->GetLeft(), origin);  // down-left at exactly 45 degrees; (1, 0) lies outside the cone
    EXPECT_EQ(diagonal->GetDown(), right);
    EXPECT_EQ(origin->GetLeft(), nullptr);
    // The search uses a shared scratch list and has to leave it empty, or leftovers would enter
    // the next query.
    EXPECT_EQ(KeshNavigationItem::tempList().size, 0);

    // A rotated item searches in its own directions: turned 90 degrees, its right is world up.
    origin->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    // Seen from the turned item, Diagonal is 45 degrees off its right and still inside the cone,
    // while Right is now 90 degrees off and drops out.
    EXPECT_EQ(origin->GetRight(), diagonal);
}

TEST_F(KeshNavigationItemTest, OfTwoCandidatesOfEqualCostTheLaterOneWins) {
    struct Case {
        Vector3 first, second;
    };
    // The two positions mirror each other across the right axis, so they cost the same. Swapping
    // them shows that list order decides, not the side.
    const Case cases[] = {{{1, 1, 0}, {1, -1, 0}}, {{1, -1, 0}, {1, 1, 0}}};
    // Items of the first case are still alive during the second, so each case gets its own group
    // to keep them out of the search.
    int group = 1;
    for (const Case& c : cases) {
        NotingItem* origin = Item("Origin", {0, 0, 0}, Constraint::None, group);
        Item("First", c.first, Constraint::None, group);
        NotingItem* second = Item("Second", c.second, Constraint::None, group);
        EXPECT_EQ(origin->GetRight(), second) << group;
        ++group;
    }
}

TEST_F(KeshNavigationItemTest, ExplicitLinksConstraintsAndTheirFallbacks) {
    struct Case {
        const char* name;
        Constraint constraint;
        bool linkActive;
        const char* expectedRight;
        const char* expectedUp;
    };
    // An active link is followed whatever the constraint. With an inactive link the query falls
    // back to a search, but only along an axis the constraint allows, so a vertical item finds
    // Above and has no right neighbour.
    const Case cases[] = {
        {"active link wins", Constraint::Explicit, true, "Link", nullptr},
        {"inactive link, free item searches", Constraint::None, false, "Near", "Above"},
        {"inactive link, vertical item", Constraint::Vertical, false, nullptr, "Above"},
        {"inactive link, horizontal item", Constraint::Horizontal, false, "Near", nullptr},
        {"inactive link, explicit item", Constraint::Explicit, false, nullptr, nullptr},
    };
    NotingItem* item = Item("Item", {0, 0, 0});
    // Being explicit, the link can't be found by a search, so a result of "Link" proves that the
    // link itself was followed.
    NotingItem* link = Item("Link", {5, 0, 0}, Constraint::Explicit);
    Item("Near", {1, 0, 0});
    Item("Above", {0, 1, 0});
    item->right = Ptr<KeshNavigationItem>(link);
    auto name = [](KeshNavigationItem* found) { return found ? found->gameObject()->name : std::string("none"); };
    for (const Case& c : cases) {
        item->constraint = c.constraint;
        link->gameObject()->SetActive(c.linkActive);
        EXPECT_EQ(name(item->GetRight()), c.expectedRight ? c.expectedRight : "none") << c.name;
        EXPECT_EQ(name(item->GetUp()), c.expectedUp ? c.expectedUp : "none") << c.name;
    }
    // An explicit item is reached only through links, never by a search.
    link->gameObject()->SetActive(true);
    // At 0.5 the link is nearer than Near at 1, so only its constraint keeps the search from
    // choosing it.
    link->transform()->SetPosition({0.5f, 0, 0});
    item->right = nullptr;
    item->constraint = Constraint::None;
    EXPECT_EQ(name(item->GetRight()), "Near");
}

TEST_F(KeshNavigationItemTest, HoverChangesRunTheOldItemThenTheNew) {
    NotingItem* a = Item("A", {0, 0, 0});
    NotingItem* b = Item("B", {1, 0, 0});
    Watch(a);
    Watch(b);
    KeshNavigationControl::SetHover(a);
    // Drops the entries from hovering A, leaving only those of the move.
    journal.clear();
    KeshNavigationControl::MoveRight();
    // The old item is already unhovered when its hook runs, and the static event fires once for
    // each half of the move. A static listener therefore hears two calls per move.
    EXPECT_EQ(journal, (std::vector<std::string>{"A event", "A changed off", "static", "B event", "B changed on", "static"}));
    EXPECT_EQ(KeshNavigationControl::CurrentHoverItem(), b);
    EXPECT_EQ(KeshNavigationControl::GetHoverItem<NotingItem>(), b);

    journal.clear();
    b->HoverThis();                                         // already hovered
    KeshNavigationControl::Move(false, true, true, false);  // right first: there is nothing right of B
    KeshNavigationControl::Move(KeshDirection::none);
    EXPECT_TRUE(journal.empty());
    KeshNavigationControl::Move(KeshDirection::left);
    EXPECT_TRUE(a->IsHover());
    a->PressDown();
    // Only the last entry is compared, because the move back to A has filled the journal too.
    EXPECT_EQ(journal.back(), "A down");
}

TEST_F(KeshNavigationItemTest, DisablingOrDestroyingTheHoveredItemLeavesNoHover) {
    NotingItem* a = Item("A", {0, 0, 0});
    NotingItem* b = Item("B", {1, 0, 0});
    Watch(a);
    // B is not watched, so its own start leaves no entry.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A refresh off"}));  // its look refreshes when it starts
    a->HoverThis();
    journal.clear();
    a->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"static"}));  // not its own event or hook
    EXPECT_EQ(KeshNavigationControl::CurrentHoverItem(), nullptr);
    EXPECT_FALSE(KeshNavigationItem::list().Contains(Ptr<KeshNavigationItem>(a)));
    // A disabled item is out of the shared list, so its former neighbour no longer finds it.
    EXPECT_EQ(b->GetLeft(), nullptr);

    // Enabled again it is listed last and its look refreshes.
    journal.clear();
    a->SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A refresh off"}));
    EXPECT_EQ(KeshNavigationItem::list()[KeshNavigationItem::list().size - 1], a);

    b->HoverThis();
    // Destroys at once, so the hover has to be empty without a frame passing. The move that
    // follows then starts from no hovered item and must do nothing.
    DestroyImmediate(b->gameObject());
    EXPECT_EQ(KeshNavigationControl::CurrentHoverItem(), nullptr);
    KeshNavigationControl::MoveLeft();
    EXPECT_EQ(a->GetRight(), nullptr);
}

}  // namespace
