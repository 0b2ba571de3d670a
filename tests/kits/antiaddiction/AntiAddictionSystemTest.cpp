/*
 * Checks the core of the kit: the settings download, the start check with its holiday query, the
 * play clock, the curfew and the spending caps. The steps hand on their results through the
 * installed document, today's rule in timeLimitData and the values in AntiSaveDB. Tests set these
 * directly and call the step they are about, without going through the whole flow.
 * AntiPlayClockTest adds a wall clock the test controls and AntiPayTest adds caps on top of it,
 * while the plain tests cover dates, displays, platforms and the choice of a rule.
 */
#include "kits/antiaddiction/AntiAddictionSystem.h"

#include "engine/core/Lifecycle.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiTimeUI.h"
#include "kits/antiaddiction/ShowIfAddictionBusy.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

class AntiAddictionSystemTest : public test::AntiKitTest {
protected:
    // The canvas is made by an initialisation, so this count shows whether one took place and
    // whether it was repeated by mistake.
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
        // Loads the content again. Without it the kit could go on with the settings asset it read
        // before the change.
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
        // A request or a canvas made late would need some frames to appear. Waiting here keeps the
        // checks for nothing from passing too early.
        Step(5);
        HttpClient::WaitForCompletion(0.05f);
        EXPECT_TRUE(log.Contains("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)")) << c.name;
        // Instance() still returns a system; it just has not been initialised.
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
    AntiAddictionSystem::OnLoadDataFinishHandle().Add(Delegate<void()>(this, "count", [&] { ++finished; }));
    AntiAddictionSystem::InitAtLogin([&](bool ok) {
        ++calls;
        installed = ok;
    });
    // With a project name the answer comes only after the download, unlike the refusal above,
    // which is given within the call.
    EXPECT_EQ(calls, 0);
    RunUntil([&] { return calls > 0; });
    // A callback that is wrongly called twice gets three more frames to do so before it is
    // counted.
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(installed);
    EXPECT_EQ(finished, 1);
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, ServiceFake::AntiSettingPath);
    EXPECT_EQ(got[0].contentType, "application/json");
    // Compared as parsed JSON: the name holds quotes, a backslash and a Chinese character, and
    // parsing proves that they were escaped properly.
    EXPECT_EQ(nlohmann::json::parse(got[0].body), (nlohmann::json{{"projectName", "Kesh \"Test\" \\ 一"}}));

    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    EXPECT_TRUE(system->HasInit());
    EXPECT_EQ(system->gameObject()->name, "AntiAddictionSystem");
    // Objects in this scene survive the loading of other scenes, which the kit needs because it
    // runs from login to the end of the game.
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
    // The repeat is reported as an error, but the download goes ahead all the same. Only the
    // making of the canvas is skipped.
    EXPECT_EQ(log.Count(LogType::Error, "已经初始化过了"), 1);
    EXPECT_EQ(Canvases(), 1);
    EXPECT_EQ(system->_antiCanvas.get(), canvas);
    EXPECT_EQ(fake.Requests().size(), 2u);
    // A new document object is installed and the old one is not altered, so a pointer taken
    // earlier still shows the old rules.
    EXPECT_NE(system->settingData, first);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Sixteen);
    // A reply without texts or rules installs defaults.
    EXPECT_TRUE(AntiSetting::timeLimitSetting().settings.empty());
    EXPECT_EQ(AntiSetting::noDataText(), "");
}

TEST_F(AntiAddictionSystemTest, OverlappingInitialisationsEachHearTheirOwnDownload) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    std::vector<int> heard(2, 0);
    // Success adds 1 and failure 100, so a final value of 1 proves exactly one call and a good
    // one. The second call starts before the first download has ended.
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
    // The replies with a wrong or missing code carry valid data with aboveAge 2. Had it been
    // installed, the age read below would be Sixteen and not the default Eight.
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
        // UseContent begins a new run, so the save file has to be set again, as does the quit hook
        // below.
        AntiSaveSystem::SetCustomSaveFile(store);
        AddictionWarningWindow::quitHook() = [this] { ++quits; };  // the hook lasts one run
        quits = 0;
        log.Clear();
        int finished = 0;
        bool warningFirst = false;
        // Listeners of this event may look at the kit's state, so the warning has to be up before
        // they are told.
        AntiAddictionSystem::OnLoadDataFinishHandle().Add(Delegate<void()>(this, "order", [&] {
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
        // The failure itself must not end the game. The player reads the warning first, and the
        // closing quits.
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
    // The result is not asserted because this download is meant to fail. What counts is that the
    // document pointer stays the same.
    InitAndWait(system);
    EXPECT_EQ(system->settingData, first);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Twelve);
    EXPECT_TRUE(WarningShown());
}

TEST_F(AntiAddictionSystemTest, ASettingsDocumentNestedTooDeeplyIsRefusedAndTheGameRunsOn) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    auto first = system->settingData;
    const int depth = 100000;
    // Apart from its depth the reply is valid JSON with code "200", and the nested arrays sit in a
    // member the kit does not use. Code that recursed into each level could exhaust the stack, so
    // the reply has to be refused as a whole.
    fake.SetAntiSettingReply({200, R"({"code":"200","data":{"projectSettingData":{"aboveAge":2,"x":)" + std::string(depth, '[') +
                                       std::string(depth, ']') + "}}}"});
    InitAndWait(system);
    EXPECT_EQ(system->settingData, first);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Twelve);
    EXPECT_TRUE(WarningShown());
    Step(5);
}

