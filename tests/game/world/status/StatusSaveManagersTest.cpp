/*
 * Checks the managers that map a text key to an integer status: what a change announces, when it
 * makes a manager dirty, and which save key and events belong to which manager. The listeners
 * write into one shared list, so tests can compare the order of announcements and not just their
 * number. The second group creates small object trees, because the object and hint stores build
 * their keys from scene names. The managers are singletons, so each test counts on the fixture for
 * a freshly loaded, empty world, except the one that drops it on purpose.
 */
#include "game/world/status/StatusSaveManagers.h"

#include "framework/data/SaveDataManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class StatusSaveManagersTest : public WorldTest {
protected:
    // Records the four announcements of the game status manager in the order they come.
    void ListenAll() {
        // This listener hears every key and gets it as an argument; the next one is bound to door
        // and gets none.
        GameEventCenter::AddListener(EventId::GameStatusIdChanged,
                                     EventHandle<std::string>(this, "id", [this](std::string key) { heard.push_back("id " + key); }));
        GameEventCenter::AddConfigListener(EventId::GameStatusIdChanged, "door",
                                           EventHandle<>(this, "keyed", [this] { heard.push_back("keyed"); }));
        // Goes through the other event center, under a plain string name that must match the
        // posted one letter for letter.
        KeshEventCenter::AddListener("SaveDataChenged", EventHandle<>(this, "saved", [this] { heard.push_back("saved"); }));
        GameEventCenter::AddListener(EventId::GameStatusSaveChanged,
                                     EventHandle<>(this, "changed", [this] { heard.push_back("changed"); }));
    }
    // Announcements in order of arrival. Tests compare the whole list, so an extra one fails as
    // well as a missing one.
    std::vector<std::string> heard;
};

// What one change of door brings when the last argument of SetStatus is true.
const std::vector<std::string> fullAnnouncement{"id door", "keyed", "saved", "changed"};

TEST_F(StatusSaveManagersTest, ChangeIsAnnouncedInOrderAndMarksTheManagerDirty) {
    ListenAll();
    auto& manager = GameStatusSaveManager::Instance();
    manager.SetStatus("door", 0, true);  // an absent key already reads 0
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(manager.IsDirty());
    manager.SetStatus("door", StatusCondition::Done, true);
    EXPECT_EQ(heard, fullAnnouncement);
    EXPECT_TRUE(manager.IsDirty());
    EXPECT_EQ(manager.GetStatus("door"), 1);
}

TEST_F(StatusSaveManagersTest, DeletingAnAbsentKeyStillAnnouncesIt) {
    ListenAll();
    // SetStatus stays silent when the value would not change, but deleting does not: door already
    // reads 0 here, and still all four announcements come and the manager turns dirty.
    GameStatusSaveManager::Instance().DeleteStatus("door");
    EXPECT_EQ(heard, fullAnnouncement);
    EXPECT_TRUE(GameStatusSaveManager::Instance().IsDirty());
}

TEST_F(StatusSaveManagersTest, ChangeWithoutChangeNowAnnouncesOnlyTheKey) {
    ListenAll();
    // With false as the last argument the manager's own changed event is left out and the dirty
    // flag stays clear, though the key and the general save event are still announced.
    GameStatusSaveManager::Instance().SetStatus("door", 3, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"id door", "keyed", "saved"}));
    EXPECT_FALSE(GameStatusSaveManager::Instance().IsDirty());
}

TEST_F(StatusSaveManagersTest, EachManagerKeepsItsOwnKeysAndEvents) {
    struct Case {
        std::string key;
        EventId changed, idChanged;
    };
    const Case cases[] = {
        {GameStatusSaveManager::Instance().SaveKey(), GameStatusSaveManager::Instance().ChangedEventId(),
         GameStatusSaveManager::Instance().IdChangedEventId()},
        {SurveySaveManager::Instance().SaveKey(), SurveySaveManager::Instance().ChangedEventId(),
         SurveySaveManager::Instance().IdChangedEventId()},
        {DiaryStatusSaveManager::Instance().SaveKey(), DiaryStatusSaveManager::Instance().ChangedEventId(),
         DiaryStatusSaveManager::Instance().IdChangedEventId()},
        {MiniGameStatusSaveManager::Instance().SaveKey(), MiniGameStatusSaveManager::Instance().ChangedEventId(),
         MiniGameStatusSaveManager::Instance().IdChangedEventId()},
        {SpineSaveManager::Instance().SaveKey(), SpineSaveManager::Instance().ChangedEventId(),
         SpineSaveManager::Instance().IdChangedEventId()},
        {ObjectSaveManager::Instance().SaveKey(), ObjectSaveManager::Instance().ChangedEventId(),
         ObjectSaveManager::Instance().IdChangedEventId()},
        {HintEffectSaveManager::Instance().SaveKey(), HintEffectSaveManager::Instance().ChangedEventId(),
         HintEffectSaveManager::Instance().IdChangedEventId()},
    };
    // The save keys are part of the file format: after a rename, entries in existing saves would
    // no longer be found. Some differ from the class name, such as Diary and SpineStateManager.
    // The object and hint stores use one event for both roles.
    const Case expected[] = {
        {"GameStatusSaveManager", EventId::GameStatusSaveChanged, EventId::GameStatusIdChanged},
        {"SurveySaveManager", EventId::SurveySaveChanged, EventId::SurveyIdChanged},
        {"Diary", EventId::DiaryNew, EventId::DiaryIdNew},
        {"MiniGameStatusSaveManager", EventId::MiniGameStatusChanged, EventId::MiniGameIdChanged},
        {"SpineStateManager", EventId::SpineChanged, EventId::SpineIdChanged},
        {"ObjectSaveManager", EventId::ObjectActiveChanged, EventId::ObjectActiveChanged},
        {"HintEffectSaveManager", EventId::HintEffectClosed, EventId::HintEffectClosed},
    };
    // The loop pairs the two tables by position, so they need the same length and the same row
    // order.
    ASSERT_EQ(std::size(cases), std::size(expected));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].key, expected[i].key);
        EXPECT_EQ(cases[i].changed, expected[i].changed) << expected[i].key;
        EXPECT_EQ(cases[i].idChanged, expected[i].idChanged) << expected[i].key;
    }
    // The same key in two managers stays separate: survey has door at 2 while the game status
    // still reads 0.
    SurveySaveManager::Instance().SetStatus("door", 2, true);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    EXPECT_FALSE(MiniGameStatusSaveManager::Instance().IsMiniGameUnlock("7"));
    // A negative status unlocks too, so the test for unlocked is not a test for a positive value.
    MiniGameStatusSaveManager::Instance().SetStatus("7", -1, true);
    EXPECT_TRUE(MiniGameStatusSaveManager::Instance().IsMiniGameUnlock("7"));
}

