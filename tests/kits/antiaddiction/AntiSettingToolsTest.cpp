/*
 * Drives the developer operations of the kit against a fake service and checks what they leave
 * behind: the saved data, the open windows, the warnings, the requests sent and the number of
 * quits. Tests that need the kit start it with Running(), then register somebody before trying
 * payments or play time, because the warnings depend on who is registered. A warning is closed
 * before the next step, so that the one read afterwards belongs to that step. The first tests
 * cover the identity constants and the operations called before the kit runs.
 */
#include "kits/antiaddiction/AntiSettingTools.h"

#include "kits/antiaddiction/AddictionRegisterWindow.h"
#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiUtil.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

// The developer operations over the kit with the sample document (a minor of 8 to 15 may spend
// 50 yuan at once, 200 a month; 3600 s a day), on 2026-06-10 at noon.
class AntiSettingToolsTest : public test::AntiKitTest {
protected:
    // The registration window's file is copied for the tests that open that window. The clock is
    // fixed because ages are worked out from the current day.
    void SetUp() override {
        AntiKitTest::SetUp();
        CopyKitFile("Windows/AntiAddictionRegister.json");
        ClockAtNoon();
    }
    // An empty result means that no warning is up, so one comparison can check both whether a
    // warning shows and which one it is.
    static std::optional<WarningType> Shown() {
        return WarningShown() ? std::optional(Warning()->_currentProperty->warningType) : std::nullopt;
    }
    // Several boards can exist at once, so each is searched. A board without a content label is
    // skipped.
    static bool BoardShows(const std::string& text) {
        for (AntiMessageBoard* b : FindObjectsOfType<AntiMessageBoard>(true))
            if (b->contentText && b->contentText->text == text) return true;
        return false;
    }
    // Counts the real-name requests the fake has received so far in the test, so expected values
    // add up from step to step.
    int RealNameRequests() const {
        int n = 0;
        for (const auto& r : fake.Requests()) n += r.path == ServiceFake::RealNamePath;
        return n;
    }
};

// Registration starts from these numbers, so they must pass the same check as a number typed by a
// player.
TEST_F(AntiSettingToolsTest, TheTestIdentitiesAreWellFormed) {
    EXPECT_TRUE(AntiUtil::CheckIDCard(AntiSettingTools::AdultIdNumber));
    EXPECT_TRUE(AntiUtil::CheckIDCard(AntiSettingTools::MinorIdNumber));
    EXPECT_TRUE(AntiUtil::CheckIDCard(AntiSettingTools::InAuthenticationIdNumber));
    // The fake recognises the number by its text. If the two constants drift apart, the test of
    // the "in authentication" answer no longer gets that answer.
    EXPECT_STREQ(AntiSettingTools::InAuthenticationIdNumber, ServiceFake::InAuthenticationNumber);
}

// Birthday and payment are given values first, so that an operation that did its work would be
// noticed. SetAdult would replace the birthday and CleanPayInfo would zero the 700.
TEST_F(AntiSettingToolsTest, BeforeTheKitRunsTheRunningOperationsDoNothing) {
    AntiSaveDB::SetBirthDay("2016-01-01");
    AntiSaveDB::SetPayAmount_Day(700);
    AntiSettingTools::SetAdult();
    AntiSettingTools::CleanRegisterInfo();
    AntiSettingTools::CleanPayInfo();
    AntiSettingTools::TestPayAmount(1);
    AntiSettingTools::OpenRegisterWindow();
    AntiSettingTools::OpenLimitHourWindow();
    AntiSettingTools::FakeRequestAuthentication();
    AntiSettingTools::SetPlayEnd();
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2016-01-01");
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 700);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    // None of the calls above may start the kit as a side effect.
    EXPECT_FALSE(AntiAddictionSystem::Current());
    EXPECT_EQ(RealNameRequests(), 0);
    // Cleaning the play data needs no running kit.
    AntiSaveDB::SetHasAgreePrivacy(true);
    AntiSettingTools::CleanPlayInfo();
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
    // The default of -1 tells a stored 0 from a missing key: cleaning writes the value and does
    // not remove it.
    EXPECT_EQ(store->GetInt("HasAgreePrivacy", -1), 0);
}

// SetAdult and SetNoAdult register directly. The request count stays at 0 after SetAdult, and the
// player is registered without waiting a frame.
TEST_F(AntiSettingToolsTest, RegistrationsWithoutTheRealNameCheck) {
    Running();
    AntiSettingTools::SetAdult();
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
    EXPECT_EQ(RealNameRequests(), 0);
    AntiSettingTools::CleanRegisterInfo();
    EXPECT_FALSE(AntiAddictionSystem::IsRegistered());
    AntiSettingTools::SetNoAdult();
    EXPECT_EQ(AntiAddictionSystem::CurrentAge(), 10);
    EXPECT_EQ(Shown(), WarningType::underAgeWarning);
    // With the under-age warning closed, the limitTime warning read next can be put down to
    // OpenLimitHourWindow.
    Warning()->ClickClose();
    AntiSettingTools::OpenLimitHourWindow();
    EXPECT_EQ(Shown(), WarningType::limitTime);
}

