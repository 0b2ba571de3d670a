/*
 * Drives the account and phone panels end to end: each test builds an object tree in code, types
 * into the input fields, steps frames, then reads back tips, button states and the requests that
 * reached the fake service. MakePanel comes first because it creates the inactive root; the mode
 * helpers then hang their rows under the panel, and Show switches the tree on. Modes are numbered
 * in the order they are added, which is the order SwitchMode walks through. Input takes effect
 * only once a frame has run, so a Step stands between typing and checking.
 */
#include "kits/service/panels/AccountInputForm.h"
#include "kits/service/panels/AccountLoginInputForm.h"
#include "kits/service/panels/CaptchaButtonForm.h"
#include "kits/service/panels/CaptchaInputForm.h"
#include "kits/service/panels/ConfirmPasswordInputForm.h"
#include "kits/service/panels/InputFormBase.h"
#include "kits/service/panels/PasswordInputForm.h"
#include "kits/service/panels/PhoneInputForm.h"
#include "kits/service/panels/UI_AccountLogin.h"
#include "kits/service/panels/UI_AccountRegister.h"
#include "kits/service/panels/UI_LoginBack.h"
#include "kits/service/panels/UI_PhoneLogin.h"
#include "kits/service/panels/UI_PhoneRegister.h"
#include "kits/service/panels/UI_RegisterBack.h"
#include "kits/service/panels/UI_UserBackBase.h"

#include "engine/core/Lifecycle.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"
#include "tests/kits/service/ServiceTestSupport.h"

namespace {

using namespace kesh;

// Panels built in code: every object is made under an inactive root, so that the components
// wake with their fields set once the root is switched on.
class PanelsTest : public test::ServiceTest {
protected:
    void TearDown() override {
        ServiceTest::TearDown();
    }

    // A null parent makes a root object, which is how MakePanel creates the top of the tree.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr, true);
    }
    static Text* Label(GameObject* parent, const std::string& name) { return Child(parent, name)->AddComponent<Text>(); }

    // The member pointer lets one helper fill the differently named input field of each row type.
    // Row is deduced from it, so a field declared in a base class would give the base type and
    // create the wrong component. The InputField sits on the same object as the row, which Type
    // relies on.
    template <class Row>
    static Row* MakeRow(GameObject* parent, const std::string& name, Ptr<InputField> Row::*field) {
        GameObject* go = Child(parent, name);
        auto* input = go->AddComponent<InputField>();
        auto* row = go->AddComponent<Row>();
        row->*field = input;
        row->text_Tips = Label(go, "Tips");
        return row;
    }
    // The button takes its phone number from the linked row, and stays disabled until that row
    // holds a valid one.
    static CaptchaButtonForm* MakeCaptchaButton(GameObject* parent, InputFormBase* phoneRow) {
        GameObject* go = Child(parent, "Captcha");
        auto* form = go->AddComponent<CaptchaButtonForm>();
        form->button_GetCaptcha = go->AddComponent<Button>();
        form->text_Captcha = Label(go, "Label");
        form->relationInputForm = phoneRow;
        return form;
    }

    // The root is switched off before the panel is added, so everything hung below it later is
    // still asleep while its fields are being set. A second call in one test would replace the
    // root that Show acts on.
    template <class Panel>
    Panel* MakePanel() {
        root = GameObject::Create("Root", nullptr, true);
        root->SetActive(false);
        GameObject* go = Child(root, "Panel");
        auto* panel = go->AddComponent<Panel>();
        panel->button_Action = Child(go, "Action")->AddComponent<Button>();
        panel->text_Switch = Label(go, "Switch");
        return panel;
    }
    // Appending to modeArr fixes the mode's index, so the order of these calls matters. The first
    // one added is the mode shown at the start, and switchStr is both the object's name and the
    // panel's switch label while that mode is current.
    template <class Mode>
    Mode* AddMode(UI_UserBackBase* panel, const std::string& switchStr) {
        GameObject* go = Child(panel->gameObject(), switchStr);
        auto* mode = go->AddComponent<Mode>();
        mode->switchStr = switchStr;
        mode->tipsText = Label(go, "ModeTips");
        panel->modeArr.emplace_back(mode);
        return mode;
    }
    UI_AccountRegister* AccountRegister(UI_UserBackBase* panel) {
        auto* mode = AddMode<UI_AccountRegister>(panel, "账号注册");
        mode->accountInput = MakeRow(mode->gameObject(), "Account", &AccountInputForm::input_Account);
        mode->passwordInput = MakeRow(mode->gameObject(), "Password", &PasswordInputForm::input_Password);
        mode->confirmPasswordInput = MakeRow(mode->gameObject(), "Confirm", &ConfirmPasswordInputForm::input_ConfirmPassword);
        // The confirm row compares its text with this row's, so it has to be linked before the
        // tree wakes.
        mode->confirmPasswordInput->passwordInput = mode->passwordInput;
        return mode;
    }
    // Serves both phone login and phone registration, which have the same three rows under the
    // same field names.
    template <class Mode>
    Mode* PhoneMode(UI_UserBackBase* panel, const std::string& name) {
        auto* mode = AddMode<Mode>(panel, name);
        mode->phoneInput = MakeRow(mode->gameObject(), "Phone", &PhoneInputForm::input_Phone);
        mode->captchaInput = MakeRow(mode->gameObject(), "Code", &CaptchaInputForm::input_Captcha);
        mode->captchaButton = MakeCaptchaButton(mode->gameObject(), mode->phoneInput.get());
        return mode;
    }
    UI_AccountLogin* AccountLogin(UI_UserBackBase* panel) {
        auto* mode = AddMode<UI_AccountLogin>(panel, "账号登录");
        mode->accountInput = MakeRow(mode->gameObject(), "Account", &AccountLoginInputForm::input_Account);
        mode->passwordInput = MakeRow(mode->gameObject(), "Password", &PasswordInputForm::input_Password);
        return mode;
    }
    void Show() {
        root->SetActive(true);
        Step(2);
    }
    static std::string Tip(InputFormBase* row) { return row->text_Tips->GetText(); }
    // Sets the text directly on the field beside the row; a row without an InputField is left
    // alone.
    static void Type(InputFormBase* row, const std::string& text) {
        if (auto* field = row->GetComponent<InputField>()) field->SetText(text);
    }

