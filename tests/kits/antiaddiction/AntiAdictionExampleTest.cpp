/*
 * Drives the sample panel through a running kit and checks what it displays, what it records as
 * paid and which account it saves under. The fixture gives each panel test a fresh panel wired to
 * an input field and a label. The tests then write player records through AntiSaveDB, act on the
 * panel, and read back the label, the records or the log. Those records are shared state, so a row
 * or step that doesn't set a value inherits it from the one before.
 */
#include "kits/antiaddiction/AntiAdictionExample.h"

#include "kits/antiaddiction/AntiMessageBoard.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;

// The sample panel over the kit with the sample document (a minor of 8 to 15 may spend 50 yuan at
// once and 200 a month; 3600 s a day between 08:00 and 22:00), on 2026-06-10 at noon.
class AntiAdictionExampleTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        ClockAtNoon();
        // The panel's two text references are filled in before any frame runs, because the first
        // Step already writes to the label.
        GameObject* go = GameObject::Create("Example", nullptr, true);
        amount = GameObject::Create("Amount", nullptr, true)->AddComponent<InputField>();
        info = GameObject::Create("Info", nullptr, true)->AddComponent<Text>();
        panel = go->AddComponent<AntiAdictionExample>();
        panel->payAmountText = amount;
        panel->playerInfoText = info;
    }

    AntiAdictionExample* panel = nullptr;
    InputField* amount = nullptr;
    Text* info = nullptr;
};

TEST(AntiAdictionExampleYuan, FenReadAsYuan) {
    // Trailing zeros are dropped, so 1250 gives 12.5 and not 12.50, while a single fen keeps both
    // decimals as 0.01.
    const std::pair<long, const char*> cases[] = {{5000, "50"}, {1250, "12.5"}, {1234, "12.34"}, {1, "0.01"}, {0, "0"}, {20000, "200"}};
    for (const auto& [fen, yuan] : cases) EXPECT_EQ(AntiAdictionExample::Yuan(fen), yuan) << fen;
}

TEST_F(AntiAdictionExampleTest, TheStateByPlayer) {
    // This check has to come before Running(), while the panel still has no settings to show.
    Step();  // refreshed before its first frame
    EXPECT_EQ(info->text, "尚未获取到AntiSettingData数据");
    AntiAddictionSystem* system = Running();
    const std::string head = "防沉迷系统是否初始化：True\n\n";
    struct Case {
        const char* name;
        const char* birthday;
        bool rule;
        // Play time is in seconds and spending in fen, whereas the panel shows minutes and yuan.
        int played, spentToday, spentMonth;
        std::string shown;
    };
    // In the first row 3600 - 900 = 2700 s leaves 45 minutes, and 20000 - 3000 = 17000 fen leaves
    // 170 yuan for the month. An unregistered player is shown with age -1 and no spending limits.
    const Case cases[] = {
        {"a minor of ten with 15 minutes played", "2016-01-01", true, 900, 0, 3000,
         head +
             "当前是否实名制：True\n\n当前是否游客模式：False\n\n当前年龄是10周岁  是否是成年人：False\n\n当前是否是法定节假日：False\n\n"
             "当前是否是宵禁时间：False\n\n今日剩余可游玩时间：45分/60分\n\n今日可游玩时间段：8:0:0 / 22:0:0分\n\n单次消费限制：50元\n\n"
             "每月消费限制（可消费/总限额）：170元 / 200元"},
        {"a minor without a rule for today", "2016-01-01", false, 0, 0, 0,
         head +
             "当前是否实名制：True\n\n当前是否游客模式：False\n\n当前年龄是10周岁  是否是成年人：False\n\n当前是否是法定节假日：False\n\n"
             "当前是否是宵禁时间：False\n\n今天不可游玩\n\n单次消费限制：50元\n\n每月消费限制（可消费/总限额）：200元 / 200元"},
        {"a minor of 17: no cap applies", "2009-01-01", true, 0, 0, 0,
         head +
             "当前是否实名制：True\n\n当前是否游客模式：False\n\n当前年龄是17周岁  是否是成年人：False\n\n当前是否是法定节假日：False\n\n"
             "当前是否是宵禁时间：False\n\n今日剩余可游玩时间：60分/60分\n\n今日可游玩时间段：8:0:0 / 22:0:0分"},
        {"an adult", "1990-03-07", true, 0, 0, 0,
         head + "当前是否实名制：True\n\n当前是否游客模式：False\n\n当前年龄是36周岁  是否是成年人：True\n\n当前是否是法定节假日：False\n\n"
                "当前是否是宵禁时间：False\n\n当前实名身份为成年人"},
        {"not registered", "", true, 0, 0, 0,
         head +
             "当前是否实名制：False\n\n当前是否游客模式：False\n\n当前年龄是-1周岁  是否是成年人：False\n\n当前是否是法定节假日：False\n\n"
             "当前是否是宵禁时间：False\n\n今日剩余可游玩时间：60分/60分\n\n今日可游玩时间段：8:0:0 / 22:0:0分"},
    };
    for (const Case& c : cases) {
        AntiSaveDB::SetBirthDay(c.birthday);
        AntiSaveDB::SetPlaySeconds(c.played);
        AntiSaveDB::SetPayAmount_Day(c.spentToday);
        AntiSaveDB::SetPayAmount_Month(c.spentMonth);
        // The rule is set again for each row because the second row clears it, which turns the
        // play-time lines into the single "今天不可游玩".
        if (c.rule)
            system->timeLimitData = AntiAddictionSystem::GetTimeLimitData(AntiSetting::timeLimitSetting(), 0);
        else
            system->timeLimitData.reset();
        panel->UpdatePlayerInfo();
        EXPECT_EQ(info->text, c.shown) << c.name;
    }
    // Within a hundred frames the panel shows the state as it is then.
    AntiSaveDB::SetBirthDay("2016-01-01");
    // The last row left the birthday empty and the label at age -1, so finding age 10 proves that
    // the panel refreshed itself without a direct call.
    Step(AntiAdictionExample::RefreshFrames);
    EXPECT_NE(info->text.find("当前年龄是10周岁"), std::string::npos);
}

