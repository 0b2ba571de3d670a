#include "game/progression/Flows.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/levels/ILevelManager.h"
#include "framework/core/levels/KeshSceneManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/data/SerializeManager.h"
#include "game/progression/AchievementUnlockListener.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/GameController.h"
#include "game/progression/VersionData.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/WorldServices.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

void Goto(const std::string& level, const std::any& param = {}) {
    if (KeshManager* root = KeshManager::Current()) root->GotoLevel(level, param);
}

// Fades to dark and then runs `next`; without a root object or its camera fade nothing follows.
void FadeThen(float seconds, std::function<void()> next) {
    if (KeshManager* root = KeshManager::Current()) root->LightToDark(seconds, std::move(next));
}

// The loading overlay around a chapter load; the bare fades while no screens are bound.
void LoadingOpen(float seconds, std::function<void()> next) {
    if (IGameScreens* screens = WorldServices::Screens())
        screens->LoadingOpen(seconds, std::move(next));
    else
        FadeThen(seconds, std::move(next));
}

void LoadingClose(float seconds) {
    if (IGameScreens* screens = WorldServices::Screens())
        screens->LoadingClose(seconds);
    else if (KeshManager* root = KeshManager::Current())
        root->DarkToLight(seconds);
}

void OnNextLoadComplete(void (*action)()) {
    if (KeshManager* root = KeshManager::Current()) root->onLoadComplete.Add(Delegate<void()>(action));
}

std::string SettingView(std::string KeshSetting::*field) {
    KeshSetting* setting = KeshSetting::Instance();
    return setting ? setting->*field : std::string();
}

// The game cannot go on without its chapter: the screen comes back from dark and the player is
// told, then led back to the menu.
void ChapterMissing(const std::string& what) {
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(0.5f);
    if (IGameScreens* screens = WorldServices::Screens()) screens->ContentMissing(what);
}

void ResetYear() {
    PlayerData::Instance().CurLevel(LevelVO(1908, "", "Level1908B", true));
    if (KeshManager* root = KeshManager::Current()) root->CurrentLevel("");
}

}  // namespace

// ---- login ----------------------------------------------------------------------------------------

void FlowLogin::OnEnter() {
    Debug::Log("Flow: enter FlowLogin");
    // The game's level manager goes in before the first login opens the save files.
    if (!SaveDataStarter::LoginFlow()) KeshManager::SetLevelManager(std::make_shared<QuillaneLevelManager>());
    SaveDataStarter::CheckLoginFlow(&FlowLogin::LoginSuccess, &FlowLogin::LoginFail);
}

void FlowLogin::LoginSuccess() {
    Debug::Log("登录成功");
    if (Keshgame::SerializeManager::Language() == LanguageId::None)
        Keshgame::SerializeManager::Language(LocalizationManager::DefaultLanguage());
    LocalizationManager::Init(Keshgame::SerializeManager::Language(), LanguageId::None, LanguageId::English);
    if (VersionData::Instance().HealthMode())
        Goto("LevelHealth");
    else
        Visitor::Flow().Change<FlowLogo>();
    if (VersionData::Instance().InitAnti()) {
        if (initAnti())
            initAnti()();
        else
            AntiAddictionSystem::InitAtLogin();
    }
}

void FlowLogin::LoginFail(const std::string& reason) { Debug::LogError("登录失败：" + reason); }

// ---- logo -----------------------------------------------------------------------------------------

void FlowLogo::OnEnter() {
    Debug::Log("Flow: enter FlowLogo");
    PlayerData::Instance().useDarkFade = false;
    Goto("LevelLogo");
}

// ---- menu -----------------------------------------------------------------------------------------

void FlowMenu::OnEnter() {
    Debug::Log("Flow: enter FlowMenu");
    KeshEventCenter::PostEvent("OnBubbleTipClosed");
    auto load = [] {
        OnNextLoadComplete(&FlowMenu::OnLoadComplete);
        Goto("LevelMenuScene");
    };
    PlayerData& player = PlayerData::Instance();
    if (player.useDarkFade) {
        FadeThen(fadeSeconds, load);
    } else {
        player.useDarkFade = true;  // the first menu after the logo comes without a fade
        load();
    }
}

