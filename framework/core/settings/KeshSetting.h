#pragma once
// KeshSetting and KeshUISetting: the framework's two settings assets, read once by name from the
// resource folder ("KeshSetting", "KeshUISetting") and kept for the run. KeshSetting holds the
// design size, the menu and game view names, feature switches and the sub-settings records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/platform/LogConsole.h"
#include "engine/scene/Resources.h"

namespace kesh {

// A screen whose template name differs from its screen name.
class UICfgItem : public Record {
    KESH_OBJECT(UICfgItem, Record)
public:
    std::string screenName;
    std::string resourceName;
};

// The older screen entry keyed by the screen enumeration, kept here by its value name.
class ScreenCfg : public Record {
    KESH_OBJECT(ScreenCfg, Record)
public:
    std::string screenName = "None";
    std::string resourceName;
};

// Base of the sub-settings records kept inside KeshSetting.
class KeshExtraSetting : public Record {
    KESH_OBJECT(KeshExtraSetting, Record)
public:
    virtual void OnInitHandle() {}
    void Internal_Init() { OnInitHandle(); }
};

// Application switches and the default user id of the save files.
class KeshGameSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshGameSetting, KeshExtraSetting)
public:
    bool runInBackground = false;
    bool neverSleep = true;
    std::string defaultUserId;

    // Applies the two switches to the application.
    void OnInitHandle() override;
    // The application's current state, not the fields.
    static bool RunInBackground();
    static void RunInBackground(bool value);
    static bool NeverSleep();
    static void NeverSleep(bool value);
    const std::string& DefaultUserId() const { return defaultUserId; }
};

// The in-game log console: a template shown on demand, with its copy and close commands.
class KeshLogSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshLogSetting, KeshExtraSetting)
public:
    Ptr<GameObject> logPrefab;
    // The console's object, none until shown.
    Ptr<GameObject> _logConsole;

    // Nothing without a template; shows the console, creating it on first use.
    void ShowLog();
    void CloseLog();
    // The console model behind the shown object; null until shown.
    LogConsole* Console() const { return console.get(); }
    // Editor hook.
    void AutoAsignPrefab(bool) {}

private:
    std::shared_ptr<LogConsole> console;
};

class SteamSetting : public Record {
    KESH_OBJECT(SteamSetting, Record)
public:
    uint32_t steamAppId = 0;
    bool supportAchievement = true;
};

class KeshPlatformSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshPlatformSetting, KeshExtraSetting)
public:
    SteamSetting steamSetting;
    bool ShowWarning() const { return false; }
};

// A pair of folders synced by the editor's art tool.
class SyncItem : public Record {
    KESH_OBJECT(SyncItem, Record)
public:
    std::string leftFolder;
    std::string rightFolder;
    // The art path of the framework settings.
    std::string ArtPath() const;
};

// Configuration of the editor's art sync tool; the player uses none of it.
class SVNSetting : public KeshExtraSetting {
    KESH_OBJECT(SVNSetting, KeshExtraSetting)
public:
    std::vector<SyncItem> copyCfgItems;
    std::vector<SyncItem> syncCfgItems;
    std::vector<SyncItem> banshuCfgItems;
    bool banshuVersion = false;
    std::vector<std::string> commitAdditionalPaths;
    std::string _artPath;

    bool HasArtPathConfiged() const { return !_artPath.empty(); }
    bool HasArtPathNoConfiged() const { return _artPath.empty(); }
    const std::string& ArtPath() const { return _artPath; }
    // The setter does nothing in the player.
    void ArtPath(const std::string&) {}
    // The inspector label; empty without an art path.
    std::string TitleInfo() const;
};

// Where views and windows come from.
class KeshUISetting : public ScriptableObject {
    KESH_OBJECT(KeshUISetting, ScriptableObject)
public:
    std::string viewFolder = "Views";
    std::string windowFolder = "Windows";
    std::vector<UICfgItem> viewCfgs;
    std::vector<UICfgItem> windowCfgs;

    // Loaded once from "KeshUISetting"; logs an error on every call while it is missing.
    static KeshUISetting* Instance();

private:
    static Ptr<KeshUISetting>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshUISetting> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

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
