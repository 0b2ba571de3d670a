/*
 * Checks how a StatusParam, made of a kind, an id and a value, is written, tested and deleted in
 * the manager that keeps its kind. A table gives the expected target, event and delete support for
 * each kind, and one test runs them all through the same steps with a snapshot of every manager.
 * The other tests cover single rules: how values are parsed, which listeners hear a change, how
 * lists are judged and in which order nested writes finish. A write stores first and raises its
 * event afterwards, before the call returns.
 */
#include "game/world/status/GameStatusExtension.h"

#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

// Where a kind's write lands.
enum class Target { None, GameStatus, Diary, Survey, MiniGame, MiniGameWindow, DiaryWindow, PropOwned, PropUsed, Year };

// What one kind is expected to do. The event is listed even for kinds that are not written, since
// the mapping from kind to event is checked apart from the write.
struct Route {
    SaveType type;
    Target target;
    bool deletable;
    EventId event;
};

// Every kind, in value order.
const Route routes[] = {
    {SaveType::GameStatus, Target::GameStatus, true, EventId::GameStatusIdChanged},
    {SaveType::Letter, Target::None, false, EventId::LetterIdChanged},
    {SaveType::Diary, Target::Diary, true, EventId::DiaryIdNew},
    {SaveType::Sex, Target::None, false, EventId::None},
    {SaveType::Collect, Target::None, false, EventId::CollectIdChanged},
    {SaveType::Survey, Target::Survey, true, EventId::SurveyIdChanged},
    {SaveType::PieceUse, Target::None, false, EventId::None},
    {SaveType::PieceGet, Target::None, false, EventId::None},
    {SaveType::PropItemGet, Target::PropOwned, false, EventId::PropItemGet},
    {SaveType::PropItemUse, Target::PropUsed, false, EventId::PropItemUse},
    {SaveType::PropItem, Target::None, false, EventId::None},
    {SaveType::DiaryUnlock, Target::None, false, EventId::None},
    {SaveType::DiaryRead, Target::None, false, EventId::None},
    {SaveType::MiniGame, Target::MiniGame, false, EventId::MiniGameIdChanged},
    {SaveType::MiniGameWindow, Target::MiniGameWindow, false, EventId::MiniGameIdChangedMiniGameWindow},
    {SaveType::DiaryWindow, Target::DiaryWindow, false, EventId::DiaryIdNewDiaryWindow},
    {SaveType::Year, Target::Year, false, EventId::None},
    {SaveType::DiaryAdd, Target::None, false, EventId::None},
    {SaveType::DiaryAddTip, Target::None, false, EventId::None},
    {SaveType::DiaryChangeTip, Target::None, false, EventId::None},
};

// The stored value of every status manager under the id and the two window keys.
struct Stored {
    // The equality below compares all eight members, so a write that also lands in a wrong manager
    // fails the test just like a missing one.
    int game, diary, survey, miniGame, miniGameWindow, diaryWindow;
    bool owned, used;
    bool operator==(const Stored&) const = default;
};
// Windows have no manager of their own here: they share the one of mini games or diaries under a
// prefixed key, so k7 is read as MiniGameWindowk7 and DiaryWindowk7.
Stored Read(const std::string& id) {
    return {GameStatusSaveManager::Instance().GetStatus(id),
            DiaryStatusSaveManager::Instance().GetStatus(id),
            SurveySaveManager::Instance().GetStatus(id),
            MiniGameStatusSaveManager::Instance().GetStatus(id),
            MiniGameStatusSaveManager::Instance().GetStatus("MiniGameWindow" + id),
            DiaryStatusSaveManager::Instance().GetStatus("DiaryWindow" + id),
            PropItemSaveManager::Instance().IsGetPropItem(id),
            PropItemSaveManager::Instance().IsPropItemUsed(id)};
}

