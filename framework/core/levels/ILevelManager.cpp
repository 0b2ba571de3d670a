/*
 * Turns level names into scene names, starts the asynchronous scene load and reports its outcome
 * through one of two stored handlers. Initialisation must come first: it stores the handlers and
 * subscribes to the scene-loaded event. Success is reported from that event, failure from the
 * load's completion, and the remembered loading state keeps one load from being reported as both.
 * A manager must be owned by a shared_ptr, because a pending load keeps only a weak reference to
 * it and is ignored once that expires.
 */
#include "framework/core/levels/ILevelManager.h"

#include "engine/core/Debug.h"
#include "framework/core/levels/KeshSceneManager.h"

namespace kesh {

// The pointer form of any_cast gives null instead of throwing, so an empty parameter or an int 1
// counts as false.
bool IsAdditiveParam(const std::any& levelParam) {
    const bool* flag = std::any_cast<bool>(&levelParam);
    return flag && *flag;
}

// ---- base -----------------------------------------------------------------------------------------

void BaseLevelManager::Internal_Init(LevelLoadedHandle loaded, LevelLoadFailedHandle failed) {
    // A repeated call changes nothing, not even the handlers, until Internal_Destroy has run.
    if (isInit) return;
    onLevelLoadedHandle = std::move(loaded);
    onLevelLoadFailedHandle = std::move(failed);
    isInit = true;
    OnInitHandle();
}

void BaseLevelManager::Internal_Destroy() {
    if (!isInit) return;
    // Cleared first, so the call from a derived destructor does nothing after an explicit destroy
    // and the unsubscribing happens once.
    isInit = false;
    onLevelLoadedHandle = nullptr;
    onLevelLoadFailedHandle = nullptr;
    OnDestroyHandle();
}

void BaseLevelManager::Internal_BeginLoadLevel(const std::string& level, const std::any&) {
    OnBeginLoadSceneHandle(KeshSceneManager::ExchangeSceneName(level), std::any());
}

void BaseLevelManager::Internal_LoadLevel(const std::string& level, const std::any& levelParam) {
    OnLoadScene(KeshSceneManager::ExchangeSceneName(level), levelParam);
}

void BaseLevelManager::SceneLoadedCallback(const std::string& sceneName) const {
    if (onLevelLoadedHandle) onLevelLoadedHandle(sceneName);
}

void BaseLevelManager::SceneLoadFailedCallback(const std::string& sceneName) const {
    if (onLevelLoadFailedHandle) onLevelLoadFailedHandle(sceneName);
}

void BaseLevelManager::StartSceneLoad(const std::string& sceneName, LoadSceneMode mode, std::function<bool()> stillLoading) {
    auto load = SceneManager::LoadSceneAsync(sceneName, mode);
    if (!load) {
        // Runs before the failure is reported, so a handler that starts another load at once finds
        // the manager idle.
        stillLoading();  // lets the manager clear its state
        SceneLoadFailedCallback(sceneName);
        return;
    }
    std::weak_ptr<BaseLevelManager> self = weak_from_this();
    load->OnCompleted([self, sceneName, stillLoading = std::move(stillLoading)](AsyncOperation&) {
        // The order of the tests matters: `stillLoading` uses a raw manager pointer, so it may run
        // only after the lock has succeeded, and it clears the loading state as it answers.
        auto manager = self.lock();
        // A load that ended without its loaded notice: the file could not be built.
        if (manager && manager->isInit && stillLoading()) manager->SceneLoadFailedCallback(sceneName);
    });
}

// ---- default --------------------------------------------------------------------------------------

void DefaultLevelManager::OnInitHandle() {
    SceneManager::sceneLoaded().Add(
        Delegate<void(Scene*, LoadSceneMode)>(this, "DefaultLevelManager", [this](Scene* s, LoadSceneMode m) { OnSceneLoaded(s, m); }));
}

void DefaultLevelManager::OnDestroyHandle() {
    // Removal passes an empty callable, so the owner and the name must be the same as in
    // OnInitHandle to identify the subscription.
    SceneManager::sceneLoaded().Remove(Delegate<void(Scene*, LoadSceneMode)>(this, "DefaultLevelManager", [](Scene*, LoadSceneMode) {}));
}

void DefaultLevelManager::OnLoadScene(const std::string& sceneName, const std::any&) {
    loadingName = sceneName;
    StartSceneLoad(sceneName, LoadSceneMode::Single, [this, sceneName] {
        // If B is requested while A is still loading, the name is already B, so the end of A
        // reports nothing and leaves B's state alone.
        if (loadingName != sceneName) return false;
        loadingName.clear();
        return true;
    });
}

void DefaultLevelManager::OnSceneLoaded(Scene* scene, LoadSceneMode mode) {
    if (!scene || mode != LoadSceneMode::Single || scene->name != loadingName) return;
    // Cleared before the callback: a handler may start the next load, whose name a later clear
    // would wipe.
    loadingName.clear();
    SceneLoadedCallback(scene->name);
}

// ---- replaceable ----------------------------------------------------------------------------------

void QuillaneLevelManager::OnInitHandle() {
    BaseLevelManager::OnInitHandle();
    SceneManager::sceneLoaded().Add(
        Delegate<void(Scene*, LoadSceneMode)>(this, "QuillaneLevelManager", [this](Scene* s, LoadSceneMode m) { OnSceneLoaded(s, m); }));
}

void QuillaneLevelManager::OnDestroyHandle() {
    BaseLevelManager::OnDestroyHandle();
    SceneManager::sceneLoaded().Remove(Delegate<void(Scene*, LoadSceneMode)>(this, "QuillaneLevelManager", [](Scene*, LoadSceneMode) {}));
}

void QuillaneLevelManager::OnLoadScene(const std::string& sceneName, const std::any& levelParam) {
    // One load at a time: a request made while another is pending is ignored.
    if (isLoading) return;
    isLoading = true;
    lastName = currentName;
    loadingName = sceneName;
    LoadSceneMode mode = IsAdditiveParam(levelParam) ? LoadSceneMode::Additive : LoadSceneMode::Single;
    StartSceneLoad(sceneName, mode, [this, sceneName] {
        if (!isLoading || loadingName != sceneName) return false;
        isLoading = false;
        loadingName.clear();
        currentName = lastName;
        return true;
    });
}

void QuillaneLevelManager::OnSceneLoaded(Scene* scene, LoadSceneMode mode) {
    if (!scene) return;
    isLoading = false;
    currentName = loadingName;
    if (mode == LoadSceneMode::Single && scene->name == loadingName) {
        loadingName.clear();
        SceneLoadedCallback(scene->name);
    } else if (mode == LoadSceneMode::Additive) {
        SceneLoadedCallback(scene->name);
    } else {
        Debug::Log("Single");
    }
}

void QuillaneLevelManager::RemoveScene(const std::string& name) {
    // The last name is still empty during the first load, so RemoveLastScene then does nothing.
    if (!name.empty() && SceneManager::GetSceneByName(name)) SceneManager::UnloadSceneAsync(name);
}

}  // namespace kesh