void FlowMenu::OnLoadComplete() {
    GUIControl::ChangeView(SettingView(&KeshSetting::menuView));
    GUIControl::CleanViewCache();
    ResetYear();
}

// ---- main game ------------------------------------------------------------------------------------

void FlowMainGame::OnEnter() {
    Debug::Log("Flow: enter FlowMainGame");
    GameController::Instance().CleanUICache();
    LoadingOpen(fadeOutSeconds, [] {
        std::string gameView = SettingView(&KeshSetting::gameView);
        if (!gameView.empty() && GUIControl::GetView(gameView)) {
            // The game view runs the load as it shows; one that does not (a plain view) must not
            // leave the player before a dark screen: the load then starts here, once.
            auto ran = std::make_shared<bool>(false);
            std::function<void()> loaded = [ran] {
                if (*ran) return;
                *ran = true;
                OnLoadComplete();
            };
            GUIControl::ChangeView(gameView, ScreenArgs{loaded});
            if (!*ran) {
                Debug::LogWarning("Flow: the game view \"" + gameView + "\" did not start the chapter load; starting it");
                loaded();
            }
        } else {
            OnLoadComplete();  // no game view to run the load
        }
        GUIControl::CleanView(SettingView(&KeshSetting::menuView));
        GUIControl::CleanView(GUIControlQuickCode::ToStringName(ScreenName::MiGameView));
    });
}

void FlowMainGame::OnLoadComplete() {
    OnNextLoadComplete(&FlowMainGame::OnChapterLoaded);
    // A new game (or a save without a chapter) starts at the first chapter.
    GameController::Instance().StoreFirstChapterIfNone();
    std::shared_ptr<const ChapterVO> chapter = GameController::Instance().GetCurChapter();
    if (!chapter) {
        Debug::LogError("没有当前章节 (no chapter to play: the chapter table is missing or empty)");
        const LeveData* data = WindowsLevelManager::Instance().Data();
        ChapterMissing(data && data->gender == Gender::girl ? "Config/ChapterG" : "Config/ChapterB");
        return;
    }
    if (std::string scene = KeshSceneManager::ExchangeSceneName(chapter->id); !SceneManager::SceneExists(scene)) {
        Goto(chapter->id, *chapter);  // names the scene in the log and fails the run
        ChapterMissing("Scenes/" + scene);
        return;
    }
    Goto(chapter->id, *chapter);
}

void FlowMainGame::OnChapterLoaded() {
    if (Camera* camera = Camera::main()) camera->transform()->SetPosition({0, 0, -10});
    // The level strip rebuilds itself and shows its centred year; without one the stored place
    // on the strip is shown.
    if (ILevelStrip* strip = WorldServices::Strip())
        strip->OnLevelLoaded();
    else if (ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl())
        chapter->EnterYear(std::max(0, WindowsLevelManager::Instance().SaveSliderIndex()));
    LoadingClose(fadeInSeconds);
}

// ---- curtain call ---------------------------------------------------------------------------------

void FlowCurtainCall::OnEnter() {
    Debug::Log("Flow: enter FlowCurtainCall");
    auto load = [] {
        OnNextLoadComplete(&FlowCurtainCall::OnLoadComplete);
        Goto(sceneName);
    };
    PlayerData& player = PlayerData::Instance();
    if (player.useDarkFade) {
        FadeThen(fadeSeconds, load);
    } else {
        player.useDarkFade = true;
        load();
    }
}

void FlowCurtainCall::OnLoadComplete() {
    GUIControl::ChangeView(ScreenName::CurtainCall);
    GUIControl::CleanViewCache();
}

void GameFlowSwitch::ToMenu() { Visitor::Flow().Change<FlowMenu>(); }

void GameFlowSwitch::ToMainGame() { Visitor::Flow().Change<FlowMainGame>(); }

// ---- start ----------------------------------------------------------------------------------------

void EnterGameStart() {
    if (IGameScreens* screens = WorldServices::Screens()) screens->OnGameStart();
    AchievementUnlockListener().Init();
    Visitor::Flow().Change<FlowLogin>();
}

}  // namespace kesh

KESH_TYPE(kesh::GameFlowSwitch) {
    t.Method("ToMenu", &kesh::GameFlowSwitch::ToMenu).Method("ToMainGame", &kesh::GameFlowSwitch::ToMainGame);
}
