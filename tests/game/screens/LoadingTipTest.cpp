/*
 * Covers the overlay shown while a level loads, including a load that fails, and then the screen
 * templates that ship with the game. Opening the overlay takes a callback that starts the load:
 * without a camera fade it runs inside the call, with one it runs once the fade is done. The first
 * two tests write a minimal overlay template, while the bundled test switches to the real content
 * before the root starts.
 */
#include "game/screens/LoadingTip.h"

#include "game/screens/AlertWindow.h"
#include "game/screens/FilmCurtain.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class LoadingTipTest : public ScreensTest {};

TEST_F(LoadingTipTest, OneOverlayShownWhileLoadingAndHiddenAfter) {
    WriteContent("Resources/UI/LoadingTip.json", R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {},
        "components": [{"type": "LoadingTip"}]}})");
    StartRoot();
    int opened = 0;
    LoadingTip::Open(0.5f, [&] { ++opened; });
    LoadingTip* tip = LoadingTip::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform()->parent(), uiLayer);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(opened, 1) << "without a camera fade the loader goes on at once";
    LoadingTip::Close(0.5f);
    // Closing only hides the overlay. The same instance stays and can be shown again.
    EXPECT_EQ(LoadingTip::Instance(), tip);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(LoadingTipTest, ALoadThatFailsTakesTheOverlayAway) {
    WriteContent("Resources/UI/LoadingTip.json", R"({"root": {"name": "LoadingTip", "active": false, "rectTransform": {},
        "components": [{"type": "LoadingTip"}]}})");
    for (bool withFade : {true, false}) {
        SCOPED_TRACE(withFade ? "after the fade" : "at once");
        // Each pass needs a fresh world, because the root is started with a different fade
        // setting.
        Restart();
        KeshManager* root = StartRoot(withFade);
        // No scene of this name is written, so the load is bound to fail.
        LoadingTip::Open(0.2f, [root] { root->GotoLevel("Missing"); });
        LoadingTip* tip = LoadingTip::Instance();
        ASSERT_NE(tip, nullptr);
        // Without a fade the load has already been tried inside Open, and the overlay may be
        // hidden again by now, so this is checked only with a fade.
        if (withFade) {
            EXPECT_TRUE(tip->gameObject()->activeSelf()) << "shown while the fade darkens";
        }
        // Thirty frames give the 0.2 s fade time to end, the load to fail and the overlay to be
        // taken away.
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_TRUE(log.Contains("关卡加载失败：LevelMissing")) << log.Joined();
        EXPECT_FALSE(tip->gameObject()->activeSelf());
    }
}

// The templates the game ships load without errors and work with their classes.
class BundledScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UseContent(SourceDir() / "content");
        StartRoot();
    }
};

TEST_F(BundledScreensTest, CurtainOverlayAndAlertTemplates) {
    FilmCurtain* curtain = FilmCurtain::instance();
    ASSERT_NE(curtain, nullptr);
    // The curtain must begin at its resting height, which it keeps in y0.
    EXPECT_EQ(curtain->topCurtain->anchoredPosition.y, curtain->y0);
    ASSERT_NE(LoadingTip::Instance(), nullptr);

    std::vector<std::string> journal;
    AlertWindow::Show("bundled", [&] { journal.push_back("confirm"); });
    auto* alert = dynamic_cast<AlertWindow*>(GUIControl::GetWindow(ScreenName::AlertWindow));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->descLabel->CurrentText(), "bundled");
    // The cancel button shows even though only a confirm callback was passed.
    EXPECT_TRUE(alert->cancleObj->activeSelf());
    alert->ConfirmHandle();
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm"}));
    // Checked last, so that errors from loading the three templates and from the confirm are all
    // counted.
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
}  // namespace kesh::test
