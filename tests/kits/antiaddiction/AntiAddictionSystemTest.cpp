#include "kits/antiaddiction/AntiAddictionSystem.h"

#include "engine/core/Lifecycle.h"
#include "engine/scene/Application.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/ShowIfAddictionBusy.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

class AntiAddictionSystemTest : public test::AntiKitTest {
protected:
    static int Canvases() { return static_cast<int>(FindObjectsOfType<AntiCanvas>(true).size()); }
};

TEST_F(AntiAddictionSystemTest, WithoutAProjectNameNothingIsMadeOrSent) {
    struct Case {
        const char* name;
        bool asset;
    } cases[] = {{"empty name", true}, {"no settings asset", false}};
    for (const Case& c : cases) {
        if (c.asset)
            WriteSetting("", fake.Url(ServiceFake::AntiSettingPath));
        else
            std::filesystem::remove(content.path() / "Resources/AntiSetting.json");
        UseContent(content.path());
        log.Clear();
        int calls = 0;
        bool installed = true;
        AntiAddictionSystem::InitAtLogin([&](bool ok) {
            ++calls;
            installed = ok;
        });
        EXPECT_EQ(calls, 1) << c.name;  // at once: nothing is under way
        EXPECT_FALSE(installed) << c.name;
        Step(5);
        HttpClient::WaitForCompletion(0.05f);
        EXPECT_TRUE(log.Contains("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)")) << c.name;
        EXPECT_FALSE(AntiAddictionSystem::Instance()->HasInit()) << c.name;
        EXPECT_EQ(Canvases(), 0) << c.name;
        EXPECT_FALSE(WarningShown()) << c.name;
    }
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(AntiAddictionSystemTest, LoginSendsOnePostWithTheProjectNameAndInstallsTheDocument) {
    WriteSetting("Kesh \"Test\" \\ 一", fake.Url(ServiceFake::AntiSettingPath));  // written escaped, read back whole
    int calls = 0, finished = 0;
    bool installed = false;
    AntiAddictionSystem::OnLoadDataFinishHandle.Add(Delegate<void()>(this, "count", [&] { ++finished; }));
    AntiAddictionSystem::InitAtLogin([&](bool ok) {
        ++calls;
        installed = ok;
    });
    EXPECT_EQ(calls, 0);
    RunUntil([&] { return calls > 0; });
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(installed);
    EXPECT_EQ(finished, 1);
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, ServiceFake::AntiSettingPath);
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(nlohmann::json::parse(got[0].body), (nlohmann::json{{"projectName", "Kesh \"Test\" \\ 一"}}));

    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    EXPECT_TRUE(system->HasInit());
    EXPECT_EQ(system->gameObject()->name, "AntiAddictionSystem");
    EXPECT_EQ(system->gameObject()->scene()->name, "DontDestroyOnLoad");
    ASSERT_TRUE(system->AntiUILayer());
    EXPECT_EQ(Canvases(), 1);
    // The sample document's rules and texts are in force.
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Twelve);
    ASSERT_EQ(AntiSetting::timeLimitSetting().settings.size(), 1u);
    EXPECT_EQ(AntiSetting::timeLimitSetting().settings[0].dayLimitData.setting.limitAccumulativeValue, 3600);
    EXPECT_EQ(AntiSetting::timeEndText(), "今日游戏时间已用完（1）");
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(quits, 0);
}

TEST_F(AntiAddictionSystemTest, ASecondInitialisationDownloadsAgainButMakesNothingNew) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    auto first = system->settingData;
    AntiCanvas* canvas = system->_antiCanvas.get();
    fake.SetAntiSettingReply({200, R"({"code":"200","data":{"projectSettingData":{"aboveAge":2}}})"});
    log.Clear();
    ASSERT_TRUE(InitAndWait(system));
    EXPECT_EQ(log.Count(LogType::Error, "已经初始化过了"), 1);
    EXPECT_EQ(Canvases(), 1);
    EXPECT_EQ(system->_antiCanvas.get(), canvas);
    EXPECT_EQ(fake.Requests().size(), 2u);
    EXPECT_NE(system->settingData, first);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Sixteen);
    // A reply without texts or rules installs defaults.
    EXPECT_TRUE(AntiSetting::timeLimitSetting().settings.empty());
    EXPECT_EQ(AntiSetting::noDataText(), "");
}

