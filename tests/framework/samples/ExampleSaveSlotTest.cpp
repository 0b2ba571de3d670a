/*
 * Drives a save-slot page through its buttons and methods and checks the results in the save
 * folder, the slot labels and the current save data. Showing the page copies the item template
 * once per slot, and each copy then saves, loads or deletes the slot it is named after. The value
 * typed on the page goes into the current data first; saving a slot stores that data, and loading
 * the slot brings it back. Saving finishes at the end of a frame, so a Step must come before its
 * results are checked. The last tests cover the JSON parameter and the time text on their own.
 */
#include "framework/samples/ExampleSaveSlot.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace kesh;
using Keshgame::SaveDataManager;
using Keshgame::SaveSlotManager;
namespace fs = std::filesystem;

// A save-slot page built in code: a slot item template (save, load and delete buttons, a picture
// and a label) kept under an inactive holder, and the page with its slot parent, input and label.
class ExampleSaveSlotTest : public savefacade::SaveFacadeTest {
protected:
    void SetUp() override {
        SaveFacadeTest::SetUp();
        // A fixed clock makes the label text predictable, so it can be compared in full.
        ExampleSaveSlotItem::Now() = [] { return std::string("2026-12-27T00:41:05"); };
        ASSERT_EQ(Login(true), "");
        GameObject* holder = GameObject::Create("Templates");
        // Under an inactive holder the template does not wake, while its own active flag stays on,
        // so copies placed under the page's slot parent do wake.
        holder->SetActive(false);
        GameObject* item = GameObject::Create("Item", holder->transform());
        auto* slot = item->AddComponent<ExampleSaveSlotItem>();
        slot->saveBtn = Ptr<Button>(Child<Button>(item, "Save"));
        slot->loadBtn = Ptr<Button>(Child<Button>(item, "Load"));
        slot->deleteBtn = Ptr<Button>(Child<Button>(item, "Delete"));
        slot->iconImg = Ptr<RawImage>(Child<RawImage>(item, "Icon"));
        slot->infoText = Ptr<Text>(Child<Text>(item, "Info"));

        GameObject* page = GameObject::Create("SaveSlot");
        view = page->AddComponent<ExampleSaveSlot>();
        view->slotItem = Ptr<GameObject>(item);
        view->slotParent = Ptr<Transform>(GameObject::Create("Slots", page->transform())->transform());
        view->inputField = Ptr<InputField>(Child<InputField>(page, "Input"));
        view->textField = Ptr<Text>(Child<Text>(page, "TestText"));
        // A leftover child that the first show clears.
        GameObject::Create("Placeholder", view->slotParent.get());
    }
    void TearDown() override {
        // The clock is static and outlives the fixture; without this reset the fixed time would
        // leak into later tests.
        ExampleSaveSlotItem::Now() = nullptr;
        SaveFacadeTest::TearDown();
    }
    template <class T>
    static T* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent->transform())->AddComponent<T>();
    }
    // Slots count from 1 and are found by object name, so a slot whose object was destroyed gives
    // null.
    ExampleSaveSlotItem* Item(int number) {
        Transform* child = view->slotParent->Find("Slot" + std::to_string(number));
        return child ? child->gameObject()->GetComponent<ExampleSaveSlotItem>() : nullptr;
    }
    // Looks at the button's own flag and ignores its parents; a missing button counts as hidden.
    static bool Shown(const Ptr<Button>& button) { return button && button->gameObject()->activeSelf(); }

    ExampleSaveSlot* view = nullptr;
};

TEST_F(ExampleSaveSlotTest, ShowingTwiceListsTheFourSlotItemsOnce) {
    view->ActiveScreen();
    Step();
    view->DeActiveScreen();
    view->ActiveScreen();
    Step();
    // Exactly four children prove two things: the placeholder was cleared, and the second show
    // reused the items. Otherwise there would be five or eight.
    ASSERT_EQ(view->slotParent->childCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        ExampleSaveSlotItem* item = Item(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->slotName, "Slot" + std::to_string(i));
        EXPECT_EQ(item->infoText->GetText(), "空空如也");
        EXPECT_TRUE(Shown(item->saveBtn));
        EXPECT_FALSE(Shown(item->loadBtn));
        EXPECT_FALSE(Shown(item->deleteBtn));
    }
    ASSERT_TRUE(view->_slotItems.has_value());
    EXPECT_EQ(view->_slotItems->size(), 4u);
}

