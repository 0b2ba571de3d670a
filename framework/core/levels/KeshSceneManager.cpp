/*
 * Converts between level names and scene names and forwards loading, unloading and activation to
 * the engine's scene manager. Functions that take a level add the prefix where it is missing,
 * while those that take a scene name pass it on as given. No state is kept here.
 */
#include "framework/core/levels/KeshSceneManager.h"

namespace kesh {

namespace {
std::string ReplaceAll(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}
}  // namespace

bool KeshSceneManager::IsLevel(std::string_view sceneName) { return sceneName.starts_with(LEVEL_PREFIX); }

// "3" becomes "Level3" and "Level3" stays as it is, so converting twice does no harm. The prefix
// test is case-sensitive: "level3" becomes "Levellevel3".
std::string KeshSceneManager::ExchangeSceneName(std::string_view level) {
    return IsLevel(level) ? std::string(level) : LEVEL_PREFIX + std::string(level);
}

std::string KeshSceneManager::ExchangeLevelName(std::string_view sceneName) {
    std::string name(sceneName);
    // The search resumes at the cut, not after it, so a prefix that moves up into its place is
    // found too: "LevelLevel3" becomes "Level3", then "3".
    for (size_t at = name.find(LEVEL_PREFIX); at != std::string::npos; at = name.find(LEVEL_PREFIX, at))
        name.erase(at, LEVEL_PREFIX.size());
    return name;
}

std::string KeshSceneManager::GetAnotherSceneName(std::string_view sceneName) {
    std::string name(sceneName);
    // "B" is tested first and every occurrence changes, wherever it stands in the name: "RoomB1"
    // becomes "RoomG1".
    if (name.find('B') != std::string::npos) return ReplaceAll(name, 'B', 'G');
    if (name.find('G') != std::string::npos) return ReplaceAll(name, 'G', 'B');
    return name;
}

// Empty when no scene is active.
std::string KeshSceneManager::CurrentSceneName() {
    Scene* scene = CurrentScene();
    return scene ? scene->name : std::string();
}

Scene* KeshSceneManager::CurrentScene() { return SceneManager::GetActiveScene(); }

// At the start of the next frame: tearing the scenes down inside a frame pass would pull objects
// out from under the pass.
void KeshSceneManager::GotoScene(std::string_view sceneName) { SceneManager::LoadScene(sceneName, LoadSceneMode::Single); }

std::shared_ptr<AsyncOperation> KeshSceneManager::LoadLevelAsync(std::string_view level) {
    return SceneManager::LoadSceneAsync(ExchangeSceneName(level), LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> KeshSceneManager::LoadLevelAdditiveAsync(std::string_view level) {
    return SceneManager::LoadSceneAsync(ExchangeSceneName(level), LoadSceneMode::Additive);
}

void KeshSceneManager::LoadLevelAdditive(std::string_view level) {
    SceneManager::LoadSceneNow(ExchangeSceneName(level), LoadSceneMode::Additive);
}

std::shared_ptr<AsyncOperation> KeshSceneManager::UnloadLevel(std::string_view level) {
    return SceneManager::UnloadSceneAsync(ExchangeSceneName(level));
}

bool KeshSceneManager::SetActiveLevel(std::string_view level) { return SetActiveScene(ExchangeSceneName(level)); }

bool KeshSceneManager::SetActiveScene(std::string_view sceneName) {
    return SceneManager::SetActiveScene(SceneManager::GetSceneByName(sceneName));
}

}  // namespace kesh
