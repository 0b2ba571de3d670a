#pragma once
// WindowsLevelManager: where the player is. The current chapter and character, the level-strip
// position per character, and per character the years added to the strip beyond those the
// chapter table opens. The strip itself and its year-adding helpers belong to the game view.

#include <optional>
#include <string>

#include "game/world/BaseGameSaveManager.h"
#include "game/world/SaveType.h"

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

    int GetLevelStatus(Gender gender, int year) const;
    int GetLevelStatus(int year) const { return GetLevelStatus(CurrentGender(), year); }
    bool IsUnlock(Gender gender, int year) const { return GetLevelStatus(gender, year) != 0; }
    bool IsUnlock(int year) const { return IsUnlock(CurrentGender(), year); }
    // On the current character; with `changeNow` the change is announced and marked dirty.
    void UnLockLevel(int year, int value, bool changeNow);

private:
    Gender CurrentGender() const { return Data() ? Data()->gender : Gender::boy; }
    void DataChanged();
    void IdDataChanged(int year);
};

}  // namespace kesh
