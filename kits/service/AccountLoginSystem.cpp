/*
 * Runs account login and registration from the settings asset through to the windows' server
 * requests. StartSystem registers the three windows and creates the canvas; each window then wires
 * its buttons in OnAwake, fills itself in OnShowIng and sends its request through Visitor. Replies
 * come back to callbacks, which close the window or show an InformationWindow with either the
 * server's message or a fixed one. The account name is kept in the kit's save system and the
 * password in SecretStore, and a successful registration leads on to the login window.
 */
#include "kits/service/AccountLoginSystem.h"

#include <cmath>

#include "engine/core/RunState.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Regex.h"
#include "engine/platform/SecretStore.h"
#include "engine/scene/Application.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "kits/service/AccountSystemSaveSystem.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/ServiceModules.h"
#include "kits/service/ServiceTimer.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {
// Gives a pointer into `args`, valid only as long as `args` is, or null when the index is past the
// end or the value is not exactly a std::string; a const char* in the std::any would not match.
const std::string* TextArg(const ScreenArgs& args, size_t index) {
    if (index >= args.size()) return nullptr;
    if (auto* s = std::any_cast<std::string>(&args[index])) return s;
    return nullptr;
}

void SetLabel(LabelGraphic* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A toggle that is not set reads as off, so a window without its agreement toggle refuses to go
// on.
bool IsOn(const Ptr<Toggle>& toggle) { return toggle && toggle->isOn(); }
// Sets the state without notifying, so filling in a window does not set off the toggle's
// listeners.
void SetOn(const Ptr<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

template <class T, class M>
void Listen(Ptr<Button>& button, T* owner, M method) {
    if (button) button->onClick.AddListener(Delegate<void()>(owner, method));
}

const ServiceFormatConfig* Formats() { return ServiceFormatConfig::Instance(); }
bool Matches(const std::string& text, std::string ServiceFormatConfig::*pattern) {
    auto* formats = Formats();
    // Without the format config nothing matches, so the forms refuse their input instead of
    // sending it unchecked.
    return formats && ServiceFormatConfig::IsMatch(text, formats->*pattern);
}

// The full preference key of an older installation's remembered password.
std::string LegacyPasswordKey() { return AccountSystemSaveSystem::SaveFile().ExchangeKey(UserLoginWindow::PasswordKey); }

// A password left in the kit's plain store by an older installation goes to the secret store.
void MoveLegacyPassword() {
    std::string key = LegacyPasswordKey();
    if (!PreferenceStore::HasKey(key)) return;
    std::string old = PreferenceStore::GetString(key);
    if (!old.empty() && !SecretStore::Set(UserLoginWindow::PasswordKey, old)) return;  // kept until it can move
    // The plain copy goes only after SecretStore has accepted the password, so a failed move loses
    // nothing and is tried again at the next show. An empty old value has nothing to move and is
    // just deleted.
    PreferenceStore::DeleteKey(key);
    PreferenceStore::Save();
}
}  // namespace

AccountLoginSettings* AccountLoginSettings::Instance() {
    static Ptr<AccountLoginSettings> instance;
    // Loaded on first use and then kept in the static pointer. While the asset is missing, each
    // call tries again, logs the error and returns null, so callers must check the result.
    if (!instance) instance = Resources::Load<AccountLoginSettings>("AccountLoginSettings");
    if (!instance) Debug::LogError("项目未设置AccountLoginSettings");
    return instance.get();
}

// Starts with the asset's own project name, in landscape and with test mode off.
void AccountLoginSettings::StartAntiSystem() { AccountLoginSystem::Instance().StartSystem(projectName, true, false); }
void AccountLoginSettings::Register() { UserRegisterWindow::Open(false); }
void AccountLoginSettings::Login() { UserLoginWindow::Open(false); }

// One per engine run.
AccountLoginSystem& AccountLoginSystem::Instance() { return RunState::Get<AccountLoginSystem>(); }

// The settings are checked before _isStarted, so a missing asset or an empty project name is
// logged at each call. Once started, later calls change nothing, not even the landscape and test
// flags.
void AccountLoginSystem::StartSystem(const std::string& projectName, bool isLandscape, bool testMode) {
    auto* settings = AccountLoginSettings::Instance();
    if (!settings || settings->projectName.empty()) {
        Debug::LogError("请填写项目名称AntiSetting.projectName(需要后端注册)");
        return;
    }
    if (_isStarted) return;
    _projectName = projectName;
    _isLandscape = isLandscape;
    _isTestMode = testMode;
    _isStarted = true;
    RegisterWindows();
    ALCanvas::CheckCreate(isLandscape);
    // Added only if not there yet, since a second entry would call RaiseBusy twice for one window
    // change.
    if (!ALGUIControl::On_WindowChangeHandle().Contains(&AccountLoginSystem::RaiseBusy))
        ALGUIControl::On_WindowChangeHandle().Add(&AccountLoginSystem::RaiseBusy);
}

// True means that the kit is supported and a start was requested, not that it worked: StartSystem
// reports its own failures only in the log.
bool AccountLoginSystem::StartSystemIfNecessary(const std::string& projectName, bool isLandscape, bool testMode) {
    if (!AccountLoginSettings::supportAccountLoginSystem()) return false;
    Instance().StartSystem(projectName, isLandscape, testMode);
    return true;
}

bool AccountLoginSystem::IsFullDisplay() { return ALCanvas::IsFullDisplay(Screen::width(), Screen::height()); }

void AccountLoginSystem::OpenLoginWindow() { UserLoginWindow::Open(false); }

// Names already registered are skipped, so this can be repeated. Each window's Open calls it
// first, which lets a window be found by name even if StartSystem has not registered it.
void AccountLoginSystem::RegisterWindows() {
    for (auto [name, resource] : {std::pair{InformationWindow::WINDOW_NAME, InformationWindow::RESOURCE_NAME},
                                  std::pair{UserLoginWindow::WINDOW_NAME, UserLoginWindow::RESOURCE_NAME},
                                  std::pair{UserRegisterWindow::WINDOW_NAME, UserRegisterWindow::RESOURCE_NAME}})
        if (!ALGUIControl::GetWindowCfg(name)) ALGUIControl::RegisterWindow({name, resource});
}

bool LoginConfig::OpenURL(const std::string& url) { return Application::OpenURL(url); }

void UsersAndPrivacy::Awake() {
    Listen(userAgreementBtn, this, &UsersAndPrivacy::ClickUserAgreementBtn);
    Listen(prvacyProlicyBtn, this, &UsersAndPrivacy::ClickPrvacyProlicyBtn);
}

void InputTextItem::Awake() {
    if (!_inputField) return;
    _inputField->onValueChanged.AddListener(Delegate<void(std::string)>(this, "prompt", [this](std::string text) { Refresh(text); }));
    // Text already in the field raises no change event, so the prompt is set once by hand.
    Refresh(_inputField->text);
}

void InputTextItem::SetInpuValue(const std::string& value) {
    if (!_inputField) return;
    _inputField->SetText(value);
    // Called directly, so the prompt is right whether or not SetText raises onValueChanged.
    Refresh(value);
}

void InputTextItem::SetContentType(int type) {
    if (!_inputField) return;
    // 7 selects the password type and every other number the standard one;
    // UserRegisterWindow::OnEye passes 7 to hide the text and 0 to show it.
    _inputField->contentType = type == 7 ? InputField::ContentType::Password : InputField::ContentType::Standard;
    _inputField->SetTextWithoutNotify(_inputField->text);  // redraws the label
}

void InputTextItem::Refresh(const std::string& text) {
    if (promptMessage) promptMessage->SetActive(text.empty());
}

// Decides whether a server message is fit to show to the player. Null, empty, purely
// English-letter text and text that mentions the administrator are refused, and callers then show
// their own fixed message. "Unauthorized" is refused, while "Error 500" passes because of its
// space and digits.
bool IsCharCorrect(const std::string* value) {
    if (!value || value->empty()) return false;
    if (Regex("^[A-Za-z]+$").IsMatch(*value)) return false;
    return value->find("管理员") == std::string::npos;
}

void InformationWindow::Open(const std::string& titleInfo, const std::string& errorInfo) {
    AccountLoginSystem::RegisterWindows();
    // The cast gives null both when no window is found and when it is of another type; either way
    // the code falls through to a normal open.
    if (auto* shown = dynamic_cast<InformationWindow*>(ALGUIControl::GetWindow(WINDOW_NAME)); shown && shown->isOpened) {
        shown->OnShowIng({titleInfo, errorInfo});  // a newer message replaces the shown one
        return;
    }
    // The arguments must be held as std::string, the exact type TextArg looks for in OnShowIng.
    ALGUIControl::OpenWindow(WINDOW_NAME, false, {std::string(titleInfo), std::string(errorInfo)});
}

bool InformationWindow::IsOpen() { return ALGUIControl::IsWindowShow(WINDOW_NAME); }

void InformationWindow::OnAwake() {
    if (confirmBtn) confirmBtn->onClick.AddListener(Delegate<void()>(this, &InformationWindow::CloseScreen));
}

// A missing argument leaves its label with the text it had before.
void InformationWindow::OnShowIng(const ScreenArgs& args) {
    if (auto* title = TextArg(args, 0)) SetLabel(_titleInfo.get(), *title);
    if (auto* message = TextArg(args, 1)) SetLabel(_messageInfo.get(), *message);
}

void UserLoginWindow::Open(Callback callback, bool closeCurrent) {
    AccountLoginSystem::RegisterWindows();
    // The callback is wrapped as exactly Callback, the type OnShowIng casts to; an argument of
    // another type would be ignored there and the login would end without a call back.
    ALGUIControl::OpenWindow(WINDOW_NAME, closeCurrent, {std::any(std::move(callback))});
}

bool UserLoginWindow::IsOpen() { return ALGUIControl::IsWindowShow(WINDOW_NAME); }

void UserLoginWindow::Login(const std::string& name, const std::string& pass, ReplyAction<LoginSuccessResponse> success, FailAction fail) {
    Visitor::user().Login(name, pass, std::move(success), std::move(fail));
}

void UserLoginWindow::LoginByToken(ReplyAction<TokenLoginResponse> success, FailAction fail) {
    // Uses the token UserModule has stored, so no account or password is needed and no window is
    // involved.
    Visitor::user().LoginWithToken(UserModule::StoredToken(), std::move(success), std::move(fail));
}

void UserLoginWindow::UserRegisterWindowOpen() { UserRegisterWindow::Open(true); }

void UserLoginWindow::OnAwake() {
    Listen(confirmBtn, this, &UserLoginWindow::OnClickConfirm);
    Listen(registerBtn, this, &UserLoginWindow::OnClickRegister);
    Listen(forgotBtn, this, &UserLoginWindow::OnClickForgot);
}

void UserLoginWindow::OnShowIng(const ScreenArgs& args) {
    // Cleared first, so a window shown again without a callback does not call the one from its
    // previous opening.
    antiSystem = nullptr;
    if (!args.empty())
        if (auto* callback = std::any_cast<Callback>(&args[0])) antiSystem = *callback;
    // Must come before the SecretStore read below, so that a password moved just now is already
    // filled in at this show.
    MoveLegacyPassword();
    std::string saved = AccountSystemSaveSystem::GetString(AccountKey, "");
    std::optional<std::string> remembered = SecretStore::Get(PasswordKey);
    if (account) account->SetInpuValue(saved);
    if (passWord) passWord->SetInpuValue(remembered.value_or(""));
    // A saved account exists only after a successful login, which needed the agreement, so the box
    // starts ticked. OnLoginFail empties the account, and the next show then starts unticked.
    SetOn(agreementBtn, !saved.empty());
    SetOn(agreeSavedPassBtn, remembered.has_value() && !remembered->empty());
}

void UserLoginWindow::OnClickConfirm() {
    if (!IsOn(agreementBtn)) {
        InformationWindow::Open("登录失败", "请阅读并同意协议。");
        return;
    }
    // One login at a time: a click while a request is pending is dropped without a message. The
    // flag does not belong to a single window, so a reopened one also waits for the earlier reply.
    if (isBusy()) return;
    isBusy() = true;
    Ptr<UserLoginWindow> self(this);
    // A window cleaned away is destroyed at the end of its frame: a reply arriving before then is
    // not its either (it would keep the password the player left with the window).
    auto open = [](const Ptr<UserLoginWindow>& w) { return w && !w->gameObject()->IsDestroyPending(); };
    Login(
        account ? account->GetInputValue() : "", passWord ? passWord->GetInputValue() : "",
        [self, open](const LoginSuccessResponse& reply) {
            // Cleared before the window is checked: if the flag stayed set when the window had
            // gone, no further login could be sent. The failure callback keeps the same order.
            isBusy() = false;
            if (open(self)) self->OnLoginSuccess(reply);
        },
        [self, open](const FailResponse& reply) {
            isBusy() = false;
            if (open(self)) self->OnLoginFail(reply);
        });
}

void UserLoginWindow::OnLoginSuccess(const LoginSuccessResponse& reply) {
    AccountSystemSaveSystem::SetString(AccountKey, account ? account->GetInputValue() : "");
    bool kept = false;
    if (IsOn(agreeSavedPassBtn) && passWord) kept = SecretStore::Set(PasswordKey, passWord->GetInputValue());
    // Reached with `kept` false when the box is unticked, the field is missing or the store
    // refused the password. An older password is then removed, so it cannot be offered with the
    // account just saved.
    if (!kept) SecretStore::Remove(PasswordKey);
    Callback callback = antiSystem;  // closing may reopen and replace it
    CloseScreen();
    // Runs after the window has closed, so the callback can open other windows without this one
    // being closed on top of them.
    if (callback) callback(reply);
}

void UserLoginWindow::OnLoginFail(const FailResponse& reply) {
    Debug::Log("登录失败");
    Debug::Log(reply.code);
    Debug::Log(reply.message);
    InformationWindow::Open("错  误", IsCharCorrect(&reply.message) ? reply.message : "登录失败，请稍后再试。");
    // Any failure, whatever its code, forgets the stored account and password. The fields on
    // screen keep their text, so the player can correct it and try again.
    AccountSystemSaveSystem::SetString(AccountKey, "");
    SecretStore::Remove(PasswordKey);
}

// Defaulted here, where SpineEntity is a complete type, because destroying _seEye needs its full
// definition.
UserRegisterWindow::~UserRegisterWindow() = default;

void UserRegisterWindow::Open(bool closeCurrent) {
    AccountLoginSystem::RegisterWindows();
    ALGUIControl::OpenWindow(WINDOW_NAME, closeCurrent, {});
}

bool UserRegisterWindow::IsOpen() { return ALGUIControl::IsWindowShow(WINDOW_NAME); }

void UserRegisterWindow::Register(const std::string& accountID, const std::string& password, const std::string& nickname,
                                  const std::string& phone, const std::string& captcha, ReplyAction<SuccessResponse> success,
                                  FailAction fail) {
    Visitor::user().Register(AccountPasswordRegisterForm(accountID, password, nickname, phone, captcha), std::move(success),
                             std::move(fail));
}

void UserRegisterWindow::OnAwake() {
    if (eyeBtn) eyeBtn->onValueChanged.AddListener(Delegate<void(bool)>(this, &UserRegisterWindow::OnEye));
    // Made only when an eye animation is set; OnEye checks for it and otherwise just switches the
    // field type.
    if (eyeAnim) _seEye = std::make_unique<SpineEntity>(eyeAnim->transform());
    Listen(confirmBtn, this, &UserRegisterWindow::OnClickConfirm);
    Listen(sendSmsBtn, this, &UserRegisterWindow::OnClickSendSms);
    Listen(backBtn, this, &UserRegisterWindow::OnClickBack);
}

void UserRegisterWindow::OnDestroyed() {
    if (eyeBtn) eyeBtn->onValueChanged.RemoveAllListeners();
    // The pending step holds a plain `this`, so it must not fire after the window is destroyed.
    ServiceTimer::Cancel(countdownWait);
}

// Ends a running countdown with the window, so a reopened one shows its send button enabled with
// the normal label.
void UserRegisterWindow::OnClosed() { StopCountdown(); }

void UserRegisterWindow::OnEye(bool on) {
    if (passWord) passWord->SetContentType(on ? 0 : 7);
    if (!_seEye) return;
    _seEye->SetAnimation(0, on ? "act1" : "act2", false);
    // Queued on the same track behind the one-shot animation: switching on plays "act1" once and
    // then repeats "loop2", and switching off plays "act2" and then "loop1".
    _seEye->AddAnimation(0, on ? "loop2" : "loop1", true, 0);
}

// Checks run in a fixed order and stop at the first failure, so the player sees one message at a
// time and nothing is sent until all five pass. Fields that are not set read as empty text.
void UserRegisterWindow::OnClickConfirm() {
    auto text = [](const Ptr<InputTextItem>& item) { return item ? item->GetInputValue() : std::string(); };
    auto refuse = [](const char* message) { InformationWindow::Open("错  误", message); };
    std::string acc = text(account), pass = text(passWord), phone = text(phoneNumber), code = text(verificationCode);
    if (!IsOn(agreementBtn)) return refuse("请阅读并同意协议。");
    // The lengths and characters named in these messages are fixed text, while the real rules are
    // the patterns in ServiceFormatConfig; change both together.
    if (!Matches(acc, &ServiceFormatConfig::accountRegex)) return refuse("帐号以英文字母开头，仅限英文字母、数字、下划线，长度5~16位。");
    if (!Matches(pass, &ServiceFormatConfig::passwordRegex)) return refuse("密码仅限英文字母、数字、下划线，长度8~16位。");
    if (!Matches(phone, &ServiceFormatConfig::phoneRegex)) return refuse("手机号错误。");
    if (code.empty()) return refuse("验证码不能为空。");
    Ptr<UserRegisterWindow> self(this);
    Register(
        acc, pass, "", phone, code,
        [self](const SuccessResponse&) {
            Debug::Log("注册成功 打开登录窗口");
            // The window may be gone by the time the reply arrives, so it is closed only if it
            // still exists; the login window opens in either case.
            if (self) self->CloseScreen();
            AccountLoginSystem::OpenLoginWindow();
        },
        [](const FailResponse& reply) {
            InformationWindow::Open("错  误", IsCharCorrect(&reply.message) ? reply.message : "注册失败，请稍后再试。");
        });
}

void UserRegisterWindow::OnClickSendSms() {
    if (smsIsBusy) return;
    std::string phone = phoneNumber ? phoneNumber->GetInputValue() : "";
    // Checked before the countdown starts, so a mistyped number does not cost the player a
    // minute's wait.
    if (!Matches(phone, &ServiceFormatConfig::phoneRegex)) {
        InformationWindow::Open("错 误", "手机号格式错误。");
        return;
    }
    StopCountdown();
    // Starts with the request, not with its reply: the button is locked at once, and a failed send
    // still waits out the countdown.
    StartCountdown();
    Visitor::captchaModule().SendSmsByPhone(
        phone, [](const SendSmsSuccessResponse&) { Debug::Log("发送成功"); },
        [](const FailResponse& reply) {
            InformationWindow::Open("错  误", IsCharCorrect(&reply.message) ? reply.message : "验证码发送失败，请稍后再试。");
        });
}

void UserRegisterWindow::StartCountdown() {
    secound = 60;
    smsIsBusy = true;
    if (sendSmsBtn) sendSmsBtn->SetInteractable(false);
    CountdownStep();
}

// Shows the current number, lowers it and schedules itself a second later. From 60, "60" appears
// at once and "1" after 59 seconds; the step at 60 seconds finds 0 and restores the button.
void UserRegisterWindow::CountdownStep() {
    if (secound > 0) {
        SetLabel(sendSmsBtnText.get(), std::to_string(static_cast<int>(std::lround(secound))));
        secound -= 1;
        countdownWait = ServiceTimer::After(this, 1.0f, [this] { CountdownStep(); });
        return;
    }
    StopCountdown();
}

// Used when the countdown runs out, when the window closes and before a new countdown. The timer
// is cancelled first, so no old step can overwrite the label restored below.
void UserRegisterWindow::StopCountdown() {
    ServiceTimer::Cancel(countdownWait);
    // Forgets the finished wait, so a later cancel does not use its old number.
    countdownWait = 0;
    if (sendSmsBtn) sendSmsBtn->SetInteractable(true);
    smsIsBusy = false;
    SetLabel(sendSmsBtnText.get(), SendLabel);
}

// Part of the library's registration.
void RegisterAccountLoginRun() {
    RunState::Register<AccountLoginSettings::RunData>();
    RunState::Register<LoginConfig::RunData>();
    RunState::Register<UserLoginWindow::RunData>();
    RunState::Register<AccountLoginSystem::RunData>();
    // The system object is itself per-run state, fetched by Instance, and is registered apart from
    // its RunData; a new run therefore starts with _isStarted unset.
    RunState::Register<AccountLoginSystem>();
}

}  // namespace kesh

