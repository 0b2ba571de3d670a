#include "kits/antiaddiction/AddictionRegisterWindow.h"

#include "engine/core/EngineAccess.h"
#include "engine/scene/Application.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

// The kit with its sample document and the registration template, on 2026-06-10 at noon.
class AddictionRegisterWindowTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        // The window's template has to be in the content before Open loads it, and the clock has
        // to stand at noon before the kit starts, so that ages and hours come out the same on
        // every run.
        CopyKitFile("Windows/AntiAddictionRegister.json");
        ClockAtNoon();
        system = AntiAddictionSystem::Instance();
        ASSERT_TRUE(InitAndWait(system));
        AddictionRegisterWindow::Open();
        window = dynamic_cast<AddictionRegisterWindow*>(AntiGUIControl::GetWindow(AddictionRegisterWindow::ScreenName));
        ASSERT_TRUE(window);
        ASSERT_TRUE(AddictionRegisterWindow::IsOpen());
    }
    void TearDown() override {
        // The override is a static that outlives the fixture. Left in place, it would make later
        // tests in the same process run without a network.
        EngineAccess::ReachabilityOverride<Application>() = nullptr;
        AntiKitTest::TearDown();
    }
    void Type(const std::string& name, const std::string& number) {
        window->nameInputField->SetText(name);
        window->idInputField->SetText(number);
    }
    int RealNameRequests() const {
        int n = 0;
        for (const auto& r : fake.Requests()) n += r.path == ServiceFake::RealNamePath;
        return n;
    }
    // Confirms and waits for the reply.
    void ConfirmAndWait() {
        // Taken before the click, so that a request sent by an earlier case is not mistaken for
        // this one.
        int before = RealNameRequests();
        window->confirmBtn->onClick.Invoke();
        // Both halves are needed: the request reaches the back end before its reply is handled,
        // and a window that has not begun to send is not requesting either.
        RunUntil([&] { return RealNameRequests() > before && !window->IsRequesting(); });
        Step();
    }
    static bool BoardShows(const std::string& text) {
        for (AntiMessageBoard* b : FindObjectsOfType<AntiMessageBoard>(true))
            if (b->contentText && b->contentText->text == text) return true;
        return false;
    }
    std::string Error() const { return window->errorText->text; }

    AntiAddictionSystem* system = nullptr;
    AddictionRegisterWindow* window = nullptr;
};

TEST_F(AddictionRegisterWindowTest, EmptyFieldsAreRefusedAndTheLastErrorStaysTwoSeconds) {
    EXPECT_EQ(window->registerTipText->text, "示例实名提示");
    Type("", "110101201006150017");
    window->ClickConfirm();
    EXPECT_EQ(Error(), "身份证姓名不能为空");
    StepSeconds(1.5f);
    Type("张三", "");
    window->ClickConfirm();
    EXPECT_EQ(Error(), "请输入正确的身份证号码");
    StepSeconds(1.5f);  // 3 s after the first error: the second one restarted the 2 s
    EXPECT_EQ(Error(), "请输入正确的身份证号码");
    // The second error came at 1.5 s and is due to go at 3.5 s. This step ends at 3.7 s, just past
    // it.
    StepSeconds(0.7f);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(RealNameRequests(), 0);
    // Back does nothing; the window stays.
    window->OnBackScreenHandle();
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

TEST_F(AddictionRegisterWindowTest, AConfirmedMinorIsToldAndTheTimeChecksFollowTheNotice) {
    // Digits 7 to 14 of the number are the date of birth: 20100615 is stored as 2010-06-15. On
    // 2026-06-10 that player is still 15, so the minor's notice has to follow.
    Type("张三", "110101201006150017");
    log.Clear();
    ConfirmAndWait();
    auto got = fake.Requests();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().contentType, "application/json;charset=utf-8");
    // The members in their order.
    EXPECT_EQ(got.back().body,
              R"({"cardNo":"110101201006150017","realName":"张三","projectName":"KeshTest","ai":"110101201006150017","userId":""})");
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2010-06-15");
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_FALSE(AntiAddictionSystem::IsAdult());
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(BoardShows("实名认证成功"));
    EXPECT_TRUE(log.Contains("实名认证成功,是否成年：False"));
    // Personal data stays out of the log.
    for (const char* secret : {"110101201006150017", "张三", "2010-06-15"}) EXPECT_FALSE(log.Contains(secret)) << secret;
    ASSERT_TRUE(WarningShown());
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::underAgeWarning);
    // The start check that picks today's rule has not run here, and without a rule the time checks
    // would open the no-data warning. With this one, noon lies between 8:00 and 22:00 and nothing
    // has been played, so the checks only show the time label, a second after the closing.
    system->timeLimitData = AntiTimeLimitSetting{true, 3600, true, {8, 0, 0}, {22, 0, 0}};
    Warning()->ClickClose();
    EXPECT_TRUE(FindObjectsOfType<AntiTimeUI>(true).empty());
    StepSeconds(1.1f);
    EXPECT_EQ(FindObjectsOfType<AntiTimeUI>(true).size(), 1u);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(quits, 0);
}