TEST_F(AntiAddictionSystemTest, TheDefaultQuitAsksTheEngineToEnd) {
    // Removes the fixture's counting hook, so that QuitGame takes the path it has in the real
    // game.
    AddictionWarningWindow::quitHook() = nullptr;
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
    // Waits until the request has arrived and nothing is pending any more. The reply has then
    // really come in after the system was gone, and the silence checked below is no accident.
    RunUntil([&] { return fake.Requests().size() == 1 && HttpClient::PendingCount() == 0; });
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(WarningShown());
    // A later use makes a new one.
    EXPECT_NE(AntiAddictionSystem::Instance(), nullptr);
}

TEST_F(AntiAddictionSystemTest, TheBusyOverlayFollowsTheKitWindows) {
    GameObject* go = GameObject::Create("Overlay");
    // The picture to show and hide is a child. Switching it off leaves the overlay object with its
    // component active, ready for the next change.
    GameObject* dark = GameObject::Create("Dark", go->transform());
    auto* busy = go->AddComponent<ShowIfAddictionBusy>();
    busy->dark = dark;
    Step();
    EXPECT_FALSE(dark->activeSelf());  // no kit yet: not busy
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    ASSERT_TRUE(InitAndWait(system));
    EXPECT_FALSE(dark->activeSelf());
    ASSERT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayDay));
    // No frame is run between opening and checking: the overlay is told of the change at once and
    // does not poll for it.
    EXPECT_TRUE(dark->activeSelf());
    Warning()->ClickClose();
    EXPECT_FALSE(dark->activeSelf());
    EXPECT_EQ(quits, 0);
    // Gone overlays are not told any more.
    DestroyImmediate(go);
    // The overlay and its child are destroyed by now, so a subscription left behind would make
    // this call touch dead objects.
    AddictionWarningWindow::Open(WarningType::limitPayDay);
    EXPECT_TRUE(AntiAddictionSystem::IsBusy());
}

TEST(AntiAddictionSystemRules, FullDisplaysAndAges) {
    // Only the ratio of the longer to the shorter side counts, not the orientation. 2400 by 1080
    // is about 2.22 and full; 2008 by 1080 is about 1.86 and not.
    struct Screen {
        int w, h;
        bool full;
    } screens[] = {{2400, 1080, true}, {1920, 1080, false}, {1080, 2400, true}, {2008, 1080, false}};
    for (const Screen& s : screens) EXPECT_EQ(AntiAddictionSystem::IsFullDisplay(s.w, s.h), s.full) << s.w << "x" << s.h;

    // The age rises on the birthday itself: 17 on June 14, 18 on June 15. May 30 and July 1 catch
    // a comparison of days that ignores the month. A text that is empty, no real date, or followed
    // by more characters gives -1.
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
    // January 1 is used whatever today's date is, so the player has reached the full number of
    // years all year round. In 2026, 10 gives 2016-01-01.
    std::snprintf(text, sizeof text, "%04d-01-01", t.tm_year + 1900 - years);
    return text;
}

