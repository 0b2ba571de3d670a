/*
 * Drives the achievement rules end to end and checks what comes out. Events and integer keys in
 * Global() feed AchievementUnlockListener, which unlocks through SocialManager; progress is stored
 * as a percentage under "EAchieve_" plus the id. Unlocks are read back from the fixture's
 * `unlocked` list and, where a platform is attached, from the calls it recorded. State is shared
 * through statics, so the tests rely on the world being reset between runs, which one of them
 * checks directly.
 */
#include "game/progression/SocialManager.h"

#include <cmath>

#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/progression/AchievementUnlockListener.h"
#include "game/screens/UI_GameView.h"
#include "game/world/WorldServices.h"
#include "tests/game/progression/AchievementFixture.h"

namespace kesh::test {
namespace {

using SocialManagerTest = AchievementTestOf<WorldTest>;

// A platform that records what the manager forwards and finishes its start-up on demand.
class RecordingPlatform : public BaseSocialPlatform {
public:
    // One line per forwarded call in arrival order, so a single comparison checks content, order
    // and the absence of extra calls.
    std::vector<std::string> calls;

protected:
    // Records the start but does not report completion; the test calls InitFinishCallBack itself
    // and can look at the state in between.
    void OnInitHandle() override { calls.push_back("init"); }
    void OnShowAchProgressImplement(const std::string& id, uint32_t current, uint32_t maximum) override {
        calls.push_back("progress " + id + " " + std::to_string(current) + "/" + std::to_string(maximum));
    }
    void OnUnlockAchievementImplement(const std::string& id) override { calls.push_back("unlock " + id); }
    void OnCleanAchievementImplement(const std::string& id) override { calls.push_back("clean " + id); }
};

TEST_F(SocialManagerTest, TheTenthFiftiethAndHundredthPropUnlockTheirAchievementsOnce) {
    // Two listeners, as the root object and the game view make them: each prop still counts once.
    AchievementUnlockListener().Init();
    AchievementUnlockListener().Init();
    std::vector<std::pair<int, std::string>> seen;
    for (int prop = 1; prop <= 120; ++prop) {
        // Entries from this index on were added while this prop's event was handled. A late or
        // repeated unlock would therefore show up as an extra or shifted pair in `seen`.
        size_t before = unlocked.size();
        GameEventCenter::PostEvent(EventId::PropItemGet, std::string("p") + std::to_string(prop));
        for (size_t i = before; i < unlocked.size(); ++i) seen.emplace_back(prop, unlocked[i]);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{10, "2"}, {50, "3"}, {100, "4"}}));
    // 120 and not 240: the second listener must not add to the count.
    EXPECT_EQ(Global().GetInt("PROPS"), 120);
    EXPECT_FLOAT_EQ(Global().GetFloat("EAchieve_3"), 100);
}

TEST_F(SocialManagerTest, EachKeySetUnlocksOnlyWhenEveryKeyReadsExactlyOne) {
    struct Case {
        const char* id;
        std::vector<const char*> keys;
    };
    const Case cases[] = {
        {"14", {"09g_pumpkin", "18g_pumpkin", "24g_pumpkin", "29g_pumpkin"}},
        {"15", {"15b_lemon", "16b_lemon", "17b_lemon", "17b_lemon2", "18b_lemon", "18g_lemon"}},
        {"18", {"15g_witch", "17g_witch", "18g_witch"}},
        {"19", {"24g_gift", "27g_gift", "29g_gift", "30g_gift"}},
        {"20", {"52g_tv1", "52g_tv2", "53g_tv1", "53g_tv2", "53g_tv3"}},
    };
    // The listener is a temporary that is gone after this statement, so what Init registers must
    // not depend on the object.
    AchievementUnlockListener().Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Keys of earlier cases stay at 1 and are checked again by each post, so the exact
        // comparison below also shows that finished sets do not unlock a second time.
        unlocked.clear();
        for (size_t i = 0; i + 1 < c.keys.size(); ++i) Global().SetInt(c.keys[i], 1);
        Global().SetInt(c.keys.back(), 2);  // 2 is not 1
        KeshEventCenter::PostEvent("CheckAchieve");
        // All keys but the last read 1 and the last reads 2, so a rule that accepted any nonzero
        // value would fail here.
        EXPECT_TRUE(unlocked.empty());
        Global().SetInt(c.keys.back(), 1);
        KeshEventCenter::PostEvent("CheckAchieve");
        // The repeated check must add nothing, since the set is already unlocked.
        KeshEventCenter::PostEvent("CheckAchieve");
        EXPECT_EQ(unlocked, std::vector<std::string>{c.id});
    }
}