TEST_F(AddictionRegisterWindowTest, OnlyAConfirmationWithABirthdayRegisters) {
    struct Case {
        const char* name;
        ServiceFake::Reply reply;
        const char* message;  // empty: registered
        const char* birthday;
    };
    // To register, a reply needs HTTP 200, result "1", isok true and a number that yields a
    // birthday. Each of the first six cases breaks one or more of these. In the last one the
    // number in the reply differs from the typed one, and its 19491231 is what gets stored,
    // lower-case x included.
    const Case cases[] = {
        {"confirmed but not ok",
         {200, R"({"result":"1","isok":false,"idcard":"110101201006150017"})"},
         "身份证错误或身份证姓名不匹配！请重新认证！",
         ""},
        {"under way", {200, R"({"result":"3","isok":false})"}, "身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试", ""},
        {"refused", {200, R"({"result":"2","isok":true,"idcard":"110101201006150017"})"}, "身份证错误或身份证姓名不匹配！请重新认证！", ""},
        {"confirmed without a number",
         {200, R"({"result":"1","isok":true,"idcard":""})"},
         "身份证错误或身份证姓名不匹配！请重新认证！",
         ""},
        {"HTTP 500", {500, R"({"realname":"张三","idcard":"110101201006150017"})"}, "请求错误，请确定网络状态并重新尝试！", ""},
        {"empty reply", {200, ""}, "请求错误，请确定网络状态并重新尝试！", ""},
        {"the reply's number counts", {200, R"({"result":"1","isok":true,"idcard":"11010519491231002x"})"}, "", "1949-12-31"},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case may have stored. The window is opened only if it is closed,
        // since a refusal leaves it open.
        AntiAddictionSystem::CleanRegisterInfo();
        if (!AddictionRegisterWindow::IsOpen()) AddictionRegisterWindow::Open();
        fake.SetRealNameReply(c.reply);
        Type("张三", "110101201006150017");
        log.Clear();
        ConfirmAndWait();
        EXPECT_EQ(AntiSaveDB::BirthDay(), c.birthday) << c.name;
        EXPECT_EQ(AddictionRegisterWindow::IsOpen(), *c.message != 0) << c.name;
        if (*c.message) {
            EXPECT_TRUE(BoardShows(c.message)) << c.name;
        }
        EXPECT_FALSE(log.Contains("110101201006150017")) << c.name;
        // Checked after success and failure alike: a loading sign or a locked canvas left behind
        // would keep the player from trying again. After the last case the window is closed but
        // its object is still there to be read.
        EXPECT_FALSE(window->loading->activeSelf()) << c.name;
        EXPECT_TRUE(window->canvasGroup->interactable) << c.name;
    }
    // An adult gets no notice.
    EXPECT_FALSE(WarningShown());
}

TEST_F(AddictionRegisterWindowTest, WithoutANetworkNothingIsSent) {
    EngineAccess::ReachabilityOverride<Application>() = [] { return NetworkReachability::NotReachable; };
    Type("张三", "110101201006150017");
    window->ClickConfirm();
    // Two frames give a wrongly started request the chance to show up before the count is taken.
    Step(2);
    EXPECT_TRUE(BoardShows("无网络连接"));
    EXPECT_EQ(RealNameRequests(), 0);
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

TEST_F(AddictionRegisterWindowTest, CancellingEndsTheGameAndTheFirstWarningAsksForRegistration) {
    window->cancelBtn->onClick.Invoke();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(log.Contains("关闭游戏"));
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    // Nobody is registered yet, so closing a warning of this kind opens the registration window
    // again, the same object as before.
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::warning));
    Warning()->ClickClose();
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
    // Requests by name reach the shown window only.
    AddictionRegisterWindow::Internal_RequestRegister("张三", "110101201006150017", "110101201006150017", "u1");
    RunUntil([&] { return RealNameRequests() == 1 && !window->IsRequesting(); });
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2010-06-15");
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    AddictionRegisterWindow::Internal_RequestRegister("张三", "110101201006150017", "110101201006150017", "u1");
    // With the window closed the call has nobody to reach. The frames and the short wait leave
    // time for a stray request to arrive, so the count of 1 means something.
    Step(3);
    HttpClient::WaitForCompletion(0.05f);
    EXPECT_EQ(RealNameRequests(), 1);
}

}  // namespace
