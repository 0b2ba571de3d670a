/*
 * Runs the privacy consent window and its full-text window on the layouts from the source tree,
 * with the anti-addiction system initialised first. Windows are opened through the system and
 * looked up by screen name, and the tests press their buttons by invoking the click events. The
 * outcome is read from three places: the stored consent, whether the window is still shown, and
 * the fixture's count of quits. The full text comes from an address in the settings, with a
 * packaged file as the fallback.
 */
#include "kits/antiaddiction/AddictionPrivacyWindow.h"

#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/PrivacyDetailWindow.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

class AddictionPrivacyWindowTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        // Copies both layouts into the test's content folder. A file that can't be opened reads as
        // empty text, so the check stops the setup with the file's name instead of a window
        // failing later.
        for (const char* file : {"Windows/AntiAddictionPrivacyWindow.json", "Windows/AntiPrivacyDetailWindow.json"}) {
            std::ifstream in(test::SourceDir() / "content/Resources" / file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ASSERT_FALSE(text.str().empty()) << file;
            WriteContent(std::string("Resources/") + file, text.str());
        }
        system = AntiAddictionSystem::Instance();
        ASSERT_TRUE(InitAndWait(system));
    }
    AddictionPrivacyWindow* Consent() {
        AntiAddictionSystem::ShowPrivacy();
        auto* w = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::GetWindow(AddictionPrivacyWindow::ScreenName));
        EXPECT_TRUE(w && AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::ScreenName));
        return w;
    }
    PrivacyDetailWindow* Detail() { return dynamic_cast<PrivacyDetailWindow*>(AntiGUIControl::GetWindow(PrivacyDetailWindow::ScreenName)); }
    void UsePrivacyUrl(const std::string& url) {
        // The settings are shared as const, so they are copied, changed and put back as a new
        // object. Whoever still holds the old pointer keeps seeing the old address.
        AntiSettingData data = *system->settingData;
        data.generalSettingData.isPrivacyUrl = url;
        system->settingData = std::make_shared<const AntiSettingData>(std::move(data));
    }
    AntiAddictionSystem* system = nullptr;
};

TEST_F(AddictionPrivacyWindowTest, AgreeNeedsTheToggleEachTimeAndStoresTheConsent) {
    AddictionPrivacyWindow* w = Consent();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->privacyTipText->text, "示例隐私提示");
    // The first round closes the window with the toggle on but without agreeing. The second gets
    // the same cached window and must find the toggle off and the button disabled again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(w->agreeToggle->isOn()) << round;
        EXPECT_FALSE(w->agreeBtn->interactable) << round;
        EXPECT_EQ(w->agreeLabel->text->color, w->agreeLabel->disableColor) << round;
        w->agreeBtn->onClick.Invoke();  // a click that gets through anyway agrees to nothing
        EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
        w->agreeToggle->SetIsOn(true);
        EXPECT_TRUE(w->agreeBtn->interactable);
        EXPECT_EQ(w->agreeLabel->text->color, w->agreeLabel->normalColor);
        w->agreeToggle->SetIsOn(false);
        EXPECT_FALSE(w->agreeBtn->interactable);
        w->agreeToggle->SetIsOn(true);
        if (round == 0) {
            w->CloseScreen();
            EXPECT_EQ(Consent(), w);  // cached, shown afresh
        }
    }
    // The toggle is on from the second round, so this click counts: it stores the consent and
    // closes the window without ending the game.
    w->agreeBtn->onClick.Invoke();
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::ScreenName));
    EXPECT_EQ(quits, 0);
}

TEST_F(AddictionPrivacyWindowTest, DisagreeingEndsTheGame) {
    AddictionPrivacyWindow* w = Consent();
    ASSERT_TRUE(w);
    w->disagreeBtn->onClick.Invoke();
    // Refusing ends the game once and stores nothing.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::ScreenName));
}

TEST_F(AddictionPrivacyWindowTest, TheFullTextFallsBackToThePackagedOne) {
    struct Case {
        const char* name;
        bool reachable, packaged;
        std::string shown;  // a prefix of what is shown
    };
    // The packaged text is missing in the first case and present in the last two. The last case
    // therefore also shows that the text from the address wins over a packaged one.
    const Case cases[] = {
        {"neither", false, false, "隐私私政策内容读取失败，请重试:"},
        {"packaged text", false, true, "packaged privacy"},
        {"from the address", true, true, "示例隐私政策全文"},
    };
    for (const Case& c : cases) {
        // The file is written or removed for each case, so that none depends on what an earlier
        // one left. Removing a file that isn't there is no error.
        if (c.packaged)
            WriteContent("Resources/Privacy_CN.txt", "packaged privacy");
        else
            std::filesystem::remove(content.path() / "Resources/Privacy_CN.txt");
        UsePrivacyUrl(c.reachable ? fake.Url(ServiceFake::PrivacyPath) : "http://127.0.0.1:" + std::to_string(test::DeadPort()) + "/p");
        // A failure logged by an earlier case would otherwise still be found in the last one,
        // which expects none.
        log.Clear();
        AddictionPrivacyWindow* w = Consent();
        ASSERT_TRUE(w) << c.name;
        w->ClickPrivacyBtn();
        PrivacyDetailWindow* d = Detail();
        ASSERT_TRUE(d) << c.name;
        // Checked before any waiting: the window opens at once with a loading text and is filled
        // when the read ends.
        EXPECT_EQ(d->descText->text, "正在读取隐私政策内容，请稍候...") << c.name;
        RunUntil([&] { return d->IsLoaded(); });
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix. The actual text may go on after it.
        EXPECT_EQ(d->descText->text.rfind(c.shown, 0), 0u) << c.name << ": " << d->descText->text;
        // The failed read is logged even when the packaged text takes its place, so the log tells
        // the two sources apart.
        EXPECT_EQ(log.Contains("隐私协议读取失败:"), !c.reachable) << c.name;
        d->closeBtn->onClick.Invoke();
        EXPECT_FALSE(AntiGUIControl::IsWindowShow(PrivacyDetailWindow::ScreenName)) << c.name;
        // Both windows are closed before the next case, which opens them again with its own
        // address.
        w->CloseScreen();
    }
}

}  // namespace
