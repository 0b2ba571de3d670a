#include "engine/ui/Dropdown.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh::test {
namespace {

// A 300 x 60 drop-down at the canvas centre with three options, its caption, and a 300 x 50 row
// template (a button holding a text); clicks reach it through injected pointer input.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* rect = Box("Choice", {0, 100}, {300, 60});
        dropdown = rect->gameObject()->AddComponent<Dropdown>();
        dropdown->captionText = Box("Caption", {0, 0}, {300, 60}, rect, false)->gameObject()->AddComponent<Text>();
        RectTransform* row = Box("Row", {0, 0}, {300, 50}, rect);
        row->gameObject()->AddComponent<Button>();
        Box("Label", {0, 0}, {300, 50}, row, false)->gameObject()->AddComponent<Text>();
        row->gameObject()->SetActive(false);
        dropdown->itemTemplate = row;
        dropdown->SetOptions({"1-1908B-1", "1-1908B-2", "1-1909B-1"});
        dropdown->onValueChanged.AddListener(Delegate<void(int)>(this, "changed", [this](int v) { changes.push_back(v); }));
        Step();
    }
    // The middle of the open list's row `i`, on screen: rows of 50 under the control's bottom edge.
    Vector2 RowAt(int i) const { return ScreenAt({0, 100 - 30 - 25 - 50.f * static_cast<float>(i)}); }
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, AClickOpensTheListAndAChoiceShowsAndReportsIt) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "1-1908B-1");
    Click(ScreenAt({0, 100}));
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<GameObject*> rows = dropdown->Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponentInChildren<Text>()->text, dropdown->options[i]);
    Click(RowAt(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "1-1909B-1");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // The list's objects go with it; the template stays for the next opening.
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/DropdownList"), nullptr);
    EXPECT_FALSE(dropdown->itemTemplate->gameObject()->activeSelf());
}

// Closing without a choice, in each way a player can: a click beside the list (on a button the
// list covers, too), a click on the control again, or choosing the shown option.
TEST_F(DropdownTest, TheListClosesWithoutAChangeOnAClickOutsideOrOnTheShownOption) {
    int underneath = 0;
    RectTransform* other = Box("Other", {-400, -200}, {200, 80});
    other->gameObject()->AddComponent<Button>()->onClick.AddListener(Delegate<void()>(this, "other", [&] { ++underneath; }));
    struct Case {
        const char* name;
        Vector2 at;
    };
    const Case cases[] = {{"beside the list", ScreenAt({-400, -200})}, {"on the control", ScreenAt({0, 100})}, {"the shown option", RowAt(0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(ScreenAt({0, 100}));
        ASSERT_TRUE(dropdown->IsExpanded());
        Click(c.at);
        EXPECT_FALSE(dropdown->IsExpanded());
        EXPECT_EQ(dropdown->value(), 0);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(underneath, 0) << "the open list's blocker takes the click";
    // Closed, the button beside it works again.
    Step();
    Click(ScreenAt({-400, -200}));
    EXPECT_EQ(underneath, 1);
}

TEST_F(DropdownTest, ValuesAreClampedAndAnEmptyListNeverOpens) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(-3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(dropdown->captionText->text, "");
    Click(ScreenAt({0, 100}));
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->SetOptions({"only"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "only");
}

// A list left open goes when its control is switched off or destroyed; a row clicked after its
// control is gone does nothing.
TEST_F(DropdownTest, TheListGoesWithItsControl) {
    Click(ScreenAt({0, 100}));
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/DropdownList"), nullptr);
    dropdown->gameObject()->SetActive(true);
    Click(ScreenAt({0, 100}));
    ASSERT_TRUE(dropdown->IsExpanded());
    Button* row = dropdown->Rows()[1]->GetComponent<Button>();
    Ptr<Button> kept(row);
    DestroyImmediate(dropdown->gameObject());
    Step();
    EXPECT_FALSE(kept) << "the list is destroyed with its control";
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace kesh::test
