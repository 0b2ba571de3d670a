/*
 * Checks the warning window: the text shown for each WarningType, and what closing it sets off,
 * which is quitting, a call for registration, the time checks or nothing. The first fixture
 * installs the sample document, the source of most of the texts; the bare one leaves the kit
 * uninitialised to show what still works then. Effects are read from the quits counter, the log
 * and whether a warning is shown. A shown warning blocks the next one, so the tests close each
 * before they open another.
 */
#include "kits/antiaddiction/AddictionWarningWindow.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;

// The kit with the sample document installed.
class AddictionWarningWindowTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        system = AntiAddictionSystem::Instance();
        ASSERT_TRUE(InitAndWait(system));
    }
    AntiAddictionSystem* system = nullptr;
};

TEST_F(AddictionWarningWindowTest, EachKindHasItsTextAndItsClosing) {
    struct Case {
        // Each kind is paired with its text and with the two effects its closing may have. The
        // kinds for failed downloads, used-up time, closed hours and missing rules quit the game;
        // only the plain warning asks for registration.
        WarningType type;
        std::string text;
        bool quits;
        bool asksRegistration;
    };
    // It stands in for the text of all six spending kinds and is also appended to the plain
    // warning.
    const std::string pay = "本游戏无付费内容。";  // the sample game has no paid content
    const std::vector<Case> cases = {
        {WarningType::warning, "请先实名认证。每日限玩1小时。" + pay, false, true},
        {WarningType::timeEnd, "今日游戏时间已用完（1）", true, false},
        {WarningType::limitTime, "当前时段不可游戏", true, false},
        {WarningType::underAgeWarning, "未成年人：每日限玩1小时。", false, false},
        {WarningType::limitPayOnce, pay, false, false},
        {WarningType::limitPayDay, pay, false, false},
        {WarningType::limitPayWeek, pay, false, false},
        {WarningType::limitPayMonth, pay, false, false},
        {WarningType::limitPayYear, pay, false, false},
        {WarningType::limitPayPermanent, pay, false, false},
        {WarningType::noData, "今日没有可用的游戏时间", true, false},
        {WarningType::failAnitSettingData, "获取防沉迷信息失败,请检查网络连接", true, false},
        {WarningType::failHolidayData, "获取节假日信息失败,请检查网络连接", true, false},
    };
    for (const Case& c : cases) {
        // The counter and the log run on through the whole test, so both start afresh for each
        // kind.
        quits = 0;
        log.Clear();
        // Success here also proves that the previous kind was really closed, because Open returns
        // false while a warning is shown.
        ASSERT_TRUE(AddictionWarningWindow::Open(c.type)) << static_cast<int>(c.type);
        EXPECT_EQ(WarningText(), c.text) << static_cast<int>(c.type);
        Warning()->ClickClose();
        EXPECT_FALSE(WarningShown());
        EXPECT_EQ(quits, c.quits ? 1 : 0) << static_cast<int>(c.type);
        EXPECT_EQ(log.Contains("关闭游戏"), c.quits) << static_cast<int>(c.type);
        // The registration window is not part of this content: asking for it names its template.
        EXPECT_EQ(log.Contains("Windows/AntiAddictionRegister"), c.asksRegistration) << static_cast<int>(c.type);
    }
}

TEST_F(AddictionWarningWindowTest, TheFirstWarningWins) {
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayDay));
    // The refused call must leave the shown window as it was: same kind, same text, and still one
    // window in the list. timeEnd would quit on closing, so the quits count at the end would also
    // betray a mix-up.
    EXPECT_FALSE(AddictionWarningWindow::Open(WarningType::timeEnd));
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::limitPayDay);
    EXPECT_EQ(WarningText(), "本游戏无付费内容。");
    EXPECT_EQ(AntiGUIControl::CurrentWindowList().size(), 1u);
    // The back action closes it like its button.
    Warning()->BackScreen();
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(quits, 0);
}

TEST_F(AddictionWarningWindowTest, APlayerWhoNeedsNoRegistrationIsNotAsked) {
    struct Case {
        const char* name;
        int ageYears;  // 0: not registered
        bool guest;
        bool asked;
    } cases[] = {
        {"unregistered", 0, false, true}, {"guest", 0, true, true}, {"registered minor", 12, false, false}, {"adult", 30, false, false}};
    for (const Case& c : cases) {
        // An empty birthday is how an unregistered player is stored. The guest case has none
        // either and differs only in its flag.
        char birthday[16] = "";
        if (c.ageYears > 0) {
            std::time_t now = std::time(nullptr);
            std::tm t{};
            localtime_r(&now, &t);
            // January 1 has been reached on every day of the year, so the age comes out as exactly
            // ageYears whenever the test runs. In 2026, 12 gives 2014-01-01.
            std::snprintf(birthday, sizeof birthday, "%04d-01-01", t.tm_year + 1900 - c.ageYears);
        }
        AntiSaveDB::SetBirthDay(birthday);
        AntiSaveDB::SetIsGuest(c.guest);
        log.Clear();
        ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::warning));
        Warning()->ClickClose();
        EXPECT_EQ(log.Contains("Windows/AntiAddictionRegister"), c.asked) << c.name;
    }
}

