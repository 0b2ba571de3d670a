/*
 * Checks when the achievement banner appears, in what order and where it sits. An unlock reported
 * to SocialManager creates the pop-up if there is none and queues the row's title; the banner then
 * shows one title at a time. An open window, story mode or a comic scene holds the queue back. The
 * tests step the clock and compare the visible text and position, so the timings here are part of
 * the expected behaviour.
 */
#include "game/screens/AchievementPop.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "game/progression/VellicorGameManager.h"
#include "tests/game/progression/AchievementFixture.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class AchievementPopTest : public AchievementTestOf<ScreensTest> {
protected:
    // The texts, the language table and the two prefabs are written before the root starts and
    // before the first unlock, so they are in place when something loads them.
    void SetUp() override {
        AchievementTestOf<ScreensTest>::SetUp();
        std::string texts = "id,text,note\n";
        // Gives each row a title that can be told apart, for example key T4 reads "Title 4".
        for (int i = 1; i <= rows; ++i) texts += "T" + std::to_string(i) + ",Title " + std::to_string(i) + ",\n";
        WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\n");
        WriteContent("Resources/Config/text_en.csv", texts);
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
        WriteContent("Resources/UI/AchievementPop.json", R"({"root": {"name": "AchievementPop", "rectTransform": {},
            "components": [{"type": "AchievementPop", "fields": {"_bar": {"ref": 2}, "audioId": "ding"}}],
            "children": [{"id": 1, "name": "Bar", "rectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                "anchoredPosition": [0, -90], "sizeDelta": [600, 120]},
              "components": [{"type": "AchievementBar", "id": 2, "fields": {"child": {"ref": 3}, "_label": {"ref": 4}}}],
              "children": [{"id": 3, "name": "Wobble", "rectTransform": {},
                "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text"}, {"type": "LocalizationLabel", "id": 4}]}]}]}]}})");
        WriteContent("Resources/Windows/Staff.json",
                     R"({"root": {"name": "Staff", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
        StartRoot();
        // As a temporary it is gone after this line, so the link from unlock to pop-up has to
        // outlive the object.
        AchievementListener().Init();
    }

    AchievementBar* Bar() const {
        AchievementPop* pop = AchievementPop::Instance();
        // Null before the first unlock with a row and again after the pop-up is destroyed, so
        // callers must check it.
        return pop ? pop->_bar.get() : nullptr;
    }
    // The banner's text while it is shown, "" while it is hidden.
    std::string Shown() const {
        AchievementBar* bar = Bar();
        // Looks at the whole parent chain, so a banner under an inactive parent counts as hidden
        // too.
        if (!bar || !bar->gameObject()->activeInHierarchy()) return "";
        return bar->_label->CurrentText();
    }
    // Steps `seconds` and records each new text the banner shows, with the time it appeared.
    std::vector<std::pair<float, std::string>> Watch(float seconds) {
        std::vector<std::pair<float, std::string>> seen;
        // A text already on screen at the start is not reported as new.
        std::string last = Shown();
        for (float t = 0; t < seconds; t += frameDelta) {
            Step();
            std::string now = Shown();
            // The step has already run, so the time is the end of the frame. Hidden frames reset
            // `last`, so the same title shown again after a gap is recorded again.
            if (now != last && !now.empty()) seen.emplace_back(t + frameDelta, now);
            last = now;
        }
        return seen;
    }
};

TEST_F(AchievementPopTest, ThreeUnlocksInOneFrameShowThreeBannersFourSecondsApart) {
    // No step in between, so the three unlocks fall into one frame and have to queue up.
    for (const char* id : {"4", "5", "6"}) SocialManager::UnlockAchievement(id);
    ASSERT_NE(AchievementPop::Instance(), nullptr);
    EXPECT_EQ(AchievementPop::Instance()->transform()->parent(), uiLayer);
    // The third banner starts at 8.3 s and lasts four, so 13 s also covers its end and the empty
    // queue checked below.
    auto seen = Watch(13);
    ASSERT_EQ(seen.size(), 3u);
    const float expected[] = {0.3f, 4.3f, 8.3f};
    const char* titles[] = {"Title 4", "Title 5", "Title 6"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(seen[i].first, expected[i], 2 * frameDelta) << i;
        EXPECT_EQ(seen[i].second, titles[i]);
    }
    // Each banner with its sound (the sample settings do not list it, which the audio system logs).
    EXPECT_EQ(log.Count("[音效参数未初始化]:ding"), 3);
    // With the queue empty the banner hides and the pop-up stops listening.
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(AchievementPop::Instance()->Queued(), 0u);
}

