#pragma once
// The account-login kit: a login front end over UserModule on the kit's own canvas and window
// manager (ALWindowLayer). A host starts it once (AccountLoginSystem::StartSystem), opens the
// login window with a completion callback and receives the login reply. The last account is kept
// in the kit's own store; a remembered password and the token only in the platform's secret store.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/service/ALWindowLayer.h"
#include "kits/service/UserModule.h"

namespace kesh {

class SpineEntity;

class AccountLoginSettings : public ScriptableObject {
    KESH_OBJECT(AccountLoginSettings, ScriptableObject)
public:
    std::string projectName;
    // The kit's switch for the run.
    static bool& supportAccountLoginSystem() { return Run().supportAccountLoginSystem; }

    // The asset "AccountLoginSettings"; none, with an error, while the content has none.
    static AccountLoginSettings* Instance();
    void StartAntiSystem();
    void Register();
    void Login();

    // One run's state, made fresh at every engine start.
    struct RunData {
        bool supportAccountLoginSystem = true;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class AccountLoginSystem {
public:
    static constexpr const char* AccountLoginSystemVersion = "1.0.0";
    static Event<void()>& OnBusyStateChanged() { return Run().OnBusyStateChanged; }

    static AccountLoginSystem& Instance();
    void StartSystem(const std::string& projectName, bool isLandscape, bool testMode);
    bool StartSystemIfNecessary(const std::string& projectName, bool isLandscape, bool testMode);
    static bool IsEnable() { return AccountLoginSettings::supportAccountLoginSystem(); }
    const std::string& ProjectName() const { return _projectName; }
    bool IsLandScape() const { return _isLandscape; }
    bool IsStarted() const { return _isStarted; }
    static bool IsFullDisplay();
    static void OpenLoginWindow();
    // Registers the three windows with the kit's window manager (once).
    static void RegisterWindows();

private:
    static void RaiseBusy() { OnBusyStateChanged().Invoke(); }
    bool _isStarted = false;
    std::string _projectName;
    bool _isLandscape = true;
    bool _isTestMode = false;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        // The kit's windows are known from the start of every run.
        RunData() { RegisterWindows(); }
        Event<void()> OnBusyStateChanged;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

// The three outside pages; their addresses are settings.
class LoginConfig {
public:
    static std::string& agreementUrl() { return Run().agreementUrl; }
    static std::string& retrieveUrl() { return Run().retrieveUrl; }

    static void UserAgreement() { OpenURL(agreementUrl()); }
    static void PrvacyProlicy() { OpenURL(agreementUrl()); }
    static void ForgotPassword() { OpenURL(retrieveUrl()); }
    // Through the platform's opener: http and https only, never a shell.
    static bool OpenURL(const std::string& url);

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::string agreementUrl = "https://www.pellan.com/Privacy/Web/privacy_cn.htm";
        std::string retrieveUrl = "https://service.pellan.com/serverstore/service/#/retrieve";
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class UsersAndPrivacy : public MonoBehaviour {
    KESH_OBJECT(UsersAndPrivacy, MonoBehaviour)
public:
    Ptr<Button> userAgreementBtn;
    Ptr<Button> prvacyProlicyBtn;
    void Awake() override;
    void ClickUserAgreementBtn() { LoginConfig::UserAgreement(); }
    void ClickPrvacyProlicyBtn() { LoginConfig::PrvacyProlicy(); }
};

class InputTextItem : public MonoBehaviour {
    KESH_OBJECT(InputTextItem, MonoBehaviour)
public:
    Ptr<InputField> _inputField;
    // Shown over an empty field.
    Ptr<GameObject> promptMessage;

    void Awake() override;
    std::string GetInputValue() const { return _inputField ? _inputField->text : ""; }
    void SetInpuValue(const std::string& value);
    // 0 standard text, 7 masked password.
    void SetContentType(int type);
    void InputEnd() {}

private:
    void Refresh(const std::string& text);
};

// Shows its title and message; its confirm button closes it.
class InformationWindow : public ALWindow {
    KESH_OBJECT(InformationWindow, ALWindow)
public:
    static constexpr const char* WINDOW_NAME = "Information";
    static constexpr const char* RESOURCE_NAME = "InformationWindow";
    Ptr<LabelGraphic> _messageInfo;
    Ptr<LabelGraphic> _titleInfo;
    Ptr<Button> confirmBtn;

    static void Open(const std::string& titleInfo, const std::string& errorInfo);
    static bool IsOpen();
    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;
};

// False for a server message that cannot be shown: only Latin letters (an error code word), one
// naming the administrator, or none (an empty one too).
bool IsCharCorrect(const std::string* value);

class UserLoginWindow : public ALWindow {
    KESH_OBJECT(UserLoginWindow, ALWindow)
public:
    using Callback = std::function<void(const LoginSuccessResponse&)>;
    static constexpr const char* WINDOW_NAME = "UserLogin";
    static constexpr const char* RESOURCE_NAME = "UserLoginWindow";
    // The kit's store name of the last account, and the secret-store key of a remembered password.
    static constexpr const char* AccountKey = "AccountSystem_account";
    static constexpr const char* PasswordKey = "AccountSystem_password";

    Ptr<InputTextItem> account;
    Ptr<InputTextItem> passWord;
    Ptr<Toggle> agreementBtn;
    Ptr<Toggle> agreeSavedPassBtn;
    Ptr<Button> confirmBtn;
    Ptr<Button> registerBtn;
    Ptr<Button> forgotBtn;
    // A login request runs (shared by every login window).
    static bool& isBusy() { return Run().isBusy; }

    static void Open(bool closeCurrent) { Open(nullptr, closeCurrent); }
    static void Open(Callback callback, bool closeCurrent);
    static bool IsOpen();
    static void Login(const std::string& name, const std::string& pass, ReplyAction<LoginSuccessResponse> success, FailAction fail);
    static void LoginByToken(ReplyAction<TokenLoginResponse> success, FailAction fail);

    void OnAwake() override;
    void OnShowIng(const ScreenArgs& args) override;
    void OnClickConfirm();
    void OnClickRegister() { UserRegisterWindowOpen(); }
    void OnClickForgot() { LoginConfig::ForgotPassword(); }

private:
    static void UserRegisterWindowOpen();
    void OnLoginSuccess(const LoginSuccessResponse& reply);
    void OnLoginFail(const FailResponse& reply);
    Callback antiSystem;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        bool isBusy = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class UserRegisterWindow : public ALWindow {
    KESH_OBJECT(UserRegisterWindow, ALWindow)
public:
    static constexpr const char* WINDOW_NAME = "UserRegister";
    static constexpr const char* RESOURCE_NAME = "UserRegisterWindow";
    static constexpr const char* SendLabel = "发送验证码";

    Ptr<InputTextItem> account;
    Ptr<InputTextItem> passWord;
    Ptr<InputTextItem> phoneNumber;
    Ptr<InputTextItem> verificationCode;
    Ptr<Button> sendSmsBtn;
    Ptr<LabelGraphic> sendSmsBtnText;
    Ptr<Toggle> agreementBtn;
    Ptr<Toggle> eyeBtn;
    Ptr<Button> confirmBtn;
    Ptr<Button> backBtn;
    Ptr<GameObject> eyeAnim;
    float secound = 0;

    ~UserRegisterWindow() override;
    static void Open(bool closeCurrent);
    static bool IsOpen();
    bool SmsIsBusy() const { return smsIsBusy; }
    static void Register(const std::string& accountID, const std::string& password, const std::string& nickname, const std::string& phone,
                         const std::string& captcha, ReplyAction<SuccessResponse> success, FailAction fail);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnClosed() override;
    void OnEye(bool on);
    void OnClickConfirm();
    void OnClickSendSms();
    void OnClickBack() { AccountLoginSystem::OpenLoginWindow(); }

private:
    void StartCountdown();
    void CountdownStep();
    void StopCountdown();
    bool smsIsBusy = false;
    int countdownWait = 0;
    std::unique_ptr<SpineEntity> _seEye;
};

}  // namespace kesh
