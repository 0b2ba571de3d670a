/*
 * Runs the account kit's login and registration windows on the shipped templates and checks what
 * they send, show and store. The fixture copies the templates into the test content and starts the
 * system; its helpers open a window, fill in the fields and read the information window. A login
 * test presses confirm and runs frames until the shared busy flag falls or the host is called. The
 * account name is kept in the preference store, while a remembered password belongs in the secret
 * store alone. Other tests cover text filtering, canvas scaling, outside pages and message boxes.
 */
#include "kits/service/AccountLoginSystem.h"

#include <fstream>

#include "engine/core/Lifecycle.h"
#include "engine/scene/Application.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/service/AccountSystemSaveSystem.h"
#include "kits/service/Visitor.h"
#include "tests/kits/service/ServiceTestSupport.h"

namespace {

using namespace kesh;

// The kit on the shipped window templates, against the fake back end.
class AccountLoginSystemTest : public test::ServiceTest {
protected:
    void WriteExtraContent() override {
        for (const char* file : {"ALCanvas.json", "ALDarkModal.json", "AccountLoginSettings.json", "Windows/UserLoginWindow.json",
                                 "Windows/UserRegisterWindow.json", "Windows/InformationWindow.json"}) {
            // A file that cannot be opened reads as empty text rather than stopping here, so a
            // wrong name in the list shows up only later, when its template is used.
            std::ifstream in(test::SourceDir() / "content/Resources" / file);
            WriteContent(std::string("Resources/") + file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    void SetUp() override {
        ServiceTest::SetUp();
        // Starting the system also makes the kit's canvas; StartingTwiceMakesOneCanvas reads it
        // before opening a window.
        AccountLoginSystem::Instance().StartSystem("pellan", true, false);
    }
    void TearDown() override {
        ServiceTest::TearDown();
    }

    // The Step gives the new window a frame before a test reads its fields. The result is null if
    // the window is not open or is of another class.
    UserLoginWindow* OpenLogin(UserLoginWindow::Callback callback = nullptr) {
        UserLoginWindow::Open(std::move(callback), false);
        Step();
        return dynamic_cast<UserLoginWindow*>(ALGUIControl::GetWindow(UserLoginWindow::WINDOW_NAME));
    }
    UserRegisterWindow* OpenRegister() {
        UserRegisterWindow::Open(false);
        Step();
        return dynamic_cast<UserRegisterWindow*>(ALGUIControl::GetWindow(UserRegisterWindow::WINDOW_NAME));
    }
    // Overwrites whatever the window restored from the stores when it opened, so a test states all
    // four inputs itself.
    static void Fill(UserLoginWindow* w, const std::string& account, const std::string& password, bool agree, bool remember) {
        w->account->SetInpuValue(account);
        w->passWord->SetInpuValue(password);
        w->agreementBtn->SetIsOn(agree);
        w->agreeSavedPassBtn->SetIsOn(remember);
    }
    // The information window's title and message, or ("", "") when it is not open.
    std::pair<std::string, std::string> Information() {
        if (!InformationWindow::IsOpen()) return {};
        auto* w = dynamic_cast<InformationWindow*>(ALGUIControl::GetWindow(InformationWindow::WINDOW_NAME));
        return {w->_titleInfo->GetText(), w->_messageInfo->GetText()};
    }
    void CloseInformation() { ALGUIControl::CloseWindow(InformationWindow::WINDOW_NAME); }
};

TEST_F(AccountLoginSystemTest, ASuccessfulLoginKeepsTheAccountAndCallsTheHostOnce) {
    int calls = 0;
    std::string token;
    UserLoginWindow* w = OpenLogin([&](const LoginSuccessResponse& reply) {
        ++calls;
        token = reply.data.token;
    });
    ASSERT_TRUE(w);
    EXPECT_TRUE(UserLoginWindow::IsOpen());
    EXPECT_FALSE(w->agreementBtn->isOn()) << "no saved account yet";
    Fill(w, fake::ServiceFake::Account, fake::ServiceFake::Password, true, false);
    w->confirmBtn->onClick.Invoke();
    w->confirmBtn->onClick.Invoke();  // busy: sends nothing
    EXPECT_TRUE(UserLoginWindow::isBusy());
    // Waits for the first call, then settles, so that a second call or a second request would have
    // time to arrive before both are compared with 1.
    RunUntil([&] { return calls > 0; });
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(token, fake::ServiceFake::LoginToken);
    EXPECT_EQ(RequestsTo("playerLogin").size(), 1u);
    EXPECT_FALSE(UserLoginWindow::isBusy());
    EXPECT_FALSE(UserLoginWindow::IsOpen());
    EXPECT_EQ(PreferenceStore::GetString("AccountSystem_AccountSystem_account"), fake::ServiceFake::Account);
    // Remember-password off: the password is nowhere.
    EXPECT_FALSE(StoredAnywhere(fake::ServiceFake::Password));
    EXPECT_FALSE(log.Contains(fake::ServiceFake::Password));

    w = OpenLogin();  // the saved account comes back with the agreement on
    EXPECT_EQ(w->account->GetInputValue(), fake::ServiceFake::Account);
    EXPECT_EQ(w->passWord->GetInputValue(), "");
    EXPECT_TRUE(w->agreementBtn->isOn());
    EXPECT_FALSE(w->agreeSavedPassBtn->isOn());
}

// Follows one password through its life: a successful login with remember on stores it, the next
// window restores it, and a refused login erases it together with the account.
TEST_F(AccountLoginSystemTest, ARememberedPasswordLivesInTheSecretStoreOnlyAndAFailureForgetsBoth) {
    UserLoginWindow* w = OpenLogin();
    Fill(w, fake::ServiceFake::Account, fake::ServiceFake::Password, true, true);
    w->OnClickConfirm();
    RunUntil([&] { return !UserLoginWindow::isBusy(); });
    EXPECT_EQ(SecretStore::Get(UserLoginWindow::PasswordKey), fake::ServiceFake::Password);
    // Writes the store to its file first, so that the search below reads the current values and
    // not an older state of the file.
    PreferenceStore::Save();
    EXPECT_EQ(DataFile(PreferenceStore::FilePath()).find(fake::ServiceFake::Password), std::string::npos);
    EXPECT_FALSE(InDataFolder(fake::ServiceFake::Password));
    EXPECT_FALSE(InDataFolder(fake::ServiceFake::LoginToken));

    w = OpenLogin();
    EXPECT_EQ(w->passWord->GetInputValue(), fake::ServiceFake::Password);
    EXPECT_TRUE(w->agreeSavedPassBtn->isOn());
    // Only the password changes. The account and both switches are what the window restored, so
    // the agreement is already on and the request goes out.
    w->passWord->SetInpuValue("wrong-pass");
    w->OnClickConfirm();
    RunUntil([&] { return !UserLoginWindow::isBusy(); });
    Step();
    EXPECT_EQ(Information(), (std::pair<std::string, std::string>{"错  误", "账号或密码错误"}));
    EXPECT_TRUE(UserLoginWindow::IsOpen());
    CloseInformation();
    // Closed and opened again because the fields are filled from the stores on opening. Empty
    // fields and switches turned off show that the failure cleared both saved values.
    ALGUIControl::CloseWindow(UserLoginWindow::WINDOW_NAME);
    w = OpenLogin();
    EXPECT_EQ(w->account->GetInputValue(), "");
    EXPECT_EQ(w->passWord->GetInputValue(), "");
    EXPECT_FALSE(w->agreementBtn->isOn());
    EXPECT_FALSE(w->agreeSavedPassBtn->isOn());
    EXPECT_FALSE(StoredAnywhere(fake::ServiceFake::Password));
}

TEST_F(AccountLoginSystemTest, WithoutTheAgreementNothingIsSent) {
    UserLoginWindow* w = OpenLogin();
    Fill(w, fake::ServiceFake::Account, fake::ServiceFake::Password, false, false);
    w->OnClickConfirm();
    // The refusal is shown within the click itself, so no frame is run before it is read.
    EXPECT_EQ(Information(), (std::pair<std::string, std::string>{"登录失败", "请阅读并同意协议。"}));
    EXPECT_FALSE(UserLoginWindow::isBusy());
    // Gives a request that had been sent after all the time to reach the fake before the list is
    // checked.
    Settle();
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(AccountLoginSystemTest, APasswordAnOlderInstallationLeftInTheStoreMovesToTheSecretStore) {
    PreferenceStore::SetString("AccountSystem_AccountSystem_password", "legacy-pass1");
    PreferenceStore::SetString("AccountSystem_AccountSystem_account", "ann01");
    // Opening the window does the move: it fills in the password, writes it to the secret store
    // and deletes the old key. Both old values must therefore be in the store before this line.
    UserLoginWindow* w = OpenLogin();
    EXPECT_EQ(w->passWord->GetInputValue(), "legacy-pass1");
    EXPECT_TRUE(w->agreeSavedPassBtn->isOn());
    EXPECT_FALSE(PreferenceStore::HasKey("AccountSystem_AccountSystem_password"));
    EXPECT_EQ(SecretStore::Get(UserLoginWindow::PasswordKey), "legacy-pass1");
}

// Takes a pointer, and null counts as not shown, just like empty text. The single word
// TokenInvalid is held back, while Error 500 is shown; a text that sends the user to the
// administrator is held back even though it is a plain sentence.
TEST(AccountLoginIsCharCorrect, CodeWordsAndAdministratorTextsAreNotShown) {
    struct Case {
        const char* message;
        bool shown;
    } cases[] = {{"TokenInvalid", false}, {"账号或密码错误", true}, {"请联系管理员", false}, {"Error 500", true}, {"", false}};
    for (const Case& c : cases) {
        std::string message = c.message;
        EXPECT_EQ(IsCharCorrect(&message), c.shown) << c.message;
    }
    EXPECT_FALSE(IsCharCorrect(nullptr));
}

TEST_F(AccountLoginSystemTest, RegistrationChecksItsFieldsInOrderBeforeSending) {
    UserRegisterWindow* w = OpenRegister();
    ASSERT_TRUE(w);
    struct Case {
        bool agree;
        std::string account, password, phone, code, message;
    };
    // Each row spoils one field and leaves the others valid, so the message tells which check
    // stopped it. 1ann0 has a valid length of 5 but starts with a digit, pass has 4 characters
    // where 8 are needed, and 1380000 has 7 digits instead of 11.
    const std::vector<Case> cases = {
        {false, "ann01", "pass1234", "13800000000", "123456", "请阅读并同意协议。"},
        {true, "1ann0", "pass1234", "13800000000", "123456", "帐号以英文字母开头，仅限英文字母、数字、下划线，长度5~16位。"},
        {true, "ann01", "pass", "13800000000", "123456", "密码仅限英文字母、数字、下划线，长度8~16位。"},
        {true, "ann01", "pass1234", "1380000", "123456", "手机号错误。"},
        {true, "ann01", "pass1234", "13800000000", "", "验证码不能为空。"},
    };
    for (const Case& c : cases) {
        w->agreementBtn->SetIsOn(c.agree);
        w->account->SetInpuValue(c.account);
        w->passWord->SetInpuValue(c.password);
        w->phoneNumber->SetInpuValue(c.phone);
        w->verificationCode->SetInpuValue(c.code);
        w->OnClickConfirm();
        EXPECT_EQ(Information(), (std::pair<std::string, std::string>{"错  误", c.message})) << c.message;
        // Closed so that the next row cannot pass on a message left over from this one.
        CloseInformation();
    }
    Settle();
    EXPECT_TRUE(fake.Requests().empty());

    // The last row left every other field valid, so filling in the code is enough for the form to
    // go through.
    w->verificationCode->SetInpuValue("123456");
    w->OnClickConfirm();
    RunUntil([&] { return UserLoginWindow::IsOpen(); });
    EXPECT_FALSE(UserRegisterWindow::IsOpen());
    EXPECT_TRUE(log.Contains("注册成功 打开登录窗口"));
    // Both sides are compared as parsed JSON, so the order of the members does not matter. The
    // nickname is sent as empty text.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("register").at(0).body), (nlohmann::json{{"operateType", 0},
                                                                                        {"account", "ann01"},
                                                                                        {"password", "pass1234"},
                                                                                        {"nickName", ""},
                                                                                        {"phone", "13800000000"},
                                                                                        {"captcha", "123456"}}));
}

TEST_F(AccountLoginSystemTest, EachSmsSendStartsAFullCountdownAndASendDuringOneDoesNothing) {
    UserRegisterWindow* w = OpenRegister();
    w->OnClickSendSms();
    // This title has one space between its characters where the confirm checks have two, and the
    // comparison is exact.
    EXPECT_EQ(Information(), (std::pair<std::string, std::string>{"错 误", "手机号格式错误。"}));
    CloseInformation();
    w->phoneNumber->SetInpuValue("13800000000");
    // Each round presses the button twice: the first press starts at 60, and the one after 30
    // seconds must neither send nor reset the count, so the label reads 30. Four presses in two
    // rounds thus make two requests. The second round must start at 60 again, although 70 seconds
    // have passed since the first send.
    for (int round = 0; round < 2; ++round) {
        w->OnClickSendSms();
        EXPECT_TRUE(w->SmsIsBusy());
        EXPECT_EQ(w->sendSmsBtnText->GetText(), "60");
        EXPECT_FALSE(w->sendSmsBtn->IsInteractable());
        StepSeconds(30.0f);
        w->OnClickSendSms();  // ignored
        EXPECT_EQ(w->sendSmsBtnText->GetText(), "30");
        StepSeconds(30.0f);
        // One more frame after the full 60 seconds, so that the countdown can end and put the
        // label and button back.
        Step();
        EXPECT_FALSE(w->SmsIsBusy());
        EXPECT_EQ(w->sendSmsBtnText->GetText(), "发送验证码");
        EXPECT_TRUE(w->sendSmsBtn->IsInteractable());
        StepSeconds(10.0f);  // 70 seconds between the two sends
    }
    Settle();
    EXPECT_EQ(RequestsTo("sendSms").size(), 2u);
    EXPECT_TRUE(log.Contains("发送成功"));

    // A third send makes sure a countdown is running when the window closes. The busy flag and the
    // label must be back at once, without a frame in between.
    w->OnClickSendSms();
    ALGUIControl::CloseWindow(UserRegisterWindow::WINDOW_NAME);  // closing ends the countdown
    EXPECT_FALSE(w->SmsIsBusy());
    EXPECT_EQ(w->sendSmsBtnText->GetText(), "发送验证码");
}

TEST_F(AccountLoginSystemTest, ALoginWindowGoneBeforeItsReplyIsNotReachedAndTheKitIsNoLongerBusy) {
    UserLoginWindow* w = OpenLogin();
    // Remember is on, so a reply that still reached the window would save the password. Its
    // absence from the secret store is the proof that none did.
    Fill(w, fake::ServiceFake::Account, fake::ServiceFake::Password, true, true);
    w->OnClickConfirm();
    ALGUIControl::CleanWindow(UserLoginWindow::WINDOW_NAME);
    Step();
    Settle();
    // The busy flag is shared by the login windows, not held by one of them. It has to be released
    // even though the window that raised it is gone, or a later login would be refused as busy.
    EXPECT_FALSE(UserLoginWindow::isBusy());
    EXPECT_FALSE(SecretStore::Get(UserLoginWindow::PasswordKey));
}

// The reply is already waiting when the window is cleaned away: it is delivered in the frame the
// window is still being destroyed in, and must not reach it either.
TEST_F(AccountLoginSystemTest, AReplyDeliveredWhileItsWindowIsBeingDestroyedIsNotReached) {
    UserLoginWindow* w = OpenLogin();
    Fill(w, fake::ServiceFake::Account, fake::ServiceFake::Password, true, true);
    w->OnClickConfirm();
    // Waits for the reply without running a frame, so it is complete but has not been handed to
    // its callback.
    ASSERT_TRUE(HttpClient::WaitForCompletion(20));
    ALGUIControl::CleanWindow(UserLoginWindow::WINDOW_NAME);
    // Delivered by hand right after the window is cleaned away, with no Step in between, so that
    // the reply meets a window still on its way out.
    HttpClient::DeliverCompletions();
    EXPECT_FALSE(UserLoginWindow::isBusy());
    EXPECT_FALSE(SecretStore::Get(UserLoginWindow::PasswordKey));
    // Runs on and looks again, so that a password saved late, after the delivery, would be caught
    // too.
    Settle();
    EXPECT_FALSE(SecretStore::Get(UserLoginWindow::PasswordKey));
}

TEST_F(AccountLoginSystemTest, StartingTwiceMakesOneCanvasAndLeavesTheOtherKitAlone) {
    // Kept to compare by address: a second start and CheckCreate(true) must both leave this same
    // object in place, with the window layer still belonging to it.
    GameObject* canvas = ALCanvas::Instance().canvasObject.get();
    ASSERT_TRUE(canvas);
    AccountLoginSystem::Instance().StartSystem("pellan", true, false);
    ALCanvas::CheckCreate(true);
    EXPECT_EQ(ALCanvas::Instance().canvasObject.get(), canvas);
    EXPECT_EQ(ALGUIControl::WindowLayer(), ALCanvas::Instance().windowLayer.get());
    int changes = 0;
    // Removed again at the end, because the event outlives the test while the lambda counts into a
    // local variable.
    Delegate<void()> count(this, "count", [&] { ++changes; });
    AccountLoginSystem::OnBusyStateChanged().Add(count);
    OpenLogin();
    // Opening the window is enough to raise the event; no login has been sent.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(ALGUIControl::CurrentWindowName(), UserLoginWindow::WINDOW_NAME);
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
    EXPECT_FALSE(AntiGUIControl::GetDarkModal());
    ASSERT_TRUE(ALGUIControl::GetDarkModal());
    EXPECT_FLOAT_EQ(ALGUIControl::GetDarkModal()->darkImage->color.a, 0.175f);
    AccountLoginSystem::OnBusyStateChanged().Remove(count);
}

// 2340 by 1080 is a ratio of about 2.17 and 1920 by 1080 about 1.78, and the switch lies between
// them. In landscape the longer screen gives 1 and the other 0; the portrait rows pass the same
// sizes and expect the opposite.
TEST(ALCanvasMatch, LongScreensMatchTheOtherSide) {
    struct Case {
        bool landscape;
        int width, height;
        float match;
    } cases[] = {{true, 2340, 1080, 1}, {true, 1920, 1080, 0}, {false, 2340, 1080, 0}, {false, 1920, 1080, 1}};
    for (const Case& c : cases) EXPECT_EQ(ALCanvas::MatchFor(c.landscape, c.width, c.height), c.match) << c.width << " " << c.landscape;
}

TEST_F(AccountLoginSystemTest, OutsidePagesOpenOnlyOverTheWeb) {
    // The list of opened addresses may hold entries from earlier tests, so the new ones are found
    // by their offset from this count. The two refused schemes must return false and add nothing,
    // which leaves exactly two.
    size_t before = Application::OpenedURLs().size();
    LoginConfig::UserAgreement();
    LoginConfig::ForgotPassword();
    EXPECT_FALSE(LoginConfig::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(LoginConfig::OpenURL("javascript:alert(1)"));
    ASSERT_EQ(Application::OpenedURLs().size(), before + 2);
    EXPECT_TRUE(Application::OpenedURLs()[before].ends_with("/Privacy/Web/privacy_cn.htm"));
    EXPECT_TRUE(Application::OpenedURLs()[before + 1].ends_with("/serverstore/service/#/retrieve"));
}

TEST_F(AccountLoginSystemTest, MessageBoxesCloseOnlyWhenOpen) {
    GameObject* go = GameObject::Create("Tip");
    auto* box = go->AddComponent<TipMessageBox>();
    int closed = 0;
    // Counts close events through a shared handler, which is removed at the end because it writes
    // to a local variable.
    Delegate<void(ALMessageBox*)> count(this, "closed", [&](ALMessageBox*) { ++closed; });
    ALMessageBox::On_ClosedHandle().Add(count);
    // Closing a box that has not been opened must not raise the event. After one open and one
    // close the count is 1, and the box's object is inactive.
    box->CloseMessageBox();
    EXPECT_EQ(closed, 0);
    box->OpenMessageBox();
    EXPECT_TRUE(box->IsShowed());
    box->CloseMessageBox();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(box->IsClosed());
    EXPECT_FALSE(go->activeSelf());
    ALMessageBox::On_ClosedHandle().Remove(count);
}

}  // namespace