TEST_F(AntiAdictionExampleTest, PayingGoesThroughTheCapsAndTypedTextThatIsNoAmountPaysNothing) {
    Running();
    AntiSaveDB::SetBirthDay("2016-01-01");
    struct Case {
        const char* typed;
        // The total carries over from row to row: only the first row adds to it, so it stays at
        // 1000 after that.
        int recorded;  // the month's total afterwards
        bool refusedByCap;
    };
    // Typed amounts are whole fen. 5001 is one fen over the 5000 single-payment cap and raises the
    // warning, while "12.5" is rejected outright, not cut to 12.
    const Case cases[] = {
        {"1000", 1000, false}, {"5001", 1000, true}, {"abc", 1000, false}, {"-500", 1000, false}, {"12.5", 1000, false}, {"", 1000, false},
    };
    for (const Case& c : cases) {
        amount->SetText(c.typed);
        log.Clear();
        panel->ClickPay();
        EXPECT_EQ(AntiSaveDB::PayAmount_Month(), c.recorded) << c.typed;
        EXPECT_EQ(WarningShown(), c.refusedByCap) << c.typed;
        // An open warning would still count as shown in the next row, where none is expected.
        if (WarningShown()) Warning()->ClickClose();
    }
    EXPECT_EQ(store->GetInt("PayAmount_Permanent"), 1000);  // saved
    EXPECT_EQ(quits, 0);
}

TEST_F(AntiAdictionExampleTest, LogInsUseTheirOwnAccountsAndCleaningForgetsTheRecords) {
    Running();
    AntiSaveDB::SetBirthDay("2016-01-01");
    AntiSaveDB::SetPayAmount_Day(300);
    panel->ClickClean();
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 0);
    // Clearing the log first means the start message found below can only come from LoginA.
    log.Clear();
    panel->LoginA();
    EXPECT_EQ(AntiSaveSystem::SaveFile().Account(), "user1");
    EXPECT_TRUE(log.Contains("Start AntiAddictionSystem"));
    // Written while user1 is logged in, so it belongs to that account and must survive the switch
    // to user2 and back.
    AntiSaveDB::SetBirthDay("1990-03-07");
    panel->LoginB();
    EXPECT_EQ(AntiSaveSystem::SaveFile().Account(), "user2");
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");  // user1's registration is user1's
    panel->LoginA();
    EXPECT_EQ(AntiSaveDB::BirthDay(), "1990-03-07");
}

}  // namespace