// The snapshot expected after writing the value 2. It starts with zeros and false, and None and
// Year leave it so because nothing is stored for them.
Stored Expected(Target target) {
    Stored s{};
    switch (target) {
        case Target::GameStatus:
            s.game = 2;
            break;
        case Target::Diary:
            s.diary = 2;
            break;
        case Target::Survey:
            s.survey = 2;
            break;
        case Target::MiniGame:
            s.miniGame = 2;
            break;
        case Target::MiniGameWindow:
            s.miniGameWindow = 2;
            break;
        case Target::DiaryWindow:
            s.diaryWindow = 2;
            break;
        case Target::PropOwned:
            s.owned = true;
            break;
        case Target::PropUsed:
            break;  // using needs the item owned first
        default:
            break;
    }
    return s;
}

using GameStatusExtensionTest = WorldTest;

TEST_F(GameStatusExtensionTest, EveryKindWritesTestsAndDeletesWhereItIsKept) {
    // Guards the table: a row lost or added would change which kinds are covered, and also the
    // stray number used in the next test.
    ASSERT_EQ(std::size(routes), 20u);
    for (const Route& r : routes) {
        SCOPED_TRACE(SaveTypeName(r.type));
        ResetWorld();
        // Cleared after the reset, so the exact counts below cover this kind's own calls.
        log.Clear();
        const std::string name = SaveTypeName(r.type);
        StatusParam param(r.type, "k7", "2");
        // The kind's event, keyed by the id, as a listener of the status hears it.
        int heard = 0;
        // Listens directly at the event center and not through GameStatusExtension, so the
        // expected event comes from the table and not from the mapping under test.
        if (r.event != EventId::None) GameEventCenter::AddConfigListener(r.event, "k7", Counter(heard));

        GameStatusExtension::SetStatus(param);
        EXPECT_EQ(Read("k7"), Expected(r.target));
        // PropUsed counts as written although nothing changes: the kind has a way to be written,
        // so the log line for a missing way must not appear.
        bool writes = r.target != Target::None && r.target != Target::Year;
        // Using an item not owned changes nothing, so nothing is raised.
        EXPECT_EQ(heard, writes && r.target != Target::PropUsed ? 1 : 0);
        EXPECT_EQ(log.Count(name + "-还没有添加的方式"), writes ? 0 : 1);

        // Year differs from the other unwritten kinds: it cannot be written but it can be tested,
        // so it logs no unknown-kind error.
        bool knownTest = r.target != Target::None;
        bool holds = GameStatusExtension::TypeToBool(param);
        // The record asks for 2, the value just written. PropUsed fails because the item was never
        // owned, and Year because the current level is not named k7.
        EXPECT_EQ(holds, writes && r.target != Target::PropUsed);
        EXPECT_EQ(log.Count(LogType::Error, "未知的状态机设置情况"), knownTest ? 0 : 1);

        GameStatusExtension::DelStatus(param);
        EXPECT_EQ(log.Count(name + "-还没有删除的方式"), r.deletable ? 0 : 1);
        if (r.deletable) {
            EXPECT_EQ(Read("k7"), Stored{});
        }
        // A delete raises the same event again. GameStatus ends at 1 + 1 = 2, MiniGame at 1 since
        // it cannot be deleted, and Letter at 0.
        EXPECT_EQ(heard, (writes && r.target != Target::PropUsed ? 1 : 0) + (r.deletable ? 1 : 0));

        EXPECT_EQ(GameStatusExtension::SaveTypeToConfigEventId(r.type), r.event);
        // The log was last cleared before the write, so a count of 1 for a kind without an event
        // covers the write, test, delete and this lookup together.
        EXPECT_EQ(log.Count("未设置" + name + "转事件ID"), r.event == EventId::None ? 1 : 0);
    }
}

