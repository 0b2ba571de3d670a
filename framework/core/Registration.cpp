// Registration of the framework_core library: its types, engine modules, run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/app/FPSMgr.h"
#include "framework/core/app/FrameworkRun.h"
#include "framework/core/app/KeshFrameManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/app/MainThreadQueue.h"
#include "framework/core/assets/AssetReader.h"
#include "framework/core/assets/ImageReaderController.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/display/CameraFollow.h"
#include "framework/core/display/ScreenAdaption.h"
#include "framework/core/display/SpriteSelecter.h"
#include "framework/core/display/TypewriterSpineUtility.h"
#include "framework/core/display/UVoffset.h"
#include "framework/core/events/RendererEvent.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/core/input/TouchEffect.h"
#include "framework/core/levels/LevelObject.h"
#include "framework/core/localisation/LocalizeTarget.h"
#include "framework/core/localisation/RichTagSettings.h"
#include "framework/core/pools/PoolObject.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/IMotion.h"
#include "framework/core/screens/KeshComponent.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/core/screens/ScreenHost.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/BezierGenerate.h"

namespace kesh {

// Defined beside the code they start.
void RegisterFrameworkRunModule();
void RegisterKeshManagerRun();

void RegisterFrameworkCoreTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_core")) return;
    RegisterType<kesh::AssetReader>();
    RegisterType<kesh::BaseObject>();
    RegisterType<kesh::BezierGenerate>();
    RegisterType<kesh::FPSMgr>();
    RegisterType<kesh::ImageReaderController>();
    RegisterType<kesh::KeshFrameManager>();
    RegisterType<kesh::KeshModule>();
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
    RegisterType<kesh::KeshSetting>();
    RegisterType<kesh::LocalizeTarget>();
    RegisterType<kesh::LocalizeKeyTarget>();
    RegisterType<kesh::MainThreadQueue>();
    RegisterType<kesh::PoolObject>();
    RegisterType<kesh::PrefabReaderController>();
    RegisterType<kesh::RendererEvent>();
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
    RegisterFrameworkRunModule();
    RegisterKeshManagerRun();
    FrameworkRun::OnEngineStart([] { KeshScreen::Internal_Reset(); });
    FrameworkRun::OnEngineStart([] { GUIControl::Internal_Reset(); });
    FrameworkRun::OnEngineStart([] { ScreenHost::Internal_Reset(); });
    FrameworkRun::OnEngineStart([] { KeshFrameManager::Internal_ResetRun(); });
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
}

}  // namespace kesh