TEST_F(AntiAddictionSystemTest, OverlappingInitialisationsEachHearTheirOwnDownload) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    std::vector<int> heard(2, 0);
    system->InitSystem(nullptr, "", nullptr, [&](bool ok) { heard[0] += ok ? 1 : 100; });
    system->InitSystem(nullptr, "", nullptr, [&](bool ok) { heard[1] += ok ? 1 : 100; });
    RunUntil([&] { return heard[0] && heard[1]; });
    Step(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));
    EXPECT_EQ(fake.Requests().size(), 2u);
    EXPECT_EQ(Canvases(), 1);
}

TEST_F(AntiAddictionSystemTest, AFailedOrRefusedDownloadInstallsNothingAndItsWarningQuits) {
    struct Case {
        const char* name;
        ServiceFake::Reply reply;
        bool down;
    };
    const Case cases[] = {
        {"back end down", {}, true},
        {"HTTP 500", {500, "oops", "text/plain"}, false},
        {"error code", {200, R"({"code":"500","message":"no such project","data":{"projectSettingData":{"aboveAge":2}}})"}, false},
        {"no code", {200, R"({"data":{"projectSettingData":{"aboveAge":2}}})"}, false},
        {"no JSON", {200, "<html>maintenance</html>", "text/html"}, false},
    };
    for (const Case& c : cases) {
        WriteSetting("KeshTest", c.down ? "http://127.0.0.1:" + std::to_string(test::DeadPort()) + ServiceFake::AntiSettingPath
                                        : fake.Url(ServiceFake::AntiSettingPath));
        fake.SetAntiSettingReply(c.reply);
        UseContent(content.path());
        AntiSaveSystem::SetCustomSaveFile(store);
        quits = 0;
        log.Clear();
        int finished = 0;
        bool warningFirst = false;
        AntiAddictionSystem::OnLoadDataFinishHandle.Add(Delegate<void()>(this, "order", [&] {
            ++finished;
            warningFirst = WarningShown();
        }));
        AntiAddictionSystem* system = AntiAddictionSystem::Instance();
        system->InitSystem(nullptr, "", nullptr);
        RunUntil([&] { return finished > 0; });
        Step(3);
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_TRUE(warningFirst) << c.name;
        EXPECT_EQ(system->settingData, nullptr) << c.name;
        EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Eight) << c.name;
        EXPECT_GE(log.Count(LogType::Error, "isAntiDataUrl:"), 1) << c.name;
        ASSERT_TRUE(WarningShown()) << c.name;
        EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::failAnitSettingData) << c.name;
        EXPECT_EQ(WarningText(), "获取防沉迷信息失败,请检查网络连接") << c.name;
        EXPECT_TRUE(AntiAddictionSystem::IsBusy()) << c.name;
        EXPECT_EQ(quits, 0) << c.name;
        Warning()->ClickClose();
        EXPECT_EQ(quits, 1) << c.name;
        EXPECT_TRUE(log.Contains("关闭游戏")) << c.name;
        EXPECT_FALSE(AntiAddictionSystem::IsBusy()) << c.name;
    }
}

TEST_F(AntiAddictionSystemTest, ARefusalKeepsTheRulesThatWereInForce) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    auto first = system->settingData;
    fake.SetAntiSettingReply({200, R"({"code":"403","message":"denied","data":{}})"});
    InitAndWait(system);
    EXPECT_EQ(system->settingData, first);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Twelve);
    EXPECT_TRUE(WarningShown());
}

