#pragma once
// SceneManager: scenes loaded by name from the content's Scenes folder, asynchronously, single
// (replacing every scene but the persistent one) or additive. Requests complete in order.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "engine/core/Scene.h"
#include "engine/time/AsyncOperation.h"

namespace kesh {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static void SetScenesFolder(const std::string& folder);
    static bool SceneExists(std::string_view name);

    // The load finishes on a later frame: the file is read, objects are built and woken, then the
    // scene-loaded notice goes out and the operation completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene at once (start-up and tests).
    static Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene() { return SceneList::Active(); }
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    // Scene loads that failed (no such scene, unreadable file) since start-up or the last reset.
    static int FailedLoadCount();
    static void ResetFailedLoadCount();

    // The run's scene notices and its count of failed loads.
    struct RunData {
        Event<void(Scene*, LoadSceneMode)> sceneLoaded;
        Event<void(Scene*)> sceneUnloaded;
        Event<void(Scene*, Scene*)> activeSceneChanged;
        int failedLoads = 0;
    };
    static Event<void(Scene*, LoadSceneMode)>& sceneLoaded() { return Run().sceneLoaded; }
    static Event<void(Scene*)>& sceneUnloaded() { return Run().sceneUnloaded; }
    static Event<void(Scene*, Scene*)>& activeSceneChanged() { return Run().activeSceneChanged; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }

    friend struct EngineAccess;
    // Advances pending loads; called by the engine at the start of each frame.
    static void Internal_Tick();
    static bool Internal_Busy();
    static void Internal_Clear();
};

}  // namespace kesh
