#pragma once
// The account panels: input rows that check their own text and show a tip, an SMS-code button
// with a countdown, four modes (account login, phone login, account and phone registration) and
// the login and registration panels that cycle through their modes and drive one action button.
// They talk to Visitor::user().

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/service/BaseResponse.h"

namespace kesh {

// Characters as UTF-16 code units.
size_t Utf16Length(std::string_view utf8);

class InputFormBase : public MonoBehaviour {
    KESH_OBJECT(InputFormBase, MonoBehaviour)
public:
    Ptr<LabelGraphic> text_Tips;

    virtual std::string InputStr() const { return ""; }
    // The tip shown when the check fails.
    virtual std::string CheckTips() const { return ""; }
    virtual void Init();
    virtual bool CheckInput() const { return true; }
    // Runs the check and shows its tip when it fails.
    bool CheckToTips();

protected:
    static std::string Read(const Ptr<InputField>& field) { return field ? field->text : ""; }
    static void Clear(const Ptr<InputField>& field) {
        if (field) field->SetText("");
    }
};

class AccountInputForm : public InputFormBase {
    KESH_OBJECT(AccountInputForm, InputFormBase)
public:
    Ptr<InputField> input_Account;
    std::string InputStr() const override { return Read(input_Account); }
    std::string CheckTips() const override { return "账号名需5至16位"; }
    void Init() override;
    bool CheckInput() const override;
};

class AccountLoginInputForm : public InputFormBase {
    KESH_OBJECT(AccountLoginInputForm, InputFormBase)
public:
    Ptr<InputField> input_Account;
    std::string InputStr() const override { return Read(input_Account); }
    std::string CheckTips() const override { return "需填写账号名/邮箱/手机号"; }
    void Init() override;
    bool CheckInput() const override { return !InputStr().empty(); }
};

class PasswordInputForm : public InputFormBase {
    KESH_OBJECT(PasswordInputForm, InputFormBase)
public:
    Ptr<InputField> input_Password;
    std::string InputStr() const override { return Read(input_Password); }
    std::string CheckTips() const override { return "密码需8至12位"; }
    void Init() override;
    bool CheckInput() const override;
};

class ConfirmPasswordInputForm : public InputFormBase {
    KESH_OBJECT(ConfirmPasswordInputForm, InputFormBase)
public:
    Ptr<InputField> input_ConfirmPassword;
    Ptr<PasswordInputForm> passwordInput;
    std::string InputStr() const override { return Read(input_ConfirmPassword); }
    std::string CheckTips() const override { return "密码不一致"; }
    void Init() override;
    // Only a valid password is compared: an invalid one shows its own tip.
    bool CheckInput() const override;
};

class PhoneInputForm : public InputFormBase {
    KESH_OBJECT(PhoneInputForm, InputFormBase)
public:
    Ptr<InputField> input_Phone;
    std::string InputStr() const override { return Read(input_Phone); }
    std::string CheckTips() const override { return "输入正确的11位手机号码"; }
    void Init() override;
    bool CheckInput() const override;
};

class CaptchaInputForm : public InputFormBase {
    KESH_OBJECT(CaptchaInputForm, InputFormBase)
public:
    Ptr<InputField> input_Captcha;
    std::string InputStr() const override { return Read(input_Captcha); }
    std::string CheckTips() const override { return "输入6位验证码"; }
    void Init() override;
    bool CheckInput() const override;
};

// Sends the SMS code for the phone row and counts down before the next send.
class CaptchaButtonForm : public MonoBehaviour {
    KESH_OBJECT(CaptchaButtonForm, MonoBehaviour)
public:
    unsigned waitTime = 60;
    Ptr<Button> button_GetCaptcha;
    Ptr<LabelGraphic> text_Captcha;
    Ptr<InputFormBase> relationInputForm;
    std::string getCaptchaStr = "发送短信验证码";
    std::string getCaptchaOverStr = "已发送验证码短信";

