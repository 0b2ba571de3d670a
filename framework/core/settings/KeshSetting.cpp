#include "framework/core/settings/KeshSetting.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

// ---- game ---------------------------------------------------------------------------------------

void KeshGameSetting::OnInitHandle() {
    RunInBackground(runInBackground);
    NeverSleep(neverSleep);
}

bool KeshGameSetting::RunInBackground() { return Application::runInBackground(); }
void KeshGameSetting::RunInBackground(bool value) { Application::runInBackground() = value; }
bool KeshGameSetting::NeverSleep() { return Application::sleepTimeout() == Application::NeverSleep; }
void KeshGameSetting::NeverSleep(bool value) {
    Application::sleepTimeout() = value ? Application::NeverSleep : Application::SystemSleepSetting;
}

// ---- log ----------------------------------------------------------------------------------------

void KeshLogSetting::ShowLog() {
    if (!logPrefab) return;
    if (_logConsole) {
        _logConsole->SetActive(true);
        return;
    }
    GameObject* shown = Instantiate(logPrefab.get());
    if (!shown) return;
    _logConsole = Ptr<GameObject>(shown);
    console = std::make_shared<LogConsole>();
    std::weak_ptr<LogConsole> model = console;
    console->RegisterCommand("copy_logs", "Copy logs to clipboard.", [model](const std::vector<std::string>&) {
        if (auto c = model.lock()) KeshTool::CopyToClipboard(c->Text());
    });
    console->RegisterCommand("close_log", "Close log.", [this](const std::vector<std::string>&) { CloseLog(); });
}

void KeshLogSetting::CloseLog() {
    if (_logConsole) _logConsole->SetActive(false);
}

// ---- art sync -----------------------------------------------------------------------------------

std::string SyncItem::ArtPath() const {
    KeshSetting* setting = KeshSetting::Instance();
    return setting ? setting->svnSetting.ArtPath() : std::string();
}

std::string SVNSetting::TitleInfo() const {
    if (_artPath.empty()) return {};
    return "   SVN Art Path：" + _artPath;
}

// ---- the two assets -----------------------------------------------------------------------------

KeshUISetting* KeshUISetting::Instance() {
    if (!instance()) instance() = Ptr<KeshUISetting>(Resources::Load<KeshUISetting>("KeshUISetting"));
    if (!instance()) Debug::LogError("项目未设置KeshUISetting");
    return instance().get();
}

KeshSetting* KeshSetting::Instance() {
    if (!instance()) instance() = Ptr<KeshSetting>(Resources::Load<KeshSetting>("KeshSetting"));
    if (!instance()) Debug::LogError("项目未设置KeshSetting");
    return instance().get();
}

void KeshSetting::Internal_FrameWorkStarted() {
    gameSetting.Internal_Init();
    svnSetting.Internal_Init();
    logSetting.Internal_Init();
    platformSetting.Internal_Init();
}

std::vector<UICfgItem> KeshSetting::ExchangeScreenCfg(const std::vector<ScreenCfg>& cfgs) {
    std::vector<UICfgItem> items;
    items.reserve(cfgs.size());
    for (const ScreenCfg& cfg : cfgs) {
        UICfgItem item;
        item.screenName = cfg.screenName;
        item.resourceName = cfg.resourceName;
        items.push_back(item);
    }
    return items;
}

void KeshSetting::Upgrade() {
    if (!uiSetting) uiSetting = Ptr<KeshUISetting>(KeshUISetting::Instance());
    if (!uiSetting) return;
    uiSetting->viewFolder = sceneFolder;
    uiSetting->windowFolder = windowFolder;
    uiSetting->viewCfgs = ExchangeScreenCfg(sceneCfgs);
    uiSetting->windowCfgs = ExchangeScreenCfg(windowCfgs);
    menuView = mainScene;
    gameView = gameScene;
}

std::string KeshSetting::VersionLabel(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "V%04d%02d%02d", year, month, day);
    return text;
}

void KeshSetting::SetVersionInfo() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    versionInfo = VersionLabel(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace kesh

KESH_TYPE(kesh::UICfgItem) { KESH_FIELDS(kesh::UICfgItem, screenName, resourceName); }
KESH_TYPE(kesh::ScreenCfg) { KESH_FIELDS(kesh::ScreenCfg, screenName, resourceName); }
KESH_TYPE(kesh::KeshExtraSetting) {}
KESH_TYPE(kesh::KeshGameSetting) { KESH_FIELDS(kesh::KeshGameSetting, runInBackground, neverSleep, defaultUserId); }
KESH_TYPE(kesh::KeshLogSetting) { KESH_FIELDS(kesh::KeshLogSetting, logPrefab); }
KESH_TYPE(kesh::SteamSetting) { KESH_FIELDS(kesh::SteamSetting, steamAppId, supportAchievement); }
KESH_TYPE(kesh::KeshPlatformSetting) { KESH_FIELDS(kesh::KeshPlatformSetting, steamSetting); }
KESH_TYPE(kesh::SyncItem) { KESH_FIELDS(kesh::SyncItem, leftFolder, rightFolder); }
KESH_TYPE(kesh::SVNSetting) {
    KESH_FIELDS(kesh::SVNSetting, copyCfgItems, syncCfgItems, banshuCfgItems, banshuVersion, commitAdditionalPaths, _artPath);
}
KESH_TYPE(kesh::KeshUISetting) { KESH_FIELDS(kesh::KeshUISetting, viewFolder, windowFolder, viewCfgs, windowCfgs); }
KESH_TYPE(kesh::KeshSetting) {
    using S = kesh::KeshSetting;
    KESH_FIELDS(S, devWidth, devHeight, isLandscape, menuView, gameView, fingerGestureEnable, isEnableSlot, showDebugger, supportICloud,
                showIphoneXSafeArea, autoReloadEditorLevel, autoSelectionAfterReloadEditorLevel, firstScene, mainScene, gameScene,
                sceneFolder, windowFolder, sceneCfgs, windowCfgs, uiSetting, gameSetting, platformSetting, logSetting, svnSetting,
                versionInfo);
}
