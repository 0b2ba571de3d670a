/*
 * Runs the diary book of each gender through adding, reading, deleting and lookup. Ids such as
 * 1908B-1 are added one by one, while the book keeps one entry per part before the hyphen, here
 * 1908B, and read state belongs to that entry. The fixture records the add and status events in
 * two lists, so the tests can check both what was stored and what was announced, in order.
 */
#include "game/world/status/DiarySaveManager.h"

#include "game/world/levels/WindowsLevelManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class DiarySaveManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameEventCenter::AddListener(EventId::DiaryAdd, EventHandle<DiaryTipArgs>(this, "add", [this](DiaryTipArgs args) {
                                         added.push_back(args.id + " " + args.level + " " + args.tipId);
                                     }));
        GameEventCenter::AddListener(EventId::DiaryIdNew,
                                     EventHandle<std::string>(this, "status", [this](std::string id) { statusWrites.push_back(id); }));
    }
    // Gives the book's keys in the order in which the dictionary is walked, which is what the
    // order test relies on.
    std::vector<std::string> Keys(Gender gender) {
        std::vector<std::string> keys;
        for (const auto& entry : *diary().GetDiaryDict(gender)) keys.push_back(entry.first);
        return keys;
    }
    static DiarySaveManager& diary() { return DiarySaveManager::Instance(); }
    std::vector<std::string> added, statusWrites;
};

TEST_F(DiarySaveManagerTest, TwoIdsOfOneYearMakeOneEntryThatTurnsUnreadAgain) {
    diary().AddDiary("1908B-1", "", Gender::boy, DiaryType::None);
    diary().ReadDiary("1908B", Gender::boy);
    EXPECT_TRUE(diary().HasReadDiary("1908B", Gender::boy));
    // A new id of a year already read puts the entry back to unread, though the book still has one
    // key.
    diary().AddDiary("1908B-2", "tip2", Gender::boy, DiaryType::Tip);
    diary().AddDiary("1908B-2", "tip2", Gender::boy, DiaryType::Tip);  // added already: nothing

    EXPECT_EQ(Keys(Gender::boy), std::vector<std::string>{"1908B"});
    EXPECT_FALSE(diary().HasReadDiary("1908B", Gender::boy));
    EXPECT_TRUE(diary().IsDiaryAdded("1908B-1", Gender::boy));
    EXPECT_TRUE(diary().IsDiaryAdded("1908B-2", Gender::boy));
    EXPECT_FALSE(diary().IsUnlockDiary("1908B", Gender::girl));
    EXPECT_EQ(added, (std::vector<std::string>{"1908B-1 Level1908B ", "1908B-2 Level1908B tip2"}));
    EXPECT_EQ(statusWrites, (std::vector<std::string>{"1908B-1", "1908B-2"}));
    // Adding also writes the status under the full id, with the value 2, and not under the
    // shortened key.
    EXPECT_EQ(DiaryStatusSaveManager::Instance().GetStatus("1908B-2"), 2);
    ASSERT_EQ(PlayerData::Instance().diaryDatas.count("1908B-2"), 1u);
    EXPECT_EQ(PlayerData::Instance().diaryDatas["1908B-2"].tipId, "tip2");
    // Only the id added with a tip and DiaryType::Tip gets a record here; 1908B-1 came with None
    // and an empty tip.
    EXPECT_EQ(PlayerData::Instance().diaryDatas.count("1908B-1"), 0u);
    EXPECT_TRUE(diary().IsDirty());

    const DiaryData* entry = diary().GetDiaryDataFromDict("1908B", Gender::boy);
    ASSERT_NE(entry, nullptr);
    // The order is the year at the front of the id, so 1908B gives 1908.
    EXPECT_EQ(entry->order, 1908);
    EXPECT_EQ(entry->chapter, "C1-S1-B");
}

TEST_F(DiarySaveManagerTest, BookIsKeptInYearOrder) {
    diary().AddDiary("1930G-1", "", Gender::girl, DiaryType::None);
    diary().AddDiary("1915G-1", "", Gender::girl, DiaryType::None);
    diary().AddDiary("1908G-3", "", Gender::girl, DiaryType::None);
    EXPECT_EQ(Keys(Gender::girl), (std::vector<std::string>{"1908G", "1915G", "1930G"}));
    EXPECT_EQ(diary().GetCurDiaryIndex("1930G", Gender::girl), 2);
    // An id that is not in the book gives 0 as well, so the index alone cannot tell an absent
    // entry from the first one.
    EXPECT_EQ(diary().GetCurDiaryIndex("1999G", Gender::girl), 0);
    EXPECT_TRUE(Keys(Gender::boy).empty());
}

TEST_F(DiarySaveManagerTest, ReadingDeletingAndUnreadDiariesOfTheCurrentChapter) {
    diary().AddDiary("1908B-1", "", Gender::boy, DiaryType::None);
    diary().AddDiary("1915B-1", "", Gender::boy, DiaryType::None);
    // Makes the chapter of 1915B the current one; the unread checks below look at that chapter
    // only.
    WindowsLevelManager::Instance().SaveChapter("C2-S1-B");
    EXPECT_TRUE(diary().IsHasUnReadDiary(Gender::boy));
    diary().ReadDiary("1915B", Gender::boy);
    EXPECT_TRUE(diary().IsAllReadDiary(Gender::boy));  // 1908B is of another chapter
    EXPECT_EQ(diary().GetAllReadDiary(Gender::boy), std::vector<std::string>{"1915B"});
    // Not limited to the current chapter: 1908B becomes read too.
    diary().ReadAllDiary();
    EXPECT_EQ(diary().GetAllReadDiary(Gender::boy), (std::vector<std::string>{"1908B", "1915B"}));

    diary().DeleteDiaryData("1915B-1", Gender::boy);
    EXPECT_FALSE(diary().IsDiaryAdded("1915B-1", Gender::boy));
    // Deleting takes back the added mark of the id but leaves the year's entry in the book, so the
    // year stays unlocked. Adding the id again then turns that entry unread.
    EXPECT_TRUE(diary().IsUnlockDiary("1915B", Gender::boy));
    diary().AddDiary("1915B-1", "", Gender::boy, DiaryType::None);  // can be added again
    EXPECT_FALSE(diary().HasReadDiary("1915B", Gender::boy));
}

TEST_F(DiarySaveManagerTest, YearOfTheTableAndMalformedIds) {
    // The number after the hyphen does not choose what is added: 1908B-7 brings in 1908B-1 and
    // 1908B-2.
    diary().AddDiaryByYear("1908B-7", Gender::boy);
    EXPECT_TRUE(diary().IsDiaryAdded("1908B-1", Gender::boy));
    EXPECT_TRUE(diary().IsDiaryAdded("1908B-2", Gender::boy));
    EXPECT_FALSE(diary().IsDiaryAdded("1909G-1", Gender::boy));

    // The first id has no hyphen and the second has no year in front; each logs one error and is
    // not added, which makes the 2 below.
    for (const char* id : {"19B", "abcdB-1"}) {
        diary().AddDiary(id, "", Gender::boy, DiaryType::None);
        EXPECT_FALSE(diary().IsDiaryAdded(id, Gender::boy)) << id;
    }
    EXPECT_EQ(log.Count(LogType::Error, "日记ID格式错误"), 2);
    EXPECT_FALSE(diary().IsUnlockDiary("  ", Gender::boy));
    EXPECT_EQ(DiarySaveManager::GetDiaryChapter("1931G"), "C3-S2-G");
    EXPECT_EQ(DiarySaveManager::GetDiaryChapter("1931B"), "");
}

}  // namespace
}  // namespace kesh::test