TEST(AntiAddictionSystemRules, EnabledPlatformsAndLanguages) {
    const std::pair<RuntimePlatform, bool> platforms[] = {
        {RuntimePlatform::LinuxPlayer, true}, {RuntimePlatform::WindowsPlayer, true}, {RuntimePlatform::OSXPlayer, true},
        {RuntimePlatform::Android, true},     {RuntimePlatform::IPhonePlayer, true},  {RuntimePlatform::WebGLPlayer, false},
    };
    for (auto [platform, enabled] : platforms) {
        // The source is a static shared by the whole process. It is cleared at the end of the
        // test, or later tests would run on the last platform of this list.
        AntiAddictionSystem::platformSource() = [platform] { return platform; };
        EXPECT_EQ(AntiAddictionSystem::IsPlatformEnable(), enabled) << static_cast<int>(platform);
    }
    const std::pair<SystemLanguage, bool> languages[] = {{SystemLanguage::Chinese, true},
                                                         {SystemLanguage::ChineseSimplified, true},
                                                         {SystemLanguage::ChineseTraditional, false},
                                                         {SystemLanguage::English, false}};
    for (auto [language, enabled] : languages) {
        AntiAddictionSystem::languageSource() = [language] { return language; };
        EXPECT_EQ(AntiAddictionSystem::IsLanguageEnable(), enabled) << static_cast<int>(language);
    }
    // Our own builds are desktop builds.
    AntiAddictionSystem::platformSource() = nullptr;
    AntiAddictionSystem::languageSource() = nullptr;
    EXPECT_TRUE(AntiAddictionSystem::IsPlatformEnable());
}

TEST_F(AntiAddictionSystemTest, PlayTimeValuesFollowTodaysRule) {
    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    AntiSaveDB::SetBirthDay(BirthdayYearsAgo(10));
    ASSERT_FALSE(AntiAddictionSystem::IsAdult());
    // Allowed and remaining minutes are rounded up, played minutes down. With 5401 s allowed and
    // 59 s played, that is 91 allowed and 0 played; the 5342 s left are a little over 89 minutes
    // and read as 90. Overplaying leaves 0 and nothing negative. Without an accumulative limit the
    // allowance is 0, while the played time still counts.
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
    // The rule of the last case is still set. The allowance is 0 because of the player's age, not
    // for want of a rule.
    EXPECT_EQ(system->AllowPlaySeconds(), 0);
    EXPECT_FALSE(system->IsCanShowTimeUI());
    EXPECT_FALSE(system->IsTimeLimit());
}

// ---- start check, play clock and curfew ----------------------------------------------------------

// The kit with its sample document installed, a wall clock the test sets and a registered player
// of ten (or an adult, or nobody) by that clock.
class AntiPlayClockTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        // The clock is set before the system first asks for the time, so that no part of the
        // initialisation sees the real date.
        At(2026, 6, 10, 12, 0, 0);  // a Wednesday
        AntiAddictionSystem::localClock() = [this] { return wall; };
        system = AntiAddictionSystem::Instance();
        ASSERT_TRUE(InitAndWait(system));
        // Game time well past the longest tick, before any rule lets the clock count.
        Time::SetTimeScale(1000);
        Step(4);
        Time::SetTimeScale(1);
        ASSERT_GT(Time::time(), 40);
    }
    void TearDown() override {
        // The clock source is a static that points at this fixture, so it is removed before the
        // fixture goes.
        AntiAddictionSystem::localClock() = nullptr;
        AntiKitTest::TearDown();
    }
    void At(int y, int mo, int d, int h, int mi, int sec) {
        wall = std::tm{};
        // std::tm counts years from 1900 and months from 0.
        wall.tm_year = y - 1900;
        wall.tm_mon = mo - 1;
        wall.tm_mday = d;
        wall.tm_hour = h;
        wall.tm_min = mi;
        wall.tm_sec = sec;
        // timegm treats the fields as UTC, so the time zone of the machine cannot shift the hour.
        // Only the derived fields are wanted, and the returned time is dropped.
        timegm(&wall);  // fills in the day of the week
    }
    // By the test's clock in June 2026 this player is 10 years old.
    static void Minor() { AntiSaveDB::SetBirthDay("2016-01-01"); }
    static void Adult() { AntiSaveDB::SetBirthDay("1990-01-01"); }
    // Replaces the installed document's rules with `rules` (JSON of the settings list).
    void UseRules(const nlohmann::json& rules, bool showPrivacy = false) {
        // The installed document is const and shared, so the rules go into a copy that then takes
        // its place. A rule already chosen in timeLimitData is not touched by this.
        AntiSettingData data = *system->settingData;
        data.generalSettingData.timeLimitSetting = nlohmann::json{{"settings", rules}}.get<AntiTimeLimitData>();
        data.generalSettingData.showPrivacy = showPrivacy;
        system->settingData = std::make_shared<const AntiSettingData>(std::move(data));
    }
    static nlohmann::json Rule(int allowSeconds, bool period) {
        // An allowance of 0 switches the accumulative limit off. The hours are written in either
        // case, but they apply only when period is set.
        return {{"isLimitAccumulative", allowSeconds > 0},
                {"limitAccumulativeValue", allowSeconds},
                {"isLimitTimePeriod", period},
                {"startTime", {{"hour", 8}, {"minute", 0}, {"second", 0}}},
                {"endTime", {{"hour", 22}, {"minute", 0}, {"second", 0}}}};
    }
    static nlohmann::json Daily(int allowSeconds, bool period) {
        // A single entry that serves mode 0 and has condition 0, under which the same setting
        // holds for every day of the week.
        return nlohmann::json::array(
            {{{"limitMode", {0}}, {"limitCondition", 0}, {"dayLimitData", {{"setting", Rule(allowSeconds, period)}}}}});
    }
    int HolidayQueries() const {
        int n = 0;
        for (const auto& r : fake.Requests()) n += r.path == fake::ServiceFake::HolidayPath;
        return n;
    }
    // StartSystem and its start check run to the end.
    void StartAndWait() {
        // Meant for players whose start check sends a holiday query. An adult's check sends none,
        // so the wait below would not be met.
        int before = HolidayQueries();
        system->StartSystem();
        // Steps past the delay of one second, after which the check begins.
        StepSeconds(1.1f);
        RunUntil([&] { return HolidayQueries() > before && HttpClient::PendingCount() == 0; });
        Step(2);
    }
    // One frame of the play clock with `elapsed` seconds since its last tick.
    void Tick(float elapsed) {
        // Moving the last tick into the past saves the test from waiting in real time. Update is
        // then called directly, as a frame would do it.
        system->lastTime = Time::time() - elapsed;
        system->Update();
    }
    static int Labels() { return static_cast<int>(FindObjectsOfType<AntiTimeUI>(true).size()); }

    std::tm wall{};
    AntiAddictionSystem* system = nullptr;
};

