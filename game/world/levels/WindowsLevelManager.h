#pragma once
// WindowsLevelManager: where the player is. The current chapter and character, the level-strip
// position per character, and per character the years added to the strip beyond those the
// chapter table opens. The year-adding helpers insert into the run's strip list (LevelScrollData)
// and ask the bound strip, when there is one, to show the new button.

#include <memory>
#include <optional>
#include <string>

#include "game/world/status/BaseGameSaveManager.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

struct LeveData {
    std::optional<std::string> currentChapter;
    // The chapter number: the second character of the chapter id.
    int currentChapterIndex = 0;
    int currentSliderIndexB = 0;
    int currentSliderIndexG = 0;
    Gender gender = Gender::boy;
    // Year to year status; a non-zero status adds the year to the strip.
    nlohmann::ordered_map<int, int> yearStatusDatasB;
    nlohmann::ordered_map<int, int> yearStatusDatasG;
};

void to_json(SaveJson& j, const LeveData& d);
void from_json(const SaveJson& j, LeveData& d);

class WindowsLevelManager : public BaseGameSaveManager<WindowsLevelManager, LeveData> {
public:
    std::string SaveKey() const override { return "WindowsLevelStatusManager"; }

    std::optional<std::string> SaveChapter() const { return Data() ? Data()->currentChapter : std::nullopt; }
    // Stores a chapter id of the tables and marks dirty.
    void SaveChapter(const std::string& chapter);
    // The stored chapter when it is the character's, else part 1 of the same chapter number.
    std::string GetChapterByGender(Gender gender) const;

    // The chapter of that id from the character's table; none when the table lacks it.
    static std::shared_ptr<const ChapterVO> AnalysisChapter(const std::string& chapter, Gender gender);

    // The current character's strip index.
    int SaveSliderIndex() const;
    // Stores the index clamped to the years the character's chapter has added (-1 with none).
    void SaveSliderIndex(int value);
    // Years of the character's chapter open in the table or by a status.
    int GetUnLockYearCounts(Gender gender) const;
    void ResetSaveSliderIndexToZero();

    int GetLevelStatus(Gender gender, int year) const;
    int GetLevelStatus(int year) const { return GetLevelStatus(CurrentGender(), year); }
    bool IsUnlock(Gender gender, int year) const { return GetLevelStatus(gender, year) != 0; }
    bool IsUnlock(int year) const { return IsUnlock(CurrentGender(), year); }
    // On the current character; with `changeNow` the change is announced and marked dirty.
    void UnLockLevel(int year, int value, bool changeNow);

    // Year-adding helpers, on the current character and chapter; each answers whether it added a
    // year. Where a year button goes in the strip list: the index of the first button of a later
    // year, -1 when the year is on the strip already, the list's length when every year is earlier.
    int GetBtnIndex(int year) const;
    bool UnLockYear(const std::string& levelName);
    bool UnLockNextYear();
    bool UnlockLastYear();
    void UnLockAllYear();

private:
    Gender CurrentGender() const { return Data() ? Data()->gender : Gender::boy; }
    std::shared_ptr<const ChapterVO> CurrentChapterVO() const;
    bool AddYear(const LevelVO& level);
    // Inserts the button into the strip list (index clamped to it) and tells the strip.
    int SpawnLevelButton(int index, const LevelVO& level);
    void DataChanged();
    void IdDataChanged(int year);
};

}  // namespace kesh