TEST_F(AchievementPopTest, TheBannerSlidesInWobblesAndLeavesWithinItsFourSeconds) {
    SocialManager::UnlockAchievement("1");
    StepSeconds(0.3f + frameDelta);
    auto* rect = dynamic_cast<RectTransform*>(Bar()->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(Bar()->_showPos.y, -90);
    // The bar rests 90 below the top edge and is 120 high, so the hidden position is 90 + 120 =
    // 210 above that edge.
    EXPECT_FLOAT_EQ(Bar()->_hidePos.y, 90 + 120);
    StepSeconds(0.55f);
    EXPECT_NEAR(rect->anchoredPosition.y, -90, 0.01f);
    StepSeconds(0.55f);  // inside the wobble
    EXPECT_GT(std::abs(Bar()->child->localEulerAngles().z), 0.1f);
    // 0.55 + 0.55 + 2.9 makes 4 s since the banner appeared, so it must be back at the hidden
    // position.
    StepSeconds(2.9f);
    EXPECT_NEAR(rect->anchoredPosition.y, 210, 0.01f);
}

TEST_F(AchievementPopTest, AnUnlockWaitsWhileAWindowIsOpenAndShowsHalfASecondAfterItCloses) {
    GUIControl::OpenWindow("Staff");
    ASSERT_TRUE(GUIControl::IsWindowShow("Staff"));
    SocialManager::UnlockAchievement("2");
    EXPECT_TRUE(Watch(2).empty());
    // Held back, not lost: the row is still queued after two seconds with the window open.
    EXPECT_EQ(AchievementPop::Instance()->Queued(), 1u);
    GUIControl::CloseWindow("Staff");
    auto seen = Watch(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].first, 0.5f, 2 * frameDelta);
    EXPECT_EQ(seen[0].second, "Title 2");
}

TEST_F(AchievementPopTest, OutOfPlayTheRowWaitsForPlayModeAndAStorySceneHoldsItThreeSeconds) {
    VellicorGameManager::SetStory();
    SocialManager::UnlockAchievement("3");
    EXPECT_TRUE(Watch(1).empty());
    KeshEventCenter::PostEvent("ComicPlaying");
    // Changes the mode without running the switch, so the test posts "PopupAchv" itself, as a
    // finished play switch would.
    VellicorGameManager::SetPlay();
    KeshEventCenter::PostEvent("PopupAchv");
    // Play mode alone is not enough, because the comic's three seconds have not passed.
    EXPECT_EQ(Shown(), "");
    StepSeconds(3.1f);
    KeshEventCenter::PostEvent("PopupAchv");
    // Checked without another step: on this path the banner appears as soon as the event is
    // posted.
    EXPECT_EQ(Shown(), "Title 3");
}

TEST_F(AchievementPopTest, AnIdWithoutARowShowsNothingAndADestroyedPopUpIsMadeAgain) {
    SocialManager::UnlockAchievement("77");
    // The row is looked up before the pop-up is made, so an unknown id does not even create one.
    EXPECT_EQ(AchievementPop::Instance(), nullptr);
    SocialManager::UnlockAchievement("1");
    StepSeconds(1);
    EXPECT_EQ(Shown(), "Title 1");
    // Gone in the middle of a banner: its routines and motions end with it.
    KeshTool::DestroyObject(uiLayer->gameObject());
    Step();
    EXPECT_EQ(AchievementPop::Instance(), nullptr);
    // Longer than the rest of the interrupted banner, so a routine that had survived would run
    // into destroyed objects here.
    StepSeconds(5);
    // The previous parent was destroyed along with the pop-up, so the new one needs a living layer
    // to be attached to.
    AchievementPop::frontLayer() = Ptr<Transform>(windowLayer);
    SocialManager::UnlockAchievement("2");
    ASSERT_NE(AchievementPop::Instance(), nullptr);
    EXPECT_EQ(AchievementPop::Instance()->transform()->parent(), windowLayer);
    StepSeconds(0.4f);
    EXPECT_EQ(Shown(), "Title 2");
}

}  // namespace
}  // namespace kesh::test