TEST(AntiAddictionSystemRules, TodaysRuleIsTheFirstEntryThatServesTheModeAndTheDay) {
    // The seconds serve as a mark: each rule has its own number, which tells the entries apart in
    // the result.
    auto rule = [](int seconds) { return AntiTimeLimitSetting{true, seconds, false, {}, {}}; };
    AntiTimeLimitData weekly;
    // Days are numbered as in tm_wday, with 0 for Sunday, so {0, 6} is the weekend.
    weekly.settings.push_back({{0}, 1, {}, {{{{1, 2, 3, 4, 5}, rule(1)}, {{0, 6}, rule(2)}}}});
    AntiTimeLimitData fallThrough;
    // This entry serves mode 0 but lists only Saturday. On a Wednesday the search has to go on to
    // the entries behind it and end at the third, marked 3. Mode 1 is served by the second entry
    // alone, whose condition is unknown, so there is no rule.
    fallThrough.settings.push_back({{0}, 1, {}, {{{{6}, rule(1)}}}});
    fallThrough.settings.push_back({{0, 1}, 7, {rule(9)}, {}});  // unknown condition: skipped
    fallThrough.settings.push_back({{0}, 0, {rule(3)}, {}});
    struct Case {
        const char* name;
        const AntiTimeLimitData* data;
        int mode, weekDay;
        int seconds;  // 0: no rule
    } cases[] = {
        {"Saturday, mode 0", &weekly, 0, 6, 2},
        {"Monday, mode 0", &weekly, 0, 1, 1},
        {"mode served by none", &weekly, 1, 6, 0},
        {"weekday list misses today", &fallThrough, 0, 3, 3},
        {"weekday list has today", &fallThrough, 0, 6, 1},
        {"only the unknown condition", &fallThrough, 1, 3, 0},
    };
    for (const Case& c : cases) {
        auto got = AntiAddictionSystem::GetTimeLimitData(*c.data, c.mode, c.weekDay);
        EXPECT_EQ(got ? got->limitAccumulativeValue : 0, c.seconds) << c.name;
    }
}

