// Registration of the framework_core library: its types, engine modules, run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/app/FPSMgr.h"
#include "framework/core/app/KeshFrameManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/app/MainThreadQueue.h"
#include "framework/core/assets/AssetReader.h"
#include "framework/core/assets/ImageReaderController.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/debug/KeshDebugger.h"
#include "framework/core/debug/KeshEditorBridge.h"
#include "framework/core/debug/LogConsoleView.h"
#include "framework/core/debug/PrefabMark.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/display/CameraFollow.h"
#include "framework/core/display/ScreenAdaption.h"
#include "framework/core/display/SpriteSelecter.h"
#include "framework/core/display/TypewriterSpineUtility.h"
#include "framework/core/display/UVoffset.h"
#include "framework/core/events/RendererEvent.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/input/TouchEffect.h"
#include "framework/core/levels/LevelObject.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/LocalizeTarget.h"
#include "framework/core/localisation/richtags/AlignData.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"
#include "framework/core/localisation/richtags/BaseRichReplaceData.h"
#include "framework/core/localisation/richtags/BaseRichTagData.h"
#include "framework/core/localisation/richtags/ColorData.h"
#include "framework/core/localisation/richtags/LocalizeParam.h"
#include "framework/core/localisation/richtags/LocalizeReplaceData.h"
#include "framework/core/localisation/richtags/RichParamEntry.h"
#include "framework/core/localisation/richtags/RichTagData.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"
#include "framework/core/localisation/richtags/StringData.h"
#include "framework/core/localisation/richtags/StringReplaceData.h"
#include "framework/core/localisation/richtags/TMPReplaceData.h"
#include "framework/core/net/NetEventCenter.h"
#include "framework/core/net/NetFrameDriver.h"
#include "framework/core/net/NetSamples.h"
#include "framework/core/pools/PoolObject.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/IMotion.h"
#include "framework/core/screens/KeshComponent.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/core/screens/ScreenHost.h"
#include "framework/core/settings/KeshExtraSetting.h"
#include "framework/core/settings/KeshGameSetting.h"
#include "framework/core/settings/KeshLogSetting.h"
#include "framework/core/settings/KeshPlatformSetting.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "framework/core/settings/ScreenCfg.h"
#include "framework/core/settings/SteamSetting.h"
#include "framework/core/settings/SVNSetting.h"
#include "framework/core/settings/SyncItem.h"
#include "framework/core/settings/UICfgItem.h"
#include "framework/core/util/BezierGenerate.h"