// A number outside the kinds (from a hostile or newer scene file) is kept nowhere.
TEST_F(GameStatusExtensionTest, ValueOutsideTheKindsIsKeptNowhere) {
    // The table has 20 rows, so this is the number 20, one past the last kind.
    const auto stray = static_cast<SaveType>(std::size(routes));
    StatusParam param(stray, "k7", "0");
    GameStatusExtension::SetStatus(param);
    GameStatusExtension::DelStatus(param);
    // An absent status reads 0 and the record asks for 0, so a plain comparison would hold; the
    // unknown kind has to give false by itself.
    EXPECT_FALSE(GameStatusExtension::TypeToBool(param));
    EXPECT_EQ(GameStatusExtension::SaveTypeToConfigEventId(stray), EventId::None);
    EXPECT_EQ(Read("k7"), Stored{});
    const std::string name = SaveTypeName(stray);
    EXPECT_EQ(log.Count(name + "-还没有添加的方式"), 1);
    EXPECT_EQ(log.Count(name + "-还没有删除的方式"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "未知的状态机设置情况"), 1);
    EXPECT_EQ(log.Count("未设置" + name + "转事件ID"), 1);
}

TEST_F(GameStatusExtensionTest, TestsCompareTheStoredValueWithTheRecordsNumber) {
    struct Case {
        const char* written;
        const char* tested;
        bool holds;
    };
    // All cases write to the same id, so each write must replace the one before. Text that is not
    // a number counts as 0 on both sides: abc is stored as 0 and matches 0, while x asks for 0 and
    // does not match 3. A leading blank is skipped, so " 4" is 4.
    for (const Case& c : {Case{"2", "2", true}, Case{"2", "1", false}, Case{"abc", "0", true}, Case{"3", "x", false}, Case{"0", "0", true},
                          Case{" 4", "4", true}}) {
        GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "m", c.written));
        EXPECT_EQ(GameStatusExtension::TypeToBool(StatusParam(SaveType::MiniGame, "m", c.tested)), c.holds)
            << c.written << " / " << c.tested;
    }
}

TEST_F(GameStatusExtensionTest, EmptyIdOrMissingRecordDoesNothing) {
    int heard = 0;
    // The name has to be spelled exactly as it is raised. A mismatch would leave the count at 0
    // and let this test pass unnoticed; the rewriting test below expects 1 under the same name.
    KeshEventCenter::AddListener("SaveDataChenged", Counter(heard));
    // One kind that is stored, one that has no way to be written and one that can only be tested.
    // Letter and Year would log on a write, so the empty log shows that the empty id ends the call
    // earlier.
    for (SaveType type : {SaveType::GameStatus, SaveType::Letter, SaveType::Year}) {
        StatusParam param(type, "", "0");
        GameStatusExtension::SetStatus(param);
        GameStatusExtension::DelStatus(param);
        EXPECT_FALSE(GameStatusExtension::TypeToBool(param));  // even though an absent status reads 0
    }
    GameStatusExtension::SetStatus(nullptr);
    GameStatusExtension::DelStatus(nullptr);
    EXPECT_FALSE(GameStatusExtension::TypeToBool(nullptr));
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

TEST_F(GameStatusExtensionTest, RewritingTheSameValueRaisesTheChangeOnce) {
    int plain = 0, keyed = 0, saved = 0;
    GameEventCenter::AddListener(EventId::GameStatusIdChanged, EventHandle<std::string>(this, "plain", [&](std::string key) {
                                     EXPECT_EQ(key, "door");
                                     ++plain;
                                 }));
    // Only the kind and the id matter for listening, so the record carries no value.
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::GameStatus, "door"), Counter(keyed));
    KeshEventCenter::AddListener("SaveDataChenged", Counter(saved));
    StatusParam done(SaveType::GameStatus, "door", "1");
    GameStatusExtension::SetStatus(done);
    // The stored value is already 1, so this write raises none of the three events.
    GameStatusExtension::SetStatus(done);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(GameStatusSaveManager::Instance().IsDirty());
}