TEST_F(AntiPlayClockTest, CurfewAllowsTheBoundarySecondsOnly) {
    Minor();
    // No allowance, only the hours from 8:00 to 22:00.
    UseRules(Daily(0, true));
    system->timeLimitData = AntiAddictionSystem::GetTimeLimitData(AntiSetting::timeLimitSetting(), 0);
    ASSERT_TRUE(system->timeLimitData);
    // The seconds 22:00:00 and 8:00:00 are still allowed; one second after the end or before the
    // start is not. Midnight and 23:59:59 show that the closed hours reach across the change of
    // day.
    struct Case {
        int h, m, s;
        bool curfew;
    } cases[] = {{22, 0, 0, false}, {22, 0, 1, true}, {7, 59, 59, true}, {8, 0, 0, false}, {0, 0, 0, true}, {23, 59, 59, true}};
    for (const Case& c : cases) {
        At(2026, 6, 10, c.h, c.m, c.s);
        EXPECT_EQ(system->IsInLimitTime(), c.curfew) << c.h << ":" << c.m << ":" << c.s;
    }
    // A guest has no curfew.
    AntiSaveDB::SetIsGuest(true);
    EXPECT_FALSE(system->IsInLimitTime());
}

TEST_F(AntiPlayClockTest, TheStartCheckOfAMinorInCurfewEndsInTheCurfewWarning) {
    Minor();
    UseRules(Daily(3600, true));
    // One second past the closing time, the earliest moment at which the curfew holds.
    At(2026, 6, 10, 22, 0, 1);
    log.Clear();
    StartAndWait();
    EXPECT_TRUE(log.Contains("Start AntiAddictionSystem"));
    EXPECT_TRUE(log.Contains("holidayMode:0"));
    ASSERT_TRUE(system->timeLimitData);
    ASSERT_TRUE(WarningShown());
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::limitTime);
    // The time label is made even though the curfew stops the player.
    EXPECT_EQ(Labels(), 1);
    Warning()->ClickClose();
    EXPECT_EQ(quits, 1);
}

TEST_F(AntiPlayClockTest, TheStartCheckByPlayer) {
    struct Case {
        const char* name;
        // A plain function pointer: the static helpers fit it, and so does a lambda that captures
        // nothing, here for the player who is not registered.
        void (*player)();
        std::optional<WarningType> warning;
        int queries;
    };
    const Case cases[] = {
        {"adult: no holiday query", &Adult, std::nullopt, 0},
        {"unregistered: asked to register", [] {}, WarningType::warning, 1},
        {"minor within the hours", &Minor, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        AntiSaveDB::SetBirthDay("");
        c.player();
        UseRules(Daily(3600, true), true);
        // Removes the rule the previous player was given, so that each start check has to choose
        // its own.
        system->timeLimitData.reset();
        int before = HolidayQueries();
        log.Clear();
        system->RestartSystem();
        // The privacy prompt is the last step of the check and can be seen by its template's name
        // in the log. Waiting for it works for the adult too, who sends no query to wait for.
        RunUntil([&] { return log.Contains("Windows/AntiAddictionPrivacyWindow"); });
        EXPECT_EQ(HolidayQueries() - before, c.queries) << c.name;
        // The privacy prompt comes last for every player.
        EXPECT_TRUE(log.Contains("Windows/AntiAddictionPrivacyWindow")) << c.name;
        EXPECT_EQ(WarningShown() ? std::optional(Warning()->_currentProperty->warningType) : std::nullopt, c.warning) << c.name;
        if (WarningShown()) Warning()->ClickClose();
    }
    // Consent given: no prompt.
    AntiSaveDB::SetHasAgreePrivacy(true);
    log.Clear();
    AntiAddictionSystem::CheckShowPrivacy();
    EXPECT_FALSE(log.Contains("Windows/AntiAddictionPrivacyWindow"));
    EXPECT_EQ(quits, 0);
}

TEST_F(AntiPlayClockTest, AFailedHolidayQueryChoosesNoRule) {
    Minor();
    struct Case {
        const char* name;
        fake::ServiceFake::Reply reply;
    } cases[] = {{"HTTP 500", {500, "oops", "text/plain"}},
                 {"no JSON", {200, "<html/>", "text/html"}},
                 {"nested 100000 deep", {200, R"({"result":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}}};
    for (const Case& c : cases) {
        fake.SetHolidayReply(c.reply);
        // A rule left over from the case before would hide a failure that wrongly chose one.
        system->timeLimitData.reset();
        log.Clear();
        StartAndWait();
        EXPECT_EQ(log.Count(LogType::Error, "isHolidayUrl:"), 1) << c.name;
        EXPECT_FALSE(log.Contains("holidayMode:")) << c.name;
        EXPECT_FALSE(system->timeLimitData) << c.name;
        // Unlike a day without a rule, a failed query has a warning of its own, and closing it
        // quits the game.
        ASSERT_TRUE(WarningShown()) << c.name;
        EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::failHolidayData) << c.name;
        Warning()->ClickClose();
    }
}

TEST_F(AntiPlayClockTest, TheClockCountsWholeSecondsAndKeepsTheFractions) {
    Minor();
    UseRules(Daily(3600, false));
    StartAndWait();
    ASSERT_TRUE(system->timeLimitData);
    ASSERT_FALSE(WarningShown());
    int changed = 0;
    AntiAddictionSystem::OnPlayTimeChanged().Add(Delegate<void()>(this, "count", [&] { ++changed; }));
    // A tick needs more than 15 s to count, so exactly 15 changes nothing and nobody is told. At
    // 15.9 s the clock takes 15 whole seconds.
    Tick(15.0f);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    EXPECT_EQ(changed, 0);
    Tick(15.9f);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 15);
    EXPECT_EQ(changed, 1);
    // The 0.9 s left over counts toward the next tick: 15.5 s later, 16 whole seconds have passed.
    system->lastTime -= 15.5f;
    // lastTime was moved back only as far as the counted seconds, so 0.9 and 15.5 make 16.4 here.
    // 16 are counted, and 15 and 16 make the 31 below.
    system->Update();
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 31);
    EXPECT_EQ(store->GetInt("PlaySeconds"), 31);  // saved
    // An adult's clock does not run.
    Adult();
    Tick(20);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 31);
    // Every check keeps the one label.
    Minor();
    // The label is made on the first check and used again by the later ones. A second one would
    // lie on top of it.
    system->CheckTimeLimitState();
    system->CheckTimeLimitState();
    EXPECT_EQ(Labels(), 1);
    // A label destroyed by someone else is made again.
    DestroyImmediate(system->TimeUI()->gameObject());
    system->CheckShowTime();
    EXPECT_EQ(Labels(), 1);
}