    GameObject* root = nullptr;
};

TEST_F(PanelsTest, APanelStartsOnItsFirstModeAndThreeSwitchesComeBackToIt) {
    auto* panel = MakePanel<UI_RegisterBack>();
    AccountRegister(panel);
    PhoneMode<UI_PhoneRegister>(panel, "手机注册");
    AccountLogin(panel);
    Show();
    // Each pass checks first and switches afterwards, so the last 0 is seen after the third switch
    // and proves the wrap from mode 2. The fourth switch, after that check, is not looked at.
    for (int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(panel->CurrentLoginIndex(), expected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->modeArr[i]->gameObject()->activeSelf(), i == expected) << expected << " " << i;
        EXPECT_EQ(panel->text_Switch->GetText(), panel->modeArr[expected]->switchStr);
        panel->SwitchMode(false);
    }
}

TEST_F(PanelsTest, RowsShowTheirTipsEveryFrameAndTheActionWaitsForAllOfThem) {
    auto* panel = MakePanel<UI_RegisterBack>();
    auto* mode = AccountRegister(panel);
    Show();
    struct Case {
        std::string account, password, confirm;
        std::string accountTip, passwordTip, confirmTip;
        bool action;
    };
    // The values sit on the edges of the limits: 4 and 17 characters fail for an account of 5 to
    // 16, while 13 fails and 8 passes for a password of 8 to 12. A mismatch is reported only when
    // the password itself is valid, so "pass" against "other" leaves the confirm tip empty.
    const std::vector<Case> cases = {
        {"abcd", "", "", "账号名需5至16位", "密码需8至12位", "", false},
        {"abcde", "", "", "", "密码需8至12位", "", false},
        {"账号名五个", "pass1234", "pass1234", "", "", "", true},                      // five characters, not fifteen bytes
        {"\U0001F600\U0001F600\U0001F600", "pass1234", "pass1234", "", "", "", true},  // six UTF-16 units
        {"abcdefghijklmnopq", "pass1234", "pass1234", "账号名需5至16位", "", "", false},
        {"abcde", "pass1234", "pass12345", "", "", "密码不一致", false},
        {"abcde", "pass", "other", "", "密码需8至12位", "", false},  // only the password row complains
        {"abcde", "pass12345678x", "pass12345678x", "", "密码需8至12位", "", false},
    };
    // One panel goes through all cases without a reset, so a tip left over from the case before
    // would fail the next.
    for (const Case& c : cases) {
        Type(mode->accountInput.get(), c.account);
        Type(mode->passwordInput.get(), c.password);
        Type(mode->confirmPasswordInput.get(), c.confirm);
        Step();
        SCOPED_TRACE(c.account + "/" + c.password + "/" + c.confirm);
        EXPECT_EQ(Tip(mode->accountInput.get()), c.accountTip);
        EXPECT_EQ(Tip(mode->passwordInput.get()), c.passwordTip);
        EXPECT_EQ(Tip(mode->confirmPasswordInput.get()), c.confirmTip);
        EXPECT_EQ(panel->button_Action->IsInteractable(), c.action);
    }
}

