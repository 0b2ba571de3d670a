/*
 * Collects a name and an ID number, posts them as JSON and acts on the reply. ClickConfirm checks
 * the input and starts the RequestRegister coroutine, which locks the window, waits frame by frame
 * for the answer and unlocks it before judging the result. Input mistakes appear in the window's
 * own error line for a short time, while network failures and refusals go to the message board.
 * Code without a window pointer can start the same request through Internal_RequestRegister, which
 * uses the instance cached in OnAwake.
 */
#include "kits/antiaddiction/AddictionRegisterWindow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/scene/Application.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiData.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiWebRequest.h"

namespace kesh {

namespace {

// A function-local static, built on first use; OnAwake points it at the newest window.
Ptr<AddictionRegisterWindow>& Cached() {
    static Ptr<AddictionRegisterWindow> cached;
    return cached;
}

}  // namespace

std::string CardInfo::ToJson() const {
    // ordered_json keeps the members in the order they are written; plain nlohmann::json would
    // sort them by key.
    nlohmann::ordered_json j;
    Keshgame::JsonFields::Write(j, *this);
    return j.dump();
}

RealNameResult RealNameResult::Parse(const std::string& text) {
    RealNameResult r;
    // Text that does not parse leaves the defaults, an empty result and isok false, which
    // RequestRegister treats as a refusal.
    if (auto j = JsonIO::Parse(text, true)) Keshgame::JsonFields::Read(*j, r);
    return r;
}

void AddictionRegisterWindow::Open() { AntiGUIControl::OpenWindow(ScreenName); }

bool AddictionRegisterWindow::IsOpen() { return AntiGUIControl::IsWindowShow(ScreenName); }

void AddictionRegisterWindow::OnAwake() {
    Cached() = this;
    if (confirmBtn) confirmBtn->onClick.AddListener(Delegate<void()>(this, &AddictionRegisterWindow::ClickConfirm));
    if (cancelBtn) cancelBtn->onClick.AddListener(Delegate<void()>(this, &AddictionRegisterWindow::ClickCancel));
    if (errorText) errorText->SetText("");
}

void AddictionRegisterWindow::OnShowIng(const ScreenArgs&) {
    if (registerTipText) registerTipText->SetText(AntiSetting::RegisterTips());
    SetLoading(false);
}

void AddictionRegisterWindow::SetLoading(bool on) {
    if (loading) loading->SetActive(on);
    // The same switch shows the loading object and blocks input, so the fields cannot be edited
    // while a request runs.
    if (canvasGroup) canvasGroup->interactable = !on;
}

void AddictionRegisterWindow::ClickConfirm() {
    // The loading switch makes the window non-interactive; a confirm that still arrives waits.
    if (_requesting) return;
    std::string name = nameInputField ? nameInputField->text : std::string();
    std::string number = idInputField ? idInputField->text : std::string();
    if (name.empty()) {
        ShowError("身份证姓名不能为空");
        return;
    }
    if (number.empty()) {
        ShowError("请输入正确的身份证号码");
        return;
    }
    // The number is sent twice, as the card number and as `ai`. The user id is empty when there is
    // no current AntiData.
    StartRequestRegister(name, number, number, AntiData::Current() ? AntiData::Current()->userId : std::string());
}

void AddictionRegisterWindow::ClickCancel() {
    CloseScreen();
    AddictionWarningWindow::QuitGame();
}

void AddictionRegisterWindow::ShowError(const std::string& text) {
    if (errorText) errorText->SetText(text);
    // Restarts the countdown: with an error at 0 s and another at 1.5 s, the second is cleared at
    // 3.5 s instead of being cut off at 2 s.
    CancelInvoke("ClearError");
    Invoke("ClearError", ErrorSeconds);
}

void AddictionRegisterWindow::ClearError() {
    if (errorText) errorText->SetText("");
}

void AddictionRegisterWindow::StartRequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                                   const std::string& userId) {
    StartCoroutine(RequestRegister(cardName, cardNum, ai, userId));
}

void AddictionRegisterWindow::Internal_RequestRegister(const std::string& cardName, const std::string& cardNum, const std::string& ai,
                                                       const std::string& userId) {
    AddictionRegisterWindow* window = Cached().get();
    // The cached window may exist without being shown, so both are checked.
    if (window && IsOpen()) window->StartRequestRegister(cardName, cardNum, ai, userId);
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
Routine AddictionRegisterWindow::RequestRegister(std::string cardName, std::string cardNum, std::string ai, std::string userId) {
    // Checked before _requesting is set, so this early return leaves the window ready for another
    // try.
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        AntiMessageBoard::ShowMessage("无网络连接", MessageBoardType::Error);
        co_return;
    }
    _requesting = true;
    SetLoading(true);
    std::string url = AntiSetting::isRealIdUrl();
    Debug::Log("请求实名制地址：" + url);
    AntiSetting* setting = AntiSetting::Instance();
    CardInfo info{cardNum, cardName, setting ? setting->projectName : std::string(), ai, userId};
    auto request = AntiWebRequest::Post(url, info.ToJson(), "application/json;charset=utf-8", 0);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    // Unlocked before the reply is examined, so each of the exits below leaves the player able to
    // confirm again.
    SetLoading(false);
    _requesting = false;
    if (!request->succeeded() || request->text().empty()) {
        // The reply may carry the name and the number: only its size is logged.
        Debug::LogError("请求实名制错误：" + request->error() + "===" + std::to_string(request->text().size()) + " bytes");
        AntiMessageBoard::ShowMessage("请求错误，请确定网络状态并重新尝试！", MessageBoardType::Error);
        co_return;
    }
    RealNameResult reply = RealNameResult::Parse(request->text());
    // The order matters: Internal_RegisterSuccess runs only for result "1" with isok true. If it
    // returns false, the window stays open and the message below is shown.
    if (reply.result == "1" && reply.isok && AntiAddictionSystem::Internal_RegisterSuccess(reply.idcard)) {
        CloseScreen();
        co_return;
    }
    // Result "3" gets the text for a pending verification. Anything else that arrives here, such
    // as "2" or an unparsed reply, gets the mismatch text.
    AntiMessageBoard::ShowMessage(reply.result == "3" ? "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"
                                                      : "身份证错误或身份证姓名不匹配！请重新认证！",
                                  MessageBoardType::Error);
}

}  // namespace kesh

KESH_TYPE(kesh::AddictionRegisterWindow) {
    KESH_FIELDS(kesh::AddictionRegisterWindow, nameInputField, idInputField, confirmBtn, cancelBtn, guestBtn, registerTipText, errorText,
                loading, canvasGroup);
    t.Method("ClickConfirm", &kesh::AddictionRegisterWindow::ClickConfirm);
    t.Method("ClickCancel", &kesh::AddictionRegisterWindow::ClickCancel);
    // ShowError schedules ClearError by this name, so the two strings must stay the same.
    t.Method("ClearError", &kesh::AddictionRegisterWindow::ClearError);
}
