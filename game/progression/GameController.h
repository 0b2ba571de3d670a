#pragma once
// GameController: the chapter operations of the menu and the chapter end: the current chapter
// record, a new game's data and the clean-up of cached UI.

#include <memory>
#include <string>

#include "framework/tables/Singleton.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

class GameController : public Singleton<GameController> {
public:
    // The stored chapter's record; none when no chapter is stored. Reads only.
    std::shared_ptr<const ChapterVO> GetCurChapter() const;
    // With no chapter stored, stores the boy's first chapter "C1-S1-B": the main game's flow
    // calls it as it enters the chapter scene.
    void StoreFirstChapterIfNone();
    std::shared_ptr<const ChapterVO> AnalysisChapter(const std::string& chapter, Gender gender) const;
    // A new game: the year 1908, no current level, "ContainsGame" false.
    void SetNewGameData();
    // The step to the next chapter: with `deleteData` the leftover props are used up and every
    // diary entry read first; the diary's pages are dropped and the coin loads the next chapter.
    void NextChapter(bool deleteData);
    // The hint forms, the bubble-tip pool and the guide overlay, then the screen manager's caches.
    void CleanUICache();
};

}  // namespace kesh
