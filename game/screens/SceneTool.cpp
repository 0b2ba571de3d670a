/*
 * Developer shortcuts that unlock years, diary entries and mini-games, switch canvases and delete
 * the save folders. Each tool first passes one or both guards, DebugEnabled and IsRunning, and
 * returns without effect when one fails; it then hands the work to the manager that owns the data.
 * The three single-year unlocks are also offered to the layer below through an adapter bound to
 * WorldServices. The two canvas tools keep a flag between calls, so a second call reverses the
 * first.
 */
#include "game/screens/SceneTool.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/KeshTool.h"
#include "game/screens/LevelButton.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/screens/UI_Scroll.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/tables/ChapterCfg.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

constexpr float scrollUpSeconds = 0.3f;
// Logged by the mini-game tools outside play mode; it asks the user to enter a mini-game first.
const char* const miniGameMessage = "播放状态下 进入小游戏再使用！";
const char* const noMiniGameId = "请选择小游戏ID！";

// Takes the result of an unlock: the strip is scrolled up only when something changed, and nothing
// happens while there is no strip.
void ScrollUpWhen(bool changed) {
    if (!changed) return;
    if (UI_Scroll* strip = UI_Scroll::Instance()) strip->UpScroll(scrollUpSeconds);
}

void SetGameStatus(const std::string& id, const std::string& value) {
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, id, value));
}

// True when no character other than space, tab or line break is found. An id such as "12 " is not
// blank and is passed on untrimmed.
bool Blank(const std::string& id) { return id.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Guard for tools that need a live game; the message is logged only when it refuses.
bool SceneTool::IsRunning(const std::string& message) {
    if (isPlaying()) return true;
    Debug::Log(message);
    return false;
}

// Guard on the showDebugger setting. A missing KeshSetting counts as off, and the warning names
// the tool that was refused.
bool SceneTool::DebugEnabled(const std::string& tool) {
    KeshSetting* setting = KeshSetting::Instance();
    if (setting && setting->showDebugger) return true;
    Debug::LogWarning("developer tools are off (KeshSetting.showDebugger): " + tool);
    return false;
}

// ---- years ------------------------------------------------------------------------------------------

void SceneTool::UnlockNextYear() {
    // The single-year unlocks check only for play mode, not for showDebugger, since they also
    // serve the world layer through WorldSceneTool.
    if (!IsRunning()) return;
    ScrollUpWhen(WindowsLevelManager::Instance().UnLockNextYear());
}

void SceneTool::UnlockLastYear() {
    if (!IsRunning()) return;
    ScrollUpWhen(WindowsLevelManager::Instance().UnlockLastYear());
}

void SceneTool::UnlockYear(const std::string& yearId) {
    if (!IsRunning()) return;
    ScrollUpWhen(WindowsLevelManager::Instance().UnLockYear(yearId));
}

void SceneTool::UnlockAllYear() {
    // The debug guard comes first, so with the tools off only its warning is logged and IsRunning
    // is not asked.
    if (!DebugEnabled("UnlockAllYear") || !IsRunning()) return;
    WindowsLevelManager::Instance().UnLockAllYear();
    // No change flag is read from UnLockAllYear, so the strip is always asked to scroll.
    ScrollUpWhen(true);
}

// Takes the last year off the strip. With buttons for 1908 and 1909 the first call removes 1909;
// the next finds one button, logs and stops, so a year always remains.
void SceneTool::LockEndYear() {
    if (!DebugEnabled("LockEndYear") || !IsRunning("播放状态下修改！")) return;
    auto& buttons = LevelScrollData::Instance().bLst;
    if (buttons.size() < 2) {
        Debug::Log("只有一年时不能移除");
        return;
    }
    WindowsLevelManager& levels = WindowsLevelManager::Instance();
    LeveData* data = levels.Data();
    if (!data || !data->currentChapter) return;
    // The checks on the chapter data come before the first change, so a failure here leaves the
    // buttons untouched.
    if (!WindowsLevelManager::AnalysisChapter(*data->currentChapter, data->gender)) return;
    // Read before pop_back, which destroys the entry it comes from; the year is still needed for
    // the last call.
    const int year = buttons.back()->levelData.year;
    // The view may be null; the list entry is removed either way.
    if (buttons.back()->view) KeshTool::DestroyObject(buttons.back()->view->gameObject());
    buttons.pop_back();
    levels.UnLockLevel(year, 0, true);
}

void SceneTool::UnlockScroll() {
    if (!DebugEnabled("UnlockScroll")) return;
    UI_Scroll* strip = UI_Scroll::Instance();
    // The strip names the status to set, so without a strip or a name there is nothing to write.
    if (!strip || strip->showFilmState.empty()) return;
    SetGameStatus(strip->showFilmState, "1");
}

// ---- mini-games -------------------------------------------------------------------------------------

void SceneTool::OpenMiniGame(const std::string& id) {
    if (!DebugEnabled("OpenMiniGame")) return;
    VellicorKeshManager::ShowMiniGameWindow(id, nullptr, false, true);
}

void SceneTool::UnlockMiniGame() {
    if (!DebugEnabled("UnlockMiniGame") || !IsRunning(miniGameMessage)) return;
    if (IMiniGameTools* tools = WorldServices::MiniGames()) tools->UnlockOpenMiniGame();
}

void SceneTool::UnlockMiniGame(const std::string& id) {
    if (!DebugEnabled("UnlockMiniGame") || !IsRunning(miniGameMessage)) return;
    if (Blank(id)) {
        Debug::Log(noMiniGameId);
        return;
    }
    // A game whose status is already set is not opened again.
    if (GameStatusExtension::TypeToBool(StatusParam(SaveType::MiniGame, id))) return;
    VellicorKeshManager::ShowMiniGameWindow(id, nullptr, false, true);
}

// Unlike UnlockMiniGame(id), opens the window whatever the game's saved status is.
void SceneTool::UnlockMiniGameStatus(const std::string& id) {
    if (!DebugEnabled("UnlockMiniGameStatus") || !IsRunning(miniGameMessage)) return;
    if (Blank(id)) {
        Debug::Log(noMiniGameId);
        return;
    }
    VellicorKeshManager::ShowMiniGameWindow(id, nullptr, false, true);
}

// ---- diary and statuses -----------------------------------------------------------------------------

void SceneTool::AddDiary(const std::string& id) {
    if (!DebugEnabled("AddDiary") || !IsRunning()) return;
    // The caller gives only the id; the gender that goes with it is looked up in DiaryCfg.
    DiarySaveManager::Instance().AddDiary(id, "", DiaryCfg::GetGender(id), DiaryType::None);
}

void SceneTool::AddDiaryByYear(const std::string& id) {
    if (!DebugEnabled("AddDiaryByYear") || !IsRunning()) return;
    DiarySaveManager::Instance().AddDiaryByYear(id, DiaryCfg::GetGender(id));
}

void SceneTool::ReadDiary(const std::string& id) {
    if (!DebugEnabled("ReadDiary") || !IsRunning()) return;
    DiarySaveManager::Instance().ReadDiary(id, DiaryCfg::GetGender(id));
}

void SceneTool::ReadAllDiary() {
    if (!DebugEnabled("ReadAllDiary") || !IsRunning()) return;
    DiarySaveManager::Instance().ReadAllDiary();
}

void SceneTool::UnlcokDiaryUI() {
    if (DebugEnabled("UnlcokDiaryUI")) SetGameStatus("1-1908B-9", "1");
}

void SceneTool::ChangeCoin() {
    if (DebugEnabled("ChangeCoin")) SetGameStatus("1-1909B-2", "2");
}

// ---- canvases and save folders ----------------------------------------------------------------------

void SceneTool::ActiveSceneCanvas() {
    if (!DebugEnabled("ActiveSceneCanvas")) return;
    // The flag is true while the canvases are shown. Hiding records each object before switching
    // it off, and showing brings back only the recorded ones.
    if (canvasState()) {
        for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
            canvasTemp().emplace_back(canvas->gameObject());
            canvas->gameObject()->SetActive(false);
        }
        Debug::Log("关闭场景UI");
        canvasState() = false;
        return;
    }
    // Goes through the record backwards, last hidden first, and skips entries whose object is
    // gone.
    for (auto it = canvasTemp().rbegin(); it != canvasTemp().rend(); ++it)
        if (*it) (*it)->SetActive(true);
    canvasTemp().clear();
    Debug::Log("开启场景UI");
    canvasState() = true;
}

