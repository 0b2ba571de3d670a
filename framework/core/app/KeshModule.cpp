#include "framework/core/app/KeshModule.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "framework/core/input/GameInputGate.h"

namespace kesh {

void KeshLevelEvents::Internal_Reset() {
    On_LevelLoadingHandle.Clear();
    On_LevelLoadedHandle.Clear();
    On_LevelExitHandle.Clear();
    On_ViewChangedHandle.Clear();
}

// ---- level control ------------------------------------------------------------------------------

namespace {
using LevelHandler = Delegate<void(std::string)>;
}

void LevelControlModule::OnAwake() { instance = Ptr<LevelControlModule>(this); }

void LevelControlModule::OnInitHandle() {
    KeshModule::OnInitHandle();
    UpdateBgm();
}

void LevelControlModule::OnEnabled() {
    KeshLevelEvents::On_LevelLoadingHandle.Add(LevelHandler(this, &LevelControlModule::OnLevelLoading));
    KeshLevelEvents::On_LevelLoadedHandle.Add(LevelHandler(this, &LevelControlModule::OnLevelLoaded));
    KeshLevelEvents::On_LevelExitHandle.Add(LevelHandler(this, &LevelControlModule::OnLevelExit));
    KeshLevelEvents::On_ViewChangedHandle.Add(Delegate<void()>(this, &LevelControlModule::OnViewChanged));
}

void LevelControlModule::OnDisabled() {
    KeshLevelEvents::On_LevelLoadingHandle.Remove(LevelHandler(this, &LevelControlModule::OnLevelLoading));
    KeshLevelEvents::On_LevelLoadedHandle.Remove(LevelHandler(this, &LevelControlModule::OnLevelLoaded));
    KeshLevelEvents::On_LevelExitHandle.Remove(LevelHandler(this, &LevelControlModule::OnLevelExit));
    KeshLevelEvents::On_ViewChangedHandle.Remove(Delegate<void()>(this, &LevelControlModule::OnViewChanged));
}

void LevelControlModule::OnLevelLoading(std::string) {}
void LevelControlModule::OnLevelExit(std::string) {}
void LevelControlModule::OnViewChanged() { UpdateBgm(); }

void LevelControlModule::OnLevelLoaded(std::string level) {
    currentLevel = level;
    Debug::Log("当前关卡：Level" + level);
    UpdateBgm();
}

// ---- logic --------------------------------------------------------------------------------------

void LogicModule::OnInitHandle() {
    KeshModule::OnInitHandle();
    instance = Ptr<LogicModule>(this);
    Debug::Log(ObjectText(this));
}

void LogicModule::Update() {
    if (!Input::GetBackKeyDown() || !GameInputGate::Controllable()) return;
    if (backCurrentWindow && backCurrentWindow()) return;
    if (backCurrentView) backCurrentView();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshModule) { t.Method("Init", &kesh::KeshModule::Init); }
KESH_TYPE(kesh::LevelControlModule) { t.Field("lastLevel", &kesh::LevelControlModule::lastLevel); }
KESH_TYPE(kesh::LogicModule) {}
