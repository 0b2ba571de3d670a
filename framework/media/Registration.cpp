// Registration of the framework_media library: its types, run resets.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "framework/media/actions/KeshFollowTarget.h"
#include "framework/media/actions/KeshStateMachine.h"
#include "framework/media/actions/StateMachineActions.h"
#include "framework/media/audio/AudioFadeTween.h"
#include "framework/media/audio/AudioSourceControll.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/audio/AudioSystemSetting.h"
#include "framework/media/audio/SceneAudioControl.h"
#include "framework/media/audio/VolumeAdaption.h"
#include "framework/media/drag/ClockDragControl.h"
#include "framework/media/drag/DragAreaSample.h"
#include "framework/media/drag/DragDelta.h"
#include "framework/media/drag/DragItemSample.h"
#include "framework/media/drag/DragRigid.h"
#include "framework/media/drag/DragSlider.h"
#include "framework/media/drag/KeshDragAndDrop.h"
#include "framework/media/drag/KeshDragArea.h"
#include "framework/media/drag/KeshDragAround.h"
#include "framework/media/drag/KeshDragInput.h"
#include "framework/media/drag/KeshDragScrollRect.h"
#include "framework/media/drawing/DrawAreaMask.h"
#include "framework/media/drawing/DrawLine.h"
#include "framework/media/drawing/KeshCircle.h"
#include "framework/media/effects/BaseKeshEffect.h"
#include "framework/media/effects/KeshSpriteOutline.h"
#include "framework/media/groups/KeshCanvasGroup.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "framework/media/groups/Light2DGroup.h"
#include "framework/media/lists/KeshGrid.h"
#include "framework/media/lists/KeshInstanceList.h"
#include "framework/media/lists/KeshWrapContent.h"
#include "framework/media/lists/KeshWrapDragArea.h"
#include "framework/media/lists/KeshWrapView.h"
#include "framework/media/navigation/KeshNavigationItem.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"
#include "framework/media/text/CurveAnimText.h"
#include "framework/media/text/FontModule.h"
#include "framework/media/text/LocalizationLabel.h"
#include "framework/media/text/TextAdaption.h"
#include "framework/media/triggers/BaseColliderArea.h"
#include "framework/media/triggers/ClickArea.h"
#include "framework/media/triggers/SKBaseTrigger.h"
#include "framework/media/triggers/ActiveTrigger.h"
#include "framework/media/triggers/BusyTrigger.h"
#include "framework/media/triggers/ChangeParentTrigger.h"
#include "framework/media/triggers/ChangeSortingTrigger.h"
#include "framework/media/triggers/EnableTrigger.h"
#include "framework/media/triggers/GotoLevelTrigger.h"
#include "framework/media/triggers/KeshMessage.h"
#include "framework/media/triggers/PlayTriggers.h"
#include "framework/media/triggers/RandomTrigger.h"
#include "framework/media/triggers/SequenceTrigger.h"
#include "framework/media/triggers/TriggerByBusy.h"
#include "framework/media/triggers/TriggerByTriggers.h"
#include "framework/media/triggers/TriggerFromLevel.h"
#include "framework/media/triggers/TriggerOnAwake.h"
#include "framework/media/triggers/TriggerOnStart.h"
#include "framework/media/triggers/WaitTrigger.h"
#include "framework/media/triggers/TriggerObject.h"
#include "framework/media/widgets/BaseKeshButtonEffect.h"
#include "framework/media/widgets/BaseKeshUIButton.h"
#include "framework/media/widgets/Collider2DImage.h"
#include "framework/media/widgets/KeshButtonOffset.h"
#include "framework/media/widgets/KeshButtonRotation.h"
#include "framework/media/widgets/KeshButtonScale.h"
#include "framework/media/widgets/KeshScrollRect.h"
#include "framework/media/widgets/KeshUIAdvanceButton.h"
#include "framework/media/widgets/KeshUIButton.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "framework/media/widgets/KeshUIProgressBar.h"
#include "framework/media/widgets/KeshUISlider.h"

