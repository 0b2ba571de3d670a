#pragma once
// SceneTool: the developer tool box. The year unlocks also serve play (the scene's year action);
// every other tool changes progress, the screen or the save folders for developers only and
// refuses, with one log line, unless the framework settings turn the debugger on
// (KeshSetting.showDebugger). Tools change data only through the save managers and statuses, so
// what they do is saved like play; a wrong mode or a missing choice is one log line and nothing else.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"

namespace kesh {

class SceneTool {
public:
    SceneTool() = delete;

    // The run's tool state; each run starts with the canvases shown and the game playing.
    struct RunData {
        std::vector<Ptr<GameObject>> canvasTemp;
        bool canvasState = true;
        bool canvasModeCamera = false;
        bool focusCanvas = false;
        // Whether the game is playing (the authoring tools call some tools outside play); always
        // true in a run of the game.
        bool isPlaying = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

    static std::vector<Ptr<GameObject>>& canvasTemp() { return Run().canvasTemp; }
    static bool& canvasState() { return Run().canvasState; }
    static bool& canvasModeCamera() { return Run().canvasModeCamera; }
    static bool& focusCanvas() { return Run().focusCanvas; }
    static bool& isPlaying() { return Run().isPlaying; }

    // True while playing; otherwise logs the message.
    static bool IsRunning(const std::string& message = "播放状态下使用！");
    // Whether the developer tools are turned on; otherwise logs that `tool` is off.
    static bool DebugEnabled(const std::string& tool);

    // ---- years (also used by play) ----
    static void UnlockNextYear();
    static void UnlockLastYear();
    static void UnlockYear(const std::string& yearId);
    // ---- developer only ----
    static void UnlockAllYear();
    static void LockEndYear();
    static void UnlockScroll();
    static void OpenMiniGame(const std::string& id);
    // Every mini-game of the open mini-game window.
    static void UnlockMiniGame();
    static void UnlockMiniGame(const std::string& id);
    static void UnlockMiniGameStatus(const std::string& id);
    static void AddDiary(const std::string& id);
    static void AddDiaryByYear(const std::string& id);
    static void ReadDiary(const std::string& id);
    static void ReadAllDiary();
    static void UnlcokDiaryUI();
    static void ChangeCoin();
    static void ActiveSceneCanvas();
    static void ChangeCanvasMode();
    static void ClearSave();

    // Binds the room's year-unlock seam to these tools.
    static void Internal_BindWorld();
};

}  // namespace kesh