TEST_F(AntiPlayClockTest, ANewDayResetsOnlyThePlaySeconds) {
    struct Case {
        const char* stored;
        // The whole date is compared: the same day in another month or another year is a new day
        // as well. A stored text that is no date also counts as one.
        bool reset;
    } cases[] = {{"2026-06-10", false}, {"2026-06-09", true}, {"2026-05-10", true}, {"2025-06-10", true}, {"not a date", true}, {"", true}};
    for (const Case& c : cases) {
        AntiSaveDB::SetPlayDay(c.stored);
        AntiSaveDB::SetPlaySeconds(100);
        AntiSaveDB::SetGuestPlaySeconds(100);
        AntiAddictionSystem::CheckDay();
        EXPECT_EQ(AntiSaveDB::PlaySeconds(), c.reset ? 0 : 100) << c.stored;
        // A guest's seconds are not given back by a new day, so a guest's allowance is not renewed
        // each morning.
        EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 100) << c.stored;
        EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-06-10") << c.stored;
    }
    // The clock's tick across midnight counts the new day from 0.
    Minor();
    UseRules(Daily(3600, false));
    system->timeLimitData = AntiAddictionSystem::GetTimeLimitData(AntiSetting::timeLimitSetting(), 0);
    AntiSaveDB::SetPlaySeconds(500);
    At(2026, 6, 11, 0, 0, 5);
    // The day is checked before the seconds are added: the 500 go to 0 and then 16 are counted.
    // The other way round, the 16 would be lost.
    Tick(16);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 16);
    EXPECT_TRUE(log.Contains("保存游玩天数：2026-06-11"));
}

TEST_F(AntiPlayClockTest, UsingUpTheAllowanceStopsTheClockWithTheQuittingWarning) {
    Minor();
    UseRules(Daily(3600, false));
    StartAndWait();
    // The stored day has to be today's, or the tick would take this for a new day and clear the
    // 3590 seconds.
    AntiSaveDB::SetPlayDay("2026-06-10");
    AntiSaveDB::SetPlaySeconds(3590);
    // Takes 15 whole seconds, from 3590 to 3605. The total may pass the allowance of 3600 and is
    // not cut back to it.
    Tick(15.5f);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 3605);
    ASSERT_TRUE(WarningShown());
    EXPECT_EQ(Warning()->_currentProperty->warningType, WarningType::timeEnd);
    EXPECT_TRUE(system->isTimeEnd);
    // The flag set with the warning stops the clock, so even a long tick adds nothing while the
    // warning is up.
    Tick(30);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 3605);
    Warning()->ClickClose();
    EXPECT_EQ(quits, 1);
    // A guest's seconds are their own.
    AntiSaveDB::SetIsGuest(true);
    // Cleared by hand, since the stopped clock would not count for the guest either.
    system->isTimeEnd = false;
    AntiSaveDB::SetGuestPlaySeconds(0);
    Tick(16);
    EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 16);
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 3605);
}

