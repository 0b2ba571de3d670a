/*
 * Checks that a status form writes its parameters into the save managers in list order and takes
 * them back on request. A write is announced to listeners before the next one happens, so a
 * listener can read, destroy or edit the form halfway through. The tests hang such listeners on
 * the first entry and then look at what became of the later ones.
 */
#include "game/world/machines/SetStatusForm.h"

#include "engine/core/Lifecycle.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class SetStatusFormTest : public WorldTest {
protected:
    // The door entry stands first because the listeners hang on it and so run while well and key
    // are still unwritten. The key entry carries no value, as an item is simply owned or not.
    SetStatusForm* MakeForm() {
        auto* form = GameObject::Create("Form")->AddComponent<SetStatusForm>();
        form->statusParam = {StatusParam(SaveType::GameStatus, "door", "2"), StatusParam(SaveType::Survey, "well", "1"),
                             StatusParam(SaveType::PropItemGet, "key")};
        return form;
    }
};

TEST_F(SetStatusFormTest, EntriesAreWrittenInOrderEachAnnouncedBeforeTheNext) {
    SetStatusForm* form = MakeForm();
    std::vector<int> seenByDoorListener;
    GameStatusExtension::AddConfigEvent(
        StatusParam(SaveType::GameStatus, "door"), EventHandle<>(this, "door", [&] {
            seenByDoorListener = {SurveySaveManager::Instance().GetStatus("well"), PropItemSaveManager::Instance().IsGetPropItem("key")};
        }));
    form->CallToAdd();
    EXPECT_EQ(seenByDoorListener, (std::vector<int>{0, 0}));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 2);
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 1);
    EXPECT_TRUE(PropItemSaveManager::Instance().IsGetPropItem("key"));

    // Passing true takes the entries back: door and well return to 0, while the item entry logs
    // one message.
    form->CallToSetStatus(true);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 0);
    EXPECT_EQ(log.Count("PropItemGet-还没有删除的方式"), 1);
}

TEST_F(SetStatusFormTest, ContentCallsTheFormByMethodName) {
    SetStatusForm* form = MakeForm();
    ASSERT_TRUE(InvokeMethod(*form, "CallToSetStatus", MethodArg(false)));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 2);
    ASSERT_TRUE(InvokeMethod(*form, "CallToDel"));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    ASSERT_TRUE(InvokeMethod(*form, "CallToAdd"));
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 1);
}

TEST_F(SetStatusFormTest, ListenerThatDestroysTheFormLetsTheRestOfTheListApply) {
    SetStatusForm* form = MakeForm();
    GameObject* owner = form->gameObject();
    // The form is gone after the first write, so the apply may not touch its members from then on.
    // The checks go through the save managers because form now dangles.
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::GameStatus, "door"),
                                        EventHandle<>(this, "destroy", [owner] { DestroyImmediate(owner); }));
    form->CallToAdd();
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 1);
    EXPECT_TRUE(PropItemSaveManager::Instance().IsGetPropItem("key"));
}

TEST_F(SetStatusFormTest, ListenerThatEditsTheListDoesNotChangeTheRunningApply) {
    SetStatusForm* form = MakeForm();
    // Clearing the vector would break a loop running over the live member, so the later entries
    // must not be read from there.
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::GameStatus, "door"),
                                        EventHandle<>(this, "edit", [form] { form->statusParam.clear(); }));
    form->CallToAdd();
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 1);
    EXPECT_TRUE(form->statusParam.empty());
}

}  // namespace
}  // namespace kesh::test