TEST_F(PanelsTest, TheSmsButtonCountsDownSixtySecondsAfterASuccessfulRequest) {
    auto* panel = MakePanel<UI_RegisterBack>();
    auto* mode = PhoneMode<UI_PhoneRegister>(panel, "手机注册");
    Show();
    CaptchaButtonForm* button = mode->captchaButton.get();
    EXPECT_FALSE(button->button_GetCaptcha->IsInteractable()) << "no valid phone yet";
    Type(mode->phoneInput.get(), "13800000000");
    Step();
    ASSERT_TRUE(button->button_GetCaptcha->IsInteractable());
    EXPECT_EQ(button->text_Captcha->GetText(), "发送短信验证码");

    button->button_GetCaptcha->onClick.Invoke();
    // The click only starts the request; the countdown begins when the reply has arrived, so the
    // label is not read before then.
    RunUntil([&] { return button->GettingCaptcha(); });
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("sendSms").at(0).body), (nlohmann::json{{"phone", "13800000000"}}));
    // Sixty passes of one second: the first sees 60, the last sees 1, and the Step after the loop
    // lets the label and the button return to normal.
    for (int remaining = 60; remaining >= 1; --remaining) {
        EXPECT_EQ(button->text_Captcha->GetText(), "已发送验证码短信(" + std::to_string(remaining) + "秒)");
        EXPECT_FALSE(button->button_GetCaptcha->IsInteractable()) << remaining;
        button->UrlToGetCaptcha();  // ignored while counting
        StepSeconds(1.0f);
    }
    Step();
    EXPECT_FALSE(button->GettingCaptcha());
    EXPECT_EQ(button->text_Captcha->GetText(), "发送短信验证码");
    EXPECT_TRUE(button->button_GetCaptcha->IsInteractable());
    // Still one request, so the sixty calls made during the countdown sent nothing.
    EXPECT_EQ(RequestsTo("sendSms").size(), 1u);
}

TEST_F(PanelsTest, ModesSendTheirRequestsOrNone) {
    auto* panel = MakePanel<UI_LoginBack>();
    auto* phoneLogin = PhoneMode<UI_PhoneLogin>(panel, "手机登录");
    auto* phoneRegister = PhoneMode<UI_PhoneRegister>(panel, "手机注册");
    auto* login = AccountLogin(panel);
    Show();
    // Phone login: valid rows, yet nothing is sent.
    Type(phoneLogin->phoneInput.get(), "13800000000");
    // Both rows must be valid, or the button would stay disabled and the click would prove
    // nothing.
    Type(phoneLogin->captchaInput.get(), "123456");
    Step();
    ASSERT_TRUE(panel->button_Action->IsInteractable());
    panel->button_Action->onClick.Invoke();
    EXPECT_TRUE(log.Contains("该接口已经移除"));

    // Phone registration sends the configured password only.
    panel->SwitchMode(false);
    Type(phoneRegister->phoneInput.get(), "13800000000");
    Type(phoneRegister->captchaInput.get(), "123456");
    Step();
    // Called before phoneRegisterPassword is set, this must send nothing. Otherwise the path list
    // at the end would hold userRegister twice.
    panel->ActionToUrl();
    phoneRegister->phoneRegisterPassword = "20240101";
    panel->ActionToUrl();
    RunUntil([&] { return phoneRegister->tipsText->GetText() == "注册成功，请返回登录"; });

    panel->SwitchMode(false);
    Type(login->accountInput.get(), fake::ServiceFake::Account);
    Type(login->passwordInput.get(), fake::ServiceFake::Password);
    Step();
    panel->ActionToUrl();
    // Waits for any tip, not for the success text, so that an unexpected message shows up in the
    // comparison below.
    RunUntil([&] { return login->tipsText->GetText() != ""; });
    EXPECT_EQ(login->tipsText->GetText(), "登录成功：u-01");
    StepSeconds(3.1f);
    EXPECT_EQ(login->tipsText->GetText(), "") << "a tip stays three seconds";

    // Checked at the end so that the list covers the whole test: one registration and one login,
    // with nothing from phone login. In the registration body the phone number travels as the
    // account.
    Settle();
    std::vector<std::string> methods;
    for (auto& r : fake.Requests()) methods.push_back(r.path);
    EXPECT_EQ(methods, (std::vector<std::string>{"/api/pellan/userRegister", "/api/pellan/playerLogin"}));
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("userRegister").at(0).body),
              (nlohmann::json{{"operateType", 1}, {"account", "13800000000"}, {"password", "20240101"}, {"captcha", "123456"}}));
}

TEST_F(PanelsTest, TokenLoginNeedsAStoredTokenAndAPanelGoneBeforeItsReplyIsNotReached) {
    auto* panel = MakePanel<UI_LoginBack>();
    auto* login = AccountLogin(panel);
    Show();
    // With no token stored, the tip appears at once, without waiting for a reply.
    login->AutoLogin();
    EXPECT_EQ(login->tipsText->GetText(), "Token不存在，请重新登录");

    UserModule::StoreToken("expired");
    login->AutoLogin();
    RunUntil([&] { return login->tipsText->GetText() == "TokenInvalid"; });
    // A refused token is also erased, so the token found at the end can only come from the login
    // below.
    EXPECT_EQ(UserModule::StoredToken(), "");

    Type(login->accountInput.get(), fake::ServiceFake::Account);
    Type(login->passwordInput.get(), fake::ServiceFake::Password);
    Step();
    panel->ActionToUrl();
    // The panel goes while its login is still under way. The token must be stored all the same,
    // and the reply must not touch the destroyed tip label.
    Destroy(root);
    Step();
    Settle();  // the reply lands on the module only
    EXPECT_EQ(UserModule::StoredToken(), fake::ServiceFake::LoginToken);
}

}  // namespace