TEST_F(SocialManagerTest, TheGameViewCheckUnlocksWhatWasSetWhileNoRuleRan) {
    Global().SetInt("PROPS", 55);
    for (const char* key : {"15g_witch", "17g_witch", "18g_witch"}) Global().SetInt(key, 1);
    // Init is not called, so no event can have unlocked anything before this direct check. 55
    // props pass the marks at 10 and 50 but not 100, which gives "2" and "3", and the three witch
    // keys give "18".
    AchievementUnlockListener().Check();
    EXPECT_EQ(unlocked, (std::vector<std::string>{"2", "3", "18"}));
}

TEST_F(SocialManagerTest, TheGameViewsSetUpRunsTheRules) {
    Global().SetInt("PROPS", 12);
    auto* view = GameObject::Create("GameView")->AddComponent<UI_GameView>();
    view->InitData();
    // 12 props pass the first mark alone, so a single unlock shows that InitData ran the check.
    EXPECT_EQ(unlocked, std::vector<std::string>{"2"});
}

TEST_F(SocialManagerTest, ProgressIsCappedAtOneHundredAndStopsOnceUnlocked) {
    SocialManager::ReportAchievementProgress("5", 60.0f, true);
    EXPECT_TRUE(unlocked.empty());
    // With true the amount is added to what is stored: 60 + 60 = 120, which is capped at 100 and
    // unlocks.
    SocialManager::ReportAchievementProgress("5", 60.0f, true);
    EXPECT_EQ(unlocked, std::vector<std::string>{"5"});
    EXPECT_FLOAT_EQ(SocialManager::GetAchieveProgress("5"), 100);
    // With false the amount would replace the stored value, but an unlocked achievement keeps its
    // 100 and is not announced again.
    SocialManager::ReportAchievementProgress("5", 10.0f, false);
    EXPECT_FLOAT_EQ(SocialManager::GetAchieveProgress("5"), 100);
    EXPECT_EQ(unlocked.size(), 1u);
    SocialManager::SetAchieveProgress("6", 150);
    EXPECT_FLOAT_EQ(Global().GetFloat("EAchieve_6"), 100);
    // A missing key reads 0.
    EXPECT_FLOAT_EQ(SocialManager::GetAchieveProgress("7"), 0);
}

TEST_F(SocialManagerTest, CountedProgressAddsTheStoredShareAndAZeroTotalReadsNothing) {
    std::vector<std::string> shown;
    SocialManager::On_AchievementProgressHandle().Add(
        Delegate<void(std::string, uint32_t, uint32_t)>(this, "shown", [&](std::string id, uint32_t current, uint32_t total) {
            shown.push_back(id + " " + std::to_string(current) + "/" + std::to_string(total));
        }));
    SocialManager::ReportAchievementProgress("8", 1u, 4u, false);
    EXPECT_FLOAT_EQ(SocialManager::GetAchieveProgress("8"), 25);
    // 25 % of 4 is one more counted.
    SocialManager::ReportAchievementProgress("8", 2u, 4u, true);
    // The stored 25 % of 4 counts as 1, plus 2 makes 3 of 4, hence 75. The handler receives the
    // combined 3/4, not the 2 that was reported.
    EXPECT_FLOAT_EQ(SocialManager::GetAchieveProgress("8"), 75);
    // 3 divided by 0 would store an infinite percentage; the progress must read 0 while the
    // handler still gets the raw 3/0.
    SocialManager::ReportAchievementProgress("9", 3u, 0u, false);
    float zero = SocialManager::GetAchieveProgress("9");
    EXPECT_TRUE(std::isfinite(zero));
    EXPECT_FLOAT_EQ(zero, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"8 1/4", "8 3/4", "9 3/0"}));
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(SocialManagerTest, ResetSetsEveryRowToZeroThenAnnouncesOnce) {
    rows = 3;
    WriteTable(3);
    for (const char* id : {"1", "2", "3"}) SocialManager::UnlockAchievement(id);
    std::vector<float> atReset;
    // Reads the progress from inside the announcement, so a reset that announced before clearing
    // the last row would leave a nonzero entry. A second announcement would make six entries
    // instead of three.
    SocialManager::On_AchievementResetHandle().Add(Delegate<void()>(this, "atReset", [&] {
        for (const char* id : {"1", "2", "3"}) atReset.push_back(SocialManager::GetAchieveProgress(id));
    }));
    SocialManager::ResetAllAchievement();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(atReset, (std::vector<float>{0, 0, 0}));
}

