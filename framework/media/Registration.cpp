// Registration of the framework_media library: its types, run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "framework/core/FrameworkRun.h"
#include "framework/media/AudioFadeTween.h"
#include "framework/media/AudioSourceControll.h"
#include "framework/media/AudioSystem.h"
#include "framework/media/AudioSystemSetting.h"
#include "framework/media/BaseColliderArea.h"
#include "framework/media/BaseKeshButtonEffect.h"
#include "framework/media/BaseKeshUIButton.h"
#include "framework/media/ClickArea.h"
#include "framework/media/ClockDragControl.h"
#include "framework/media/Collider2DImage.h"
#include "framework/media/CurveAnimText.h"
#include "framework/media/DragAreaSample.h"
#include "framework/media/DragDelta.h"
#include "framework/media/DragItemSample.h"
#include "framework/media/DragRigid.h"
#include "framework/media/DragSlider.h"
#include "framework/media/DrawAreaMask.h"
#include "framework/media/DrawLine.h"
#include "framework/media/FontModule.h"
#include "framework/media/KeshButtonOffset.h"
#include "framework/media/KeshButtonRotation.h"
#include "framework/media/KeshButtonScale.h"
#include "framework/media/KeshCanvasGroup.h"
#include "framework/media/KeshCircle.h"
#include "framework/media/KeshDragAndDrop.h"
#include "framework/media/KeshDragArea.h"
#include "framework/media/KeshDragAround.h"
#include "framework/media/KeshDragInput.h"
#include "framework/media/KeshDragScrollRect.h"
#include "framework/media/KeshFollowTarget.h"
#include "framework/media/KeshGrid.h"
#include "framework/media/KeshInstanceList.h"
#include "framework/media/KeshRendererGroup.h"
#include "framework/media/KeshScrollRect.h"
#include "framework/media/KeshStateMachine.h"
#include "framework/media/KeshUIAdvanceButton.h"
#include "framework/media/KeshUIButton.h"
#include "framework/media/KeshUIInput.h"
#include "framework/media/KeshUIProgressBar.h"
#include "framework/media/KeshUISlider.h"
#include "framework/media/KeshWrapContent.h"
#include "framework/media/KeshWrapDragArea.h"
#include "framework/media/KeshWrapView.h"
#include "framework/media/Light2DGroup.h"
#include "framework/media/LocalizationLabel.h"
#include "framework/media/SKBaseTrigger.h"
#include "framework/media/SceneAudioControl.h"
#include "framework/media/SpineAnimControl.h"
#include "framework/media/SpineTweenAlpha.h"
#include "framework/media/StateMachineActions.h"
#include "framework/media/TextAdaption.h"
#include "framework/media/TriggerKinds.h"
#include "framework/media/TriggerObject.h"
#include "framework/media/VolumeAdaption.h"

