#pragma once
// WorldServices: what the room's statuses, areas and actions ask of the game's later layers (the
// game mode and input gates, the window opener, the coin figure, the level strip, the developer
// tool box, the achievements). Those layers bind their classes here when they start; until then
// every lookup gives none and the caller does nothing. The scene parts (coin figure, level strip)
// are held as handles and read as none once their object is destroyed.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

// The game mode and the level strip's drag gate (scene clicks and drags are gated in the
// framework's GameInputGate).
class IGameModeGate {
public:
    virtual ~IGameModeGate() = default;
    virtual bool ScrollDraging() const = 0;
    virtual void InStoryModel() = 0;
    virtual void InPlayModel() = 0;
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
    static ISceneTool* SceneTool() { return S().sceneTool.get(); }
    static IAchievements* Achievements() { return S().achievements.get(); }
    // None when nothing is bound or the bound component is gone.
    static ICoinFigure* Coin() { return dynamic_cast<ICoinFigure*>(S().coin.get()); }
    static ILevelStrip* Strip() { return dynamic_cast<ILevelStrip*>(S().strip.get()); }

    static void BindGates(std::unique_ptr<IGameModeGate> gates) { S().gates = std::move(gates); }
    static void BindWindows(std::unique_ptr<IWindowOpener> windows) { S().windows = std::move(windows); }
    static void BindSceneTool(std::unique_ptr<ISceneTool> tool) { S().sceneTool = std::move(tool); }
    static void BindAchievements(std::unique_ptr<IAchievements> achievements) { S().achievements = std::move(achievements); }
    // A component that also implements ICoinFigure (ILevelStrip).
    static void BindCoin(Ptr<Component> coin) { S().coin = std::move(coin); }
    static void BindStrip(Ptr<Component> strip) { S().strip = std::move(strip); }

    // Tests only: forgets every binding.
    static void Internal_Reset() { S() = {}; }

private:
    struct Bindings {
        std::unique_ptr<IGameModeGate> gates;
        std::unique_ptr<IWindowOpener> windows;
        std::unique_ptr<ISceneTool> sceneTool;
        std::unique_ptr<IAchievements> achievements;
        Ptr<Component> coin;
        Ptr<Component> strip;
    };
    static Bindings& S() {
        static Bindings bindings;
        return bindings;
    }
};

}  // namespace kesh
