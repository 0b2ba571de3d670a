#include "game/progression/GameController.h"

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "game/screens/GuidingPop.h"
#include "game/screens/UI_Coin.h"
#include "game/screens/UI_HintForm.h"
#include "game/world/DiarySaveManager.h"
#include "game/world/PlayerData.h"
#include "game/world/PropItemSaveManager.h"
#include "game/world/levels/WindowsLevelManager.h"

namespace kesh {

std::shared_ptr<const ChapterVO> GameController::GetCurChapter() {
    auto& levels = WindowsLevelManager::Instance();
    LeveData* data = levels.Data();
    if (!data) return nullptr;
    if (!data->currentChapter || data->currentChapter->empty()) {
        data->gender = Gender::boy;
        data->currentChapter = "C1-S1-B";
        data->currentChapterIndex = 1;
    }
    return AnalysisChapter(*data->currentChapter, data->gender);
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
    GameEventCenter::PostEvent(EventId::IntoNextChapter);
    if (UI_Coin* coin = UI_Coin::Instance())
        coin->ChangeChapterSceneName();
    else
        Debug::LogWarning("下一章：没有金币");
}

void GameController::CleanUICache() {
    UI_HintForm01::DestroyThis();
    UI_HintForm02::DestroyThis();
    BubbleTipPop::DestroyThis();
    GuidingPop::DestroyThis();
    GUIControl::CleanUICache();
}

}  // namespace kesh
