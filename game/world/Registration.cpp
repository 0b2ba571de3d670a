// Registration of the game_world library: its types and its per-run state. A type defined with
// KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/status/StatusParam.h"
#include "game/world/areas/BaseArea.h"
#include "game/world/areas/ClickSpinePlayArea.h"
#include "game/world/areas/DragArea.h"
#include "game/world/areas/SpineAreas.h"
#include "game/world/areas/SpineCycleArea.h"
#include "game/world/events/EventAbstract.h"
#include "game/world/events/controllers/AnimTimeEventController.h"
#include "game/world/events/controllers/ButtonEventController.h"
#include "game/world/events/controllers/ClickEventController.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/controllers/MultiSliderController.h"
#include "game/world/events/controllers/MultiSwitchController.h"
#include "game/world/events/controllers/SliderEventController.h"
#include "game/world/events/controllers/SpineEventController.h"
#include "game/world/events/controllers/SurplusMultiSwitchController.h"
#include "game/world/events/controllers/ToggleEventController.h"
#include "game/world/events/controllers/UISpineEventController.h"
#include "game/world/events/EventPoints.h"
#include "game/world/events/scene/ActionEvent.h"
#include "game/world/events/scene/AddForceEvent.h"
#include "game/world/events/scene/AnimEvent.h"
#include "game/world/events/scene/AnimSliderEvent.h"
#include "game/world/events/scene/AnimSwitchEvent.h"
#include "game/world/events/scene/ChangeSpriteEvent.h"
#include "game/world/events/scene/ColorMoveEvent.h"
#include "game/world/events/scene/ColorSwitchEvent.h"
#include "game/world/events/scene/ComponentControllEvent.h"
#include "game/world/events/scene/ComponentEvent.h"
#include "game/world/events/scene/EventsEvent.h"
#include "game/world/events/scene/HandlerEvent.h"
#include "game/world/events/scene/LayerChangeEvent.h"
#include "game/world/events/scene/MultiEvent.h"
#include "game/world/events/scene/ObjectControllEvent.h"
#include "game/world/events/scene/ObjectEvent.h"
#include "game/world/events/scene/PosMoveEvent.h"
#include "game/world/events/scene/PosSliderEvent.h"
#include "game/world/events/scene/RandomAnimEvent.h"
#include "game/world/events/scene/RotateMoveEvent.h"
#include "game/world/events/scene/RotateSliderEvent.h"
#include "game/world/events/scene/RotationChangeEvent.h"
#include "game/world/events/scene/ScaleMoveEvent.h"
#include "game/world/events/scene/ScaleSliderEvent.h"
#include "game/world/events/scene/ShaderFloatMoveEvent.h"
#include "game/world/events/scene/SliderValueEvent.h"
#include "game/world/events/scene/SpineSkinEvent.h"
#include "game/world/events/scene/SpriteChangeEvent.h"
#include "game/world/events/scene/TransIndexEvent.h"
#include "game/world/events/scene/WindowOpenEvent.h"
#include "game/world/events/sounds/AudioEventListener.h"
#include "game/world/events/sounds/BgSoundCtrl.h"
#include "game/world/events/sounds/ClickSoundPlay.h"
#include "game/world/events/sounds/PlaySound.h"
#include "game/world/events/sounds/PlaySoundOnEnable.h"
#include "game/world/events/sounds/StopSound.h"
#include "game/world/events/sounds/UIPlaySound.h"
#include "game/world/events/sounds/UIPointDownSound.h"
#include "game/world/machines/BaseState.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/machines/actions/ActiveAction.h"
#include "game/world/machines/actions/AlphaFadeAction.h"
#include "game/world/machines/actions/AudioPlayAction.h"
#include "game/world/machines/actions/FadeActiveAction.h"
#include "game/world/machines/actions/ObjectActive.h"
#include "game/world/machines/actions/ObjectStatusSave.h"
#include "game/world/machines/actions/SoundPlayAction.h"
#include "game/world/machines/actions/StopBgmAction.h"
#include "game/world/machines/actions/AchievementUnlockAction.h"
#include "game/world/machines/actions/AlphaAction.h"
#include "game/world/machines/actions/GameModeAction.h"
#include "game/world/machines/actions/GlobalDataSetAction.h"
#include "game/world/machines/actions/HintAction.h"
#include "game/world/machines/actions/LayerAction.h"
#include "game/world/machines/actions/LevelAction.h"
#include "game/world/machines/actions/LogAction.h"
#include "game/world/machines/actions/MiniGameAction.h"
#include "game/world/machines/actions/MiniGameUnlockMotionAction.h"
#include "game/world/machines/actions/ParentAction.h"
#include "game/world/machines/actions/PositionAction.h"
#include "game/world/machines/actions/PropItemAction.h"
#include "game/world/machines/actions/ScriptAction.h"
#include "game/world/machines/actions/ScrollAction.h"
#include "game/world/machines/actions/SetDiaryAction.h"
#include "game/world/machines/actions/SetStatusAction.h"
#include "game/world/machines/actions/SpineChangeSkinAction.h"
#include "game/world/machines/actions/SpinePlayAction.h"
#include "game/world/machines/actions/SurveyAction.h"
#include "game/world/machines/actions/TweenAction.h"
#include "game/world/machines/actions/WindowAction.h"
#include "game/world/machines/actions/YearAction.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/views/AnimController.h"
#include "game/world/views/CharacterSortOrder.h"
#include "game/world/views/SceneLights.h"
#include "game/world/views/StatusViews.h"
#include "game/world/WorldServices.h"
#include "game/world/levels/LevelChangeSeam.h"

