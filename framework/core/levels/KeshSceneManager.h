#pragma once
// KeshSceneManager: the scene-name rules of levels ("Level" followed by the level name) and
// direct scene operations without level events.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneManager.h"

namespace kesh {

class KeshSceneManager {
public:
    static inline const std::string MAIN_SCENE = "MainScene";
    static inline const std::string LEVEL_PREFIX = "Level";

    // The level unchanged when it begins with "Level", else "Level" and the level.
    static std::string ExchangeSceneName(std::string_view level);
    // The name with every "Level" removed.
    static std::string ExchangeLevelName(std::string_view sceneName);
    static bool IsLevel(std::string_view sceneName);
    // The other gender's scene: every "B" becomes "G" when there is one, else every "G" a "B".
    static std::string GetAnotherSceneName(std::string_view sceneName);

    static std::string CurrentSceneName();
    static Scene* CurrentScene();
    // Replaces the loaded scenes by the scene of that exact name, without level events (at the
    // start of the next frame).
    static void GotoScene(std::string_view sceneName);
    static std::shared_ptr<AsyncOperation> LoadLevelAsync(std::string_view level);
    static std::shared_ptr<AsyncOperation> LoadLevelAdditiveAsync(std::string_view level);
    static void LoadLevelAdditive(std::string_view level);
    static std::shared_ptr<AsyncOperation> UnloadLevel(std::string_view level);
    static bool SetActiveLevel(std::string_view level);
    static bool SetActiveScene(std::string_view sceneName);
};

}  // namespace kesh