TEST_F(AntiAddictionSystemTest, TheDefaultQuitAsksTheEngineToEnd) {
    AddictionWarningWindow::quitHook = nullptr;
    EXPECT_FALSE(Application::QuitRequested());
    AddictionWarningWindow::QuitGame();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(AntiAddictionSystemTest, AKitDestroyedDuringItsDownloadHearsNothing) {
    int calls = 0;
    AntiAddictionSystem::InitAtLogin([&](bool) { ++calls; });
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    ASSERT_TRUE(system);
    DestroyImmediate(system->gameObject());
    EXPECT_EQ(AntiAddictionSystem::Current(), nullptr);
    RunUntil([&] { return fake.Requests().size() == 1 && HttpClient::PendingCount() == 0; });
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(WarningShown());
    // A later use makes a new one.
    EXPECT_NE(AntiAddictionSystem::Instance(), nullptr);
}

TEST_F(AntiAddictionSystemTest, TheBusyOverlayFollowsTheKitWindows) {
    GameObject* go = GameObject::Create("Overlay");
    GameObject* dark = GameObject::Create("Dark", go->transform());
    auto* busy = go->AddComponent<ShowIfAddictionBusy>();
    busy->dark = dark;
    Step();
    EXPECT_FALSE(dark->activeSelf());  // no kit yet: not busy
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    EXPECT_FALSE(dark->activeSelf());
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayDay));
    EXPECT_TRUE(dark->activeSelf());
    Warning()->ClickClose();
    EXPECT_FALSE(dark->activeSelf());
    EXPECT_EQ(quits, 0);
    // Gone overlays are not told any more.
    DestroyImmediate(go);
    AddictionWarningWindow::Open(WarningType::limitPayDay);
    EXPECT_TRUE(AntiAddictionSystem::IsBusy());
}

TEST(AntiAddictionSystemRules, FullDisplaysAndAges) {
    struct Screen {
        int w, h;
        bool full;
    } screens[] = {{2400, 1080, true}, {1920, 1080, false}, {1080, 2400, true}, {2008, 1080, false}};
    for (const Screen& s : screens) EXPECT_EQ(AntiAddictionSystem::IsFullDisplay(s.w, s.h), s.full) << s.w << "x" << s.h;

    struct Age {
        const char* birthday;
        int y, m, d, age;
    } ages[] = {
        {"2006-06-15", 2024, 6, 14, 17}, {"2006-06-15", 2024, 6, 15, 18}, {"2006-06-15", 2024, 5, 30, 17},
        {"2006-06-15", 2024, 7, 1, 18},  {"1900-01-01", 2024, 1, 1, 124}, {"", 2024, 1, 1, -1},
        {"2006-13-01", 2024, 1, 1, -1},  {"2006-02-30", 2024, 1, 1, -1},  {"2006-06-15x", 2024, 1, 1, -1},
    };
    for (const Age& a : ages) EXPECT_EQ(AntiAddictionSystem::AgeOn(a.birthday, a.y, a.m, a.d), a.age) << a.birthday;
}

// Today minus `years`, as stored.
std::string BirthdayYearsAgo(int years) {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-01-01", t.tm_year + 1900 - years);
    return text;
}

TEST_F(AntiAddictionSystemTest, PlayTimeValuesFollowTodaysRule) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    AntiSaveDB::SetBirthDay(BirthdayYearsAgo(10));
    ASSERT_FALSE(AntiAddictionSystem::IsAdult());
    struct Case {
        bool accumulative;
        int allowSeconds, playedSeconds;
        int allowMinutes, playedMinutes, remainMinutes;
    } cases[] = {
        {true, 5400, 0, 90, 0, 90},
        {true, 5401, 59, 91, 0, 90},
        {true, 5400, 5700, 90, 95, 0},
        {false, 5400, 60, 0, 1, 0},
    };
    for (const Case& c : cases) {
        system->timeLimitData = AntiTimeLimitSetting{c.accumulative, c.allowSeconds, false, {}, {}};
        AntiSaveDB::SetPlaySeconds(c.playedSeconds);
        EXPECT_EQ(system->AllowPlayMinutes(), c.allowMinutes) << c.allowSeconds;
        EXPECT_EQ(AntiAddictionSystem::PlayedMinutes(), c.playedMinutes) << c.playedSeconds;
        EXPECT_EQ(system->RemainMinutes(), c.remainMinutes) << c.allowSeconds << " " << c.playedSeconds;
        EXPECT_EQ(system->IsCanShowTimeUI(), c.accumulative);
    }
    // An adult has no allowance and no label.
    AntiSaveDB::SetBirthDay(BirthdayYearsAgo(30));
    EXPECT_EQ(system->AllowPlaySeconds(), 0);
    EXPECT_FALSE(system->IsCanShowTimeUI());
    EXPECT_FALSE(system->IsTimeLimit());
}

}  // namespace
