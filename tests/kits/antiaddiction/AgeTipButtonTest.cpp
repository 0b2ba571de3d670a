/*
 * Checks the two kit buttons a game puts on its own screens: when the age badge and the privacy
 * button are shown, which picture the badge has and which window a click opens. The platform and
 * the language come from fixture fields, so a test can change the device between two screens.
 * Whether a button is shown is settled when its screen starts; the badge's picture also follows
 * later downloads. Screen() therefore runs the first frame before it returns, and a test sets
 * device and switches before calling it.
 */
#include "kits/antiaddiction/AgeTipButton.h"

#include "kits/antiaddiction/AddictionPrivacyWindow.h"
#include "kits/antiaddiction/AgeTipWindow.h"
#include "kits/antiaddiction/AntiPrivacyButton.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;

// The shipped badges, age-tip and consent templates, and a screen of the game with both buttons.
class AgeTipButtonTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        AntiKitTest::SetUp();
        for (std::string file : {"Windows/AgeTipWindow.json", "Windows/AntiAddictionPrivacyWindow.json", "Images/AntiKit/AgeTip8.png",
                                 "Images/AntiKit/AgeTip8.sprite.json", "Images/AntiKit/AgeTip12.png", "Images/AntiKit/AgeTip12.sprite.json",
                                 "Images/AntiKit/AgeTip16.png", "Images/AntiKit/AgeTip16.sprite.json"}) {
            // The files come from the source tree, so the tests run on the templates and pictures
            // the game ships.
            std::ifstream in(test::SourceDir() / "content/Resources" / file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // A file that is missing or cannot be opened reads as empty, and would otherwise show
            // up much later as a window or a sprite that does not load.
            ASSERT_FALSE(bytes.str().empty()) << file;
            WriteContent("Resources/" + file, bytes.str());
        }
        // The ids let components refer to each other within the prefab: the badge finds its Button
        // by 2, and the privacy click handler finds its target by 3. The icons are listed from 8
        // over 12 to 16. The badge starts at 10 by 10, far from its picture's size, so that a
        // resize can be seen.
        WriteContent("Resources/Prefabs/KitButtons.json", R"({"root": {"name": "KitButtons", "rectTransform": {}, "children": [
            {"name": "AgeTip", "rectTransform": {"sizeDelta": [10, 10]}, "components": [
                {"type": "Image"}, {"type": "Button", "id": 2},
                {"type": "AgeTipButton", "fields": {"button": {"ref": 2},
                    "icons": ["Images/AntiKit/AgeTip8", "Images/AntiKit/AgeTip12", "Images/AntiKit/AgeTip16"]}}]},
            {"name": "Privacy", "rectTransform": {}, "components": [
                {"type": "Image"}, {"type": "AntiPrivacyButton", "id": 3},
                {"type": "Button", "fields": {"onClick": [{"target": {"ref": 3}, "type": "AntiPrivacyButton", "method": "OnClick"}]}}]}]}})");
        // The lambda reads the field at every call, so assigning platform or language in a test is
        // enough to change the device.
        AntiAddictionSystem::platformSource() = [this] { return platform; };
        AntiAddictionSystem::languageSource() = [this] { return language; };
        ASSERT_TRUE(AntiSetting::Instance());
        // Both switches start on, so a test that changes only the device sees only the effect of
        // the device.
        AntiSetting::Instance()->isShowAgeBtn = true;
        AntiSetting::Instance()->isShowPrivacyBtn = true;
    }

    void TearDown() override {
        // The sources are statics and hold a pointer to this fixture, so they have to go before it
        // does.
        AntiAddictionSystem::platformSource() = nullptr;
        AntiAddictionSystem::languageSource() = nullptr;
        AntiKitTest::TearDown();
    }

    // A new screen with both buttons, through its first frame.
    GameObject* Screen() {
        GameObject* screen = Instantiate(Resources::Load<GameObject>("Prefabs/KitButtons"));
        Step();
        return screen;
    }
    static AgeTipButton* Badge(GameObject* screen) {
        return screen->transform()->Find("AgeTip")->gameObject()->GetComponent<AgeTipButton>();
    }
    static GameObject* Privacy(GameObject* screen) { return screen->transform()->Find("Privacy")->gameObject(); }
    // Sprites are compared by pointer, which relies on Resources::Load giving the same object for
    // the same path each time.
    static Sprite* Icon(const char* age) { return Resources::Load<Sprite>(std::string("Images/AntiKit/AgeTip") + age); }

    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::ChineseSimplified;
};

