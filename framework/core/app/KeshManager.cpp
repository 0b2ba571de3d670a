/*
 * Runs start-up, level changes, pause and teardown around one root component. OnReadyAwake claims
 * the run's instance slot, makes the dark modal and the fade, then calls Init; OnStart later
 * enters the game's flow. A level change goes from GotoLevel to the level manager and returns,
 * through the callbacks given in InitLevelManager, to OnLevelLoaded or OnLevelLoadFailed. Events,
 * flags and the level manager sit in RunData and can be reached without a root object, while level
 * names and one-shot actions belong to the component. OnDestroyed unhooks the window and focus
 * listeners and destroys the level manager.
 */
#include "framework/core/app/KeshManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/app/StartFlow.h"
#include "framework/core/debug/KeshDebugger.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/display/ScreenAdaption.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/levels/ILevelManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

namespace {
// The slot itself, which may be empty; LevelManager() is what fills it with the default.
std::shared_ptr<ILevelManager>& Installed() { return KeshManager::Run().levelManager; }

void SubscribeLowMemory() {
    Delegate<void()> relay(&KeshManager::Internal_OnLowMemory);
    // Removing the equal delegate first keeps a single registration, as both RunData's constructor
    // and OnReadyAwake come through here.
    Application::lowMemory().Remove(relay);
    Application::lowMemory().Add(relay);
}

void Say(const std::string& line) { Debug::Log("KeshManager: " + line); }
}  // namespace

// The low-memory relay is on from the run's start, so screens and audio of a scene run without
// a root object are told as well.
KeshManager::RunData::RunData() { SubscribeLowMemory(); }

KeshManager::RunData::~RunData() {
    // A manager is still set here when no root object's OnDestroyed has emptied the slot, as in a
    // run without a root; otherwise it has already been destroyed there.
    if (levelManager) levelManager->Internal_Destroy();
}

// ---- properties ---------------------------------------------------------------------------------

bool KeshManager::IsLoading() { return instance() && !instance()->loadingLevel.empty(); }

ILevelManager& KeshManager::LevelManager() {
    if (!Installed()) Installed() = std::make_shared<DefaultLevelManager>();
    return *Installed();
}

void KeshManager::SetLevelManager(std::shared_ptr<ILevelManager> levelManager) {
    // Installing the current manager again must not destroy it, so this test comes before the
    // teardown of the old one.
    if (levelManager == Installed()) return;
    if (auto& old = Installed()) old->Internal_Destroy();
    Installed() = std::move(levelManager);
    // A null argument leaves the slot empty and skips the set-up; the next LevelManager() call
    // then makes the default.
    if (instance() && Installed()) instance()->InitLevelManager();
}

void KeshManager::InitLevelManager() {
    // The callbacks hold a Ptr and test it, so a load result that arrives after the root object is
    // gone is dropped.
    Ptr<KeshManager> self(this);
    LevelManager().Internal_Init(
        [self](const std::string& scene) {
            if (self) self->OnLevelLoaded(scene);
        },
        [self](const std::string& scene) {
            if (self) self->OnLevelLoadFailed(scene);
        });
}

Canvas* KeshManager::RootCanvas() {
    // Looked up once and kept; while there is no scaler or it has no Canvas, each call tries
    // again.
    if (!mRootCanvas && canvasScaler) mRootCanvas = Ptr<Canvas>(canvasScaler->GetComponent<Canvas>());
    return mRootCanvas.get();
}

Camera* KeshManager::MainCamera() const {
    // The adaption's camera counts only once it is initialised; until then the engine's main
    // camera stands in, here and in CameraOrthographicSize.
    if (cameraAdaption && cameraAdaption->IsInit()) return cameraAdaption->GetCamera();
    return Camera::main();
}

float KeshManager::CameraOrthographicSize() const {
    if (cameraAdaption && cameraAdaption->IsInit()) return cameraAdaption->CameraSize();
    Camera* camera = Camera::main();
    return camera ? camera->orthographicSize : 0;
}

float KeshManager::GameSpeed() { return Time::timeScale(); }
void KeshManager::GameSpeed(float value) { Time::SetTimeScale(value); }

LanguageId KeshManager::DeviceLanguageId() { return LocalizationManager::DeviceLanguage(); }

bool KeshManager::IsFullDisplay(float width, float height) {
    float longSide = std::max(width, height), shortSide = std::min(width, height);
    // The comparison is strict and ignores orientation: 1080 x 2400 gives 2.22 and is a full
    // display, 1920 x 1080 gives 1.78 and is not. A short side of 0 gives false before the
    // division.
    return shortSide > 0 && longSide / shortSide > fullDisplayAspectRatio;
}