// The window kinds are reached because these names are the managers' event names followed by
// the window kind's name.
TEST_F(StatusSaveManagersTest, WindowEventNamesJoinTheManagersEventAndTheKind) {
    // Renaming an event or a kind without the joined name would leave window listeners unheard;
    // this comparison catches it.
    EXPECT_EQ(GameEventCenter::KeyText(EventId::MiniGameIdChangedMiniGameWindow),
              GameEventCenter::KeyText(EventId::MiniGameIdChanged) + SaveTypeName(SaveType::MiniGameWindow));
    EXPECT_EQ(GameEventCenter::KeyText(EventId::DiaryIdNewDiaryWindow),
              GameEventCenter::KeyText(EventId::DiaryIdNew) + SaveTypeName(SaveType::DiaryWindow));
}

}  // namespace
}  // namespace kesh::test

namespace kesh::test {
namespace {

using SceneStatusManagersTest = WorldTest;

TEST_F(SceneStatusManagersTest, ObjectsAndHintEffectsAreKeyedByParentAndName) {
    GameObject* room = GameObject::Create("Room");
    GameObject* door = GameObject::Create("Door", room->transform());
    // Without a parent the key has no prefix, hence LoneFalse below.
    GameObject* lone = GameObject::Create("Lone");
    auto& objects = ObjectSaveManager::Instance();

    EXPECT_FALSE(objects.HasActiveStatus(*door, true, false));
    // The answer is found before the record is made, so this call still says false and the next
    // one true.
    EXPECT_FALSE(objects.HasActiveStatus(*door, true, true));  // records it
    EXPECT_TRUE(objects.HasActiveStatus(*door, true, false));
    // The state is part of the key: RoomDoorTrue says nothing about the door being recorded as
    // inactive.
    EXPECT_FALSE(objects.HasActiveStatus(*door, false, false));
    objects.SaveActiveStatus(*lone, false);
    EXPECT_EQ(objects.StatusKeys(), (std::vector<std::string>{"RoomDoorTrue", "LoneFalse"}));

    auto& hints = HintEffectSaveManager::Instance();
    EXPECT_FALSE(hints.HasClosedStatus(*door));
    hints.SaveCloseStatus(*door);
    EXPECT_TRUE(hints.HasClosedStatus(*door));
    // A hint key has no state suffix, and closed is stored as status 1.
    EXPECT_EQ(hints.GetStatus("RoomDoor"), 1);
}

TEST_F(SceneStatusManagersTest, ExecutedMarksChangeOnlyWhenTheyDifferAndPostNothing) {
    auto& spine = SpineSaveManager::Instance();
    int changed = 0;
    GameEventCenter::AddListener(EventId::SpineChanged, Counter(changed));
    // The mark belongs to gate and open together; asking for gate alone finds nothing.
    spine.SetStatusExecuted("gate", true, "open");
    EXPECT_TRUE(spine.IsStatusExecuted("gate", "open"));
    EXPECT_FALSE(spine.IsStatusExecuted("gate"));
    EXPECT_TRUE(spine.IsDirty());
    // Saving clears the dirty flag, so the next lines can show that repeating a mark does not
    // raise it again.
    Keshgame::SaveDataManager::Default().SaveDataNow();
    spine.SetStatusExecuted("gate", true, "open");
    EXPECT_FALSE(spine.IsDirty());
    spine.SetStatusExecuted("gate", false, "open");
    EXPECT_FALSE(spine.IsStatusExecuted("gate", "open"));
    EXPECT_EQ(changed, 0);
    // An empty second part adds nothing, so a mark without a detail sits under the bare key.
    EXPECT_EQ(BaseStatusSaveManager<SpineSaveManager>::ExchangeKey("a", ""), "a");
}

// Before the first load a manager has nothing to write to.
TEST_F(SceneStatusManagersTest, WritesBeforeTheFirstLoadAreDroppedSilently) {
    ForgetWorld();
    int heard = 0;
    GameEventCenter::AddListener(EventId::GameStatusIdChanged, EventHandle<std::string>(this, "id", [&](std::string) { ++heard; }));
    GameStatusSaveManager::Instance().SetStatus("door", 1, true);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("door"), 0);
    // The write is refused before anything is announced, so listeners do not hear of a status that
    // was not stored.
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(GameStatusSaveManager::Instance().IsDirty());
}

}  // namespace
}  // namespace kesh::test