KESH_TYPE(kesh::AccountLoginSettings) { KESH_FIELDS(kesh::AccountLoginSettings, projectName); }

KESH_TYPE(kesh::UsersAndPrivacy) {
    KESH_FIELDS(kesh::UsersAndPrivacy, userAgreementBtn, prvacyProlicyBtn);
    t.Method("ClickUserAgreementBtn", &kesh::UsersAndPrivacy::ClickUserAgreementBtn);
    t.Method("ClickPrvacyProlicyBtn", &kesh::UsersAndPrivacy::ClickPrvacyProlicyBtn);
}

KESH_TYPE(kesh::InputTextItem) { KESH_FIELDS(kesh::InputTextItem, _inputField, promptMessage); }

KESH_TYPE(kesh::InformationWindow) { KESH_FIELDS(kesh::InformationWindow, _messageInfo, _titleInfo, confirmBtn); }

KESH_TYPE(kesh::UserLoginWindow) {
    using W = kesh::UserLoginWindow;
    KESH_FIELDS(W, account, passWord, agreementBtn, agreeSavedPassBtn, confirmBtn, registerBtn, forgotBtn);
    // Registered by name as well; the button itself reaches the method through the listener added
    // in OnAwake.
    t.Method("OnClickConfirm", &W::OnClickConfirm);
}

KESH_TYPE(kesh::UserRegisterWindow) {
    using W = kesh::UserRegisterWindow;
    KESH_FIELDS(W, account, passWord, phoneNumber, verificationCode, sendSmsBtn, sendSmsBtnText, agreementBtn, eyeBtn, confirmBtn, backBtn,
                eyeAnim);
    t.Method("OnClickConfirm", &W::OnClickConfirm);
    t.Method("OnClickSendSms", &W::OnClickSendSms);
}
