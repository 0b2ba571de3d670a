/*
 * Runs the account login and registration panels, from checking typed text to sending the request
 * and showing the reply. Every frame a panel has its active mode recheck its rows, and the
 * combined result, kept in checkAction, switches the action button on or off. A press goes from
 * the panel to the mode's UserUrl, which refuses while checkAction is false, so a check has to
 * come before a request. Replies come back through the mode, which passes them to the panel's
 * handlers and shows a short tip. The captcha button keeps its own countdown beside this, gated by
 * the phone row.
 */
#include "kits/service/AccountPanels.h"

#include "engine/core/Debug.h"
#include "kits/service/LogUtils.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/ServiceTimer.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"

namespace kesh {

// Counts from lead bytes alone, so the text must be valid UTF-8; continuation bytes are skipped,
// not verified. "a中😀" is 1 + 3 + 4 bytes and gives 1 + 1 + 2 = 4 units. Empty text gives 0, and a
// character cut off at the end still counts, since the loop just steps past the size.
size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += len == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
        i += len;
    }
    return units;
}

namespace {
// Takes a pointer to member so one helper serves each pattern of the config. Without a config
// nothing matches, so the rows that use it fail their check.
bool FormatMatch(const std::string& text, std::string ServiceFormatConfig::*pattern) {
    auto* formats = ServiceFormatConfig::Instance();
    return formats && ServiceFormatConfig::IsMatch(text, formats->*pattern);
}
void SetLabel(const Ptr<LabelGraphic>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void InputFormBase::Init() { SetLabel(text_Tips, ""); }

// The label is emptied before a failing tip is written, so a row that has become valid loses its
// old tip on the same call. CheckInput itself touches no label, which lets other code ask for
// validity without changing what the player sees.
bool InputFormBase::CheckToTips() {
    bool ok = CheckInput();
    SetLabel(text_Tips, "");
    if (!ok) SetLabel(text_Tips, CheckTips());
    return ok;
}

void AccountInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Account);
}
// Both ends are allowed, and the count is in UTF-16 units rather than bytes: five Chinese
// characters are 15 bytes but 5 units, so they pass.
bool AccountInputForm::CheckInput() const {
    size_t n = Utf16Length(InputStr());
    return n >= 5 && n <= 16;
}

void AccountLoginInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Account);
}

void PasswordInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Password);
}
// The login mode uses this row too, so a password outside 8 to 12 units cannot be sent from there
// either.
bool PasswordInputForm::CheckInput() const {
    size_t n = Utf16Length(InputStr());
    return n >= 8 && n <= 12;
}

void ConfirmPasswordInputForm::Init() {
    InputFormBase::Init();
    Clear(input_ConfirmPassword);
}
// Passing on an invalid password does not let the form through: UI_AccountRegister checks the
// password row as well, and that row fails on its own. A missing passwordInput also passes.
bool ConfirmPasswordInputForm::CheckInput() const {
    if (!passwordInput || !passwordInput->CheckInput()) return true;
    return passwordInput->InputStr() == InputStr();
}

void PhoneInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Phone);
}
bool PhoneInputForm::CheckInput() const { return FormatMatch(InputStr(), &ServiceFormatConfig::phoneRegex); }

void CaptchaInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Captcha);
}
bool CaptchaInputForm::CheckInput() const { return FormatMatch(InputStr(), &ServiceFormatConfig::captchaRegex); }

void CaptchaButtonForm::Awake() {
    if (button_GetCaptcha) button_GetCaptcha->onClick.AddListener(Delegate<void()>(this, &CaptchaButtonForm::UrlToGetCaptcha));
}

// Needs a valid phone row and no countdown in progress. It calls CheckInput, not CheckToTips, so
// asking leaves the row's tip alone.
bool CaptchaButtonForm::CanGetCaptcha() const { return relationInputForm && relationInputForm->CheckInput() && !gettingCaptcha; }

void CaptchaButtonForm::SetCaptchaButton(bool active) {
    if (button_GetCaptcha) button_GetCaptcha->SetInteractable(active);
    // CheckInputToAction of the phone modes calls this again and again; without this test it would
    // overwrite the remaining seconds during a countdown.
    if (!gettingCaptcha) SetLabel(text_Captcha, getCaptchaStr);
}