namespace kesh {

// Defined beside the code it starts.
void RegisterEffectManagerRun();

// Enters the library's run states and types in the engine's registries. Run states go in through
// RunState::Register and reflected types through RegisterType, and a class that has both needs a
// line for each. Forgetting one of the two lines leaves the other working, so check both when
// adding a class.
void RegisterFrameworkMediaTypes() {
    // Opens the library under its name. When BeginLibrary returns false, nothing below runs,
    // neither the types nor the run states, so the function takes effect as a whole or not at all.
    // Keep new registrations below this line so that they share the guard.
    if (!TypeRegistry::Get().BeginLibrary("framework_media")) return;
    // Goes through a function declared above rather than a RunData type, so this file needs no
    // header for that code. It sits behind the guard like the rest.
    RegisterEffectManagerRun();
    // Nine run states come first and three audio ones follow near the end. Each is a RunData type
    // nested in its class, so the class's header must be included here.
    RunState::Register<KeshNavigationItem::RunData>();
    // KeshNavigationControl appears in this function only for its run state; it has no
    // RegisterType line.
    RunState::Register<KeshNavigationControl::RunData>();
    RunState::Register<KeshDragInput::RunData>();
    RunState::Register<KeshSpriteOutline::RunData>();
    RunState::Register<FontModule::RunData>();
    RunState::Register<GotoLevelTrigger::RunData>();
    RunState::Register<TriggerOnAwake::RunData>();
    RunState::Register<BaseKeshUIButton::RunData>();
    RunState::Register<KeshUIProgressBar::RunData>();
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
    // The type description behind this line lists the target, the speed, the offset and the three
    // axis flags, so those names are what the registry knows of the component. Renaming a field
    // there changes the name it is registered under.
    RegisterType<kesh::KeshFollowTarget>();
    RegisterType<kesh::KeshGrid>();
    RegisterType<kesh::KeshInstanceListBase>();
    RegisterType<kesh::InstanceList>();
    RegisterType<kesh::KeshRendererGroup>();
    RegisterType<kesh::KeshScrollRect>();
    // The base of the states. Its own description is empty, so the flags it keeps at run time,
    // such as isEnter and hasEntered, are not registered fields.
    RegisterType<kesh::BaseKeshState>();
    // A Record rather than a component. It is registered in its own right because KeshStateMachine
    // has a registered field, editorDatas, that holds a list of these.
    RegisterType<kesh::SpineEditorData>();
    // Besides its fields, this type registers ChangeState with a single index, SetToFirstState and
    // Exit as methods that can be found by name. The forms of ChangeState that take justUnlock are
    // not among them.
    RegisterType<kesh::KeshStateMachine>();
    // Derives from BaseKeshState, which is registered above it, and adds the fields actions and
    // talkStateIndex.
    RegisterType<kesh::SimpleState>();
    RegisterType<kesh::KeshUIAdvanceButton>();
    RegisterType<kesh::KeshUIButton>();
    // The description of this type is empty, yet the line is still needed for the type itself to
    // be registered.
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
    // This type and the next three live in namespaces nested inside kesh, so they need the longer
    // qualification.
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
    // Registers the ratio field and the UpdateVolume method for the volume components.
    RegisterType<kesh::VolumeAdaption>();
    // This type and the next have empty descriptions of their own. They differ from their base in
    // the volume they read and the event they listen to, which is code and not registered data.
    RegisterType<kesh::MusicVolumeAdaption>();
    RegisterType<kesh::SoundVolumeAdaption>();
    // The audio run states come after the audio types, while the nine above come before the types.
    // The two kinds of registration are therefore not kept in one fixed order in this list.
    RunState::Register<AudioSystemSetting::RunData>();
    RunState::Register<AudioSystem::RunData>();
    // Like KeshNavigationControl, AudioSourceControll is registered for its run state alone.
    RunState::Register<AudioSourceControll::RunData>();
    RegisterType<kesh::BaseKeshEffect>();
    RegisterType<kesh::DarkSwithEffect>();
    RegisterType<kesh::HoleEffect>();
    // The run state of this class was registered near the top; this line adds the type.
    RegisterType<kesh::KeshSpriteOutline>();
    RegisterType<kesh::KeshNavigationItem>();
    RegisterType<kesh::BaseNavItem>();
}

}  // namespace kesh
