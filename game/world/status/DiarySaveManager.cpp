/*
 * Keeps a diary book for each of the two characters and answers questions about what was added and
 * read. AddDiary is the main path: it checks the full id, makes the books, files an entry under
 * the five-character key, puts the book back in year order, then sets the status, posts the event
 * and refreshes an open diary window. Entries are looked up by key, while diaryIdList holds full
 * ids, so callers must pass the right one of the two. Lookups go through Book(), which gives null
 * without data or before the book is made.
 */
#include "game/world/status/DiarySaveManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/StatusSaveManagers.h"
#include "game/world/tables/DiaryCfg.h"

namespace kesh {

void to_json(SaveJson& j, const DiaryData& d) {
    j = SaveJson{{"id", d.id}, {"isRead", d.isRead}, {"order", d.order}, {"chapter", d.chapter}};
}
void from_json(const SaveJson& j, DiaryData& d) {
    ReadMember(j, "id", d.id);
    ReadMember(j, "isRead", d.isRead);
    ReadMember(j, "order", d.order);
    ReadMember(j, "chapter", d.chapter);
}
void to_json(SaveJson& j, const DiaryBookData& d) { j = SaveJson{{"diaryDatas", DictJson(d.diaryDatas)}, {"diaryIdList", d.diaryIdList}}; }
void from_json(const SaveJson& j, DiaryBookData& d) {
    // A missing or null dictionary leaves the entries as they were, which for a fresh record means
    // none.
    if (auto it = j.find("diaryDatas"); it != j.end() && !it->is_null()) d.diaryDatas = ReadDict<DiaryData>(*it);
    ReadMember(j, "diaryIdList", d.diaryIdList);
}
void to_json(SaveJson& j, const DiaryGameData& d) {
    j = SaveJson{{"diaryBookDataB", OptionalJson(d.diaryBookDataB)}, {"diaryBookDataG", OptionalJson(d.diaryBookDataG)}};
}
void from_json(const SaveJson& j, DiaryGameData& d) {
    ReadMember(j, "diaryBookDataB", d.diaryBookDataB);
    ReadMember(j, "diaryBookDataG", d.diaryBookDataG);
}

namespace {

bool IsBlankKey(const std::string& text) {
    // all_of is true for an empty range, so the empty text counts as blank too. The unsigned char
    // parameter keeps bytes above 127 from reaching isspace as negative numbers.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Four digits of the year, then the character letter.
bool IsDiaryId(const std::string& id) {
    // The length check comes first because the next line reads four characters and AddDiary cuts a
    // key of five.
    if (id.size() < 5) return false;
    return std::all_of(id.begin(), id.begin() + 4, [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// Only looks up and never makes a book, unlike GetDiaryDict. Any gender other than girl gets the B
// book.
DiaryBookData* DiarySaveManager::Book(Gender gender) {
    DiaryGameData* data = Data();
    if (!data) return nullptr;
    auto& book = gender == Gender::girl ? data->diaryBookDataG : data->diaryBookDataB;
    return book ? &*book : nullptr;
}

const DiaryBookData* DiarySaveManager::Book(Gender gender) const { return const_cast<DiarySaveManager*>(this)->Book(gender); }

OrderedDict<DiaryData>* DiarySaveManager::GetDiaryDict(Gender gender) {
    DiaryGameData* data = Data();
    if (!data) return nullptr;
    // Making the empty books does not mark the manager dirty; AddDiary does that once it has put
    // an entry in.
    if (!data->diaryBookDataB || !data->diaryBookDataG) {
        if (!data->diaryBookDataB) data->diaryBookDataB.emplace();
        if (!data->diaryBookDataG) data->diaryBookDataG.emplace();
    }
    return &Book(gender)->diaryDatas;
}

bool DiarySaveManager::IsUnlockDiary(const std::string& key, Gender gender) const {
    if (IsBlankKey(key)) return false;
    const DiaryBookData* book = Book(gender);
    return book && book->diaryDatas.find(key) != book->diaryDatas.end();
}

// Looks for the full id in the list, where IsUnlockDiary looks for the key among the entries.
// After adding "1908B01", this is true for "1908B01" and IsUnlockDiary is true for "1908B", but
// not the other way round.
bool DiarySaveManager::IsDiaryAdded(const std::string& id, Gender gender) const {
    if (IsBlankKey(id)) return false;
    const DiaryBookData* book = Book(gender);
    return book && std::find(book->diaryIdList.begin(), book->diaryIdList.end(), id) != book->diaryIdList.end();
}

// The pointer leads into the book's dictionary, which AddDiary clears and refills, so it must not
// be kept across that call.
const DiaryData* DiarySaveManager::GetDiaryDataFromDict(const std::string& key, Gender gender) const {
    if (!IsUnlockDiary(key, gender)) return nullptr;
    return &Book(gender)->diaryDatas.find(key)->second;
}

// Matches the whole key: "1908B" gives "C1-S1-B", while "1911B" or a longer id such as "1908B01"
// gives the empty text.
std::string DiarySaveManager::GetDiaryChapter(const std::string& key) {
    static const std::pair<const char*, std::vector<const char*>> chapters[] = {
        {"C1-S1-B", {"1908B", "1909B", "1910B"}},
        {"C1-S1-G", {"1908G", "1909G", "1910G"}},
        {"C2-S1-B", {"1915B", "1916B", "1917B", "1918B"}},
        {"C2-S1-G", {"1915G", "1916G", "1917G", "1918G"}},
        {"C3-S1-B", {"1924B", "1927B", "1929B", "1930B"}},
        {"C3-S1-G", {"1924G", "1927G", "1929G", "1930G"}},
        {"C3-S2-G", {"1931G"}},
        {"C4-S1-B", {"1962B", "1963B", "1964B"}},
        {"C4-S1-G", {"1962G", "1963G", "1964G"}},
    };
    for (const auto& [chapter, keys] : chapters)
        for (const char* k : keys)
            if (key == k) return chapter;
    return "";
}

void DiarySaveManager::AddDiary(const std::string& id, const std::string& tipId, Gender gender, DiaryType diaryType) {
    // Adding a full id a second time changes nothing and posts no event.
    if (!Data() || IsDiaryAdded(id, gender)) return;
    if (!IsDiaryId(id)) {
        Debug::LogError("日记ID格式错误: " + id);
        return;
    }
    GetDiaryDict(gender);  // both books exist from here on
    DiaryBookData& book = *Book(gender);
    const std::string key = id.substr(0, 5);
    // "1908B01" gives the key "1908B" and the order 1908; std::stoi cannot fail here because
    // IsDiaryId has checked the four digits. Ids with the same first five characters share one
    // entry, and each newly added one makes it unread again.
    book.diaryDatas[key] = DiaryData{key, false, std::stoi(id.substr(0, 4)), GetDiaryChapter(key)};
    book.diaryIdList.push_back(id);

    // The book's order is the order of insertion, so sorting means copying the entries out,
    // clearing the dictionary and putting them back. Adding 1908B to a book with 1909B and 1910B
    // moves it from the end to the front. The stable sort leaves entries of one year in their
    // present order.
    std::vector<std::pair<std::string, DiaryData>> entries(book.diaryDatas.begin(), book.diaryDatas.end());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    book.diaryDatas.clear();
    for (auto& [k, entry] : entries) book.diaryDatas[k] = std::move(entry);
    SetDirty();

    DiaryTipArgs args{id, "Level" + key, tipId, gender};
    // Both types set the same status under the full id; only Tip also leaves the tip's arguments
    // in PlayerData.
    if (diaryType == DiaryType::Tip) {
        DiaryStatusSaveManager::Instance().SetStatus(id, 2, true);
        PlayerData::Instance().diaryDatas[id] = args;
    } else if (diaryType == DiaryType::None) {
        DiaryStatusSaveManager::Instance().SetStatus(id, 2, true);
    }
    // Posted after the book, the status and PlayerData are up to date, so a listener that reads
    // them finds the new diary.
    GameEventCenter::PostEvent(EventId::DiaryAdd, args);
    if (GUIControl::IsWindowShow(ScreenName::Diary))
        if (KeshWindow* window = GUIControl::GetWindow(ScreenName::Diary)) window->Invoke("Init", 0);
}

void DiarySaveManager::AddDiaryByYear(const std::string& id, Gender gender) {
    // Each row takes the full AddDiary path, so rows added before are skipped and each new one
    // posts its own event.
    for (const auto& row : DiaryCfg::GetDiaryByYear(id)) AddDiary(row->id, "", gender, DiaryType::None);
}

void DiarySaveManager::ReadDiary(const std::string& key, Gender gender) {
    DiaryBookData* book = Book(gender);
    if (!book) return;
    auto it = book->diaryDatas.find(key);
    // An entry already read returns here, so reading it again does not mark the manager dirty.
    if (it == book->diaryDatas.end() || it->second.isRead) return;
    it->second.isRead = true;
    SetDirty();
}

bool DiarySaveManager::HasReadDiary(const std::string& key, Gender gender) const {
    const DiaryData* entry = GetDiaryDataFromDict(key, gender);
    return entry && entry->isRead;
}

void DiarySaveManager::ReadAllDiary() {
    for (Gender gender : {Gender::boy, Gender::girl}) {
        const DiaryBookData* book = Book(gender);
        if (!book) continue;
        std::vector<std::string> keys;
        for (const auto& entry : book->diaryDatas) keys.push_back(entry.first);
        // Going through ReadDiary means a book without unread entries causes no save mark.
        for (const std::string& key : keys) ReadDiary(key, gender);
    }
}

std::vector<std::string> DiarySaveManager::GetAllReadDiary(Gender gender) const {
    std::vector<std::string> keys;
    if (const DiaryBookData* book = Book(gender))
        for (const auto& entry : book->diaryDatas)
            if (entry.second.isRead) keys.push_back(entry.first);
    return keys;
}

bool DiarySaveManager::IsHasUnReadDiary(Gender gender) const {
    const DiaryBookData* book = Book(gender);
    if (!book) return false;
    // Only entries of the saved chapter count. With "C1-S1-B" saved, an unread 1908B gives true
    // and an unread 1915B does not; without a saved chapter the answer is false, and
    // IsAllReadDiary, its negation, is true.
    std::optional<std::string> chapter = WindowsLevelManager::Instance().SaveChapter();
    for (const auto& entry : book->diaryDatas)
        if (!entry.second.isRead && chapter && entry.second.chapter == *chapter) return true;
    return false;
}

// In a book of 1908B, 1909B and 1910B, the key "1910B" gives 2. The first entry and an absent key
// both give 0, so 0 does not prove that the key is there.
int DiarySaveManager::GetCurDiaryIndex(const std::string& key, Gender gender) const {
    const DiaryBookData* book = Book(gender);
    if (!book) return 0;
    int index = 0;
    for (const auto& entry : book->diaryDatas) {
        if (entry.second.id == key) return index;
        ++index;
    }
    return 0;
}

void DiarySaveManager::DeleteDiaryData(const std::string& id, Gender gender) {
    DiaryBookData* book = Book(gender);
    if (!book) return;
    // Only the list loses the id. IsUnlockDiary stays true for its key, while AddDiary will accept
    // the id again and make the entry unread.
    std::erase(book->diaryIdList, id);
    SetDirty();
}

}  // namespace kesh
