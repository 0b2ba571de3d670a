// Registration of the game_progression library: its types, its per-run state and the services it
// binds for the world below it. A type defined with KESH_TYPE in the library is listed here; a test
// checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/AchievementUnlockListener.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/EditionSwitches.h"
#include "game/progression/Flows.h"
#include "game/progression/GameStart.h"
#include "game/progression/LanguageSkin.h"
#include "game/progression/LogicCenter.h"
#include "game/progression/PopUpTrackingPoint.h"
#include "game/progression/ProgressionServices.h"
#include "game/progression/ShowerGradualHelper.h"
#include "game/progression/SocialManager.h"
#include "game/progression/StartScenes.h"
#include "game/progression/TMPParserTranser.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh {

void RegisterProgressionServicesRun();

void RegisterGameProgressionTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_progression")) return;
    RegisterType<kesh::GameStart>();
    RegisterType<kesh::GameFlowSwitch>();
    RegisterType<kesh::Health_Quillane>();
    RegisterType<kesh::Logo_Quillane>();
    RegisterType<kesh::LevelContextController>();
    RegisterType<kesh::LevelPrefabObject>();
    RegisterType<kesh::ChapterLevel>();
    RegisterType<kesh::LevelChangeController>();
    RegisterType<kesh::PlatformActiveObjectMgr>();
    RegisterType<kesh::PublishInfoCtrl>();
    RegisterType<kesh::DemoEndingButton>();
    RegisterType<kesh::DemoEndiingWindow>();
    RegisterType<kesh::DemoAdOption>();
    RegisterType<kesh::TMPRichContext>();
    RegisterType<kesh::TMPRichData>();
    RegisterType<kesh::TMPParserModel>();
    RegisterType<kesh::TMPVertexMove>();
    RegisterType<kesh::LanguageSkinData>();
    RegisterType<kesh::LanguageSkin>();
    RegisterType<kesh::ShowerGradualHelper>();
    // Achievements, play tracking and prop combination.
    RegisterType<kesh::ClickToGetAchievement>();
    RegisterType<kesh::MiniGameTrackPoint>();
    RegisterType<kesh::PopupPlayEndTrack>();
    RegisterType<kesh::TimeTrackDriver>();
    RegisterType<kesh::TrackPointLauncher>();
    RegisterType<kesh::LogicCenter>();
    // The library's per-run state, made at every engine start in this order; the last binds the
    // layer's services (the game's input gates among them) for the run.
    RunState::Register<VellicorGameManager::RunData>();
    RunState::Register<FlowLogin::RunData>();
    RunState::Register<ChapterLevel::RunData>();
    RunState::Register<PublishInfoCtrl::RunData>();
    RunState::Register<TMPParserModel::RunData>();
    RunState::Register<LogicCenter::RunData>();
    RunState::Register<SocialManager::RunData>();
    RegisterProgressionServicesRun();
}

}  // namespace kesh