// Checks CanGetCaptcha again instead of relying on the button's state. The countdown starts only
// when the server accepts the request; a failure puts its message in the phone row's tip label and
// leaves gettingCaptcha false.
void CaptchaButtonForm::UrlToGetCaptcha() {
    if (!CanGetCaptcha()) return;
    SetCaptchaButton(false);
    Ptr<CaptchaButtonForm> self(this);
    Visitor::user().SendSms(
        PhoneForm(relationInputForm->InputStr()),
        [self](const SuccessResponse&) {
            if (!self) return;
            // Set before Count, so the button stays blocked and its label belongs to the countdown
            // from the first second.
            self->gettingCaptcha = true;
            self->Count(self->waitTime);
        },
        [self](const FailResponse& fail) {
            if (self && self->relationInputForm) SetLabel(self->relationInputForm->text_Tips, fail.message);
        });
}

// Each call shows one number and books the next a second later: with waitTime 60 it shows 60 down
// to 1, then the call with 0 ends it. Zero returns before the subtraction, so the unsigned value
// cannot wrap, and a waitTime of 0 ends at once.
void CaptchaButtonForm::Count(unsigned remaining) {
    if (remaining == 0) {
        // Has to be cleared before SetCaptchaButton, which restores the normal label only when no
        // countdown runs.
        gettingCaptcha = false;
        SetCaptchaButton(true);
        return;
    }
    SetLabel(text_Captcha, getCaptchaOverStr + "(" + std::to_string(remaining) + "秒)");
    ServiceTimer::After(this, 1.0f, [this, remaining] { Count(remaining - 1); });
}

bool UI_UserModeBase::UserUrl(UserHandle, UserHandle) { return false; }

// The caller's handler runs first, then the rows are checked again, so checkAction reflects
// whatever the handler did to the fields.
void UI_UserModeBase::UrlSuccess(const BaseResponse& form, const UserHandle& successHandle) {
    if (successHandle) successHandle(form);
    LogUtils::Log(form.message);
    CheckInputToAction();
}

void UI_UserModeBase::UrlFail(const BaseResponse& form, const UserHandle& failHandle) {
    if (failHandle) failHandle(form);
}

void UI_UserModeBase::ShowTips(const std::string& text) {
    if (!tipsText) return;
    tipsText->SetText(text);
    // Each call waits on its own: an earlier wait may empty a later text early.
    ServiceTimer::After(this, 3.0f, [this] { SetLabel(tipsText, ""); });
}

// A missing row counts as failed. A true checkAction therefore means each row existed at the last
// check, which the UserUrl methods rely on when they read the rows without testing them.
void UI_UserModeBase::CheckRows(std::initializer_list<InputFormBase*> rows) {
    bool all = true;
    for (InputFormBase* row : rows) {
        // Evaluated before the && below; folded into it, the first failure would stop later rows
        // from updating their tips.
        bool ok = row && row->CheckToTips();
        all = all && ok;
    }
    checkAction = all;
}

namespace {
void InitRows(std::initializer_list<InputFormBase*> rows) {
    for (InputFormBase* row : rows)
        if (row) row->Init();
}
}  // namespace

void UI_AccountLogin::Init() { InitRows({accountInput.get(), passwordInput.get()}); }

// True means the request was started, not that the login succeeded; the outcome arrives in the
// callbacks. These hold the mode through self and do nothing once it is null.
bool UI_AccountLogin::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    if (!checkAction) return false;
    Ptr<UI_AccountLogin> self(this);
    Visitor::user().Login(
        AccountPasswordForm(accountInput->InputStr(), passwordInput->InputStr(), 0),
        [self, successHandle](const LoginSuccessResponse& reply) {
            if (!self) return;
            self->UrlSuccess(reply, successHandle);
            self->ShowTips("登录成功：" + Visitor::user().UserId());
        },
        [self, failHandle](const FailResponse& reply) {
            if (!self) return;
            self->UrlFail(reply, failHandle);
            self->ShowTips(reply.message);
        });
    return true;
}

// Goes around the rows and checkAction, and also around UrlSuccess and UrlFail: the panel's
// handlers are not called, and the result shows only as a tip. With no stored token nothing is
// sent.
void UI_AccountLogin::AutoLogin() {
    std::string token = UserModule::StoredToken();
    if (token.empty()) {
        ShowTips("Token不存在，请重新登录");
        return;
    }
    Ptr<UI_AccountLogin> self(this);
    Visitor::user().LoginWithToken(
        token,
        [self](const TokenLoginResponse&) {
            if (self) self->ShowTips("登录成功：" + Visitor::user().UserId());
        },
        [self](const FailResponse& reply) {
            if (self) self->ShowTips(reply.message);
        });
}