TEST_F(AntiSettingToolsTest, FakeRequestsGoFromTheOpenRegistrationWindow) {
    Running();
    // No window open: nothing is sent.
    AntiSettingTools::FakeRequestAuthentication();
    Step();
    EXPECT_EQ(RealNameRequests(), 0);
    AntiSettingTools::OpenRegisterWindow();
    ASSERT_TRUE(AddictionRegisterWindow::IsOpen());
    // Still being verified: nobody is registered and the window stays.
    AntiSettingTools::FakeRequestInAuthentication();
    // The request count alone could be reached while the answer is still on its way, so the wait
    // also asks for no pending requests. The extra steps give the answer time to reach the window.
    RunUntil([&] { return RealNameRequests() == 1 && HttpClient::PendingCount() == 0; });
    Step(2);
    EXPECT_FALSE(AntiAddictionSystem::IsRegistered());
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
    EXPECT_TRUE(BoardShows("身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试"));
    // The window stayed open after the first answer, so the second request can go from it without
    // opening it again.
    AntiSettingTools::FakeRequestAuthentication();
    RunUntil([&] { return RealNameRequests() == 2 && HttpClient::PendingCount() == 0; });
    Step(2);
    EXPECT_TRUE(AntiAddictionSystem::IsAdult());
    EXPECT_FALSE(AddictionRegisterWindow::IsOpen());
    // The body of the latest request shows that the adult's number was sent, not the one from the
    // attempt before.
    EXPECT_NE(fake.Requests().back().body.find(AntiSettingTools::AdultIdNumber), std::string::npos);
}

TEST_F(AntiSettingToolsTest, TestPaymentsGoThroughTheCaps) {
    Running();
    AntiAddictionSystem::Internal_RegisterSuccess(AntiSettingTools::MinorIdNumber);
    // Registering a minor can bring up a warning, which would be mistaken for the result of the
    // first payment.
    if (WarningShown()) Warning()->ClickClose();
    struct Case {
        int yuan;
        int monthAfter;  // fen
        std::optional<WarningType> warning;
    };
    // Amounts are asked in yuan and saved in fen. 50 yuan is exactly the single limit and passes.
    // 60 is refused by that limit, although 6100 + 6000 would still fit the month. The last 50
    // would make 16100 + 5000 = 21100, above 20000, so the month refuses it. A refused payment
    // leaves the total as it was.
    const Case cases[] = {
        {1, 100, std::nullopt},
        {10, 1100, std::nullopt},
        {50, 6100, std::nullopt},
        {60, 6100, WarningType::limitPayOnce},
        {50, 11100, std::nullopt},
        {50, 16100, std::nullopt},
        {50, 16100, WarningType::limitPayMonth},
    };
    for (const Case& c : cases) {
        AntiSettingTools::TestPayAmount(c.yuan);
        EXPECT_EQ(AntiSaveDB::PayAmount_Month(), c.monthAfter) << c.yuan;
        EXPECT_EQ(Shown(), c.warning) << c.yuan;
        if (WarningShown()) Warning()->ClickClose();
    }
    // Cleaning zeroes every total.
    AntiSettingTools::CleanPayInfo();
    for (PayLimitType type : {PayLimitType::Day, PayLimitType::Week, PayLimitType::Month, PayLimitType::Year, PayLimitType::Permanent})
        EXPECT_EQ(AntiAddictionSystem::PayAmount(type), 0);
    // Closing a payment warning must not quit the game, unlike closing the time-end warning.
    EXPECT_EQ(quits, 0);
}

// The saved play time is set to the whole daily allowance of 3600 seconds, both in the kit's value
// and in the store. The timeEnd warning then follows at once, and closing it quits.
TEST_F(AntiSettingToolsTest, SetPlayEndUsesUpTheDayWithTheQuittingWarning) {
    AntiAddictionSystem* system = Running();
    AntiSettingTools::SetNoAdult();
    Warning()->ClickClose();
    AntiSettingTools::SetPlayEnd();
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 3600);
    EXPECT_EQ(store->GetInt("PlaySeconds"), 3600);
    EXPECT_EQ(Shown(), WarningType::timeEnd);
    EXPECT_TRUE(system->isTimeEnd);
    Warning()->ClickClose();
    EXPECT_EQ(quits, 1);
}

TEST_F(AntiSettingToolsTest, ThePanelWorksOnlyInADeveloperBuild) {
    Running();
    GameObject* go = GameObject::Create("Tools");
    // The panel is added while its object is inactive, so that the activation below is the moment
    // it decides whether to stay.
    go->SetActive(false);
    auto* panel = go->AddComponent<AntiSettingToolsPanel>();
    go->SetActive(true);
    bool developer = AntiSettingToolsPanel::Enabled();
    // Outside a developer build the panel switches its own object off again and logs OffLine.
    EXPECT_EQ(go->activeSelf(), developer);
    EXPECT_EQ(log.Contains(AntiSettingToolsPanel::OffLine), !developer);
    // Its buttons reach the operations by name, and only in a developer build do they act.
    EXPECT_TRUE(InvokeMethod(*panel, "SetAdult"));
    EXPECT_EQ(AntiAddictionSystem::IsAdult(), developer);
    // Buttons find these methods by name, so renaming one breaks its button without an error from
    // the compiler.
    for (const char* name :
         {"StartAntiSystem", "CleanPlayInfo", "CleanRegisterInfo", "CleanPayInfo", "SetPlayEnd", "FakeRequestAuthentication",
          "FakeRequestInAuthentication", "SetNoAdult", "OpenRegisterWindow", "OpenLimitHourWindow", "ShowPrivacy", "TestPay1", "TestPay10",
          "TestPay50", "TestPay60", "TestPay100", "TestPay110"})
        EXPECT_TRUE(panel->GetType().FindMethod(name)) << name;
}

}  // namespace