TEST_F(SocialManagerTest, AnAdapterHearsEveryChangeAndTheUnlocksMadeBeforeItStarted) {
    EXPECT_EQ(SocialManager::ActivePlatform(), nullptr);
    SocialManager::Init(nullptr);
    EXPECT_TRUE(log.Contains("未实现SocialPlatform！"));
    // Unlocked as 3 then 1 while no adapter exists. The replay below arrives as 1 then 3, so it
    // does not follow the order of unlocking.
    SocialManager::UnlockAchievement("3");
    SocialManager::UnlockAchievement("1");
    auto platform = std::make_shared<RecordingPlatform>();
    int finished = 0;
    SocialManager::Init(platform, [&] { ++finished; });
    // Init on its own forwards no earlier unlocks; they wait until the platform reports that it
    // has started.
    EXPECT_EQ(platform->calls, std::vector<std::string>{"init"});
    platform->InitFinishCallBack();
    // Each completion replays the earlier unlocks, so an adapter must accept the same unlock
    // twice, while the caller's callback is used up by the first.
    platform->InitFinishCallBack();  // the caller's callback runs once
    EXPECT_EQ(finished, 1);
    SocialManager::ShowAchievementProgress("4", 2, 5);
    SocialManager::CleanAchievement("1");
    EXPECT_EQ(platform->calls,
              (std::vector<std::string>{"init", "unlock 1", "unlock 3", "unlock 1", "unlock 3", "progress 4 2/5", "clean 1"}));
}

TEST_F(SocialManagerTest, ANewRunStartsWithoutTheAdapterAndListenersOfTheLastOne) {
    auto platform = std::make_shared<RecordingPlatform>();
    SocialManager::Init(platform);
    ASSERT_EQ(SocialManager::ActivePlatform(), platform.get());
    ResetWorld();
    EXPECT_EQ(SocialManager::ActivePlatform(), nullptr);
    SocialManager::UnlockAchievement("2");
    // The fixture's own listener went with the reset, so an empty list here means nobody was told,
    // not that the unlock failed.
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(SocialManager::On_AchievementUnlockHandle().Count(), 0u);
    // The test still holds the platform through its shared pointer, so it can confirm that the
    // later unlock was not forwarded.
    EXPECT_EQ(platform->calls, std::vector<std::string>{"init"});
}

TEST_F(SocialManagerTest, TheSceneActionSeamUnlocksThroughTheManager) {
    ASSERT_EQ(WorldServices::Achievements(), nullptr);
    SocialManager::Internal_BindWorld();
    IAchievements* seam = WorldServices::Achievements();
    ASSERT_NE(seam, nullptr);
    EXPECT_FALSE(seam->IsAchievementUnlocked("12"));
    seam->UnlockAchievement("12");
    EXPECT_TRUE(SocialManager::IsAchievementUnlocked("12"));
    // An id the table lacks is stored and announced like any other.
    seam->UnlockAchievement("99");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"12", "99"}));
}

TEST_F(SocialManagerTest, AClickSetsItsKeyOnceASecond) {
    // Two of the three witch keys are set beforehand, so the click's key completes the set for
    // "18".
    for (const char* key : {"15g_witch", "17g_witch"}) Global().SetInt(key, 1);
    AchievementUnlockListener().Init();
    int checks = 0;
    KeshEventCenter::AddListener("CheckAchieve", Counter(checks));
    auto* click = GameObject::Create("Witch")->AddComponent<ClickToGetAchievement>();
    click->tagId = "18g_witch";
    click->SetTag();
    click->SetTag();
    StepSeconds(0.9f);
    click->SetTag();
    // The second click at the same moment and the one 0.9 s later are both ignored.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(unlocked, std::vector<std::string>{"18"});
    StepSeconds(0.2f);
    click->SetTag();
    // 1.1 s after the first click. The ignored click at 0.9 s did not restart the wait, otherwise
    // this one would come only 0.2 s into it.
    EXPECT_EQ(checks, 2);
    click->tagId.clear();
    // Waiting out the second first leaves the empty tag as the sole reason why no check is posted.
    StepSeconds(1.1f);
    click->SetTag();
    EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace kesh::test