TEST_F(AddictionWarningWindowTest, ClosingTheMinorsNoticeRunsTheTimeChecksASecondLater) {
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::underAgeWarning));
    Warning()->ClickClose();
    // No rule for today: the checks open the no-data warning, one second after the closing.
    StepSeconds(0.9f);
    EXPECT_FALSE(WarningShown());
    StepSeconds(0.2f);
    ASSERT_TRUE(WarningShown());
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::noData);
    // Opening the no-data warning does not quit; its closing would.
    EXPECT_EQ(quits, 0);
}

TEST_F(AddictionWarningWindowTest, ReopeningWithoutArgumentsKeepsTheLastKind) {
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayWeek));
    Warning()->ClickClose();
    // Opened by name, the window gets no kind and falls back on the one it holds from the last
    // opening.
    AntiGUIControl::OpenWindow(AddictionWarningWindow::ScreenName);
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::limitPayWeek);
    Warning()->ClickClose();
    // A first argument of another kind reads as the first kind.
    AntiGUIControl::OpenWindow(AddictionWarningWindow::ScreenName, false, {std::string("noise")});
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::warning);
    EXPECT_EQ(quits, 0);
}

TEST_F(AddictionWarningWindowTest, ALongTextStartsAtItsTopOnceLaidOut) {
    std::string lines;
    // Eighty lines are meant to overflow the visible area. Text that fits would leave nothing to
    // scroll.
    for (int i = 0; i < 80; ++i) lines += "第" + std::to_string(i) + "行\n";
    nlohmann::json reply = {{"code", "200"}, {"data", {{"generalSettingData", {{"noDataText", lines}}}}}};
    fake.SetAntiSettingReply({200, reply.dump()});
    // The second initialisation replaces the sample document with this one, whose only content is
    // the long text.
    ASSERT_TRUE(InitAndWait(system));
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::noData));
    ScrollRect* scroll = Warning()->scrollRect.get();
    ASSERT_TRUE(scroll);
    Step();
    // 0 is the bottom and 1 the top. Moving to the bottom by hand after the first frame means that
    // the 1 read three frames later can only come from the window's own delayed reset.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Step(3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

// Has the kit's content but does not initialise the system, so there is neither a canvas nor a
// document.
class AddictionWarningWindowBareTest : public test::AntiKitTest {};

TEST_F(AddictionWarningWindowBareTest, BeforeTheKitHasItsCanvasNothingOpens) {
    EXPECT_FALSE(AddictionWarningWindow::Open(WarningType::failAnitSettingData));
    // A warning that could not open must not count as a shown window, or the game would wait for a
    // closing that cannot come.
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
    // With no document only the two network warnings have texts.
    EXPECT_EQ(AddictionWarningWindow::TextFor(WarningType::timeEnd), "");
    EXPECT_EQ(AddictionWarningWindow::TextFor(WarningType::failHolidayData), "获取节假日信息失败,请检查网络连接");
}

// The two network warnings are the kit's own texts: in the game's language where its text table
// has them, else in the kit's Chinese.
TEST_F(AddictionWarningWindowBareTest, NetworkWarningsFollowTheGamesLanguage) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\nChinese,text_zh,中文\n");
    // The English table has a key for the settings warning but none for the holiday one, and the
    // Chinese table has only its header. The test thus sees one text from the table and two
    // fallbacks.
    WriteContent("Resources/Config/text_en.csv", "id,text,note\nanti_fail_setting_data,No rules: check the network,\n");
    WriteContent("Resources/Config/text_zh.csv", "id,text,note\n");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    EXPECT_EQ(AddictionWarningWindow::TextFor(WarningType::failAnitSettingData), "No rules: check the network");
    EXPECT_EQ(AddictionWarningWindow::TextFor(WarningType::failHolidayData), "获取节假日信息失败,请检查网络连接");  // no key
    // The text is looked up at each call, so the change of language takes effect without opening
    // or initialising anything again.
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(AddictionWarningWindow::TextFor(WarningType::failAnitSettingData), "获取防沉迷信息失败,请检查网络连接");
}

}  // namespace
