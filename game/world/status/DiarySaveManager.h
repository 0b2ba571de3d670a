#pragma once
// DiarySaveManager: a diary book per player character. A book holds one entry per diary key (the
// year and character letter that begin every diary id, "1908B"), kept in year order, and the list
// of every full id added to it.

#include <optional>
#include <string>
#include <vector>

#include "game/world/status/BaseGameSaveManager.h"
#include "game/world/status/SaveType.h"

namespace kesh {

struct DiaryData {
    // The diary key.
    std::string id;
    bool isRead = false;
    // The year.
    int order = 0;
    // The chapter id of the key; empty when the key belongs to none.
    std::string chapter;
};

struct DiaryBookData {
    // In ascending year order.
    OrderedDict<DiaryData> diaryDatas;
    std::vector<std::string> diaryIdList;
};

struct DiaryGameData {
    std::optional<DiaryBookData> diaryBookDataB;
    std::optional<DiaryBookData> diaryBookDataG;
};

enum class DiaryType : int32_t { None, Tip };

void to_json(SaveJson& j, const DiaryData& d);
void from_json(const SaveJson& j, DiaryData& d);
void to_json(SaveJson& j, const DiaryBookData& d);
void from_json(const SaveJson& j, DiaryBookData& d);
void to_json(SaveJson& j, const DiaryGameData& d);
void from_json(const SaveJson& j, DiaryGameData& d);

class DiarySaveManager : public BaseGameSaveManager<DiarySaveManager, DiaryGameData> {
public:
    std::string SaveKey() const override { return "DiaryBook"; }

    // The book's entries; null without data. Makes both books first when either is missing.
    OrderedDict<DiaryData>* GetDiaryDict(Gender gender);
    bool CheckIsNull(Gender gender) { return GetDiaryDict(gender) == nullptr; }
    // False for a blank key or without data.
    bool IsUnlockDiary(const std::string& key, Gender gender) const;
    bool IsDiaryAdded(const std::string& id, Gender gender) const;
    const DiaryData* GetDiaryDataFromDict(const std::string& key, Gender gender) const;
    static std::string GetDiaryChapter(const std::string& key);

    // Adds a full diary id (see the source for the steps); ids must begin with four digits and
    // the character letter, others are refused with an error line.
    void AddDiary(const std::string& id, const std::string& tipId, Gender gender, DiaryType diaryType);
    // Every row of the diary table of the id's year and character.
    void AddDiaryByYear(const std::string& id, Gender gender);
    // Marks the entry read (dirty); posts nothing.
    void ReadDiary(const std::string& key, Gender gender);
    bool HasReadDiary(const std::string& key, Gender gender) const;
    void ReadAllDiary();
    std::vector<std::string> GetAllReadDiary(Gender gender) const;
    // An entry of the saved current chapter is unread.
    bool IsHasUnReadDiary(Gender gender) const;
    bool IsAllReadDiary(Gender gender) const { return !IsHasUnReadDiary(gender); }
    // Position of the key in book order; 0 when absent.
    int GetCurDiaryIndex(const std::string& key, Gender gender) const;
    // Forgets the full id; the entry stays readable.
    void DeleteDiaryData(const std::string& id, Gender gender);

private:
    DiaryBookData* Book(Gender gender);
    const DiaryBookData* Book(Gender gender) const;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::DiaryType, "None", "Tip")
