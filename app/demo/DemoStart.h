#pragma once
// DemoStart: the sample content's stand-in for the game's start. When it wakes (before the root
// object's first frame) it installs the hand-over: the demo level manager, then the game's login,
// which opens the save files and registers the game's save managers on the working store. The
// game installs its own flows in the same place.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/levels/ILevelManager.h"

namespace kesh::demo {

// Loads the demo's levels additively beside the hub scene and unloads the previous one. The
// sample scenes keep their plain names: "LevelX" loads scene "X" when there is no "LevelX".
class DemoLevelManager : public BaseLevelManager {
public:
    ~DemoLevelManager() override { Internal_Destroy(); }
    std::string Name() const override { return "DemoLevelManager"; }
    void OnInitHandle() override;
    void OnDestroyHandle() override;
    void OnLoadScene(const std::string& sceneName, const std::any& levelParam) override;

private:
    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    std::string loadingName, currentName;
};

class DemoStart : public MonoBehaviour {
    KESH_OBJECT(DemoStart, MonoBehaviour)
public:
    void Awake() override;
};

}  // namespace kesh::demo
