#pragma once
// PlayerData: what the running game knows of the player beyond the save file; never saved.

#include <map>
#include <memory>
#include <string>

#include "framework/tables/Singleton.h"
#include "game/world/tables/ChapterCfg.h"
#include "game/world/DiaryTipArgs.h"

namespace kesh {

class PlayerData : public Singleton<PlayerData> {
public:
    // The current year level.
    const LevelVO& CurLevel() const { return levelVo; }
    void CurLevel(LevelVO level) {
        levelVo = std::move(level);
        levelSource = nullptr;
    }
    // Holds a copy of a table's record and remembers which record it was.
    void HoldLevel(const LevelVO& level) {
        levelVo = level;
        levelSource = &level;
    }
    // The current chapter's record, as the progression reads it; none before it binds.
    std::shared_ptr<const ChapterVO> ChapterVo() const;

    // The record held is that very record (a fresh record of the same year is another one).
    bool IsHeldLevel(const LevelVO& level) const { return &level == levelSource || &level == &levelVo; }

    LevelVO levelVo{1908, "", "Level1908B", true};
    bool isAddictionWarning = false;
    bool useDarkFade = true;
    bool newGaming = false;
    // Diary tips waiting to be shown, by full diary id.
    std::map<std::string, DiaryTipArgs> diaryDatas;

private:
    // Compared, never read: the record the held copy came from.
    const LevelVO* levelSource = nullptr;
};

}  // namespace kesh
