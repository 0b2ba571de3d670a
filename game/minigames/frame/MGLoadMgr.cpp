/*
 * Runs a replay load as three steps joined by callbacks. Load checks the request, keeps the id and
 * starts the fade; the fade's end calls LoadScene, which asks the root object for the scene; the
 * loaded scene calls OnLoadComplete, which builds the view and the game. The callbacks carry no
 * arguments, so the id has to stay in the singleton until the last step.
 */
#include "game/minigames/frame/MGLoadMgr.h"

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/settings/KeshSetting.h"
#include "game/progression/Flows.h"
#include "game/screens/LoadingTip.h"
#include "game/world/status/PlayerData.h"
#include "game/world/tables/MiniGameCfg.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

void ReplaySceneLoaded() { MGLoadMgr::Instance().OnLoadComplete(); }

void Refuse(const std::string& gameId, const std::string& why) {
    Debug::LogError("MGLoadMgr: cannot load '" + gameId + "': " + why);
}

}  // namespace

void MGLoadMgr::Load(const std::string& gameId) {
    std::string why;
    if (!MiniGameCfg::CheckId(gameId, &why)) return Refuse(gameId, why);
    if (!KeshManager::Current()) return Refuse(gameId, "no root object");
    if (!SceneManager::SceneExists(sceneName)) return Refuse(gameId, std::string("no scene ") + sceneName);
    // A second request would be dropped by the root object while its one-shot action waited for
    // a later load.
    if (fading || KeshManager::IsLoading()) return Refuse(gameId, "a load is under way");
    _gameId = gameId;
    fading = true;
    LoadingTip::Open(darkDuraion, [] { MGLoadMgr::Instance().LoadScene(); });
}

void MGLoadMgr::LoadScene() {
    // From here the root object's own loading state guards against a second request, so the fade
    // flag is dropped on both paths.
    fading = false;
    KeshManager* root = KeshManager::Current();
    // Checked again because the root object may have gone or begun another load during the fade;
    // without the close below the screen would stay dark.
    if (!root || KeshManager::IsLoading()) {
        Refuse(_gameId, "a load is under way");
        LoadingTip::Close(darkDuraion);
        return;
    }
    // Added before the scene is asked for, so the load's end cannot be missed.
    root->onLoadComplete.Add(Delegate<void()>(&ReplaySceneLoaded));
    root->GotoLevel(sceneName);
}

void MGLoadMgr::OnLoadComplete() {
    GUIControl::ChangeView(ScreenName::MiGameView);
    if (KeshSetting* setting = KeshSetting::Instance(); setting && !setting->gameView.empty())
        GUIControl::CleanView(setting->gameView);
    PlayerData::Instance().CurLevel(LevelVO(1908, "", "Level1908B", true));
    if (KeshManager* root = KeshManager::Current()) root->CurrentLevel("");
    const std::string path = replayFolder + _gameId;
    if (auto* tpl = Resources::Load<GameObject>(path)) {
        replay = Ptr<GameObject>(Instantiate(tpl));
    } else {
        // Drops the handle of the previous replay; the fade back still runs below, so a missing
        // template does not leave the screen dark.
        replay = {};
        Debug::LogError("MGLoadMgr: no replay template " + path);
    }
    LoadingTip::Close(darkDuraion);
}

void MGLoadMgr::Back() {
    KeshManager* root = KeshManager::Current();
    if (!root) return;
    root->LightToDark(backFadeSeconds, [] { Visitor::Flow().Change<FlowMainGame>(); });
}

}  // namespace kesh
