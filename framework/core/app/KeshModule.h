#pragma once
// KeshModule: a framework module, a component of the first scene that the root object
// initialises last, in its list order. LevelControlModule follows the current level;
// LogicModule owns the back key.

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

// The level events of the root object and the view change of the screen manager, which raise
// them here once they exist.
struct KeshLevelEvents {
    static inline Event<void(std::string)> On_LevelLoadingHandle;
    static inline Event<void(std::string)> On_LevelLoadedHandle;
    static inline Event<void(std::string)> On_LevelExitHandle;
    static inline Event<void()> On_ViewChangedHandle;
    static void Internal_Reset();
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
    void OnViewChanged();
};

class LogicModule : public KeshModule {
    KESH_OBJECT(LogicModule, KeshModule)
public:
    // Backs the current window out; false when there is none. Installed by the screen manager.
    static inline std::function<bool()> backCurrentWindow;
    // Backs the current view out; false when there is none.
    static inline std::function<bool()> backCurrentView;

    static LogicModule* Instance() { return instance.get(); }

    void OnInitHandle() override;
    // The back key, while the game is controllable: the current window, else the current view.
    void Update() override;

private:
    static inline Ptr<LogicModule> instance;
};

}  // namespace kesh
