/*
 * Reads and writes the stored chapter through WindowsLevelManager's level data, and prepares the
 * state around a chapter change: new-game values, leftover props and diary entries, cached UI. It
 * keeps no chapter state of its own, so a call sees the level data as it is at that moment. The
 * coin, the screens and the root object may be absent, and the steps that need them are then
 * skipped.
 */
#include "game/progression/GameController.h"

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/WorldServices.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/PropItemSaveManager.h"

namespace kesh {

std::shared_ptr<const ChapterVO> GameController::GetCurChapter() const {
    const LeveData* data = WindowsLevelManager::Instance().Data();
    // Three cases count as no chapter: no level data, no chapter set, and an empty chapter name.
    if (!data || !data->currentChapter || data->currentChapter->empty()) return nullptr;
    return AnalysisChapter(*data->currentChapter, data->gender);
}

void GameController::StoreFirstChapterIfNone() {
    LeveData* data = WindowsLevelManager::Instance().Data();
    // A chapter already stored keeps its gender and index, so a repeated call changes nothing.
    if (!data || (data->currentChapter && !data->currentChapter->empty())) return;
    data->gender = Gender::boy;
    data->currentChapter = "C1-S1-B";
    data->currentChapterIndex = 1;
}

std::shared_ptr<const ChapterVO> GameController::AnalysisChapter(const std::string& chapter, Gender gender) const {
    return WindowsLevelManager::AnalysisChapter(chapter, gender);
}

void GameController::SetNewGameData() {
    PlayerData::Instance().CurLevel(LevelVO(1908, "", "Level1908B", true));
    if (KeshManager* root = KeshManager::Current()) root->CurrentLevel("");
    Keshgame::SaveDataManager::Global().SetBool("ContainsGame", false);
}

void GameController::NextChapter(bool deleteData) {
    if (deleteData) {
        PropItemSaveManager::Instance().UseAllRemainProp();
        DiarySaveManager::Instance().ReadAllDiary();
    }
    // Posted before the coin is looked up, so the event goes out even when there is no coin.
    GameEventCenter::PostEvent(EventId::IntoNextChapter);
    if (ICoinFigure* coin = WorldServices::Coin())
        coin->ChangeChapterSceneName();
    else
        Debug::LogWarning("下一章：没有金币");
}

void GameController::CleanUICache() {
    GUIControl::CleanUICache();
    if (IGameScreens* screens = WorldServices::Screens()) screens->CleanHintViews();
}

}  // namespace kesh