void SceneTool::ChangeCanvasMode() {
    if (!DebugEnabled("ChangeCanvasMode")) return;
    // The new mode follows from the stored flag, not from the canvases: with the flag false, all
    // found canvases go to camera mode, even if some were there already, and the next call puts
    // them all in overlay.
    const bool toCamera = !canvasModeCamera();
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true))
        canvas->renderMode = toCamera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    canvasModeCamera() = toCamera;
    Debug::Log(toCamera ? "切换UI为屏幕空间-相机" : "切换UI为屏幕空间-覆盖");
}

void SceneTool::ClearSave() {
    if (!DebugEnabled("ClearSave")) return;
    // Refused in play mode, so the folders are not deleted under a running game.
    if (isPlaying()) {
        Debug::Log("请在未播放时清除存档！");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path root = Application::persistentDataPath();
    // The error_code overloads report a failure here instead of throwing.
    std::error_code error;
    if (!fs::exists(root / "savedatas", error)) return;
    fs::remove_all(root / "savedatas_backup", error);
    fs::remove_all(root / "savedatas", error);
    if (error) {
        Debug::LogError("清除存档失败：" + error.message());
        return;
    }
    Debug::Log("清除存档");
}

namespace {

// Adapter that lets code knowing only ISceneTool reach the static unlocks; it holds no state.
class WorldSceneTool : public ISceneTool {
public:
    void UnlockNextYear() override { SceneTool::UnlockNextYear(); }
    void UnlockLastYear() override { SceneTool::UnlockLastYear(); }
    void UnlockYear(const std::string& yearId) override { SceneTool::UnlockYear(yearId); }
};

}  // namespace

// Hands ownership of the adapter to WorldServices.
void SceneTool::Internal_BindWorld() { WorldServices::BindSceneTool(std::make_unique<WorldSceneTool>()); }

}  // namespace kesh
