/*
 * Limits play time and payments for players not known to be adults. InitSystem builds the canvas
 * and downloads the settings; StartSystem, a separate call, waits, asks for the holiday mode and
 * picks one time rule into timeLimitData. Update then counts whole seconds into AntiSaveDB, and
 * TimeChanged tests the new totals. While timeLimitData is empty no play time is counted. Payments
 * are asked about with CheckPayAvailable and booked afterwards with RecordPayAmount. Age, play
 * seconds and payment totals are read from AntiSaveDB at each check, so a change there counts from
 * the next check on.
 */
#include "kits/antiaddiction/AntiAddictionSystem.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonIO.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "kits/antiaddiction/AddictionPrivacyWindow.h"
#include "kits/antiaddiction/AddictionRegisterWindow.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "kits/antiaddiction/AntiUtil.h"
#include "kits/antiaddiction/AntiWebRequest.h"
#include "kits/antiaddiction/PublishInformation.h"
#include "kits/base/KitLogMask.h"

namespace kesh {

namespace {

// Being a function's own static, the pointer is made on first use and does not depend on the
// start-up order of other globals.
Ptr<AntiAddictionSystem>& Held() {
    static Ptr<AntiAddictionSystem> held;
    return held;
}

// "yyyy-MM-dd" into its parts; false when it is no date of that form.
bool ParseDate(const std::string& text, int& year, int& month, int& day) {
    char dash1 = 0, dash2 = 0;
    int end = 0;
    // %n is not counted among the five results. It gives the number of characters read, so
    // trailing text is refused: "2010-01-02x" matches five items but ends at 10 of 11 characters.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &year, &dash1, &month, &dash2, &day, &end) != 5 || dash1 != '-' || dash2 != '-' ||
        static_cast<size_t>(end) != text.size())
        return false;
    // February may have 29 days in any year here; Internal_RegisterSuccess asks AntiUtil::IsDate
    // as well.
    static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 && day >= 1 && day <= daysIn[month - 1];
}

// Days since 1970-01-01 of a civil date.
long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is 719468, which leaves day 0.
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The index of the week (Monday to Sunday) of a day count; 1970-01-01 was a Thursday.
long WeekOf(long days) {
    // The shift by 3 puts Mondays on multiples of 7: day 0 (Thursday) gives 3 / 7 = 0, and day 4
    // (Monday) gives 7 / 7 = 1. Division truncates towards zero, so negative values are lowered by
    // 6 first: day -4 gives (-1 - 6) / 7 = -1.
    long shifted = days + 3;
    return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}

int SecondOf(const AntiDate_HMS& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

}  // namespace

std::tm AntiAddictionSystem::LocalNow() {
    // A clock set through localClock replaces the system's, and with it the date for ages, daily
    // resets and allowed hours.
    if (localClock()) return localClock()();
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Unlike Instance, this creates nothing, so static queries can ask whether the system exists
// without bringing it to life.
AntiAddictionSystem* AntiAddictionSystem::Current() { return Held().get(); }

AntiAddictionSystem* AntiAddictionSystem::Instance() {
    if (AntiAddictionSystem* held = Held().get()) return held;
    GameObject* go = GameObject::Create(ObjectName);
    DontDestroyOnLoad(go);
    Held() = go->AddComponent<AntiAddictionSystem>();
    return Held().get();
}

void AntiAddictionSystem::InitAtLogin(std::function<void(bool)> done) {
    SetCustomSaveFile(nullptr);
    AntiAddictionSystem* system = Instance();
    system->InitSystem(nullptr, "", nullptr, std::move(done));
}

void AntiAddictionSystem::SetCustomSaveFile(std::shared_ptr<AntiBaseSaveFile> saveFile) {
    AntiSaveSystem::SetCustomSaveFile(std::move(saveFile));
}

// The canvas is built by the first successful call only. A later call logs an error, yet still
// downloads the settings again. With no project name it reports false and leaves _hasInit unset,
// so a later call can try again. When antiData is given, userId is ignored.
void AntiAddictionSystem::InitSystem(Transform* parent, const std::string& userId, const AntiData* antiData,
                                     std::function<void(bool)> done) {
    Debug::Log("Init AntiAddictionSystem");
    if (_hasInit) {
        Debug::LogError("已经初始化过了");
    } else {
        AntiSetting* setting = AntiSetting::Instance();
        if (!setting || setting->projectName.empty()) {
            Debug::LogError("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)");
            if (done) done(false);
            return;
        }
        if (antiData) {
            _antiData = *antiData;
        } else {
            _antiData = AntiData{};
            _antiData.userId = userId;
        }
        AntiData::SetCurrent(_antiData);
        CreateCanvas(parent);
        _hasInit = true;
    }
    StartCoroutine(LoadSettingData([this](const std::string& text) { return InitSettingData(text); }, [this] { InitSettingDataFail(); },
                                   std::move(done)));
}

void AntiAddictionSystem::CreateCanvas(Transform* parent) {
    // A configuration already registered for the warning window is kept; the default is added only
    // when there is none.
    if (!AntiGUIControl::GetWindowCfg(AddictionWarningWindow::ScreenName))
        AntiGUIControl::RegisterWindow({AddictionWarningWindow::ScreenName, AddictionWarningWindow::ScreenName});
    _antiCanvas = AntiCanvas::Create(parent, _antiData);
    if (!_antiCanvas) return;
    // Under a given parent the canvas shares that parent's lifetime; without one it must be kept
    // over scene loads itself.
    if (!parent) DontDestroyOnLoad(_antiCanvas->gameObject());
    AntiGUIControl::On_WindowChangeHandle().Add(SimpleHandle(this, &AntiAddictionSystem::OnWindowChanged));
}

// The callbacks are taken by value because the coroutine suspends: references to the caller's
// temporaries would be gone when it resumes.
Routine AntiAddictionSystem::LoadSettingData(Success success, Fail fail, std::function<void(bool)> done) {
    AntiSetting* setting = AntiSetting::Instance();
    std::string url = setting ? setting->isAntiDataUrl : std::string();
    // The JSON writer escapes whatever the name holds.
    std::string json = nlohmann::json{{"projectName", setting ? setting->projectName : std::string()}}.dump();
    Debug::Log(KitLogMask::Bounded(json));
    auto request = AntiWebRequest::Post(url, json, "application/json", SettingTimeoutSeconds);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    // True only when the success callback accepted the reply. An answered request may still be a
    // refusal; InitSettingData then handles the failure itself, so fail is not called from here as
    // well.
    bool installed = false;
    if (!request->succeeded()) {
        Debug::LogError("isAntiDataUrl:" + url);
        Debug::LogError(request->error());
        fail();
    } else {
        installed = success(request->text());
    }
    // Raised after failures too, and before done, so listeners have reacted by the time the caller
    // gets the result.
    OnLoadDataFinishHandle().Invoke();
    if (done) done(installed);
}

bool AntiAddictionSystem::InitSettingData(const std::string& text) {
    AntiSettingResponse reply = AntiSettingResponse::Parse(text);
    if (!reply.IsSuccess()) {
        // A refusal leaves the rules in force that were; it is handled like a failed download.
        Debug::LogError("isAntiDataUrl: code " + (reply.code.empty() ? std::string("none") : reply.code) + " " + reply.message);
        InitSettingDataFail();
        return false;
    }
    Debug::Log(KitLogMask::Bounded(reply.dataText));
    // The document is swapped as a whole behind a shared pointer to const. Code still holding the
    // old pointer goes on reading a complete old document.
    settingData = std::make_shared<const AntiSettingData>(std::move(reply.data));
    return true;
}

void AntiAddictionSystem::InitSettingDataFail() { AddictionWarningWindow::Open(WarningType::failAnitSettingData); }

// False before initialisation, even if windows are open; after it, one listed window is enough.
bool AntiAddictionSystem::IsBusy() {
    AntiAddictionSystem* system = Current();
    if (!system || !system->_hasInit) return false;
    return !AntiGUIControl::CurrentWindowList().empty();
}

bool AntiAddictionSystem::IsPlatformEnable() {
    // A platform source that is set overrides the real platform. Platforms not listed here count
    // as disabled.
    switch (platformSource() ? platformSource()() : Application::platform()) {
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::WindowsPlayer:
            return true;
        default:
            return false;
    }
}

bool AntiAddictionSystem::IsLanguageEnable() {
    SystemLanguage language = languageSource() ? languageSource()() : Application::systemLanguage();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

bool AntiAddictionSystem::IsFullDisplay() { return IsFullDisplay(Screen::width(), Screen::height()); }

// Dividing the longer side by the shorter makes orientation irrelevant: 1080 x 2400 and 2400 x
// 1080 both give about 2.22. The floor of 1 prevents a division by zero.
bool AntiAddictionSystem::IsFullDisplay(int screenWidth, int screenHeight) {
    float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    return longer / shorter > AntiCanvas::FullDisplayRatio;
}

bool AntiAddictionSystem::IsGuest() { return AntiSaveDB::IsGuest(); }

// A guest counts as registered even with no birthday, so being registered does not mean that an
// age is known.
bool AntiAddictionSystem::IsRegistered() { return IsGuest() || !AntiSaveDB::BirthDay().empty(); }

// -1 stands for an unknown age: no registration, or a guest whose birthday is empty. IsAdult
// compares with 17, so an unknown age is treated as a minor.
int AntiAddictionSystem::CurrentAge() {
    if (!IsRegistered()) return -1;
    std::tm today = LocalNow();
    return AgeOn(AntiSaveDB::BirthDay(), today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

bool AntiAddictionSystem::IsAdult() { return IsRegistered() && CurrentAge() > 17; }

int AntiAddictionSystem::AgeOn(const std::string& birthday, int year, int month, int day) {
    int by = 0, bm = 0, bd = 0;
    if (!ParseDate(birthday, by, bm, bd)) return -1;
    int age = year - by;
    // One year less until the birthday is reached: born 2010-06-15, the age is 13 on 2024-06-14
    // and 14 the day after.
    if (month < bm || (month == bm && day < bd)) --age;
    return age;
}

bool AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
    std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
    int year = 0, month = 0, day = 0;
    // All checks come before the first write, so a refused id leaves the saved registration as it
    // was.
    if ((id.size() != 15 && id.size() != 18) || !ParseDate(birthday, year, month, day) || !AntiUtil::IsDate(year, month, day)) {
        Debug::LogError("实名认证结果没有有效的身份证号码");
        return false;
    }
    // The birthday must be stored before IsAdult is asked below, because the age is worked out
    // from the save.
    AntiSaveDB::SetIsGuest(false);
    AntiSaveDB::SetBirthDay(birthday);
    AntiSaveDB::SaveNow();
    // The birthday stays out of the log.
    Debug::Log(std::string("实名认证成功,是否成年：") + (IsAdult() ? "True" : "False"));
    if (!IsAdult()) AddictionWarningWindow::Open(WarningType::underAgeWarning);
    AntiMessageBoard::ShowMessage(AntiSetting::registerSuccessText());
    OnTimeUIStateChanged().Invoke();
    return true;
}

// Guests have a counter of their own. CheckDay zeroes only the other one, so guest seconds run on
// from day to day.
int AntiAddictionSystem::PlayedSeconds() { return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds(); }

// 0 here means that no cap applies, not that the time is used up; IsCanShowTimeUI tells whether
// there is a cap to show.
int AntiAddictionSystem::AllowPlaySeconds() const {
    if (IsAdult() || !timeLimitData || !timeLimitData->isLimitAccumulative) return 0;
    return timeLimitData->limitAccumulativeValue;
}

bool AntiAddictionSystem::IsCanShowTimeUI() const {
    return IsRegistered() && !IsAdult() && timeLimitData && timeLimitData->isLimitAccumulative;
}

// Both ends belong to the allowed period: with 08:00:00 to 22:00:00, seconds 28800 and 79200 are
// inside and 79201 is outside. The start must not be later than the end, as a period across
// midnight is not handled.
bool AntiAddictionSystem::IsOutsidePeriod(const AntiTimeLimitSetting& rule, int secondOfDay) {
    return secondOfDay < SecondOf(rule.startTime) || secondOfDay > SecondOf(rule.endTime);
}

// True means that play is barred now, outside the allowed period. It does not look at
// isLimitTimePeriod; CheckTimeLimitQuantum tests that first. Guests are exempt.
bool AntiAddictionSystem::IsInLimitTime() const {
    if (IsGuest() || !timeLimitData) return false;
    std::tm now = LocalNow();
    return IsOutsidePeriod(*timeLimitData, now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
}

void AntiAddictionSystem::StartSystem() {
    Debug::Log("Start AntiAddictionSystem");
    // The method is given by name, so the string must match the one registered at the end.
    Invoke("StartDelayCheck", StartDelaySeconds);
}

void AntiAddictionSystem::StartDelayCheck() { StartCoroutine(DelayCheck()); }

void AntiAddictionSystem::RestartSystem() { StartCoroutine(DelayCheck()); }

// For an adult only the privacy check runs, and no time rule is chosen. For others a failed
// request opens a warning and leaves timeLimitData as it was; the privacy check still follows.
Routine AntiAddictionSystem::DelayCheck() {
    if (!IsAdult()) {
        std::string url = AntiSetting::isHolidayUrl();
        auto request = AntiWebRequest::Get(url, HolidayTimeoutSeconds);
        request->Send();
        while (!request->isDone()) co_await NextFrame{};
        // Nesting past JsonIO::MaxDepth is refused before a value is built.
        std::optional<nlohmann::json> parsed = request->succeeded() ? JsonIO::Parse(request->text(), true) : std::nullopt;
        // Gives body something to refer to when nothing was parsed. It is null, not an object, so
        // it takes the failure branch.
        static const nlohmann::json none;
        const nlohmann::json& body = parsed ? *parsed : none;
        if (!body.is_object()) {
            // A reply that is no holiday record is a failure too: no rule is chosen from it.
            Debug::LogError("isHolidayUrl:" + url);
            Debug::LogError(request->succeeded() ? std::string("the reply is no JSON object") : request->error());
            AddictionWarningWindow::Open(WarningType::failHolidayData);
        } else {
            HolidayData data = body.get<HolidayData>();
            Debug::Log("holidayMode:" + std::to_string(data.result));
            CheckTimeLimit(data.result);
            CheckPayDate();
        }
    }
    CheckShowPrivacy();
}

void AntiAddictionSystem::CheckTimeLimit(int holidayMode) {
    // The rule is stored before registration is looked at. A player who registers later can then
    // be checked without another holiday request.
    timeLimitData = GetTimeLimitData(AntiSetting::timeLimitSetting(), holidayMode);
    if (IsRegistered())
        CheckTimeLimitState();
    else
        AddictionWarningWindow::Open(WarningType::warning);
}

// The first fitting entry wins, so the order in the document matters. A weekly entry with no
// matching day does not end the search: if its days are 5, 6 and 0 and today is 2, later entries
// are still tried. Conditions other than 0 and 1 are passed over, and an empty result means no
// rule.
std::optional<AntiTimeLimitSetting> AntiAddictionSystem::GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode,
                                                                          int weekDay) {
    auto contains = [](const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); };
    for (const SingleTimeLimitData& entry : limitData.settings) {
        if (!contains(entry.limitMode, holidayMode)) continue;
        if (entry.limitCondition == 1) {
            for (const AntiTimeLimitData_WeekData& item : entry.weekLimitData.weekDataList)
                if (contains(item.week, weekDay)) return item.setting;
        } else if (entry.limitCondition == 0) {
            return entry.dayLimitData.setting;
        }
    }
    return std::nullopt;
}

std::optional<AntiTimeLimitSetting> AntiAddictionSystem::GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode) {
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so the week lists must number their days
    // the same way.
    return GetTimeLimitData(limitData, holidayMode, LocalNow().tm_wday);
}

void AntiAddictionSystem::CheckTimeLimitState() {
    if (!timeLimitData) {
        AddictionWarningWindow::Open(WarningType::noData);
        return;
    }
    CheckShowTime();
    CheckTimeEnd();
    CheckTimeLimitQuantum();
}

AntiTimeUI* AntiAddictionSystem::TimeUI() const { return _timeUI.get(); }

// Does nothing while IsTimeLimit is false. After that the first call creates the label and later
// ones refresh it.
void AntiAddictionSystem::CheckShowTime() {
    if (!IsTimeLimit()) return;
    // One label for the run: a later check brings the one there is up to date.
    if (_timeUI) {
        _timeUI->UpdateVisible(false);
        _timeUI->UpdateTime();
        return;
    }
    _timeUI = AntiTimeUI::Create(AntiUILayer());
}

void AntiAddictionSystem::CheckTimeEnd() {
    if (!timeLimitData || !timeLimitData->isLimitAccumulative) return;
    // Rolls the day over before the remaining time is read, or yesterday's seconds would count
    // against today.
    CheckDay();
    // isTimeEnd is set only when Open reports success, so a warning that could not open is tried
    // again at the next check. Once set, it stops the counting in Update.
    if (IsTimeLimit() && RemainSeconds() <= 0 && !AntiGUIControl::IsWindowShow(RegisterWindowName) &&
        AddictionWarningWindow::Open(WarningType::timeEnd))
        isTimeEnd = true;
}

bool AntiAddictionSystem::CheckTimeLimitQuantum() {
    if (!timeLimitData || !timeLimitData->isLimitTimePeriod || IsAdult() || !IsInLimitTime() ||
        AntiGUIControl::IsWindowShow(RegisterWindowName))
        return false;
    return AddictionWarningWindow::Open(WarningType::limitTime);
}

void AntiAddictionSystem::CheckDay() {
    std::tm now = LocalNow();
    int year = 0, month = 0, day = 0;
    // The saved day is compared as numbers. An empty or unreadable one counts as a new day and
    // resets the seconds.
    if (ParseDate(AntiSaveDB::PlayDay(), year, month, day) && year == now.tm_year + 1900 && month == now.tm_mon + 1 && day == now.tm_mday)
        return;
    // Room for three ints of up to 11 characters, two dashes and the terminator: 36 in all.
    char today[40];
    std::snprintf(today, sizeof today, "%04d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    AntiSaveDB::SetPlayDay(today);
    Debug::Log(std::string("保存游玩天数：") + today);
    AntiSaveDB::SetPlaySeconds(0);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CheckRegister() {
    // Guests get through although IsRegistered is true for them, so they can still register
    // properly.
    if (IsAdult() || (IsRegistered() && !IsGuest())) return;
    AddictionRegisterWindow::Open();
}

void AntiAddictionSystem::CheckShowPrivacy() {
    if (AntiSetting::showPrivacy() && !AntiSaveDB::HasAgreePrivacy()) AddictionPrivacyWindow::Open();
}

void AntiAddictionSystem::ShowPrivacy() { AddictionPrivacyWindow::Open(); }

void AntiAddictionSystem::TimeChanged() {
    // Listeners hear of the new time before the checks can open a warning.
    OnPlayTimeChanged().Invoke();
    CheckTimeEnd();
    CheckTimeLimitQuantum();
    CheckPayDate();
}

// Only asks; nothing is booked until RecordPayAmount. With the system not initialised each payment
// is allowed, while guests and unregistered players are refused.
bool AntiAddictionSystem::CheckPayAvailable(int amount) {
    AntiAddictionSystem* system = Current();
    if (!system || !system->_hasInit) return true;
    if (IsGuest()) return false;
    if (IsAdult()) return true;
    if (!IsRegistered()) return false;
    static constexpr PayLimitType order[] = {PayLimitType::Once,  PayLimitType::Day,  PayLimitType::Week,
                                             PayLimitType::Month, PayLimitType::Year, PayLimitType::Permanent};
    // Caps are tried from the single payment up to the permanent total, and the first one exceeded
    // decides which warning opens.
    for (PayLimitType type : order) {
        int cap = CurrentLimitPayAmount(type);
        if (cap < 0) continue;
        long spent = type == PayLimitType::Once ? 0 : PayAmount(type);
        // Reaching the cap exactly is allowed: with a cap of 100 and 80 spent, 20 passes and 21 is
        // refused. Widening before the addition avoids int overflow where long is wider.
        if (static_cast<long>(amount) + spent <= cap) continue;
        // Relies on the payment warnings following limitPayOnce in the numbering that
        // GetPayLimitType returns.
        AddictionWarningWindow::Open(
            static_cast<WarningType>(static_cast<int>(WarningType::limitPayOnce) + AntiSetting::GetPayLimitType(type)));
        return false;
    }
    return true;
}

// Adults' payments are not added to the totals, so nothing of them counts later.
void AntiAddictionSystem::RecordPayAmount(int amount) {
    if (IsAdult()) return;
    AddPayAmount(amount);
    AntiSaveDB::SaveNow();
    Debug::Log("当日充值金额：" + std::to_string(AntiSaveDB::PayAmount_Day()));
    Debug::Log("当周充值金额：" + std::to_string(AntiSaveDB::PayAmount_Week()));
    Debug::Log("当月充值金额：" + std::to_string(AntiSaveDB::PayAmount_Month()));
    Debug::Log("当年充值金额：" + std::to_string(AntiSaveDB::PayAmount_Year()));
    Debug::Log("永久充值金额：" + std::to_string(AntiSaveDB::PayAmount_Permanent()));
}

int AntiAddictionSystem::CurrentLimitPayAmount(PayLimitType type) {
    if (IsAdult()) return -1;
    return GetLimitPayAmount(CurrentAge(), type);
}

// -1 means unlimited: no range for this age, or no entry for this type. A limit of 0 is a real cap
// that blocks any positive amount.
int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) {
    const AntiPayRange* range = GetLimitPaySetting(age);
    if (!range) return -1;
    const AntiPayData* data = range->payDatas.GetData(AntiSetting::GetPayLimitType(type));
    return data ? data->limitValue : -1;
}

// The upper age is exclusive: a range from 8 to 16 holds 8 and 15 but not 16, so adjoining ranges
// can share a bound. The result points into the settings' own list; use it at once and do not keep
// it over a new download.
const AntiPayRange* AntiAddictionSystem::GetLimitPaySetting(int age) {
    for (const AntiPayRange& range : AntiSetting::paySetting().limitSettings)
        if (range.minAge <= age && age < range.maxAge) return &range;
    return nullptr;
}

int AntiAddictionSystem::PayAmount(PayLimitType type) {
    switch (type) {
        case PayLimitType::Day:
            return AntiSaveDB::PayAmount_Day();
        case PayLimitType::Week:
            return AntiSaveDB::PayAmount_Week();
        case PayLimitType::Month:
            return AntiSaveDB::PayAmount_Month();
        case PayLimitType::Year:
            return AntiSaveDB::PayAmount_Year();
        case PayLimitType::Permanent:
            return AntiSaveDB::PayAmount_Permanent();
        // Once lands here, as a single payment has no running total.
        default:
            return -1;
    }
}

// -1 when there is no cap or no running total. Overspending is clamped: a cap of 100 with 120
// spent leaves 0.
int AntiAddictionSystem::RemainPayAmount(PayLimitType type) {
    int spent = PayAmount(type);
    int cap = CurrentLimitPayAmount(type);
    if (spent < 0 || cap < 0) return -1;
    return std::max(0, cap - spent);
}

void AntiAddictionSystem::AddPayAmount(int amount) {
    AntiSaveDB::SetPayAmount_Day(AntiSaveDB::PayAmount_Day() + amount);
    AntiSaveDB::SetPayAmount_Week(AntiSaveDB::PayAmount_Week() + amount);
    AntiSaveDB::SetPayAmount_Month(AntiSaveDB::PayAmount_Month() + amount);
    AntiSaveDB::SetPayAmount_Year(AntiSaveDB::PayAmount_Year() + amount);
    AntiSaveDB::SetPayAmount_Permanent(AntiSaveDB::PayAmount_Permanent() + amount);
}

void AntiAddictionSystem::CheckPayDate() {
    if (IsAdult()) return;
    std::tm now = LocalNow();
    int year = now.tm_year + 1900, month = now.tm_mon + 1, day = now.tm_mday;
    // Read before anything is overwritten, because the week comparison at the end needs the old
    // date.
    int lastYear = AntiSaveDB::PayYear(), lastMonth = AntiSaveDB::PayMonth(), lastDay = AntiSaveDB::PayDay();
    bool newMonth = false;
    if (lastYear != year) {
        AntiSaveDB::SetPayYear(year);
        AntiSaveDB::SetPayAmount_Year(0);
        // A new year is also a new month, and a new month a new day. From 5 January to 5 February
        // the day number is equal, yet the day total must still be cleared.
        newMonth = true;
    } else if (lastMonth != month) {
        newMonth = true;
    } else if (lastDay != day) {
        AntiSaveDB::SetPayDay(day);
        AntiSaveDB::SetPayAmount_Day(0);
    }
    if (newMonth) {
        AntiSaveDB::SetPayMonth(month);
        AntiSaveDB::SetPayAmount_Month(0);
        AntiSaveDB::SetPayDay(day);
        AntiSaveDB::SetPayAmount_Day(0);
    }
    // A week runs Monday to Sunday; a last check of another week (or none) starts a new one.
    bool known = AntiUtil::IsDate(lastYear, lastMonth, lastDay);
    // Weeks are judged apart from months and years: 2024-12-31 and 2025-01-01 share a week, so the
    // year, month and day totals restart while the week total stays.
    if (!known || WeekOf(DaysFromCivil(lastYear, lastMonth, lastDay)) != WeekOf(DaysFromCivil(year, month, day)))
        AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayWeek(now.tm_wday);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::Update() {
    if (!timeLimitData || !IsTimeLimit() || isTimeEnd || !IsRegistered()) return;
    float now = Time::time();
    // 0 or less marks a clock not yet started; the first eligible frame only sets the starting
    // point.
    if (lastTime <= 0) lastTime = now;
    float elapsed = now - lastTime;
    if (!(elapsed > TickSeconds)) return;
    int whole = static_cast<int>(elapsed);
    // The fraction stays on the clock for the next tick.
    lastTime += static_cast<float>(whole);
    // Must come before the addition. Left to the check inside TimeChanged, the reset at midnight
    // would wipe the seconds just added.
    CheckDay();
    if (IsGuest())
        AntiSaveDB::SetGuestPlaySeconds(AntiSaveDB::GuestPlaySeconds() + whole);
    else
        AntiSaveDB::SetPlaySeconds(AntiSaveDB::PlaySeconds() + whole);
    AntiSaveDB::SaveNow();
    TimeChanged();
}

// Only sets the holiday flag; the rule itself is chosen in DelayCheck from a separate request.
Routine AntiAddictionSystem::RequestHoliday() {
    Debug::Log("开始请求节假日信息");
    _holidayDone = false;
    auto request = AntiWebRequest::Get(AntiSetting::isHolidayUrl(), 0);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    // Set before success is tested, so it says that the request has ended, not that it worked.
    _holidayDone = true;
    if (!request->succeeded()) {
        // No answer says nothing about today: the flag stays as it was.
        Debug::LogError("isHolidayUrl:" + AntiSetting::isHolidayUrl());
        Debug::LogError(request->error());
        co_return;
    }
    // Any text other than exactly "0" counts as a holiday, an empty reply included.
    _isHoliday = request->text() != "0";
    Debug::Log(std::string("今天是否是节假日：") + (_isHoliday ? "True" : "False") + "=====" + KitLogMask::Bounded(request->text()));
    // Both checks need today's rule; before the start check chose one they wait for it.
    if (!timeLimitData) co_return;
    CheckTimeEnd();
    CheckShowTime();
}

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

// Emptying the birthday makes a player unregistered, but the guest flag is left alone, so a guest
// still counts as registered.
void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SaveNow();
}

// Clears the totals but not the saved payment date, so the next CheckPayDate on the same day finds
// nothing to roll over.
void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
    AntiSaveDB::SaveNow();
}

void RegisterAntiAddictionRun() {
    RunState::Register<AntiAddictionSystem::RunData>();
    RunState::Register<AddictionWarningWindow::RunData>();
    RunState::Register<PublishInformation::RunData>();
}

}  // namespace kesh

KESH_TYPE(kesh::AntiAddictionSystem) {
    t.Method("CheckTimeLimitState", &kesh::AntiAddictionSystem::CheckTimeLimitState);
    // StartSystem reaches this method by its name; without this entry the name it passes to Invoke
    // would not be registered here.
    t.Method("StartDelayCheck", &kesh::AntiAddictionSystem::StartDelayCheck);
}