// The window and the game use the same id 7 and are told apart by their events alone, so neither
// write may reach the other's listener.
TEST_F(GameStatusExtensionTest, WindowListenerHearsOnlyItsWindow) {
    int window = 0, game = 0;
    StatusParam windowStatus(SaveType::MiniGameWindow, "7", "1");
    GameStatusExtension::AddConfigEvent(windowStatus, Counter(window, "window"));
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::MiniGame, "7"), Counter(game, "game"));

    GameStatusExtension::SetStatus(windowStatus);
    EXPECT_EQ(window, 1);
    EXPECT_EQ(game, 0);

    GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "7", "1"));
    EXPECT_EQ(window, 1);
    EXPECT_EQ(game, 1);

    // A newly built handler with the same tag takes off the one added above; the caller need not
    // keep the first object.
    GameStatusExtension::RemoveConfigEvent(windowStatus, Counter(window, "window"));
    // The value has to change: writing 1 again would raise nothing, and the check would pass even
    // with the listener still in place.
    windowStatus.Value(2);
    GameStatusExtension::SetStatus(windowStatus);
    EXPECT_EQ(window, 1);
}

// The status is stored under the prefixed key, but listeners register with the bare id 1908B. The
// page's listener on that id stays silent because its kind has another event.
TEST_F(GameStatusExtensionTest, DiaryWindowListenerHearsTheWindowClose) {
    int window = 0, page = 0;
    StatusParam closed(SaveType::DiaryWindow, "1908B", "2");
    GameStatusExtension::AddConfigEvent(closed, Counter(window, "window"));
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::Diary, "1908B"), Counter(page, "page"));
    GameStatusExtension::SetStatus(closed);
    EXPECT_EQ(window, 1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(DiaryStatusSaveManager::Instance().GetStatus("DiaryWindow1908B"), 2);
}

TEST_F(GameStatusExtensionTest, UnkeyedHandlerHearsEveryIdOfItsKind) {
    std::vector<std::string> keys;
    // Only the kind of this record is used. Its id "any" filters nothing, so well and tree are
    // both heard, while the GameStatus write of well is not.
    GameStatusExtension::SetEvent(StatusParam(SaveType::Survey, "any"),
                                  EventHandle<std::string>(this, "keys", [&](std::string key) { keys.push_back(key); }));
    GameStatusExtension::SetStatus(StatusParam(SaveType::Survey, "well", "1"));
    GameStatusExtension::SetStatus(StatusParam(SaveType::Survey, "tree", "2"));
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "well", "1"));
    EXPECT_EQ(keys, (std::vector<std::string>{"well", "tree"}));
}

TEST_F(GameStatusExtensionTest, PropRecordsIgnoreTheirValueWhenWritten) {
    // With the value 0 the test asks whether the item is not owned, which holds at first. Writing
    // the same record still adds the item, and the test then turns false.
    StatusParam getNone(SaveType::PropItemGet, "key", "0");
    EXPECT_TRUE(GameStatusExtension::TypeToBool(getNone));
    GameStatusExtension::SetStatus(getNone);
    EXPECT_TRUE(PropItemSaveManager::Instance().IsGetPropItem("key"));
    EXPECT_FALSE(GameStatusExtension::TypeToBool(getNone));
    // Any number other than 0 is expected to ask for owned; 5 serves as well as 1.
    EXPECT_TRUE(GameStatusExtension::TypeToBool(StatusParam(SaveType::PropItemGet, "key", "5")));

    // Works only because the item was added above; an item that is not owned cannot be used.
    StatusParam used(SaveType::PropItemUse, "key", "0");
    EXPECT_TRUE(GameStatusExtension::TypeToBool(used));
    GameStatusExtension::SetStatus(used);
    EXPECT_FALSE(GameStatusExtension::TypeToBool(used));
    EXPECT_TRUE(GameStatusExtension::TypeToBool(StatusParam(SaveType::PropItemUse, "key", "1")));
}