TEST_F(AgeTipButtonTest, EachButtonShowsOnlyOnAnEnabledChineseDeviceWithItsSwitch) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        SystemLanguage language;
        bool ageSwitch, privacySwitch;
        bool ageShown, privacyShown;
    };
    // A button needs an enabled platform, Chinese or simplified Chinese as the language, and its
    // own switch. The two switch cases turn off one button at a time to show that they do not
    // affect each other.
    const Case cases[] = {
        {"desktop build in Chinese", RuntimePlatform::LinuxPlayer, SystemLanguage::Chinese, true, true, true, true},
        {"English device", RuntimePlatform::Android, SystemLanguage::English, true, true, false, false},
        {"Chinese phone, age switch off", RuntimePlatform::Android, SystemLanguage::Chinese, false, true, false, true},
        {"Chinese phone, privacy switch off", RuntimePlatform::IPhonePlayer, SystemLanguage::ChineseSimplified, true, false, true, false},
        {"traditional Chinese", RuntimePlatform::Android, SystemLanguage::ChineseTraditional, true, true, false, false},
        {"web build", RuntimePlatform::WebGLPlayer, SystemLanguage::Chinese, true, true, false, false},
    };
    for (const Case& c : cases) {
        platform = c.platform;
        language = c.language;
        AntiSetting::Instance()->isShowAgeBtn = c.ageSwitch;
        AntiSetting::Instance()->isShowPrivacyBtn = c.privacySwitch;
        // Every case needs a new screen, because a button that has started does not decide again
        // when the device or its switch changes.
        GameObject* screen = Screen();
        AgeTipButton* badge = Badge(screen);
        EXPECT_EQ(badge->gameObject()->activeSelf(), c.ageShown) << c.name;
        EXPECT_EQ(Privacy(screen)->activeSelf(), c.privacyShown) << c.name;
        // Shown or not, the badge is the 8+ one until a document is installed.
        EXPECT_EQ(badge->Badge(), Icon("8")) << c.name;
        DestroyImmediate(screen);
    }
}

TEST_F(AgeTipButtonTest, ALaterDownloadChangesTheBadgeButNeverShowsAHiddenButton) {
    GameObject* shown = Screen();
    // The next two screens start on an English device and so come up hidden. The language goes
    // back to Chinese before the download, so a button that decided again at that point would
    // appear and fail the last check.
    language = SystemLanguage::English;
    GameObject* hidden = Screen();
    GameObject* gone = Screen();
    DestroyImmediate(gone);  // unsubscribed: the download below must not reach it
    ASSERT_TRUE(Badge(shown)->gameObject()->activeSelf());
    // Sized to its picture before its first frame.
    auto* rect = dynamic_cast<RectTransform*>(Badge(shown)->transform());
    // The prefab gave the badge 10 by 10, so this size can only come from the picture.
    EXPECT_EQ(rect->sizeDelta, Vector2(96, 112));
    language = SystemLanguage::Chinese;
    ASSERT_TRUE(InitAndWait(AntiAddictionSystem::Instance()));  // the sample document rates 12+
    EXPECT_EQ(Badge(shown)->Badge(), Icon("12"));
    // The hidden badge is still subscribed and changes its picture, yet stays hidden.
    EXPECT_EQ(Badge(hidden)->Badge(), Icon("12"));
    EXPECT_FALSE(Badge(hidden)->gameObject()->activeSelf());
}

TEST_F(AgeTipButtonTest, TheBadgeOpensTheAgeTipWithTheDocumentsTextEachTime) {
    ASSERT_TRUE(InitAndWait(AntiAddictionSystem::Instance()));
    GameObject* screen = Screen();
    Button* button = Badge(screen)->button.get();
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    auto* window = dynamic_cast<AgeTipWindow*>(AntiGUIControl::GetWindow(AgeTipWindow::ScreenName));
    ASSERT_TRUE(window);
    EXPECT_TRUE(AntiGUIControl::IsWindowShow(AgeTipWindow::ScreenName));
    EXPECT_EQ(window->descText->text, "示例适龄提示（KeshTest）");
    window->closeBtn->onClick.Invoke();
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AgeTipWindow::ScreenName));
    // Shown again after the document changed: the new text, from its top.
    std::string lines;
    for (int i = 0; i < 80; ++i) lines += "第" + std::to_string(i) + "行\n";
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    // The installed document is shared and const. The test edits a copy and installs that, leaving
    // other holders of the old one undisturbed.
    AntiSettingData data = *system->settingData;
    data.projectSettingData.ageTipContent = lines;
    system->settingData = std::make_shared<const AntiSettingData>(std::move(data));
    button->onClick.Invoke();
    // The window is kept between openings, so its text has to be set each time it is shown and not
    // only when it is made.
    EXPECT_EQ(AntiGUIControl::GetWindow(AgeTipWindow::ScreenName), window);
    EXPECT_EQ(window->descText->text, lines);
    // The scroll position is right only once the new text has been laid out, which takes a few
    // frames.
    Step(3);
    EXPECT_FLOAT_EQ(window->scrollRect->verticalNormalizedPosition(), 1);
}

TEST_F(AgeTipButtonTest, ThePrivacyButtonMakesTheKitAndOpensTheConsent) {
    GameObject* screen = Screen();
    Button* button = Privacy(screen)->GetComponent<Button>();
    // Before the login flow made the kit, a click makes it; with no canvas nothing can open.
    ASSERT_FALSE(AntiAddictionSystem::Current());
    // The first click makes the kit but not its canvas, which comes with the initialisation. The
    // same button works after that, without a new screen.
    button->onClick.Invoke();
    ASSERT_TRUE(AntiAddictionSystem::Current());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::ScreenName));
    ASSERT_TRUE(InitAndWait(AntiAddictionSystem::Current()));
    button->onClick.Invoke();
    EXPECT_TRUE(AntiGUIControl::IsWindowShow(AddictionPrivacyWindow::ScreenName));
}

}  // namespace
