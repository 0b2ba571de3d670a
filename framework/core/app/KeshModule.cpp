/*
 * Keeps the current level name in step with the manager's level events, and turns the back key and
 * scene-switch requests into calls on installed hooks. LevelControlModule subscribes while enabled
 * and removes the same handlers when disabled. LogicModule publishes itself at initialisation,
 * then consults the hooks each frame or on request; an empty hook is skipped, so the module also
 * runs without the layers that install them. Both modules keep their instances in per-run state,
 * along with the hooks and the current level.
 */
#include "framework/core/app/KeshModule.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

// ---- level control ------------------------------------------------------------------------------

namespace {
using LevelHandler = Delegate<void(std::string)>;
using ViewHandler = Delegate<void(std::string, std::string)>;
}  // namespace

void LevelControlModule::OnAwake() { instance() = Ptr<LevelControlModule>(this); }

void LevelControlModule::OnInitHandle() {
    KeshModule::OnInitHandle();
    UpdateBgm();
}

// OnDisabled rebuilds these delegates from the same object and methods to remove them, so a
// handler added here needs its matching Remove there.
void LevelControlModule::OnEnabled() {
    KeshManager::On_LevelLoadingHandle().Add(LevelHandler(this, &LevelControlModule::OnLevelLoading));
    KeshManager::On_LevelLoadedHandle().Add(LevelHandler(this, &LevelControlModule::OnLevelLoaded));
    KeshManager::On_LevelExitHandle().Add(LevelHandler(this, &LevelControlModule::OnLevelExit));
    GUIControl::On_ViewChangeHandle().Add(ViewHandler(this, &LevelControlModule::OnViewChanged));
}

void LevelControlModule::OnDisabled() {
    KeshManager::On_LevelLoadingHandle().Remove(LevelHandler(this, &LevelControlModule::OnLevelLoading));
    KeshManager::On_LevelLoadedHandle().Remove(LevelHandler(this, &LevelControlModule::OnLevelLoaded));
    KeshManager::On_LevelExitHandle().Remove(LevelHandler(this, &LevelControlModule::OnLevelExit));
    GUIControl::On_ViewChangeHandle().Remove(ViewHandler(this, &LevelControlModule::OnViewChanged));
}

void LevelControlModule::OnLevelLoading(std::string) {}
void LevelControlModule::OnLevelExit(std::string) {}
void LevelControlModule::OnViewChanged(std::string, std::string) { UpdateBgm(); }

void LevelControlModule::OnLevelLoaded(std::string level) {
    // Stored before UpdateBgm, so the music hook already sees the new level.
    currentLevel() = level;
    Debug::Log("当前关卡：Level" + level);
    UpdateBgm();
}

// ---- logic --------------------------------------------------------------------------------------

void LogicModule::OnInitHandle() {
    KeshModule::OnInitHandle();
    instance() = Ptr<LogicModule>(this);
    Debug::Log(ObjectText(this));
}

void LogicModule::Update() {
    if (!Input::GetBackKeyDown() || !GameInputGate::Controllable()) return;
    // The first call fetches the stored function, the second runs it. A window that returns true
    // uses up the key press; false or an empty hook passes it on to the view.
    if (backCurrentWindow() && backCurrentWindow()()) return;
    if (backCurrentView()) backCurrentView()();
}

void LogicModule::ShowHoleEffect(bool isForward, bool strong, std::function<void()> finishHandle) {
    // A request that is not strong is dropped while an effect runs, and its finishHandle is then
    // not called.
    if (!EffectFree(strong)) return;
    if (effects().playHole)
        effects().playHole(holeEffect.get(), isForward, strong, std::move(finishHandle));
    else if (finishHandle)
        finishHandle();
}

void LogicModule::ShowSceneSwitchEffect(float duration, bool lightToDark, bool strong, std::function<void()> finishHandle) {
    if (!EffectFree(strong)) return;
    // Set after the busy check, so a refused request leaves IsDarkForwardRunning at the last
    // accepted direction.
    darkToDark = lightToDark;
    if (effects().playDark)
        effects().playDark(darkEffect.get(), duration, lightToDark, strong, std::move(finishHandle));
    else if (finishHandle)
        finishHandle();
}

void LogicModule::StopSceneSwitchEffect() {
    if (effects().stopDark) effects().stopDark(darkEffect.get());
}

void LogicModule::LevelEntered() {
    ShowHoleEffect(false, false, nullptr);
    KeshManager* root = KeshManager::Current();
    // The manager is checked before use, and a screen that is not dark is left without a fade.
    if (KeshManager::Inited() && root && root->IsCameraFadeDark()) root->DarkToLight(0.5f);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshModule) { t.Method("Init", &kesh::KeshModule::Init); }
KESH_TYPE(kesh::LevelControlModule) { KESH_FIELDS(kesh::LevelControlModule, lastLevel); }
KESH_TYPE(kesh::LogicModule) {
    KESH_FIELDS(kesh::LogicModule, darkEffect, holeEffect);
    t.Method("LevelEntered", &kesh::LogicModule::LevelEntered);
}
