#pragma once
// KeshManager: the framework's root object, one component of the first scene kept for the whole
// run. When created it puts the framework together in a fixed order (level manager, inited
// event, screen manager, dark modal, sub-settings, extra modules); before its first frame it
// hands over to the game through StartFlow. It owns level loading (one request at a time), the
// game time scale and pause, the camera fade, the dark modal under the newest modal window, the
// debugger switch and the static events through which the program learns of levels, pause,
// focus and low memory.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class CameraAdaption;
class CameraFade;
class DarkModal;
class ILevelManager;
class KeshModule;
class Camera;

class KeshManager : public BaseObject {
    KESH_OBJECT(KeshManager, BaseObject)
public:
    static inline const std::string Version = "4.1.0";
    static constexpr float fullDisplayAspectRatio = 1.86f;

    using LevelHandle = Event<void(std::string)>;
    static Event<void()>& On_InitedHandle() { return Run().On_InitedHandle; }
    static Event<void()>& On_PauseHandle() { return Run().On_PauseHandle; }
    static Event<void()>& On_ResumeHandle() { return Run().On_ResumeHandle; }
    static LevelHandle& On_LevelLoadingHandle() { return Run().On_LevelLoadingHandle; }
    static LevelHandle& On_LevelLoadedHandle() { return Run().On_LevelLoadedHandle; }
    static LevelHandle& On_LevelExitingHandle() { return Run().On_LevelExitingHandle; }
    static LevelHandle& On_LevelExitHandle() { return Run().On_LevelExitHandle; }
    static Event<void()>& On_BackMainHandle() { return Run().On_BackMainHandle; }
    static Event<void()>& On_iCloudDataChanged() { return Run().On_iCloudDataChanged; }
    static Event<void()>& On_ApplicationSuspendHandle() { return Run().On_ApplicationSuspendHandle; }
    static Event<void()>& On_ApplicationResumeHandle() { return Run().On_ApplicationResumeHandle; }
    static Event<void(SceneBlurData)>& On_ShowSceneBlurHandle() { return Run().On_ShowSceneBlurHandle; }
    static Event<void()>& On_CloseSceneBlurHandle() { return Run().On_CloseSceneBlurHandle; }
    static Event<void()>& OnLowMemoryHandle() { return Run().OnLowMemoryHandle; }

    // One-shot actions: run at the next level load's begin or completion, then cleared.
    Event<void()> onLoadBegin;
    Event<void()> onLoadComplete;
    // Raised once when the level being loaded cannot be; cleared by a load that completes.
    Event<void()> onLoadFailed;
    Ptr<Canvas> rootCanvas;
    Ptr<CameraAdaption> cameraAdaption;
    Ptr<CanvasScaler> canvasScaler;
    Ptr<Transform> uiParent;
    Ptr<GameObject> darkPrefab;
    Ptr<GameObject> camreaFadePrefab;
    Ptr<Transform> sceneLayer;
    Ptr<Transform> windowLayer;
    std::vector<ScreenReferenceCfg> sceneReferenceCfgs;
    std::vector<ScreenReferenceCfg> windowReferenceCfgs;
    std::vector<Ptr<KeshModule>> extraModules;

    static KeshManager* Current() { return instance().get(); }
    static bool Inited() { return inited(); }
    static bool IsReady() { return isReady(); }
    static bool IsPause() { return isPause(); }
    static bool IsLoading();
    // The installed level manager; a DefaultLevelManager is installed when there is none.
    static ILevelManager& LevelManager();
    // Replaces the installed manager (destroying the old one); initialised at once when the root
    // object exists, else by its start-up.
    static void SetLevelManager(std::shared_ptr<ILevelManager> levelManager);

    const std::string& CurrentLevel() const { return currentLevel; }
    void CurrentLevel(const std::string& level) {
        if (level != currentLevel) currentLevel = level;
    }
    const std::string& LoadingLevel() const { return loadingLevel; }
    Canvas* RootCanvas();
    Camera* MainCamera() const;
    float CameraOrthographicSize() const;
    static float GameSpeed();
    static void GameSpeed(float value);
    static LanguageId DeviceLanguageId();
    // The screen's long side over its short side is above 1.86.
    static bool IsFullDisplay();
    static bool IsFullDisplay(float width, float height);
    static bool IsIPhoneX();
    bool IsCameraFadeDark() const;
    CameraFade* GetCameraFade() const { return camreaFade.get(); }
    DarkModal* GetDarkModal() const { return darkModal.get(); }

    static void PauseGame();
    static void ResumeGame();
    static void ResetGameSpeed();

    void DarkToLight(float seconds, std::function<void()> complete = nullptr);
    void LightToDark(float seconds, std::function<void()> complete);
    void StopDarkEffect();

    void ShowDebugger();
    void CloseDebugger();
    void ReloadEditorLevel() {}

    // The single entry of a level change; ignored while a load is pending. A levelParam of the
    // boolean true asks for an additive load.
    void GotoLevel(std::string level, const std::any& levelParam = {});
    static void ReloadLevel();
    void GotoMainScene();
    void LevelExit() { LevelExit(true); }
    void LevelExit(bool deleteLevel);

    // Under the newest shown modal window, else closed; then the blur events.
    void UpdateDarkModal();

    void OnReadyAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

    // Tells OnLowMemoryHandle's listeners, then frees the assets nothing references.
    static void Internal_OnLowMemory();

private:
    void Init();
    void OnLevelLoaded(const std::string& sceneName);
    void OnLevelLoadFailed(const std::string& sceneName);
    void OnFocusChanged(bool hasFocus);
    void InitScreens();
    static void InstallLevelManager(std::shared_ptr<ILevelManager> manager);
    void InitLevelManager();

    static Ptr<KeshManager>& instance() { return Run().instance; }
    static bool& isReady() { return Run().isReady; }
    static bool& inited() { return Run().inited; }
    static bool& isPause() { return Run().isPause; }
    static float& mGameSpeedBeforePause() { return Run().mGameSpeedBeforePause; }
    static Ptr<GameObject>& debugObject() { return Run().debugObject; }

    Ptr<DarkModal> darkModal;
    Ptr<CameraFade> camreaFade;
    std::string loadingLevel;
    std::string currentLevel;
    Ptr<Canvas> mRootCanvas;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        RunData();
        ~RunData();
        Event<void()> On_InitedHandle;
        Event<void()> On_PauseHandle;
        Event<void()> On_ResumeHandle;
        LevelHandle On_LevelLoadingHandle;
        LevelHandle On_LevelLoadedHandle;
        LevelHandle On_LevelExitingHandle;
        LevelHandle On_LevelExitHandle;
        Event<void()> On_BackMainHandle;
        Event<void()> On_iCloudDataChanged;
        Event<void()> On_ApplicationSuspendHandle;
        Event<void()> On_ApplicationResumeHandle;
        Event<void(SceneBlurData)> On_ShowSceneBlurHandle;
        Event<void()> On_CloseSceneBlurHandle;
        Event<void()> OnLowMemoryHandle;
        Ptr<KeshManager> instance;
        bool isReady = false;
        bool inited = false;
        bool isPause = false;
        float mGameSpeedBeforePause = 1;
        Ptr<GameObject> debugObject;
        // The level manager installed for the run (the default one until the game installs its own).
        std::shared_ptr<ILevelManager> levelManager;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