namespace kesh {

// Defined beside the code they start.
void RegisterGUIControlRun();
// Only declared here, so a definition whose name or namespace drifts from these lines shows up
// when linking, not when compiling.
void RegisterKeshEventCenterRun();
void RegisterGameEventCenterRun();
void RegisterNetWorkingRun();

// Adds two kinds of entry: RegisterType makes a class known to the type registry, and
// RunState::Register adds per-run data to the start sequence. The two are independent.
// GameInputGate and NetEventCenter have run data and no type entry here, while FPSMgr has a type
// entry and no run data.
void RegisterFrameworkCoreTypes() {
    // When BeginLibrary returns false everything below is skipped, run states included, so the
    // library's types and run data are registered together or not at all.
    if (!TypeRegistry::Get().BeginLibrary("framework_core")) return;
    RegisterType<kesh::AssetReader>();
    RegisterType<kesh::BaseObject>();
    RegisterType<kesh::BezierGenerate>();
    RegisterType<kesh::FPSMgr>();
    RegisterType<kesh::ImageReaderController>();
    RegisterType<kesh::KeshFrameManager>();
    RegisterType<kesh::KeshModule>();
    // LevelControlModule has no header of its own name above; like several other types here it
    // comes in through another one. Look for the definition by class name, not by file name.
    RegisterType<kesh::LevelControlModule>();
    RegisterType<kesh::LogicModule>();
    RegisterType<kesh::UICfgItem>();
    RegisterType<kesh::ScreenCfg>();
    RegisterType<kesh::KeshExtraSetting>();
    RegisterType<kesh::KeshGameSetting>();
    RegisterType<kesh::KeshLogSetting>();
    RegisterType<kesh::SteamSetting>();
    RegisterType<kesh::KeshPlatformSetting>();
    RegisterType<kesh::SyncItem>();
    RegisterType<kesh::SVNSetting>();
    RegisterType<kesh::KeshUISetting>();
    // The settings types stand together, from UICfgItem to here, with KeshSetting after its
    // neighbours. A new settings type belongs in this run of lines and needs its header included
    // above.
    RegisterType<kesh::KeshSetting>();
    RegisterType<kesh::LocalizeTarget>();
    RegisterType<kesh::LocalizeKeyTarget>();
    RegisterType<kesh::MainThreadQueue>();
    RegisterType<kesh::PoolObject>();
    RegisterType<kesh::PrefabReaderController>();
    RegisterType<kesh::RendererEvent>();
    // Here begin the rich-tag types in three groups, params, replacements and tags, each headed by
    // its Base class entry.
    RegisterType<kesh::BaseRichParamData>();
    RegisterType<kesh::StringData>();
    RegisterType<kesh::AlignData>();
    RegisterType<kesh::ColorData>();
    RegisterType<kesh::LocalizeParam>();
    RegisterType<kesh::RichParamEntry>();
    RegisterType<kesh::BaseRichReplaceData>();
    RegisterType<kesh::LocalizeReplaceData>();
    RegisterType<kesh::StringReplaceData>();
    RegisterType<kesh::TMPReplaceData>();
    RegisterType<kesh::BaseRichTagData>();
    RegisterType<kesh::RichTagData>();
    RegisterType<kesh::RichTagSettings>();
    RegisterType<kesh::SceneObjectPool>();
    RegisterType<kesh::SpriteSelecter>();
    RegisterType<kesh::SpriteFitterTextPro>();
    RegisterType<kesh::TouchEffect>();
    RegisterType<kesh::TypewriterSpineUtility>();
    RegisterType<kesh::UIEventListener>();
    RegisterType<kesh::UVoffset>();
    // The library's per-run state, made at every engine start in this order.
    RunState::Register<KeshFrameManager::RunData>();
    RunState::Register<MainThreadQueue::RunData>();
    RunState::Register<GameInputGate::RunData>();
    RunState::Register<KeshInputManager::RunData>();
    // The two event-centre calls hold a place in the same sequence, below the input data and above
    // the settings. Moving them matters as much as moving a direct Register line.
    RegisterKeshEventCenterRun();
    RegisterGameEventCenterRun();
    RunState::Register<KeshEditorBridge::RunData>();
    // Settings data is made before the localisation, reader, network and screen data below, so
    // those can read it while starting; the entries above cannot count on it.
    RunState::Register<KeshSetting::RunData>();
    RunState::Register<KeshUISetting::RunData>();
    RunState::Register<LocalizationManager::RunData>();
    RunState::Register<RichTagSettings::RunData>();
    RunState::Register<ImageReaderController::RunData>();
    RunState::Register<PrefabReaderController::RunData>();
    RunState::Register<TypewriterSpineUtility::RunData>();
    // Network data starts with its event centre, then the frame driver, then
    // RegisterNetWorkingRun. All three come before the screens, so a screen's run data can count
    // on them.
    RunState::Register<NetEventCenter::RunData>();
    RunState::Register<NetFrameDriver::RunData>();
    RegisterNetWorkingRun();
    RunState::Register<KeshScreen::RunData>();
    RegisterGUIControlRun();
    RunState::Register<ScreenHost::RunData>();
    RunState::Register<LevelControlModule::RunData>();
    RunState::Register<LogicModule::RunData>();
    // Last in the sequence: at an engine start the module, screen, network and settings data above
    // exist before the manager's does.
    RunState::Register<KeshManager::RunData>();
    // More types follow the run states. Registering run data does not need the type entry first:
    // KeshManager's data is added above and its type below.
    RegisterType<kesh::LevelObject>();
    RegisterType<kesh::Logo_Health>();
    RegisterType<kesh::KeshManager>();
    RegisterType<kesh::CameraProperty>();
    RegisterType<kesh::CameraFollow>();
    RegisterType<kesh::CameraAdaption>();
    RegisterType<kesh::CanvasAdaption>();
    RegisterType<kesh::FullSizeFitter>();
    RegisterType<kesh::CameraFade>();
    RegisterType<kesh::DarkModal>();
    RegisterType<kesh::KeshScreen>();
    RegisterType<kesh::KeshView>();
    RegisterType<kesh::KeshScene>();
    RegisterType<kesh::ScreenReferenceCfg>();
    RegisterType<kesh::KeshComponent>();
    RegisterType<kesh::SceneBlurData>();
    RegisterType<kesh::KeshWindow>();
    RegisterType<kesh::ScreenHost>();
    RegisterType<kesh::ImmediateMotion>();
    RegisterType<kesh::DebuggerSkin>();
    RegisterType<kesh::KeshDebugger>();
    RegisterType<kesh::DebuggerWindowDrag>();
    RegisterType<kesh::PrefabMark>();
    RegisterType<kesh::LogConsoleView>();
    RegisterType<kesh::NetDemo>();
    // The sample classes are registered like any other, so removing them means removing these
    // lines as well.
    RegisterType<kesh::Example_RoomListItem>();
    // The spelling is the class's own and must be matched exactly.
    RegisterType<kesh::Examle_LobbyView>();
    RegisterType<kesh::Example_RoomView>();
    // The type entry only; the driver's run data was registered further up with the network
    // entries.
    RegisterType<kesh::NetFrameDriver>();
}

}  // namespace kesh
