#pragma once
// KeshModule: a framework module, a component of the first scene that the root object
// initialises last, in its list order. LevelControlModule follows the current level;
// LogicModule owns the back key and the two scene-switch effects.

#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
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
    static Ptr<LevelControlModule>& instance() { return Run().instance; }
    // Nothing updates it.
    std::string lastLevel;
    static std::string& currentLevel() { return Run().currentLevel; }

    static const std::string& CurrentLevel() { return currentLevel(); }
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

    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<LevelControlModule> instance;
        std::string currentLevel;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class LogicModule : public KeshModule {
    KESH_OBJECT(LogicModule, KeshModule)
public:
    // Backs the current window out; false when there is none. Installed by the screen manager.
    static std::function<bool()>& backCurrentWindow() { return Run().backCurrentWindow; }
    // Backs the current view out; false when there is none.
    static std::function<bool()>& backCurrentView() { return Run().backCurrentView; }

    // The scene-switch effects: play (the module's effect, its settings, strong, finish), stop and
    // the running check. Installed by the layer that owns the effects; without them a play
    // finishes at once.
    struct Effects {
        std::function<bool()> isRunning;
        std::function<void(BaseObject* hole, bool isForward, bool strong, std::function<void()> finish)> playHole;
        std::function<void(BaseObject* dark, float duration, bool toDark, bool strong, std::function<void()> finish)> playDark;
        std::function<void(BaseObject* dark)> stopDark;
    };
    static Effects& effects() { return Run().effects; }

    // The two effects this module plays (a dark switch and a hole effect of the media layer).
    Ptr<BaseObject> darkEffect;
    Ptr<BaseObject> holeEffect;

    static LogicModule* Instance() { return instance().get(); }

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
    bool EffectFree(bool strong) const { return strong || !effects().isRunning || !effects().isRunning(); }
    bool darkToDark = true;
    static Ptr<LogicModule>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<bool()> backCurrentWindow;
        std::function<bool()> backCurrentView;
        Effects effects;
        Ptr<LogicModule> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