TEST_F(GameStatusExtensionTest, YearHoldsOnlyInItsOwnLevelAndIsNeverWritten) {
    StatusParam year(SaveType::Year, "Level1909B");
    // The id is compared with the name of the current level, which is Level1908B at the start.
    EXPECT_FALSE(GameStatusExtension::TypeToBool(year));
    GameStatusExtension::SetStatus(year);
    EXPECT_EQ(log.Count("Year-还没有添加的方式"), 1);
    EXPECT_EQ(PlayerData::Instance().CurLevel().levelName, "Level1908B");
    PlayerData::Instance().CurLevel(LevelVO(1909, "", "Level1909B", true));
    EXPECT_TRUE(GameStatusExtension::TypeToBool(year));
    // Unlike with the prop kinds, the value 0 does not turn the question round: only the level
    // name decides.
    EXPECT_TRUE(GameStatusExtension::TypeToBool(StatusParam(SaveType::Year, "Level1909B", "0")));
}

TEST_F(GameStatusExtensionTest, ListTestsSkipMissingEntriesAndStopAtTheFirstAnswer) {
    std::vector<const StatusParam*> missing{nullptr, nullptr};
    // With no entry left to judge, both list tests hold: nothing fails to hold, and nothing holds
    // that should not.
    EXPECT_TRUE(GameStatusExtension::TypeToAllBool(missing));
    EXPECT_TRUE(GameStatusExtension::TypeToFalseBool(missing));
    EXPECT_TRUE(GameStatusExtension::TypeToAllBool(std::vector<StatusParam>{}));
    EXPECT_TRUE(GameStatusExtension::TypeToFalseBool(std::vector<StatusParam>{}));

    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door", "1"));
    StatusParam open(SaveType::GameStatus, "door", "1");
    StatusParam shut(SaveType::GameStatus, "door", "0");
    StatusParam unknown(SaveType::Letter, "x");  // its test logs an error
    EXPECT_TRUE(GameStatusExtension::TypeToAllBool(std::vector<const StatusParam*>{&open, nullptr}));
    // The first entry already decides in this call and in the next: shut does not hold here, and
    // open holds there. The unknown record is never tested, which the error count of 0 confirms.
    EXPECT_FALSE(GameStatusExtension::TypeToAllBool(std::vector<StatusParam>{shut, unknown}));
    EXPECT_FALSE(GameStatusExtension::TypeToFalseBool(std::vector<StatusParam>{open, unknown}));
    EXPECT_TRUE(GameStatusExtension::TypeToFalseBool(std::vector<const StatusParam*>{&shut, nullptr}));
    EXPECT_EQ(log.Count("未知的状态机设置情况"), 0);
    // Here open holds, so the test goes on to the unknown record, which logs the one error and
    // answers false.
    EXPECT_FALSE(GameStatusExtension::TypeToAllBool(std::vector<StatusParam>{open, unknown}));
    EXPECT_EQ(log.Count("未知的状态机设置情况"), 1);
}

TEST_F(GameStatusExtensionTest, ListenerSeesTheNewValueAndItsOwnWritesFinishFirst) {
    std::vector<std::string> order;
    // The listener runs inside the outer write and starts a second one. It reads 2 for the door,
    // so the value is stored before the event is raised, and the lamp's write is complete before
    // the listener goes on.
    GameStatusExtension::AddConfigEvent(StatusParam(SaveType::GameStatus, "door"), EventHandle<>(this, "chain", [&] {
                                            order.push_back("door=" + std::to_string(GameStatusSaveManager::Instance().GetStatus("door")));
                                            GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "lamp", "1"));
                                            order.push_back("lamp written");
                                        }));
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door", "2"));
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"door=2", "lamp written", "returned"}));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("lamp"), 1);
}

}  // namespace
}  // namespace kesh::test
