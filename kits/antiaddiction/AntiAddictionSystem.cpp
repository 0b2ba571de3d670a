#include "kits/antiaddiction/AntiAddictionSystem.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "kits/antiaddiction/AntiWebRequest.h"

namespace kesh {

namespace {

Ptr<AntiAddictionSystem>& Held() {
    static Ptr<AntiAddictionSystem> held;
    return held;
}

// Today on the local clock.
std::tm LocalToday() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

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
    if (!AntiGUIControl::GetWindowCfg(AddictionWarningWindow::ScreenName))
        AntiGUIControl::RegisterWindow({AddictionWarningWindow::ScreenName, AddictionWarningWindow::ScreenName});
    _antiCanvas = AntiCanvas::Create(parent, _antiData);
    if (!_antiCanvas) return;
    if (!parent) DontDestroyOnLoad(_antiCanvas->gameObject());
    AntiGUIControl::On_WindowChangeHandle.Add(SimpleHandle(this, &AntiAddictionSystem::OnWindowChanged));
}

Routine AntiAddictionSystem::LoadSettingData(Success success, Fail fail, std::function<void(bool)> done) {
    AntiSetting* setting = AntiSetting::Instance();
    std::string url = setting ? setting->isAntiDataUrl : std::string();
    // The JSON writer escapes whatever the name holds.
    std::string json = nlohmann::json{{"projectName", setting ? setting->projectName : std::string()}}.dump();
    Debug::Log(json);
    auto request = AntiWebRequest::Post(url, json, "application/json", SettingTimeoutSeconds);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    bool installed = false;
    if (!request->succeeded()) {
        Debug::LogError("isAntiDataUrl:" + url);
        Debug::LogError(request->error());
        fail();
    } else {
        installed = success(request->text());
    }
    OnLoadDataFinishHandle();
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
    Debug::Log(reply.dataText);
    settingData = std::make_shared<const AntiSettingData>(std::move(reply.data));
    return true;
}

void AntiAddictionSystem::InitSettingDataFail() { AddictionWarningWindow::Open(WarningType::failAnitSettingData); }

bool AntiAddictionSystem::IsBusy() {
    AntiAddictionSystem* system = Current();
    if (!system || !system->_hasInit) return false;
    return !AntiGUIControl::CurrentWindowList().empty();
}

bool AntiAddictionSystem::IsPlatformEnable() {
    switch (Application::platform()) {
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
    SystemLanguage language = Application::systemLanguage();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

bool AntiAddictionSystem::IsFullDisplay() { return IsFullDisplay(Screen::width(), Screen::height()); }

bool AntiAddictionSystem::IsFullDisplay(int screenWidth, int screenHeight) {
    float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    return longer / shorter > AntiCanvas::FullDisplayRatio;
}

bool AntiAddictionSystem::IsGuest() { return AntiSaveDB::IsGuest(); }

bool AntiAddictionSystem::IsRegistered() { return IsGuest() || !AntiSaveDB::BirthDay().empty(); }

int AntiAddictionSystem::CurrentAge() {
    if (!IsRegistered()) return -1;
    std::tm today = LocalToday();
    return AgeOn(AntiSaveDB::BirthDay(), today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

bool AntiAddictionSystem::IsAdult() { return IsRegistered() && CurrentAge() > 17; }

int AntiAddictionSystem::AgeOn(const std::string& birthday, int year, int month, int day) {
    int by = 0, bm = 0, bd = 0;
    char dash1 = 0, dash2 = 0;
    int end = 0;
    if (std::sscanf(birthday.c_str(), "%d%c%d%c%d%n", &by, &dash1, &bm, &dash2, &bd, &end) != 5 || dash1 != '-' || dash2 != '-' ||
        static_cast<size_t>(end) != birthday.size())
        return -1;
    static constexpr int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (bm < 1 || bm > 12 || bd < 1 || bd > daysIn[bm - 1]) return -1;
    int age = year - by;
    if (month < bm || (month == bm && day < bd)) --age;
    return age;
}

int AntiAddictionSystem::PlayedSeconds() { return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds(); }

int AntiAddictionSystem::AllowPlaySeconds() const {
    if (IsAdult() || !timeLimitData || !timeLimitData->isLimitAccumulative) return 0;
    return timeLimitData->limitAccumulativeValue;
}

bool AntiAddictionSystem::IsCanShowTimeUI() const {
    return IsRegistered() && !IsAdult() && timeLimitData && timeLimitData->isLimitAccumulative;
}

void AntiAddictionSystem::CheckTimeLimitState() {
    if (!timeLimitData) {
        AddictionWarningWindow::Open(WarningType::noData);
        return;
    }
    CheckShowTime();
}

void AntiAddictionSystem::CheckShowTime() {
    if (IsTimeLimit()) AntiTimeUI::Create(AntiUILayer());
}

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
    AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::Internal_Reset() {
    OnPlayTimeChanged.Clear();
    OnTimeUIStateChanged.Clear();
    OnLoadDataFinishHandle.Clear();
    OnBusyStateChanged.Clear();
}

void RegisterAntiAddictionRun() {
    Engine::RegisterModule({"AntiAddictionSystem", 0, {}, {}, [] { AntiAddictionSystem::Internal_Reset(); }});
}

}  // namespace kesh

KESH_TYPE(kesh::AntiAddictionSystem) { t.Method("CheckTimeLimitState", &kesh::AntiAddictionSystem::CheckTimeLimitState); }