bool KeshManager::IsFullDisplay() { return IsFullDisplay(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

bool KeshManager::IsIPhoneX() {
    std::string model = SystemInfo::deviceModel();
    return model.find("iPhone10,3") != std::string::npos || model.find("iPhone10,6") != std::string::npos;
}

bool KeshManager::IsCameraFadeDark() const { return camreaFade && camreaFade->IsDark(); }

// ---- pause --------------------------------------------------------------------------------------

void KeshManager::PauseGame() {
    // A second pause would otherwise save the speed 0 and the resume would leave the game stopped.
    // With speed 2, pausing saves 2 and sets 0, and resuming sets 2 again.
    if (isPause()) return;
    isPause() = true;
    mGameSpeedBeforePause() = Time::timeScale();
    Time::SetTimeScale(0);
    On_PauseHandle().Invoke();
}

void KeshManager::ResumeGame() {
    if (!isPause()) return;
    isPause() = false;
    // Puts back the speed saved at the pause, so a speed set while paused is overwritten.
    Time::SetTimeScale(mGameSpeedBeforePause());
    On_ResumeHandle().Invoke();
}

void KeshManager::ResetGameSpeed() {
    if (Time::timeScale() != 1) Time::SetTimeScale(1);
}

// ---- fade and debugger ----------------------------------------------------------------------------

void KeshManager::DarkToLight(float seconds, std::function<void()> complete) {
    // With no fade object nothing happens and `complete` is not called; LightToDark behaves the
    // same way.
    if (camreaFade) camreaFade->DarkToLight(seconds, std::move(complete));
}

void KeshManager::LightToDark(float seconds, std::function<void()> complete) {
    if (camreaFade) camreaFade->LightToDark(seconds, std::move(complete));
}

void KeshManager::StopDarkEffect() {
    if (camreaFade) camreaFade->StopEffect();
}

void KeshManager::ShowDebugger() {
    // The debugger object is made once and reused: CloseDebugger only deactivates it.
    if (debugObject()) {
        debugObject()->SetActive(true);
        return;
    }
    debugObject() = Ptr<GameObject>(KeshDebugger::Create());
}

void KeshManager::CloseDebugger() {
    if (debugObject()) debugObject()->SetActive(false);
}

// ---- start-up -------------------------------------------------------------------------------------

void KeshManager::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    // Tested before anything is stored, so a copy never replaces the first root. OnStart and
    // OnDestroyed make the same test, which keeps the copy from entering the game twice or tearing
    // down the first root's work.
    if (instance() && instance().get() != this) {
        // One root object per run: a copy in a later scene steps aside.
        Debug::LogWarning("KeshManager: a second root object in " + gameObject()->name + " is removed");
        Destroy(this);
        return;
    }
    // Set before Init, because SetLevelManager and ReloadLevel look the root up here, and a
    // listener of the inited event may call them.
    instance() = Ptr<KeshManager>(this);
    isReady() = true;
    DontDestroyOnLoad(gameObject());
    Application::runInBackground() = true;

    // Both prefabs are optional. The dark modal has to be made before Init, which ends its screen
    // set-up by placing it through UpdateDarkModal.
    if (darkPrefab) {
        if (GameObject* made = KeshTool::Instance(darkPrefab.get(), windowLayer.get())) {
            made->name = "DarkModal";
            KeshTool::ResetRectTransformOffset(made->transform());
            darkModal = Ptr<DarkModal>(made->GetComponent<DarkModal>());
        }
    }
    if (camreaFadePrefab) {
        if (GameObject* made = KeshTool::Instance(camreaFadePrefab.get(), uiParent.get())) {
            camreaFade = Ptr<CameraFade>(made->GetComponent<CameraFade>());
            KeshTool::ResetRectTransformOffset(made->transform());
            made->name = "CameraFade";
        }
    }
    KeshSetting* setting = KeshSetting::Instance();
    if (setting && setting->showDebugger) {
        ShowDebugger();
        setting->logSetting.ShowLog();
    }
    if (setting && setting->fingerGestureEnable) {
        KeshInputManager::Init();
        Say("finger input started");
    }
    SubscribeLowMemory();
    Application::focusChanged().Add(Delegate<void(bool)>(this, &KeshManager::OnFocusChanged));
    Init();
}

void KeshManager::Init() {
    inited() = true;
    // The level manager is set up before the inited event, so listeners can use or replace it; a
    // replacement made there is initialised at once by SetLevelManager. The screens are set up
    // only after the event.
    InitLevelManager();
    Say("level manager " + LevelManager().Name());
    On_InitedHandle().Invoke();
    Say("inited");
    InitScreens();
    Say("GUIControl");
    UpdateDarkModal();
    Say(darkModal ? "dark modal" : "dark modal (none)");
    if (KeshSetting* setting = KeshSetting::Instance()) {
        setting->gameSetting.Internal_Init();
        Say("sub-settings game");
        setting->svnSetting.Internal_Init();
        Say("sub-settings version control");
        setting->logSetting.Internal_Init();
        Say("sub-settings log");
        setting->platformSetting.Internal_Init();
        Say("sub-settings platform");
    }
    for (const Ptr<KeshModule>& module : extraModules) {
        // Empty entries in the list are skipped; the others start in list order, after the
        // sub-settings.
        if (!module) continue;
        module->Init();
        Say("module " + std::string(module->GetType().name));
    }
}

void KeshManager::InitScreens() {
    ScreenProperty property;
    property.viewLayerParent = sceneLayer;
    property.windowLayerParent = windowLayer;
    // Defaults that hold when there is no UI setting or its folder names are empty; each folder is
    // overridden separately.
    property.viewFolder = "Views";
    property.windowFolder = "Windows";
    if (KeshUISetting* ui = KeshUISetting::Instance()) {
        property.viewCfgs = ui->viewCfgs;
        property.windowCfgs = ui->windowCfgs;
        if (!ui->viewFolder.empty()) property.viewFolder = ui->viewFolder;
        if (!ui->windowFolder.empty()) property.windowFolder = ui->windowFolder;
    }
    GUIControl::Internal_Init(property, ScreenReferenceProperty{sceneReferenceCfgs, windowReferenceCfgs});
    // Added after Internal_Init, so Init calls UpdateDarkModal once itself to set the first state.
    GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(this, &KeshManager::UpdateDarkModal));
}