TEST_F(AntiPlayClockTest, TheHolidayFlagFollowsTheReplyText) {
    Minor();
    struct Case {
        const char* text;
        bool holiday;
    } cases[] = {{"0", false}, {"1", true}, {"2", true}};
    // A reply of "0" means an ordinary day, and both "1" and "2" mean a holiday. The list ends on
    // a holiday so that the failed query below has a set flag to keep.
    for (const Case& c : cases) {
        fake.SetHolidayReply({200, c.text, "text/plain"});
        system->StartCoroutine(system->RequestHoliday());
        RunUntil([&] { return system->HolidayRequestDone(); });
        EXPECT_EQ(system->IsHoliday(), c.holiday) << c.text;
    }
    // No answer leaves the flag as it was.
    fake.SetHolidayReply({500, "", "text/plain"});
    system->StartCoroutine(system->RequestHoliday());
    RunUntil([&] { return system->HolidayRequestDone(); });
    EXPECT_TRUE(system->IsHoliday());
    // The query on its own only reports; the warning for a failed one comes from the start check.
    EXPECT_FALSE(WarningShown());
}

// ---- spending caps --------------------------------------------------------------------------------

class AntiPayTest : public AntiPlayClockTest {
protected:
    void SetUp() override {
        AntiPlayClockTest::SetUp();
        // Type 0 caps a single purchase and type 1 the total of a day. From 8 up to but not
        // including 16 that is 2000 and 5000; from 16 up to 18 there is only a daily cap of 10000.
        // The daily cap is listed first on purpose, to show that the order in the list does not
        // decide which warning is shown.
        nlohmann::json caps = {
            {"limitSettings",
             {{{"minAge", 8},
               {"maxAge", 16},
               {"payDatas", {{"datas", {{{"payLimitType", 1}, {"limitValue", 5000}}, {{"payLimitType", 0}, {"limitValue", 2000}}}}}}},
              {{"minAge", 16}, {"maxAge", 18}, {"payDatas", {{"datas", {{{"payLimitType", 1}, {"limitValue", 10000}}}}}}}}}};
        AntiSettingData data = *system->settingData;
        data.generalSettingData.paySetting = caps.get<AntiPaySetting>();
        system->settingData = std::make_shared<const AntiSettingData>(std::move(data));
    }
    // A registered player of `age` on 2026-06-10.
    static void Aged(int age) { AntiSaveDB::SetBirthDay(std::to_string(2026 - age) + "-01-01"); }
    static void Spent(int day, int week, int month, int year, int all) {
        AntiSaveDB::SetPayAmount_Day(day);
        AntiSaveDB::SetPayAmount_Week(week);
        AntiSaveDB::SetPayAmount_Month(month);
        AntiSaveDB::SetPayAmount_Year(year);
        AntiSaveDB::SetPayAmount_Permanent(all);
    }
    static std::optional<WarningType> Shown() {
        // An empty optional stands for no warning, so one comparison covers both whether a warning
        // is shown and which.
        return WarningShown() ? std::optional(Warning()->_currentProperty->warningType) : std::nullopt;
    }
};

