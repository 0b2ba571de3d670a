/*
 * Loads the root settings asset on first use and keeps it in the run state, so a new engine start
 * begins with an empty slot. Startup passes control from here to the nested sub-settings. Upgrade
 * instead copies the older screen fields into the separate UI settings asset, converting the
 * screen lists on the way.
 */
#include "framework/core/settings/KeshSetting.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

KeshSetting* KeshSetting::Instance() {
    // A failed load leaves the slot empty, so the next call tries again; callers must be ready for
    // null.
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

// Copies entry by entry, keeping order and duplicates.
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
    // Leaves before anything is written, so without UI settings menuView and gameView stay
    // unchanged too.
    if (!uiSetting) return;
    uiSetting->viewFolder = sceneFolder;
    uiSetting->windowFolder = windowFolder;
    // The lists are replaced, not appended to, so a second run adds no duplicates.
    uiSetting->viewCfgs = ExchangeScreenCfg(sceneCfgs);
    uiSetting->windowCfgs = ExchangeScreenCfg(windowCfgs);
    menuView = mainScene;
    gameView = gameScene;
}

// Zero padding keeps the parts at fixed width: 2024, 3, 5 gives "V20240305".
std::string KeshSetting::VersionLabel(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "V%04d%02d%02d", year, month, day);
    return text;
}

void KeshSetting::SetVersionInfo() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    versionInfo = VersionLabel(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshSetting) {
    using S = kesh::KeshSetting;
    KESH_FIELDS(S, devWidth, devHeight, isLandscape, menuView, gameView, fingerGestureEnable, isEnableSlot, showDebugger, supportICloud,
                showIphoneXSafeArea, autoReloadEditorLevel, autoSelectionAfterReloadEditorLevel, firstScene, mainScene, gameScene,
                sceneFolder, windowFolder, sceneCfgs, windowCfgs, uiSetting, gameSetting, platformSetting, logSetting, svnSetting,
                versionInfo);
}
