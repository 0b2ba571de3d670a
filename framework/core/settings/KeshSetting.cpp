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

bool KeshGameSetting::RunInBackground() { return Application::runInBackground; }
void KeshGameSetting::RunInBackground(bool value) { Application::runInBackground = value; }
bool KeshGameSetting::NeverSleep() { return Application::sleepTimeout == Application::NeverSleep; }
void KeshGameSetting::NeverSleep(bool value) {
    Application::sleepTimeout = value ? Application::NeverSleep : Application::SystemSleepSetting;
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
    if (!instance) instance = Ptr<KeshUISetting>(Resources::Load<KeshUISetting>("KeshUISetting"));
    if (!instance) Debug::LogError("项目未设置KeshUISetting");
    return instance.get();
}

KeshSetting* KeshSetting::Instance() {
    if (!instance) instance = Ptr<KeshSetting>(Resources::Load<KeshSetting>("KeshSetting"));
    if (!instance) Debug::LogError("项目未设置KeshSetting");
    return instance.get();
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

KESH_TYPE(kesh::UICfgItem) {
    t.Field("screenName", &kesh::UICfgItem::screenName);
    t.Field("resourceName", &kesh::UICfgItem::resourceName);
}
KESH_TYPE(kesh::ScreenCfg) {
    t.Field("screenName", &kesh::ScreenCfg::screenName);
    t.Field("resourceName", &kesh::ScreenCfg::resourceName);
}
KESH_TYPE(kesh::KeshExtraSetting) {}
KESH_TYPE(kesh::KeshGameSetting) {
    t.Field("runInBackground", &kesh::KeshGameSetting::runInBackground);
    t.Field("neverSleep", &kesh::KeshGameSetting::neverSleep);
    t.Field("defaultUserId", &kesh::KeshGameSetting::defaultUserId);
}
KESH_TYPE(kesh::KeshLogSetting) { t.Field("logPrefab", &kesh::KeshLogSetting::logPrefab); }
KESH_TYPE(kesh::SteamSetting) {
    t.Field("steamAppId", &kesh::SteamSetting::steamAppId);
    t.Field("supportAchievement", &kesh::SteamSetting::supportAchievement);
}
KESH_TYPE(kesh::KeshPlatformSetting) { t.Field("steamSetting", &kesh::KeshPlatformSetting::steamSetting); }
KESH_TYPE(kesh::SyncItem) {
    t.Field("leftFolder", &kesh::SyncItem::leftFolder);
    t.Field("rightFolder", &kesh::SyncItem::rightFolder);
}
KESH_TYPE(kesh::SVNSetting) {
    t.Field("copyCfgItems", &kesh::SVNSetting::copyCfgItems);
    t.Field("syncCfgItems", &kesh::SVNSetting::syncCfgItems);
    t.Field("banshuCfgItems", &kesh::SVNSetting::banshuCfgItems);
    t.Field("banshuVersion", &kesh::SVNSetting::banshuVersion);
    t.Field("commitAdditionalPaths", &kesh::SVNSetting::commitAdditionalPaths);
    t.Field("_artPath", &kesh::SVNSetting::_artPath);
}
KESH_TYPE(kesh::KeshUISetting) {
    t.Field("viewFolder", &kesh::KeshUISetting::viewFolder);
    t.Field("windowFolder", &kesh::KeshUISetting::windowFolder);
    t.Field("viewCfgs", &kesh::KeshUISetting::viewCfgs);
    t.Field("windowCfgs", &kesh::KeshUISetting::windowCfgs);
}
KESH_TYPE(kesh::KeshSetting) {
    using S = kesh::KeshSetting;
    t.Field("devWidth", &S::devWidth);
    t.Field("devHeight", &S::devHeight);
    t.Field("isLandscape", &S::isLandscape);
    t.Field("menuView", &S::menuView);
    t.Field("gameView", &S::gameView);
    t.Field("fingerGestureEnable", &S::fingerGestureEnable);
    t.Field("isEnableSlot", &S::isEnableSlot);
    t.Field("showDebugger", &S::showDebugger);
    t.Field("supportICloud", &S::supportICloud);
    t.Field("showIphoneXSafeArea", &S::showIphoneXSafeArea);
    t.Field("autoReloadEditorLevel", &S::autoReloadEditorLevel);
    t.Field("autoSelectionAfterReloadEditorLevel", &S::autoSelectionAfterReloadEditorLevel);
    t.Field("firstScene", &S::firstScene);
    t.Field("mainScene", &S::mainScene);
    t.Field("gameScene", &S::gameScene);
    t.Field("sceneFolder", &S::sceneFolder);
    t.Field("windowFolder", &S::windowFolder);
    t.Field("sceneCfgs", &S::sceneCfgs);
    t.Field("windowCfgs", &S::windowCfgs);
    t.Field("uiSetting", &S::uiSetting);
    t.Field("gameSetting", &S::gameSetting);
    t.Field("platformSetting", &S::platformSetting);
    t.Field("logSetting", &S::logSetting);
    t.Field("svnSetting", &S::svnSetting);
    t.Field("versionInfo", &S::versionInfo);
}
