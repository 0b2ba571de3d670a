#pragma once
// AntiAddictionSystem: the kit's root component, one for the whole run, on the persistent object
// "AntiAddictionSystem". The login flow initialises it (InitAtLogin): that makes the kit's canvas
// and window layer and downloads the project settings document; everything the kit enforces
// comes from that document. A download that fails, or whose reply is not a success, installs
// nothing and shows the warning whose closing ends the game.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "kits/antiaddiction/AntiCanvas.h"
#include "kits/antiaddiction/AntiData.h"
#include "kits/antiaddiction/AntiSaveSystem.h"
#include "kits/antiaddiction/AntiSettingData.h"

namespace kesh {

class AntiAddictionSystem : public MonoBehaviour {
    KESH_OBJECT(AntiAddictionSystem, MonoBehaviour)
public:
    using SimpleHandle = Delegate<void()>;
    using LoadDataHandle = Delegate<void()>;

    // Seconds the settings download may take.
    static constexpr float SettingTimeoutSeconds = 30;
    static constexpr const char* ObjectName = "AntiAddictionSystem";

    float lastTime = 0;
    bool isTimeEnd = false;
    bool _isHoliday = false;
    bool _hasInit = false;
    AntiData _antiData;
    Ptr<AntiCanvas> _antiCanvas;
    // The installed document; none until a download succeeded.
    std::shared_ptr<const AntiSettingData> settingData;
    // Today's time rule; none while no rule applies.
    std::optional<AntiTimeLimitSetting> timeLimitData;

    static inline Event<void()> OnPlayTimeChanged;
    static inline Event<void()> OnTimeUIStateChanged;
    // Raised when a settings download ends, installed or not.
    static inline Event<void()> OnLoadDataFinishHandle;
    static inline Event<void()> OnBusyStateChanged;

    // The one instance, made with its persistent object on first use.
    static AntiAddictionSystem* Instance();
    // The instance when one exists; never makes one.
    static AntiAddictionSystem* Current();

    // The login flow's entry: the default store, then InitSystem (none, "", none). `done`, when
    // given, hears once whether the settings document was installed.
    static void InitAtLogin(std::function<void(bool installed)> done = {});

    // None puts the default store back on next use.
    static void SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> saveFile);
    // Makes the canvas (under `parent` when given) and downloads the settings document. Without a
    // project name nothing is made or sent; a second call downloads again and makes nothing.
    // `done`, when given, hears once whether this call's download installed the document (false
    // at once when nothing was sent).
    void InitSystem(Transform* parent, const std::string& userId, const AntiData* antiData, std::function<void(bool)> done = {});

    // Reads a reply of the settings query; only a success reply installs its document.
    // False when the reply was refused (and the failure handled).
    bool InitSettingData(const std::string& text);
    // A download that failed: the warning whose closing ends the game.
    void InitSettingDataFail();

    bool HasInit() const { return _hasInit; }
    const std::string& UserId() const { return _antiData.userId; }
    Transform* AntiUILayer() const { return _antiCanvas ? _antiCanvas->topLayer.get() : nullptr; }
    bool IsLandscape() const { return _antiData.isLandscape; }

    // False without an initialised instance; else whether any kit window is shown.
    static bool IsBusy();
    static bool IsPlatformEnable();
    static bool IsLanguageEnable();
    static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
    static bool IsFullDisplay();
    static bool IsFullDisplay(int screenWidth, int screenHeight);

    // Registration and age (from the stored birthday).
    static bool IsGuest();
    static bool IsRegistered();
    // -1 when not registered or the birthday is no date.
    static int CurrentAge();
    static bool IsAdult();
    // Whole years from `birthday` ("yyyy-MM-dd") to the date given; -1 when it is no date.
    static int AgeOn(const std::string& birthday, int year, int month, int day);

    // Play time, in whole seconds and minutes.
    bool IsTimeLimit() const { return IsGuest() || !IsAdult(); }
    static int PlayedSeconds();
    static int PlayedMinutes() { return PlayedSeconds() / 60; }
    int AllowPlaySeconds() const;
    int AllowPlayMinutes() const { return (AllowPlaySeconds() + 59) / 60; }
    int RemainSeconds() const { return std::max(0, AllowPlaySeconds() - PlayedSeconds()); }
    int RemainMinutes() const { return (RemainSeconds() + 59) / 60; }
    bool IsCanShowTimeUI() const;
    bool IsHoliday() const { return _isHoliday; }

    // Today's time checks: no rule opens the no-data warning; a player under the rules gets a
    // play-time label.
    void CheckTimeLimitState();
    void InvokeCheckTimeLimitState(float delay) { Invoke("CheckTimeLimitState", delay); }
    void CheckShowTime();
    void TimeUIStateChange() { OnTimeUIStateChanged(); }

    // Forgets the stored play data, registration and spending totals.
    static void CleanAllInfo();
    static void CleanRegisterInfo();
    static void CleanPayInfo();

    // Clears the static events; at the end of a run.
    static void Internal_Reset();

private:
    using Success = std::function<bool(const std::string&)>;
    using Fail = std::function<void()>;

    void CreateCanvas(Transform* parent);
    void OnWindowChanged() { OnBusyStateChanged(); }
    Routine LoadSettingData(Success success, Fail fail, std::function<void(bool)> done);
};

}  // namespace kesh