namespace kesh {

void RegisterFrameworkMediaTypes() {
    if (!TypeRegistry::Get().BeginLibrary("framework_media")) return;
    RegisterType<kesh::AudioFadeTween>();
    RegisterType<kesh::AudioSystem>();
    RegisterType<kesh::AudioParam>();
    RegisterType<kesh::AudioMaterialParam>();
    RegisterType<kesh::AudioSystemSetting>();
    RegisterType<kesh::BaseColliderArea>();
    RegisterType<kesh::BaseCollisionArea>();
    RegisterType<kesh::CollisionArea>();
    RegisterType<kesh::BaseTriggerArea>();
    RegisterType<kesh::TriggerArea>();
    RegisterType<kesh::BaseKeshButtonEffect>();
    RegisterType<kesh::KeshTransformButtonEffect>();
    RegisterType<kesh::KeshButtonOffset>();
    RegisterType<kesh::KeshButtonRotation>();
    RegisterType<kesh::KeshButtonScale>();
    RegisterType<kesh::BaseKeshUIButton>();
    RegisterType<kesh::ClickArea>();
    RegisterType<kesh::ExampleClock>();
    RegisterType<kesh::ClockDragControl>();
    RegisterType<kesh::Collider2DImage>();
    RegisterType<kesh::CurveAnimText>();
    RegisterType<kesh::DragAreaSample>();
    RegisterType<kesh::DragDelta>();
    RegisterType<kesh::DragAroundRotate>();
    RegisterType<kesh::DragTetris>();
    RegisterType<kesh::DragItemSample>();
    RegisterType<kesh::DragRigid>();
    RegisterType<kesh::DragRigidItem>();
    RegisterType<kesh::DragRigidItemWithScope>();
    RegisterType<kesh::DragSlider>();
    RegisterType<kesh::DragReturnValueSlider>();
    RegisterType<kesh::DrawAreaMask>();
    RegisterType<kesh::DrawLine>();
    RegisterType<kesh::FontData>();
    RegisterType<kesh::FontAssetData>();
    RegisterType<kesh::FontDataForPro>();
    RegisterType<kesh::FontModule>();
    RegisterType<kesh::FontModuleForPro>();
    RegisterType<kesh::KeshCanvasGroup>();
    RegisterType<kesh::KeshCircle>();
    RegisterType<kesh::KeshDragAndDrop>();
    RegisterType<kesh::KeshDragArea>();
    RegisterType<kesh::KeshDragAround>();
    RegisterType<kesh::KeshDragInput>();
    RegisterType<kesh::KeshDragScrollRect>();
    RegisterType<kesh::KeshFollowTarget>();
    RegisterType<kesh::KeshGrid>();
    RegisterType<kesh::KeshInstanceListBase>();
    RegisterType<kesh::InstanceList>();
    RegisterType<kesh::KeshRendererGroup>();
    RegisterType<kesh::KeshScrollRect>();
    RegisterType<kesh::BaseKeshState>();
    RegisterType<kesh::SpineEditorData>();
    RegisterType<kesh::KeshStateMachine>();
    RegisterType<kesh::SimpleState>();
    RegisterType<kesh::KeshUIAdvanceButton>();
    RegisterType<kesh::KeshUIButton>();
    RegisterType<kesh::KeshUIInput>();
    RegisterType<kesh::KeshUIProgressBar>();
    RegisterType<kesh::KeshUISlider>();
    RegisterType<kesh::KeshWrapContent>();
    RegisterType<kesh::KeshWrapDragArea>();
    RegisterType<kesh::KeshWrapView>();
    RegisterType<kesh::Light2DGroup>();
    RegisterType<kesh::FontSizeData>();
    RegisterType<kesh::LocalizationLabel>();
    RegisterType<kesh::SKBaseTrigger>();
    RegisterType<kesh::SKAnimTrigger>();
    RegisterType<kesh::RandomAnimTrigger>();
    RegisterType<kesh::SceneAudioControl>();
    RegisterType<kesh::BgAudioControl>();
    RegisterType<kesh::LoopAudioControl>();
    RegisterType<kesh::ExampleAudioSystem>();
    RegisterType<kesh::SpineController>();
    RegisterType<kesh::SkAnimData>();
    RegisterType<kesh::SpineTweenAlpha>();
    RegisterType<kesh::Integration::StateMachine::BaseAction>();
    RegisterType<kesh::Integration::StateMachine::AnimAction>();
    RegisterType<kesh::Integration::StateMachine::TriggerAction>();
    RegisterType<kesh::Integration::StateMachine::Actions::LazyAnimAction>();
    RegisterType<kesh::ChangeStateTrigger>();
    RegisterType<kesh::TMPFontData>();
    RegisterType<kesh::TextAdaption>();
    RegisterType<kesh::ActiveTrigger>();
    RegisterType<kesh::BusyTrigger>();
    RegisterType<kesh::ChangeParentTrigger>();
    RegisterType<kesh::ChangeSortingTrigger>();
    RegisterType<kesh::KeshMessage>();
    RegisterType<kesh::EnableTrigger>();
    RegisterType<kesh::GotoLevelTrigger>();
    RegisterType<kesh::PlayTriggers>();
    RegisterType<kesh::RandomTrigger>();
    RegisterType<kesh::SequenceTrigger>();
    RegisterType<kesh::TriggerByBusy>();
    RegisterType<kesh::TriggerByTriggers>();
    RegisterType<kesh::WaitTrigger>();
    RegisterType<kesh::TriggerOnAwake>();
    RegisterType<kesh::TriggerOnStart>();
    RegisterType<kesh::TriggerFromLevel>();
    RegisterType<kesh::TriggerObject>();
    RegisterType<kesh::VolumeAdaption>();
    RegisterType<kesh::MusicVolumeAdaption>();
    RegisterType<kesh::SoundVolumeAdaption>();
    FrameworkRun::OnEngineStart([] { AudioSystem::Internal_ResetRun(); });
    FrameworkRun::OnEngineStart([] { AudioSourceControll::Internal_Reset(); });
}

}  // namespace kesh