void UI_PhoneLogin::Init() {
    InitRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->Init();
}

bool UI_PhoneLogin::UserUrl(UserHandle, UserHandle) {
    if (!checkAction) return false;
    Debug::LogError("该接口已经移除");
    return true;
}

// The captcha button depends on the phone row alone, so a code can be requested while the captcha
// row is still empty and checkAction is false.
void UI_PhoneLogin::CheckInputToAction() {
    CheckRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
}

void UI_AccountRegister::Init() { InitRows({accountInput.get(), passwordInput.get(), confirmPasswordInput.get()}); }

namespace {
// Shared by both registration modes, whose forms differ in type. The panel's handler runs before
// the tip is shown, for success and failure alike.
template <class Mode>
void RegisterWith(Mode* mode, const auto& form, UserHandle successHandle, UserHandle failHandle) {
    Ptr<Mode> self(mode);
    Visitor::user().Register(
        form,
        [self, successHandle](const SuccessResponse& reply) {
            if (!self) return;
            self->UrlSuccess(reply, successHandle);
            self->ShowTips("注册成功，请返回登录");
        },
        [self, failHandle](const FailResponse& reply) {
            if (!self) return;
            self->UrlFail(reply, failHandle);
            self->ShowTips("注册失败：" + reply.message);
        });
}
}  // namespace

bool UI_AccountRegister::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    if (!checkAction) return false;
    RegisterWith(this, AccountPasswordRegisterForm(accountInput->InputStr(), passwordInput->InputStr(), "测试"), successHandle, failHandle);
    return true;
}

void UI_PhoneRegister::Init() {
    InitRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->Init();
}

bool UI_PhoneRegister::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    if (!checkAction) return false;
    if (phoneRegisterPassword.empty()) {
        Debug::LogError("UI_PhoneRegister: phoneRegisterPassword is not set; no account is created");
        return true;
    }
    RegisterWith(this, PhoneCaptchaRegisterForm(phoneInput->InputStr(), captchaInput->InputStr(), phoneRegisterPassword), successHandle,
                 failHandle);
    return true;
}

void UI_PhoneRegister::CheckInputToAction() {
    CheckRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
}

void UI_UserBackBase::Awake() {
    if (button_Action) button_Action->onClick.AddListener(Delegate<void()>(this, &UI_UserBackBase::ActionToUrl));
}

// Starts at the last index because SwitchMode advances before it selects: with three modes, 2
// becomes (2 + 1) % 3 = 0, the first. An empty modeArr leaves -1, which ActiveMode answers with
// null.
void UI_UserBackBase::Init() {
    currentLoginIndex = static_cast<int>(modeArr.size()) - 1;
    SwitchMode(true);
}

UI_UserModeBase* UI_UserBackBase::ActiveMode() const {
    if (currentLoginIndex < 0 || currentLoginIndex >= static_cast<int>(modeArr.size())) return nullptr;
    return modeArr[static_cast<size_t>(currentLoginIndex)].get();
}

// Called every frame from Update, so typing needs no change event to refresh the tips and the
// button.
void UI_UserBackBase::UpdateAction() {
    UI_UserModeBase* mode = ActiveMode();
    if (!mode) return;
    mode->CheckInputToAction();
    SetActionButton(mode->CheckAction());
}

void UI_UserBackBase::SetActionButton(bool active) {
    if (button_Action) button_Action->SetInteractable(active);
}

// Moves to the next mode, wrapping after the last, and leaves only that one active. With needInit
// all modes are reset, hidden ones included; without it they keep their typed text. A null entry
// at the new index leaves every panel mode hidden.
void UI_UserBackBase::SwitchMode(bool needInit) {
    int count = static_cast<int>(modeArr.size());
    if (count == 0) return;
    currentLoginIndex = (currentLoginIndex + 1) % count;
    for (int i = 0; i < count; ++i) {
        UI_UserModeBase* mode = modeArr[static_cast<size_t>(i)].get();
        if (!mode) continue;
        if (needInit) mode->Init();
        mode->gameObject()->SetActive(false);
        if (i == currentLoginIndex) {
            mode->gameObject()->SetActive(true);
            SetLabel(text_Switch, mode->switchStr);
            mode->CheckInputToAction();
        }
    }
}