namespace kesh {

// Registers the types first and the per-run state after them. A new type needs its header included
// above and a line here, and if it keeps state for a run, a second line in the block at the end.
void RegisterGameWorldTypes() {
    // A false answer skips the whole body, the run state at the end included, so types and run
    // state are registered together or not at all.
    if (!TypeRegistry::Get().BeginLibrary("game_world")) return;
    RegisterType<kesh::SetStatusForm>();
    // Plain data is listed as well as components: SetStatusAction describes a field that is a
    // vector of StatusParam, so the element type has a line of its own beside the action's.
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    // SaveDataStarter shows up again at the end, where two separate pieces of its run state are
    // registered; this line covers the type alone.
    RegisterType<kesh::SaveDataStarter>();
    RegisterType<kesh::world::BaseState>();
    RegisterType<kesh::world::BaseStateMachine>();
    RegisterType<kesh::world::DefaultStateMachine>();
    RegisterType<kesh::world::StateTool>();
    // The base comes ahead of the actions built on it further down, such as SpinePlayAction, whose
    // Awake calls BaseAction::Awake before doing its own setup.
    RegisterType<kesh::world::BaseAction>();
    RegisterType<kesh::world::ConditionAction>();
    RegisterType<kesh::world::BaseTrigger>();
    RegisterType<kesh::world::StatusTrigger>();
    RegisterType<kesh::world::YearTrigger>();
    RegisterType<kesh::world::SpineEventTrigger>();
    // From here to YearAction the lines follow the order of the KESH_TYPE blocks at the end of
    // SceneActions.cpp, one line for each block. Keeping the two in step lets a forgotten entry be
    // found by reading them side by side.
    RegisterType<kesh::world::AchievementUnlockAction>();
    RegisterType<kesh::world::AlphaAction>();
    RegisterType<kesh::world::GameModeAction>();
    RegisterType<kesh::world::GlobalDataSetAction>();
    RegisterType<kesh::world::HintAction>();
    RegisterType<kesh::world::LayerAction>();
    RegisterType<kesh::world::LevelAction>();
    RegisterType<kesh::world::LogAction>();
    RegisterType<kesh::world::MiniGameAction>();
    RegisterType<kesh::world::MiniGameUnlockMotionAction>();
    // Not an action but the element type of ParentAction's list, a target with its new parent. The
    // spelling is the type's real name, so changing it means changing its KESH_TYPE block and the
    // code of ParentAction too.
    RegisterType<kesh::world::SetPanetSceneObjs>();
    RegisterType<kesh::world::ParentAction>();
    RegisterType<kesh::world::PositionAction>();
    RegisterType<kesh::world::PropItemAction>();
    RegisterType<kesh::world::ScriptAction>();
    RegisterType<kesh::world::ScrollAction>();
    RegisterType<kesh::world::SetDiaryAction>();
    RegisterType<kesh::world::SetStatusAction>();
    RegisterType<kesh::world::SpineChangeSkinAction>();
    RegisterType<kesh::world::SpinePlayAction>();
    RegisterType<kesh::world::SurveyAction>();
    RegisterType<kesh::world::TweenAction>();
    RegisterType<kesh::world::WindowAction>();
    RegisterType<kesh::world::YearAction>();
    // From here down to ObjectActive the types sit directly in kesh, not in kesh::world. The names
    // are written out in full for both, so a line copied from one group to the other needs its
    // namespace checked.
    RegisterType<kesh::SpineEventAudio>();
    // Among the area types, BaseArea, ClickObjectAreas, ClickSpinePlayMSingleArea and
    // ClickSpineMSingleNotSaveArea also own a RunData registered at the end. Removing or renaming
    // one of these four touches both places.
    RegisterType<kesh::BaseArea>();
    RegisterType<kesh::ClickObjectArea>();
    RegisterType<kesh::ClickObjectAreas>();
    RegisterType<kesh::ClickSpinePlayArea>();
    // The names in this run differ by a suffix alone (Add, M, S, SS), and each is a separate type
    // with its own line; one does not stand in for another.
    RegisterType<kesh::ClickSpinePlayAreaAdd>();
    RegisterType<kesh::ClickSpinePlayAreaM>();
    RegisterType<kesh::ClickSpinePlayAreaS>();
    RegisterType<kesh::ClickSpinePlayAreaSS>();
    RegisterType<kesh::ClickSpinePlayBee>();
    RegisterType<kesh::SpineCycleArea>();
    RegisterType<kesh::ClickSpinePlayMSingleArea>();
    RegisterType<kesh::ClickSpineMSingleNotSaveArea>();
    RegisterType<kesh::PointerSpinePlayArea>();
    RegisterType<kesh::SetStatusPlaySpine>();
    RegisterType<kesh::ClickSpineDairyGMArea>();
    RegisterType<kesh::PlaySpine>();
    RegisterType<kesh::AnimTrackPlayCtrl>();
    RegisterType<kesh::EventAudioPlay>();
    RegisterType<kesh::ClickSoundPlay>();
    // SoundData is listed among the sound types although no header above carries its name; it
    // arrives through one of the other includes.
    RegisterType<kesh::SoundData>();
    RegisterType<kesh::PlaySound>();
    RegisterType<kesh::PlaySoundOnEnable>();
    RegisterType<kesh::BgSoundCtrl>();
    RegisterType<kesh::StopSound>();
    RegisterType<kesh::UIPlaySound>();
    RegisterType<kesh::UIPointDownSound>();
    RegisterType<kesh::AudioEventListener>();
    // Scene events, their event points and controllers.
    RegisterType<kesh::EventAbstract>();
    // SwitchEvent, SliderEvent, TransMoveEvent and TransSliderEvent have no header of their own
    // name above either. One header can bring in several types, so the includes cannot be matched
    // one to one with these lines when looking for a gap.
    RegisterType<kesh::SwitchEvent>();
    RegisterType<kesh::SliderEvent>();
    RegisterType<kesh::TransMoveEvent>();
    RegisterType<kesh::TransSliderEvent>();
    RegisterType<kesh::SpineAssetData>();
    RegisterType<kesh::ActionEvent>();
    RegisterType<kesh::AddForceEvent>();
    RegisterType<kesh::AnimEvent>();
    RegisterType<kesh::RandomAnimEvent>();
    RegisterType<kesh::AnimSliderEvent>();
    RegisterType<kesh::AnimSwitchEvent>();
    // SpriteData with ChangeSpriteEvent here, and SpriteInfo with SpriteChangeEvent further down,
    // are two different pairs with nearly the same names. Both are needed; neither is a duplicate
    // of the other.
    RegisterType<kesh::SpriteData>();
    RegisterType<kesh::ChangeSpriteEvent>();
    RegisterType<kesh::ColorMoveEvent>();
    RegisterType<kesh::ColorSwitchEvent>();
    // ComponentEvent and ComponentControllEvent are distinct types, as are ObjectEvent and
    // ObjectControllEvent below. The double l belongs to the names and to their header files.
    RegisterType<kesh::ComponentEvent>();
    RegisterType<kesh::ComponentControllEvent>();
    RegisterType<kesh::EventsEvent>();
    RegisterType<kesh::HandlerEvent>();
    RegisterType<kesh::LayerChangeEvent>();
    RegisterType<kesh::MultiEvent>();
    RegisterType<kesh::ObjectEvent>();
    RegisterType<kesh::ObjectControllEvent>();
    RegisterType<kesh::PosMoveEvent>();
    RegisterType<kesh::PosSliderEvent>();
    RegisterType<kesh::RotateMoveEvent>();
    RegisterType<kesh::RotateSliderEvent>();
    RegisterType<kesh::RotationChangeEvent>();
    RegisterType<kesh::ScaleMoveEvent>();
    RegisterType<kesh::ScaleSliderEvent>();
    RegisterType<kesh::ShaderFloatMoveEvent>();
    RegisterType<kesh::SliderValueEvent>();
    RegisterType<kesh::SpineSkinEvent>();
    RegisterType<kesh::SpriteInfo>();
    RegisterType<kesh::SpriteChangeEvent>();
    RegisterType<kesh::TransIndexEvent>();
    RegisterType<kesh::WindowOpenEvent>();
    // The event points start here. SpineEventPoint and UISpineEventPoint are separate types, and
    // the same split between Spine and UISpine returns in the controllers, so a change to one side
    // may need its twin looked at.
    RegisterType<kesh::SpineEventPoint>();
    RegisterType<kesh::UISpineEventPoint>();
    RegisterType<kesh::ColliderInfo>();
    RegisterType<kesh::ContactEventPoint>();
    RegisterType<kesh::ColliderEventPoint>();
    RegisterType<kesh::TriggerEventPoint>();
    RegisterType<kesh::SliderPoint>();
    RegisterType<kesh::ControllerForm>();
    // From here to UISpineEventController the lines go in pairs, a smaller entry type and then a
    // controller, for example ButtonEventInfo and then ButtonEventController. The names do not
    // always match: DragSliderEventInfo stands before MultiSliderController, and SwitchEventInfo
    // before MultiSwitchController. A new controller with an entry type of its own takes two
    // lines.
    RegisterType<kesh::AnimTimeEvent>();
    RegisterType<kesh::AnimTimeEventController>();
    RegisterType<kesh::ButtonEventInfo>();
    RegisterType<kesh::ButtonEventController>();
    RegisterType<kesh::ClickEventInfo>();
    RegisterType<kesh::ClickEventController>();
    RegisterType<kesh::DragSliderEventInfo>();
    RegisterType<kesh::MultiSliderController>();
    RegisterType<kesh::SliderEventInfo>();
    RegisterType<kesh::SliderEventController>();
    RegisterType<kesh::SwitchEventInfo>();
    RegisterType<kesh::MultiSwitchController>();
    RegisterType<kesh::SurplusSwitchEventInfo>();
    RegisterType<kesh::SurplusMultiSwitchController>();
    RegisterType<kesh::ToggleEventInfo>();
    RegisterType<kesh::ToggleEventController>();
    RegisterType<kesh::SpineAnimEvent>();
    RegisterType<kesh::SpineEventController>();
    RegisterType<kesh::UISpineAnimaEvent>();
    RegisterType<kesh::UISpineEventController>();
    RegisterType<kesh::SceneObjectState>();
    RegisterType<kesh::ListenStateSceneObjectActive>();
    RegisterType<kesh::StatusGUIGradual>();
    RegisterType<kesh::StatusListenSpriteChange>();
    RegisterType<kesh::StatusListenSpriteGradual>();
    RegisterType<kesh::NeedHighLight>();
    RegisterType<kesh::ItemChangeEvent>();
    // Light types. Light2DManager is not among them: it appears in the run state at the end and
    // nowhere in the type list.
    RegisterType<kesh::GlobalLightSingle>();
    RegisterType<kesh::MainLight2D>();
    RegisterType<kesh::RetrievableLight2D>();
    RegisterType<kesh::SwitchLight>();
    // AnimData before AnimController, and CharacterSortOrderItem before
    // CharacterSortOrderController below, keep the habit of naming the data type ahead of the type
    // it goes with.
    RegisterType<kesh::AnimData>();
    RegisterType<kesh::AnimController>();
    RegisterType<kesh::DragArea>();
    RegisterType<kesh::CharacterSortOrderItem>();
    RegisterType<kesh::CharacterSortOrderController>();
    RegisterType<kesh::ObjectStatusSave>();
    RegisterType<kesh::ObjectActive>();
    // Back in kesh::world for the actions that SceneActions.cpp does not implement.
    // ActiveSceneObj, AlphaSceneObj and FadeObj are listed just before ActiveAction,
    // AlphaFadeAction and FadeActiveAction.
    RegisterType<kesh::world::ActiveSceneObj>();
    RegisterType<kesh::world::ActiveAction>();
    RegisterType<kesh::world::AlphaSceneObj>();
    RegisterType<kesh::world::AlphaFadeAction>();
    RegisterType<kesh::world::AudioPlayAction>();
    RegisterType<kesh::world::FadeObj>();
    RegisterType<kesh::world::FadeActiveAction>();
    RegisterType<kesh::world::SoundPlayAction>();
    RegisterType<kesh::world::StopBgmAction>();
    // The library's per-run state, made at every engine start in this order.
    RunState::Register<WorldServices::RunData>();
    // Creation follows the order of these calls, so a state that reads another while it is being
    // made has to be listed after it. WorldServices is ahead of the rest, and a new line belongs
    // below whatever it depends on.
    RunState::Register<SaveDataStarter::RunData>();
    // The second state of the same owner: SaveDataStarter::RunData is made first, then this one.
    // Swapping the two lines would swap their creation at every start.
    RunState::Register<SaveDataStarter::StatusServicesRun>();
    // State is registered by its nested struct, not by the owning class. WorldServices,
    // LevelChangeSeam and Light2DManager have such a struct without being registered types
    // themselves, so this block cannot be derived from the list above.
    RunState::Register<BaseArea::RunData>();
    RunState::Register<ClickObjectAreas::RunData>();
    RunState::Register<ClickSpinePlayMSingleArea::RunData>();
    RunState::Register<ClickSpineMSingleNotSaveArea::RunData>();
    RunState::Register<world::LevelChangeSeam::RunData>();
    // Made last, after the state of the services, the saves, the areas and the level change, and
    // so free to rely on those during its own creation.
    RunState::Register<Light2DManager::RunData>();
}

}  // namespace kesh