TEST_F(ExampleSaveSlotTest, SavingASlotWritesItsFileAndPictureAndDeletingEmptiesIt) {
    view->ActiveScreen();
    Step();
    ExampleSaveSlotItem* second = Item(2);
    ASSERT_NE(second, nullptr);
    // Goes through the button's click event, so the wiring between button and item is tested as
    // well.
    second->saveBtn->onClick.Invoke();
    // Nothing until the end of the frame.
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata_Slot2.sav"));
    Step();
    EXPECT_TRUE(fs::exists(SaveFolder() / "savedata_Slot2.sav"));
    EXPECT_TRUE(fs::exists(SaveFolder() / "capture/Slot2.png"));
    EXPECT_TRUE(log.Contains("存储成功:Slot2")) << log.Joined();
    // The label joins the slot name and the fixed time with an underscore.
    EXPECT_EQ(second->infoText->GetText(), "Slot2_2026-12-27T00:41:05");
    EXPECT_TRUE(Shown(second->loadBtn));
    EXPECT_TRUE(Shown(second->deleteBtn));
    ASSERT_TRUE(second->iconImg->texture);
    // The picture is a capture of the whole screen width, not a thumbnail.
    EXPECT_EQ(second->iconImg->texture->width(), Screen::width());
    // The other slots did not change.
    EXPECT_EQ(Item(1)->infoText->GetText(), "空空如也");

    // Deleting has to undo everything the save changed: the file, the label, the load button and
    // the picture.
    second->deleteBtn->onClick.Invoke();
    Step();
    EXPECT_FALSE(fs::exists(SaveFolder() / "savedata_Slot2.sav"));
    EXPECT_EQ(second->infoText->GetText(), "空空如也");
    EXPECT_FALSE(Shown(second->loadBtn));
    EXPECT_FALSE(second->iconImg->texture);
}

TEST_F(ExampleSaveSlotTest, TheTestValueIsSavedAndShownAgainWhenASlotIsLoaded) {
    view->ActiveScreen();
    Step();
    EXPECT_EQ(view->textField->GetText(), "测试数据：");
    view->inputField->text = "abc";
    // This writes the typed text to the current data under the key "Test"; the slot's copy is made
    // by OnClickSave below.
    view->ClickSave();
    EXPECT_EQ(SaveDataManager::GetData("Test", ""), "abc");
    Item(1)->OnClickSave();
    Step();
    // A different value in the current data is needed here, or the load could do nothing and still
    // pass.
    view->inputField->text = "xyz";
    view->ClickSave();
    // Loading the slot brings the old value back, and the page hears of the reload.
    Item(1)->OnClickLoad();
    Step();
    EXPECT_EQ(SaveDataManager::GetData("Test", ""), "abc");
    EXPECT_EQ(view->textField->GetText(), "测试数据：abc");
}

// The page keeps its list of items between shows, so after the destruction one entry points to a
// dead object. The next show must pass over it and must not create a replacement, which leaves
// three children.
TEST_F(ExampleSaveSlotTest, ADestroyedSlotItemIsSkippedOnTheNextShow) {
    view->ActiveScreen();
    Step();
    ExampleSaveSlotItem* third = Item(3);
    Destroy(third->gameObject());
    Step();
    view->DeActiveScreen();
    view->ActiveScreen();
    Step();
    EXPECT_EQ(view->slotParent->childCount(), 3);
    // The slot-changed event no longer reaches it.
    SaveSlotManager::SlotChanged("Slot3");
    Step();
}

TEST(ExampleSaveSlotParam, ReadsItsJsonLeniently) {
    using P = ExampleSaveSlotItem::SlotParam;
    P written{"2026-01-02T03:04:05", "Slot1"};
    auto read = P::FromJson(written.ToJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->time, written.time);
    EXPECT_EQ(read->slotName, written.slotName);
    // A missing field or one of the wrong type still gives a result, so the number 4 reads as an
    // empty name. An array at the top level or broken JSON gives none, and the name column is then
    // unused.
    struct Case {
        const char* json;
        bool ok;
        const char* slotName;
    } cases[] = {{R"({"slotName": "Slot4"})", true, "Slot4"}, {R"({"slotName": 4})", true, ""}, {"[1, 2]", false, ""}, {"{bad", false, ""}};
    for (const Case& c : cases) {
        auto p = P::FromJson(c.json);
        EXPECT_EQ(p.has_value(), c.ok) << c.json;
        if (p) {
            EXPECT_EQ(p->slotName, c.slotName) << c.json;
        }
    }
}

TEST(ExampleSaveSlotParam, LocalTimeIsSortable) {
    std::string now = ExampleSaveSlotItem::LocalTimeNow();
    // Ten characters of date, the T and eight of time make 19. Fixed widths with the largest unit
    // first make text order equal to time order.
    ASSERT_EQ(now.size(), 19u) << now;
    EXPECT_EQ(now[4], '-');
    EXPECT_EQ(now[10], 'T');
    EXPECT_EQ(now[13], ':');
}

}  // namespace