TEST_F(AntiPayTest, CapsByAgeAndTheirWarnings) {
    struct Case {
        const char* name;
        int age;  // 0: not registered, 99: adult
        bool guest;
        int spentToday, amount;
        bool allowed;
        std::optional<WarningType> warning;
    };
    // Reaching a cap exactly is allowed: 4000 and 1000 make 5000, one more is refused. At 16 the
    // next range applies, and 4000 and 6000 just fit its 10000. Unregistered players and guests
    // are refused without a warning. An age outside every range has no cap.
    const Case cases[] = {
        {"15, room for 1000", 15, false, 4000, 1000, true, std::nullopt},
        {"15, 1001 over the day", 15, false, 4000, 1001, false, WarningType::limitPayDay},
        {"16 is in the next range", 16, false, 4000, 6000, true, std::nullopt},
        {"over the once cap with room", 15, false, 0, 2001, false, WarningType::limitPayOnce},
        {"over both: once wins", 15, false, 4900, 2500, false, WarningType::limitPayOnce},
        {"adult: no test", 99, false, 999999, 999999, true, std::nullopt},
        {"not registered", 0, false, 0, 1, false, std::nullopt},
        {"guest", 15, true, 0, 1, false, std::nullopt},
        {"no range for 7", 7, false, 999999, 999999, true, std::nullopt},
    };
    for (const Case& c : cases) {
        AntiSaveDB::SetBirthDay("");
        if (c.age) Aged(c.age == 99 ? 30 : c.age);
        AntiSaveDB::SetIsGuest(c.guest);
        Spent(c.spentToday, 0, 0, 0, 0);
        EXPECT_EQ(AntiAddictionSystem::CheckPayAvailable(c.amount), c.allowed) << c.name;
        EXPECT_EQ(Shown(), c.warning) << c.name;
        // A warning left open would block the one of the next case.
        if (WarningShown()) Warning()->ClickClose();
    }
    EXPECT_EQ(quits, 0);
    Aged(15);
    AntiSaveDB::SetIsGuest(false);
    // More has been spent than the daily cap of 5000. What remains reads as 0 and not as -1000,
    // because -1 is kept for periods without a cap and for types without a total.
    Spent(6000, 0, 0, 0, 0);
    EXPECT_EQ(AntiAddictionSystem::RemainPayAmount(PayLimitType::Day), 0);
    EXPECT_EQ(AntiAddictionSystem::RemainPayAmount(PayLimitType::Month), -1);
    EXPECT_EQ(AntiAddictionSystem::PayAmount(PayLimitType::Once), -1);
    EXPECT_EQ(AntiSetting::GetPayLimitType(WarningType::limitPayMonth), 3);
    EXPECT_EQ(AntiSetting::GetPayLimitType(WarningType::noData), -1);
}

TEST_F(AntiPayTest, RecordingAddsToEveryTotalOfAMinorOnly) {
    Aged(15);
    // Five different amounts, so that a sum added to the wrong total or stored under the wrong key
    // can be told from the right one. The week's 2 becomes the 102 looked for in the log.
    Spent(1, 2, 3, 4, 5);
    log.Clear();
    AntiAddictionSystem::RecordPayAmount(100);
    // Read from the save store, which proves that the new totals were written there.
    EXPECT_EQ(store->GetInt("PayAmount_Day"), 101);
    EXPECT_EQ(store->GetInt("PayAmount_Permanent"), 105);
    EXPECT_TRUE(log.Contains("当周充值金额：102"));
    Aged(30);
    AntiAddictionSystem::RecordPayAmount(100);
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 101);
}

TEST_F(AntiPayTest, TotalsRollOverByTheLocalClock) {
    Aged(15);
    struct Case {
        const char* name;
        int y, m, d;                  // the next check
        bool day, week, month, year;  // zeroed
    } cases[] = {
        {"same day", 2026, 6, 10, false, false, false, false},
        {"next day, same week (Thursday)", 2026, 6, 11, true, false, false, false},
        {"next Monday", 2026, 6, 15, true, true, false, false},
        {"new month", 2026, 7, 10, true, true, true, false},
        {"same day of an earlier month", 2026, 5, 10, true, true, true, false},
        {"new year, same month and day", 2027, 6, 10, true, true, true, true},
        {"eight days later", 2026, 6, 18, true, true, false, false},
    };
    for (const Case& c : cases) {
        At(2026, 6, 10, 12, 0, 0);  // a Wednesday
        // Stores June 10 as the date of the last check. Without this, the second check would
        // measure from the date of the previous case.
        AntiAddictionSystem::CheckPayDate();
        Spent(10, 20, 30, 40, 50);
        At(c.y, c.m, c.d, 9, 0, 0);
        AntiAddictionSystem::CheckPayDate();
        EXPECT_EQ(AntiSaveDB::PayAmount_Day(), c.day ? 0 : 10) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Week(), c.week ? 0 : 20) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Month(), c.month ? 0 : 30) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Year(), c.year ? 0 : 40) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 50) << c.name;
        // Each check stores the weekday it ran on, which the next check needs to tell whether a
        // new week has begun.
        EXPECT_EQ(store->GetInt("PayWeek"), wall.tm_wday) << c.name;
    }
    // An adult's totals are left alone.
    Aged(30);
    Spent(10, 20, 30, 40, 50);
    // Years later a minor's totals would be cleared, but an adult's are not checked at all.
    At(2030, 1, 1, 9, 0, 0);
    AntiAddictionSystem::CheckPayDate();
    EXPECT_EQ(AntiSaveDB::PayAmount_Year(), 40);
}

}  // namespace