// Ignores UserUrl's result, so a refused press has no effect here. The two handlers lead to the
// panel's virtual UrlSuccess and UrlFail, which are empty in the base and are the place for a
// derived panel to react.
void UI_UserBackBase::ActionToUrl() {
    UI_UserModeBase* mode = ActiveMode();
    if (!mode) return;
    Ptr<UI_UserBackBase> self(this);
    mode->UserUrl(
        [self](const BaseResponse& form) {
            if (self) self->UrlSuccess(form);
        },
        [self](const BaseResponse& form) {
            if (self) self->UrlFail(form);
        });
}

void UI_LoginBack::Awake() {
    // The base call binds the action button; an override that leaves it out loses that click.
    UI_UserBackBase::Awake();
    if (button_ToRegister) button_ToRegister->onClick.AddListener(Delegate<void()>(this, &UI_LoginBack::ToRegisterBack));
}

void UI_LoginBack::ToRegisterBack() {
    if (registerBack) registerBack->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

void UI_RegisterBack::ReturnToLoginBack() {
    if (loginBack) loginBack->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::InputFormBase) { KESH_FIELDS(kesh::InputFormBase, text_Tips); }
KESH_TYPE(kesh::AccountInputForm) { KESH_FIELDS(kesh::AccountInputForm, input_Account); }
KESH_TYPE(kesh::AccountLoginInputForm) { KESH_FIELDS(kesh::AccountLoginInputForm, input_Account); }
KESH_TYPE(kesh::PasswordInputForm) { KESH_FIELDS(kesh::PasswordInputForm, input_Password); }
KESH_TYPE(kesh::ConfirmPasswordInputForm) { KESH_FIELDS(kesh::ConfirmPasswordInputForm, input_ConfirmPassword, passwordInput); }
KESH_TYPE(kesh::PhoneInputForm) { KESH_FIELDS(kesh::PhoneInputForm, input_Phone); }
KESH_TYPE(kesh::CaptchaInputForm) { KESH_FIELDS(kesh::CaptchaInputForm, input_Captcha); }

KESH_TYPE(kesh::CaptchaButtonForm) {
    using C = kesh::CaptchaButtonForm;
    // gettingCaptcha is not listed, as it belongs to a running countdown and is not a setting.
    KESH_FIELDS(C, waitTime, button_GetCaptcha, text_Captcha, relationInputForm, getCaptchaStr, getCaptchaOverStr);
    t.Method("UrlToGetCaptcha", &C::UrlToGetCaptcha).Method("CheckRelationInput", &C::CheckRelationInput);
}

KESH_TYPE(kesh::UI_UserModeBase) { KESH_FIELDS(kesh::UI_UserModeBase, switchStr, tipsText); }
KESH_TYPE(kesh::UI_AccountLogin) {
    KESH_FIELDS(kesh::UI_AccountLogin, accountInput, passwordInput);
    t.Method("AutoLogin", &kesh::UI_AccountLogin::AutoLogin);
}
KESH_TYPE(kesh::UI_PhoneLogin) { KESH_FIELDS(kesh::UI_PhoneLogin, phoneInput, captchaInput, captchaButton); }
KESH_TYPE(kesh::UI_AccountRegister) { KESH_FIELDS(kesh::UI_AccountRegister, accountInput, passwordInput, confirmPasswordInput); }
KESH_TYPE(kesh::UI_PhoneRegister) { KESH_FIELDS(kesh::UI_PhoneRegister, phoneInput, captchaInput, captchaButton, phoneRegisterPassword); }
KESH_TYPE(kesh::UI_UserBackBase) {
    KESH_FIELDS(kesh::UI_UserBackBase, button_Action, modeArr, text_Switch);
    t.Method("ActionToUrl", &kesh::UI_UserBackBase::ActionToUrl);
}
KESH_TYPE(kesh::UI_LoginBack) {
    // Only the fields this class adds; the action button, modes and switch label are listed with
    // UI_UserBackBase.
    KESH_FIELDS(kesh::UI_LoginBack, registerBack, button_ToRegister);
    t.Method("ToRegisterBack", &kesh::UI_LoginBack::ToRegisterBack);
}
KESH_TYPE(kesh::UI_RegisterBack) {
    KESH_FIELDS(kesh::UI_RegisterBack, loginBack);
    t.Method("ReturnToLoginBack", &kesh::UI_RegisterBack::ReturnToLoginBack);
}
