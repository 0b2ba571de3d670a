/*
 * Installs the start-up hand-over and supplies the level manager it uses. A level request unloads
 * the old scene and starts an additive load; the scene-loaded event then completes it. loadingName
 * holds the scene being waited for and currentName the one shown, so they separate this manager's
 * loads from others.
 */
#include "app/demo/DemoStart.h"

#include <memory>

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/StartFlow.h"
#include "framework/core/levels/KeshSceneManager.h"
#include "game/world/status/SaveDataStarter.h"

namespace kesh::demo {

void DemoLevelManager::OnInitHandle() {
    SceneManager::sceneLoaded().Add(
        Delegate<void(Scene*, LoadSceneMode)>(this, "DemoLevelManager", [this](Scene* s, LoadSceneMode m) { OnSceneLoaded(s, m); }));
}

void DemoLevelManager::OnDestroyHandle() {
    // The owner and name must stay the same as in OnInitHandle; the lambda differs and does
    // nothing.
    SceneManager::sceneLoaded().Remove(Delegate<void(Scene*, LoadSceneMode)>(this, "DemoLevelManager", [](Scene*, LoadSceneMode) {}));
}

void DemoLevelManager::OnLoadScene(const std::string& sceneName, const std::any&) {
    std::string name = sceneName;
    if (!SceneManager::SceneExists(name) && KeshSceneManager::IsLevel(name)) name.erase(0, KeshSceneManager::LEVEL_PREFIX.size());
    if (!currentName.empty() && SceneManager::GetSceneByName(currentName)) SceneManager::UnloadSceneAsync(currentName);
    currentName.clear();
    loadingName = name;
    // Answers true only while this load is still the one waited for. After OnSceneLoaded or a
    // request for another scene, loadingName differs and the answer is false.
    StartSceneLoad(name, LoadSceneMode::Additive, [this, name] {
        if (loadingName != name) return false;
        loadingName.clear();
        return true;
    });
}

void DemoLevelManager::OnSceneLoaded(Scene* scene, LoadSceneMode mode) {
    if (!scene || mode != LoadSceneMode::Additive || scene->name != loadingName) return;
    loadingName.clear();
    // Recorded before the callback, so a level change made from inside it finds the right scene to
    // unload.
    currentName = scene->name;
    SceneLoadedCallback(scene->name);
}

void DemoStart::Awake() {
    StartFlow::Install([] {
        KeshManager::SetLevelManager(std::make_shared<DemoLevelManager>());
        // The game's login: the save files, then the game's save managers on the working store.
        SaveDataStarter::CheckLoginFlow([] { Debug::Log("登录成功"); },
                                        [](const std::string& reason) { Debug::LogError("登录失败：" + reason); });
    });
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::DemoStart) {}
