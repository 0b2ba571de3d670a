#pragma once
// Level managers: the root object hands each level's scene load to the installed manager, which
// reports back with the loaded scene's name. DefaultLevelManager replaces the loaded scenes;
// QuillaneLevelManager also loads additively when the level parameter is the boolean true. Both
// report a scene that cannot be loaded, so the root object's request never stays pending.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneManager.h"

namespace kesh {

using LevelLoadedHandle = std::function<void(const std::string&)>;
// The scene that could not be loaded.
using LevelLoadFailedHandle = std::function<void(const std::string&)>;

class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual void Internal_Init(LevelLoadedHandle loaded, LevelLoadFailedHandle failed = {}) = 0;
    virtual void Internal_Destroy() = 0;
    virtual void Internal_BeginLoadLevel(const std::string& level, const std::any& levelParam) = 0;
    virtual void Internal_LoadLevel(const std::string& level, const std::any& levelParam) = 0;
    virtual bool IsInit() const = 0;
    // For the start-up log.
    virtual std::string Name() const = 0;
};

class BaseLevelManager : public ILevelManager, public std::enable_shared_from_this<BaseLevelManager> {
public:
    void Internal_Init(LevelLoadedHandle loaded, LevelLoadFailedHandle failed = {}) override;
    void Internal_Destroy() override;
    void Internal_BeginLoadLevel(const std::string& level, const std::any& levelParam) override;
    void Internal_LoadLevel(const std::string& level, const std::any& levelParam) override;
    bool IsInit() const override { return isInit; }
    std::string Name() const override { return "BaseLevelManager"; }

    virtual void OnInitHandle() {}
    virtual void OnDestroyHandle() {}
    virtual void OnBeginLoadSceneHandle(const std::string& /*sceneName*/, const std::any& /*levelParam*/) {}
    virtual void OnLoadScene(const std::string& /*sceneName*/, const std::any& /*levelParam*/) {}

    void SceneLoadedCallback(const std::string& sceneName) const;
    void SceneLoadFailedCallback(const std::string& sceneName) const;

protected:
    // Starts the load; a missing scene, or one whose file cannot be built, reports the failure.
    // `stillLoading` tells, once the load has ended, whether its loaded notice never came.
    void StartSceneLoad(const std::string& sceneName, LoadSceneMode mode, std::function<bool()> stillLoading);

    LevelLoadedHandle onLevelLoadedHandle;
    LevelLoadFailedHandle onLevelLoadFailedHandle;
    bool isInit = false;
};

class DefaultLevelManager : public BaseLevelManager {
public:
    ~DefaultLevelManager() override { Internal_Destroy(); }
    std::string Name() const override { return "DefaultLevelManager"; }
    void OnInitHandle() override;
    void OnDestroyHandle() override;
    void OnLoadScene(const std::string& sceneName, const std::any& levelParam) override;
    const std::string& LoadingName() const { return loadingName; }

private:
    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    std::string loadingName;
};

class QuillaneLevelManager : public BaseLevelManager {
public:
    ~QuillaneLevelManager() override { Internal_Destroy(); }
    std::string Name() const override { return "QuillaneLevelManager"; }
    void OnInitHandle() override;
    void OnDestroyHandle() override;
    void OnLoadScene(const std::string& sceneName, const std::any& levelParam) override;

    void RemoveScene(const std::string& name);
    void RemoveLastScene() { RemoveScene(lastName); }
    void RemoveCurrentScene() { RemoveScene(currentName); }
    bool IsLoading() const { return isLoading; }
    const std::string& CurrentName() const { return currentName; }
    const std::string& LastName() const { return lastName; }

private:
    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    bool isLoading = false;
    std::string currentName, lastName, loadingName;
};

// True when the level parameter is the boolean true.
bool IsAdditiveParam(const std::any& levelParam);

}  // namespace kesh
