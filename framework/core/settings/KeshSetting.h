#pragma once
// KeshSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"
#include "framework/core/settings/KeshGameSetting.h"
#include "framework/core/settings/KeshLogSetting.h"
#include "framework/core/settings/KeshPlatformSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "framework/core/settings/ScreenCfg.h"
#include "framework/core/settings/SVNSetting.h"
#include "framework/core/settings/UICfgItem.h"

namespace kesh {

class KeshSetting : public ScriptableObject {
    KESH_OBJECT(KeshSetting, ScriptableObject)
public:
    float devWidth = 1920;
    float devHeight = 1080;
    bool isLandscape = true;
    std::string menuView;
    std::string gameView;
    bool fingerGestureEnable = false;
    bool isEnableSlot = false;
    bool showDebugger = false;
    bool supportICloud = false;
    bool showIphoneXSafeArea = false;
    bool autoReloadEditorLevel = true;
    bool autoSelectionAfterReloadEditorLevel = false;
    // Older screen fields, by the value names of the screen enumeration.
    std::string firstScene = "None";
    std::string mainScene = "None";
    std::string gameScene = "None";
    std::string sceneFolder = "Views";
    std::string windowFolder = "Windows";
    std::vector<ScreenCfg> sceneCfgs;
    std::vector<ScreenCfg> windowCfgs;
    Ptr<KeshUISetting> uiSetting;
    KeshGameSetting gameSetting;
    KeshPlatformSetting platformSetting;
    KeshLogSetting logSetting;
    SVNSetting svnSetting;
    std::string versionInfo;

    // Loaded once from "KeshSetting"; logs an error on every call while it is missing.
    static KeshSetting* Instance();

    // Starts the sub-settings: game, art sync, log, platform, in this order.
    void Internal_FrameWorkStarted();
    // Editor migration of the older screen fields into the UI settings.
    void Upgrade();
    static std::vector<UICfgItem> ExchangeScreenCfg(const std::vector<ScreenCfg>& cfgs);
    // "V" and today's date as yyyyMMdd.
    void SetVersionInfo();
    static std::string VersionLabel(int year, int month, int day);
    // Editor hooks.
    void SetThisDirty() {}
    void ShowDebuggerChanged() {}

private:
    static Ptr<KeshSetting>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshSetting> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