void KeshManager::OnStart() {
    if (instance().get() != this) return;  // a copy that stepped aside
    // The game's start (its achievement listeners and the switch to its login flow) plugs in here.
    if (StartFlow::Enter())
        Say("handed over to the game");
    else
        Say("no game start installed");
    if (KeshSetting* setting = KeshSetting::Instance(); setting && setting->autoReloadEditorLevel) ReloadEditorLevel();
}

void KeshManager::OnDestroyed() {
    BaseObject::OnDestroyed();
    if (instance().get() != this) return;
    isReady() = false;
    // Matches the Add in InitScreens by building an equal delegate; object and method must be the
    // same in both places.
    GUIControl::On_WindowChangeHandle().Remove(Delegate<void()>(this, &KeshManager::UpdateDarkModal));
    Application::focusChanged().Remove(Delegate<void(bool)>(this, &KeshManager::OnFocusChanged));
    // Same condition as at start-up, so finger input is shut down only where the setting has it
    // on.
    if (KeshSetting* setting = KeshSetting::Instance(); setting && setting->fingerGestureEnable) KeshInputManager::Destroy();
    if (auto& manager = Installed()) manager->Internal_Destroy();
    // Emptied after the destroy, so RunData's destructor does not destroy the manager a second
    // time.
    Installed().reset();
}

// ---- screens --------------------------------------------------------------------------------------

void KeshManager::UpdateDarkModal() {
    const ScreenProperty* screens = GUIControl::Property();
    // Returns without raising either blur event, since the windows now belong to another host.
    if (screens && screens->windowLayerParent && screens->windowLayerParent.get() != windowLayer.get()) {
        // A scene's own screen host has taken the windows over, with its own dark modal.
        if (darkModal) darkModal->Close();
        return;
    }
    KeshWindow* found = GUIControl::NewestModalWindow();
    // Never under a window outside the root's own layer (one of a host that is going).
    if (found && windowLayer && !found->transform()->IsChildOf(windowLayer.get())) found = nullptr;
    // `found` may be null here, meaning that no modal window needs the dark modal.
    if (DarkModal* dark = darkModal.get()) dark->Follow(found);
    if (found && found->sceneBlurEffect.useBlurEffect)
        On_ShowSceneBlurHandle().Invoke(found->sceneBlurEffect);
    else
        On_CloseSceneBlurHandle().Invoke();
}

// ---- notices --------------------------------------------------------------------------------------

void KeshManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        On_ApplicationResumeHandle().Invoke();
    else
        On_ApplicationSuspendHandle().Invoke();
}

