#pragma once
// WorldServices: the one way code of a lower game layer reaches a higher one. The room's statuses,
// areas and actions (and the progression's flows and mode switches) ask through these interfaces
// for the game mode, the window opener, the screens, the coin figure, the level strip, the
// developer tool box and the achievements. The higher layers bind their classes here at the start
// of every run (BindProgressionServices, BindScreenServices, from their run state); until then
// every lookup gives none and the caller does nothing. The scene parts (coin figure, level strip) are held as handles and read as none
// once their object is destroyed.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

// The game mode and the level strip's drag gate (scene clicks and drags are gated in the
// framework's GameInputGate).
class IGameModeGate {
public:
    virtual ~IGameModeGate() = default;
    virtual bool ScrollDraging() const = 0;
    // The switches into a story sequence and back to free play; `done` runs once the curtain moved.
    virtual void InStoryModel(std::function<void()> done) = 0;
    virtual void InPlayModel(std::function<void()> done) = 0;
};

// What the game mode's switches show on the screens.
class IGameModeScreens {
public:
    virtual ~IGameModeScreens() = default;
    // The dark modal's story lock and whether a click on it closes the window.
    virtual void DarkModal(bool stroyLock, bool closeEnable) = 0;
    // Whether the level strip takes pointer hits.
    virtual void ScrollRaycasts(bool raycasts) = 0;
    // The film curtain closes (open = false) or opens and then calls `done`.
    virtual void FilmCurtain(bool open, std::function<void()> done) = 0;
    // The prop bar's and the game view's groups open or close.
    virtual void PropBar(bool open) = 0;
    virtual void GameView(bool open) = 0;
    // The pointer cursor: shown and unlocked (play), or locked with its visibility unchanged.
    virtual void Cursor(bool locked) = 0;
};

// What the flows ask of the screens.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;
    // The game starts (before its login): the screens' listeners subscribe.
    virtual void OnGameStart() = 0;
    // Drops the hint bubbles, tips and guide pops kept for the next show.
    virtual void CleanHintViews() = 0;
    // A table or scene the game needs is missing: the player is told and led back to the menu.
    virtual void ContentMissing(const std::string& /*what*/) {}
};

// Opens the game's windows at a scene or UI point.
class IWindowOpener {
public:
    virtual ~IWindowOpener() = default;
    virtual void ShowMiniGameWindow(const std::string& miniGameId, Transform* target, bool isUI, bool playAudio) = 0;
    virtual void ShowSurvery(const std::string& surveyId, Transform* target, bool isUI, bool playAudio) = 0;
    virtual void ShowPropItemWindow(const std::string& propItemId, Transform* target, bool playAudio) = 0;
};

// The coin figure of the game view: where its next click leads.
class ICoinFigure {
public:
    virtual ~ICoinFigure() = default;
    virtual void SetNextScene(const std::string& nextSceneName, const std::string& nextchapterSceneName) = 0;
    // The chapter ends: the coin leads to the next chapter's scene.
    virtual void ChangeChapterSceneName() {}
    // The side changed: the coin tells its listeners.
    virtual void GenderChanged(Gender /*gender*/) {}
};

// The level strip of the game view.
class ILevelStrip {
public:
    virtual ~ILevelStrip() = default;
    virtual void SetCanAutoDown(bool canAutoDown) = 0;
    // A year joined the strip at `index` of the run's button list: the strip shows its button there.
    virtual void SpawnLevelButton(int /*index*/, const LevelVO& /*level*/) {}
    // Centres the button at `index` without a scroll motion.
    virtual void ScrollIndexImmediately(int /*index*/) {}
    // A chapter scene or year has loaded: the strip rebuilds and shows its centred year.
    virtual void OnLevelLoaded() {}
};

// The developer tool box's year unlocks, which the scene's year action also uses.
class ISceneTool {
public:
    virtual ~ISceneTool() = default;
    virtual void UnlockNextYear() = 0;
    virtual void UnlockLastYear() = 0;
    virtual void UnlockYear(const std::string& yearId) = 0;
};

// The mini-game window's developer unlock.
class IMiniGameTools {
public:
    virtual ~IMiniGameTools() = default;
    // Solves the game of the open mini-game window, unless its id is marked solved already.
    virtual void UnlockOpenMiniGame() = 0;
};

class IAchievements {
public:
    virtual ~IAchievements() = default;
    virtual bool IsAchievementUnlocked(const std::string& id) const = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
};

class WorldServices {
public:
    static IGameModeGate* Gates() { return S().gates.get(); }
    static IWindowOpener* Windows() { return S().windows.get(); }
    static IGameModeScreens* ModeScreens() { return S().modeScreens.get(); }
    static IGameScreens* Screens() { return S().screens.get(); }
    static ISceneTool* SceneTool() { return S().sceneTool.get(); }
    static IAchievements* Achievements() { return S().achievements.get(); }
    static IMiniGameTools* MiniGames() { return S().miniGames.get(); }
    // None when nothing is bound or the bound component is gone.
    static ICoinFigure* Coin() { return dynamic_cast<ICoinFigure*>(S().coin.get()); }
    static ILevelStrip* Strip() { return dynamic_cast<ILevelStrip*>(S().strip.get()); }

    static void BindGates(std::unique_ptr<IGameModeGate> gates) { S().gates = std::move(gates); }
    static void BindWindows(std::unique_ptr<IWindowOpener> windows) { S().windows = std::move(windows); }
    static void BindModeScreens(std::unique_ptr<IGameModeScreens> screens) { S().modeScreens = std::move(screens); }
    static void BindScreens(std::unique_ptr<IGameScreens> screens) { S().screens = std::move(screens); }
    static void BindSceneTool(std::unique_ptr<ISceneTool> tool) { S().sceneTool = std::move(tool); }
    static void BindAchievements(std::unique_ptr<IAchievements> achievements) { S().achievements = std::move(achievements); }
    static void BindMiniGames(std::unique_ptr<IMiniGameTools> tools) { S().miniGames = std::move(tools); }
    // A component that also implements ICoinFigure (ILevelStrip).
    static void BindCoin(Ptr<Component> coin) { S().coin = std::move(coin); }
    static void BindStrip(Ptr<Component> strip) { S().strip = std::move(strip); }

    // The run's bindings: each run starts with none, and the layers above bind theirs as their own
    // run state is made.
    struct RunData {
        std::unique_ptr<IGameModeGate> gates;
        std::unique_ptr<IWindowOpener> windows;
        std::unique_ptr<IGameModeScreens> modeScreens;
        std::unique_ptr<IGameScreens> screens;
        std::unique_ptr<ISceneTool> sceneTool;
        std::unique_ptr<IAchievements> achievements;
        std::unique_ptr<IMiniGameTools> miniGames;
        Ptr<Component> coin;
        Ptr<Component> strip;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    static RunData& S() { return Run(); }
};

}  // namespace kesh
