#pragma once
// AntiAddictionSystem: the kit's root component, one for the whole run, on the persistent object
// "AntiAddictionSystem". The login flow initialises it (InitAtLogin): that makes the kit's canvas
// and window layer and downloads the project settings document; everything the kit enforces
// comes from that document. A download that fails, or whose reply is not a success, installs
// nothing and shows the warning whose closing ends the game.

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/scene/Application.h"
#include "engine/time/Routine.h"
#include "kits/antiaddiction/AntiCanvas.h"
#include "kits/antiaddiction/AntiData.h"
#include "kits/antiaddiction/AntiSaveSystem.h"
#include "kits/antiaddiction/AntiSettingData.h"

namespace kesh {

class AntiTimeUI;
enum class WarningType;

// The kinds of spending cap.
enum class PayLimitType { None = 0, Once = 1, Month = 2, Day = 3, Week = 4, Year = 5, Permanent = 6 };

// The reply of the holiday query: today's holiday mode as the back end reports it.
struct HolidayData {
    int result = 0;
    std::string msg;
    KESH_JSON_FIELDS(HolidayData, result, msg)
};

class AntiAddictionSystem : public MonoBehaviour {
    KESH_OBJECT(AntiAddictionSystem, MonoBehaviour)
public:
    using SimpleHandle = Delegate<void()>;
    using LoadDataHandle = Delegate<void()>;

    // Seconds the settings download may take.
    static constexpr float SettingTimeoutSeconds = 30;
    static constexpr const char* ObjectName = "AntiAddictionSystem";
    // Seconds the holiday query of the start check may take.
    static constexpr float HolidayTimeoutSeconds = 30;
    // Seconds of play between two clock ticks (a tick needs strictly more).
    static constexpr float TickSeconds = 15;
    // Seconds after StartSystem before the start check.
    static constexpr float StartDelaySeconds = 1;
    static constexpr const char* RegisterWindowName = "AntiAddictionRegister";

    // The local wall clock (date and time of day); none reads the system's. Tests put their own.
    static std::function<std::tm()>& localClock() { return Run().localClock; }
    static std::tm LocalNow();
    // The platform and the system language the kit judges; none reads the engine's. Tests and
    // samples put their own.
    static std::function<RuntimePlatform()>& platformSource() { return Run().platformSource; }
    static std::function<SystemLanguage()>& languageSource() { return Run().languageSource; }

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

    static Event<void()>& OnPlayTimeChanged() { return Run().OnPlayTimeChanged; }
    static Event<void()>& OnTimeUIStateChanged() { return Run().OnTimeUIStateChanged; }
    // Raised when a settings download ends, installed or not.
    static Event<void()>& OnLoadDataFinishHandle() { return Run().OnLoadDataFinishHandle; }
    static Event<void()>& OnBusyStateChanged() { return Run().OnBusyStateChanged; }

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
    // Mobile platforms and the desktop builds (ours among them).
    static bool IsPlatformEnable();
    // Chinese or Simplified Chinese.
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

    // Records a registration the back end confirmed for `id`: only the birthday it carries is
    // stored. False, with nothing stored, when `id` carries no birthday (such a reply verifies
    // nobody).
    static bool Internal_RegisterSuccess(const std::string& id);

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

    // True outside the allowed hours of today's rule (the boundary seconds are allowed); false
    // for a guest or with no rule.
    bool IsInLimitTime() const;
    static bool IsOutsidePeriod(const AntiTimeLimitSetting& rule, int secondOfDay);

    // Schedules the start check StartDelaySeconds later; RestartSystem runs it at once.
    void StartSystem();
    void StartDelayCheck();
    void RestartSystem();

    // Chooses today's rule for `holidayMode`; a registered player's time checks follow, else the
    // warning that asks for registration.
    void CheckTimeLimit(int holidayMode);
    // The rule of `holidayMode` on `weekDay` (Sunday 0); none when no entry serves them.
    static std::optional<AntiTimeLimitSetting> GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode, int weekDay);
    // GetTimeLimitData for today on the local clock.
    static std::optional<AntiTimeLimitSetting> GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode);

    // Today's time checks: no rule opens the no-data warning; a player under the rules gets a
    // play-time label.
    void CheckTimeLimitState();
    void InvokeCheckTimeLimitState(float delay) { Invoke("CheckTimeLimitState", delay); }
    // The play-time label, made once while the player is under the rules.
    void CheckShowTime();
    AntiTimeUI* TimeUI() const;
    // The time-used-up warning when the allowance is spent.
    void CheckTimeEnd();
    // The curfew warning outside the allowed hours; true when it opened.
    bool CheckTimeLimitQuantum();
    // A new calendar day resets the play seconds (not the guest's).
    static void CheckDay();
    static void CheckRegister();
    static void CheckShowPrivacy();
    // Opens the privacy consent window.
    static void ShowPrivacy();
    void TimeChanged();
    // Spending caps (amounts in fen) for players who are not adults. Whether a purchase of
    // `amount` may go ahead; a refusal by a cap opens that cap's warning.
    static bool CheckPayAvailable(int amount);
    // Adds a completed purchase to the totals (nothing for an adult).
    static void RecordPayAmount(int amount);
    // The cap of `type`; -1 for none (always for an adult).
    static int CurrentLimitPayAmount(PayLimitType type);
    // What is left under a total's cap; -1 without a cap.
    static int RemainPayAmount(PayLimitType type);
    // The running total; -1 for Once and None.
    static int PayAmount(PayLimitType type);
    static int GetLimitPayAmount(int age, PayLimitType type);
    // The first age range with minAge <= age < maxAge; none when no range holds it.
    static const AntiPayRange* GetLimitPaySetting(int age);
    static const AntiPayRange* GetLimitPaySetting() { return GetLimitPaySetting(CurrentAge()); }
    // Adds to all five totals (unsaved).
    static void AddPayAmount(int amount);
    // The roll-over of the totals at a new day, week (from Monday), month and year.
    static void CheckPayDate();
    // Asks whether today is a holiday and sets the flag (nothing in the kit starts it).
    Routine RequestHoliday();
    bool HolidayRequestDone() const { return _holidayDone; }

    void Update() override;
    void TimeUIStateChange() { OnTimeUIStateChanged().Invoke(); }

    // Forgets the stored play data, registration and spending totals.
    static void CleanAllInfo();
    static void CleanRegisterInfo();
    static void CleanPayInfo();

private:
    using Success = std::function<bool(const std::string&)>;
    using Fail = std::function<void()>;

    void CreateCanvas(Transform* parent);
    Routine DelayCheck();
    Ptr<AntiTimeUI> _timeUI;
    bool _holidayDone = false;
    void OnWindowChanged() { OnBusyStateChanged().Invoke(); }
    Routine LoadSettingData(Success success, Fail fail, std::function<void(bool)> done);

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<std::tm()> localClock;
        std::function<RuntimePlatform()> platformSource;
        std::function<SystemLanguage()> languageSource;
        Event<void()> OnPlayTimeChanged;
        Event<void()> OnTimeUIStateChanged;
        Event<void()> OnLoadDataFinishHandle;
        Event<void()> OnBusyStateChanged;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
