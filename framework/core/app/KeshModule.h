#pragma once
// KeshModule: a framework module, a component of the first scene that the root object
// initialises last, in its list order. LevelControlModule follows the current level;
// LogicModule owns the back key and the two scene-switch effects.

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshModule : public BaseObject {
    KESH_OBJECT(KeshModule, BaseObject)
public:
    virtual void OnInitHandle() {}
    void Init() { OnInitHandle(); }
};

class LevelControlModule : public KeshModule {
    KESH_OBJECT(LevelControlModule, KeshModule)
public:
    static inline Ptr<LevelControlModule> instance;
    // Nothing updates it.
    std::string lastLevel;
    static inline std::string currentLevel;

    static const std::string& CurrentLevel() { return currentLevel; }
    const std::string& LastLevel() const { return lastLevel; }
    void LevelEntered() {}
    // The music hook; no effect.
    void UpdateBgm() {}

    void OnAwake() override;
    void OnInitHandle() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnLevelLoading(std::string level);
    void OnLevelLoaded(std::string level);
    void OnLevelExit(std::string level);
    void OnViewChanged(std::string oldView, std::string newView);
};

class LogicModule : public KeshModule {
    KESH_OBJECT(LogicModule, KeshModule)
public:
    // Backs the current window out; false when there is none. Installed by the screen manager.
    static inline std::function<bool()> backCurrentWindow;
    // Backs the current view out; false when there is none.
    static inline std::function<bool()> backCurrentView;

    // The scene-switch effects: play (effect settings, strong, finish) and the running checks.
    // Installed by the layer that owns the effects; without them a play finishes at once.
    struct Effects {
        std::function<bool()> isRunning;
        std::function<void(bool isForward, bool strong, std::function<void()> finish)> playHole;
        std::function<void(float duration, bool toDark, bool strong, std::function<void()> finish)> playDark;
        std::function<void()> stopDark;
    };
    static inline Effects effects;

    static LogicModule* Instance() { return instance.get(); }

    void ShowHoleEffect(bool isForward, bool strong, std::function<void()> finishHandle);
    void ShowSceneSwitchEffect(float duration, bool lightToDark, std::function<void()> finishHandle) {
        ShowSceneSwitchEffect(duration, lightToDark, false, std::move(finishHandle));
    }
    void ShowSceneSwitchEffect(float duration, bool lightToDark, bool strong, std::function<void()> finishHandle);
    void StopSceneSwitchEffect();
    // The last switch asked for dark (true before any).
    bool IsDarkForwardRunning() const { return darkToDark; }
    // Hole effect backward; then, when the camera fade is dark, fades in over 0.5 s.
    void LevelEntered();

    void OnInitHandle() override;
    // The back key, while the game is controllable: the current window, else the current view.
    void Update() override;

private:
    bool EffectFree(bool strong) const { return strong || !effects.isRunning || !effects.isRunning(); }
    bool darkToDark = true;
    static inline Ptr<LogicModule> instance;
};

}  // namespace kesh
