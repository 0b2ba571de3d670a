// Registration of the game_play library (game/world, game/progression, game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "framework/core/app/FrameworkRun.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/BaseArea.h"
#include "game/world/BaseTrigger.h"
#include "game/world/ClickSpinePlayArea.h"
#include "game/world/SaveDataStarter.h"
#include "game/world/SceneActions.h"
#include "game/world/SceneSounds.h"
#include "game/world/SetStatusForm.h"
#include "game/world/SpineAreas.h"
#include "game/world/SpineCycleArea.h"
#include "game/world/StatusParam.h"

namespace kesh {

void RegisterGamePlayTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_play")) return;
    RegisterType<kesh::SetStatusForm>();
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    RegisterType<kesh::SaveDataStarter>();
    RegisterType<kesh::world::BaseState>();
    RegisterType<kesh::world::BaseStateMachine>();
    RegisterType<kesh::world::DefaultStateMachine>();
    RegisterType<kesh::world::StateTool>();
    RegisterType<kesh::world::BaseAction>();
    RegisterType<kesh::world::ConditionAction>();
    RegisterType<kesh::world::BaseTrigger>();
    RegisterType<kesh::world::StatusTrigger>();
    RegisterType<kesh::world::YearTrigger>();
    RegisterType<kesh::world::SpineEventTrigger>();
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
    RegisterType<kesh::SpineEventAudio>();
    RegisterType<kesh::BaseArea>();
    RegisterType<kesh::ClickObjectArea>();
    RegisterType<kesh::ClickObjectAreas>();
    RegisterType<kesh::ClickSpinePlayArea>();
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
    RegisterType<kesh::SoundData>();
    RegisterType<kesh::PlaySound>();
    RegisterType<kesh::PlaySoundOnEnable>();
    RegisterType<kesh::BgSoundCtrl>();
    RegisterType<kesh::StopSound>();
    RegisterType<kesh::UIPlaySound>();
    RegisterType<kesh::UIPointDownSound>();
    RegisterType<kesh::AudioEventListener>();
    // The areas' switches open again at every engine run.
    FrameworkRun::OnEngineStart([] {
        BaseArea::Internal_ResetRun();
        ClickObjectAreas::Internal_ResetRun();
        ClickSpinePlayMSingleArea::Internal_ResetRun();
        ClickSpineMSingleNotSaveArea::Internal_ResetRun();
    });
    VellicorGameManager::InstallGates();
}

}  // namespace kesh