    void Awake() override;
    bool CanGetCaptcha() const;
    bool GettingCaptcha() const { return gettingCaptcha; }
    void Init() { SetCaptchaButton(false); }
    void SetCaptchaButton(bool active);
    void CheckRelationInput() { SetCaptchaButton(CanGetCaptcha()); }
    void UrlToGetCaptcha();

private:
    void Count(unsigned remaining);
    bool gettingCaptcha = false;
};

using UserHandle = std::function<void(const BaseResponse&)>;

class UI_UserModeBase : public MonoBehaviour {
    KESH_OBJECT(UI_UserModeBase, MonoBehaviour)
public:
    std::string switchStr;
    Ptr<LabelGraphic> tipsText;

    virtual void Init() {}
    // Starts the mode's request; false, sending nothing, while a row fails.
    virtual bool UserUrl(UserHandle successHandle, UserHandle failHandle);
    virtual void CheckInputToAction() { checkAction = true; }
    virtual void UrlSuccess(const BaseResponse& form, const UserHandle& successHandle);
    virtual void UrlFail(const BaseResponse& form, const UserHandle& failHandle);
    bool CheckAction() const { return checkAction; }
    // Shows `text` for three seconds.
    void ShowTips(const std::string& text);

protected:
    // Runs every row's check (all, so every tip is current) and keeps the conjunction.
    void CheckRows(std::initializer_list<InputFormBase*> rows);
    bool checkAction = false;
};

class UI_AccountLogin : public UI_UserModeBase {
    KESH_OBJECT(UI_AccountLogin, UI_UserModeBase)
public:
    Ptr<AccountLoginInputForm> accountInput;
    Ptr<PasswordInputForm> passwordInput;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override { CheckRows({accountInput.get(), passwordInput.get()}); }
    // A login with the stored token.
    void AutoLogin();
};

class UI_PhoneLogin : public UI_UserModeBase {
    KESH_OBJECT(UI_PhoneLogin, UI_UserModeBase)
public:
    Ptr<PhoneInputForm> phoneInput;
    Ptr<CaptchaInputForm> captchaInput;
    Ptr<CaptchaButtonForm> captchaButton;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override;
};

class UI_AccountRegister : public UI_UserModeBase {
    KESH_OBJECT(UI_AccountRegister, UI_UserModeBase)
public:
    Ptr<AccountInputForm> accountInput;
    Ptr<PasswordInputForm> passwordInput;
    Ptr<ConfirmPasswordInputForm> confirmPasswordInput;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override { CheckRows({accountInput.get(), passwordInput.get(), confirmPasswordInput.get()}); }
};

class UI_PhoneRegister : public UI_UserModeBase {
    KESH_OBJECT(UI_PhoneRegister, UI_UserModeBase)
public:
    Ptr<PhoneInputForm> phoneInput;
    Ptr<CaptchaInputForm> captchaInput;
    Ptr<CaptchaButtonForm> captchaButton;
    // The password of every account created by phone: a setting of the content, none in the code.
    std::string phoneRegisterPassword;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override;
};

class UI_UserBackBase : public MonoBehaviour {
    KESH_OBJECT(UI_UserBackBase, MonoBehaviour)
public:
    Ptr<Button> button_Action;
    std::vector<Ptr<UI_UserModeBase>> modeArr;
    Ptr<LabelGraphic> text_Switch;

    void Awake() override;
    void Start() override { Init(); }
    void Update() override { UpdateAction(); }

    virtual void Init();
    virtual void UpdateAction();
    virtual void UrlSuccess(const BaseResponse&) {}
    virtual void UrlFail(const BaseResponse&) {}
    void SetActionButton(bool active);
    void SwitchMode(bool needInit);
    void ActionToUrl();
    int CurrentLoginIndex() const { return currentLoginIndex; }
    UI_UserModeBase* ActiveMode() const;

protected:
    int currentLoginIndex = 0;
};

class UI_RegisterBack;

class UI_LoginBack : public UI_UserBackBase {
    KESH_OBJECT(UI_LoginBack, UI_UserBackBase)
public:
    Ptr<UI_RegisterBack> registerBack;
    Ptr<Button> button_ToRegister;
    void Awake() override;
    void ToRegisterBack();
};

class UI_RegisterBack : public UI_UserBackBase {
    KESH_OBJECT(UI_RegisterBack, UI_UserBackBase)
public:
    Ptr<UI_LoginBack> loginBack;
    void ReturnToLoginBack();
};

}  // namespace kesh