void KeshManager::Internal_OnLowMemory() {
    OnLowMemoryHandle().Invoke();
    // Comes after the listeners, so that assets they let go of in response can be freed in the
    // same pass.
    Resources::UnloadUnusedAssets();
}

// ---- levels ---------------------------------------------------------------------------------------

// By value: the level may be the current level, which leaving it clears.
void KeshManager::GotoLevel(std::string level, const std::any& levelParam) {
    // A non-empty loadingLevel is the lock for the whole load. It is set before the first event,
    // so a listener that asks for another level is ignored, and only OnLevelLoaded or
    // OnLevelLoadFailed clears it: a level manager has to report one of the two.
    if (!loadingLevel.empty()) return;
    loadingLevel = level;
    On_LevelLoadingHandle().Invoke(level);
    onLoadBegin.Invoke();
    onLoadBegin.Clear();
    // From "Level1" to "Level2" the order is: loading "Level2", onLoadBegin, exiting "Level1",
    // exit "Level1", then the load. With false, LevelExit leaves LevelObject in place.
    LevelExit(false);
    // Fetched after the events, so a manager installed by one of their listeners does the load.
    ILevelManager& manager = LevelManager();
    manager.Internal_BeginLoadLevel(level, levelParam);
    manager.Internal_LoadLevel(level, levelParam);
}

void KeshManager::ReloadLevel() {
    if (!inited() || !instance() || instance()->currentLevel.empty()) return;
    // Passes no levelParam, so the parameter of the first load is not repeated.
    instance()->GotoLevel(instance()->currentLevel);
}

void KeshManager::GotoMainScene() {
    if (!loadingLevel.empty()) return;
    // The level is left, and its object destroyed, before the view changes; On_BackMainHandle
    // comes last, when both are done.
    LevelExit(true);
    KeshSetting* setting = KeshSetting::Instance();
    GUIControl::ChangeView(setting ? setting->menuView : std::string());
    On_BackMainHandle().Invoke();
}

void KeshManager::LevelExit(bool deleteLevel) {
    // The name is copied because currentLevel is cleared between the two events: exiting listeners
    // still read the old level from CurrentLevel, exit listeners read an empty one. With no
    // current level neither event is raised, but LevelObject is still destroyed when asked for.
    std::string left = currentLevel;
    if (!left.empty()) On_LevelExitingHandle().Invoke(left);
    currentLevel.clear();
    if (deleteLevel) {
        if (GameObject* level = GameObject::Find("LevelObject")) Destroy(level);
    }
    if (!left.empty()) On_LevelExitHandle().Invoke(left);
}

void KeshManager::OnLevelLoaded(const std::string&) {
    // Without a pending request the report is ignored. The level's name comes from loadingLevel,
    // not from the scene name passed in.
    if (!inited() || loadingLevel.empty()) return;
    currentLevel = loadingLevel;
    // Cleared before the event, so listeners see the load as finished and may ask for the next
    // level.
    loadingLevel.clear();
    On_LevelLoadedHandle().Invoke(currentLevel);
    // The failure actions belonged to this load and must not run when a later one fails.
    onLoadFailed.Clear();
    onLoadComplete.Invoke();
    onLoadComplete.Clear();
}

void KeshManager::OnLevelLoadFailed(const std::string& sceneName) {
    if (loadingLevel.empty()) return;
    Debug::LogError("关卡加载失败：" + sceneName);
    // Releases the lock before the failure actions run, so they can request another level.
    // currentLevel was emptied by LevelExit and is not restored, so ReloadLevel has nothing to
    // reload.
    loadingLevel.clear();
    // The actions waited for the level that did not come: a later load must not run them, and
    // the screen a load darkened comes back.
    onLoadComplete.Clear();
    onLoadFailed.Invoke();
    onLoadFailed.Clear();
    if (IsCameraFadeDark()) DarkToLight(0.5f);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshManager) {
    using M = kesh::KeshManager;
    // The fields listed are the ones set from outside; darkModal and camreaFade are left out
    // because OnReadyAwake makes them from the prefabs.
    KESH_FIELDS(M, rootCanvas, cameraAdaption, canvasScaler, uiParent, darkPrefab, camreaFadePrefab, sceneLayer, windowLayer,
                sceneReferenceCfgs, windowReferenceCfgs, extraModules);
    // The string is the registered name and stands apart from the C++ name, so renaming the method
    // alone does not change it.
    t.Method("ShowDebugger", &M::ShowDebugger);
    t.Method("CloseDebugger", &M::CloseDebugger);
    t.Method("GotoMainScene", &M::GotoMainScene);
}
