/*
 * Checks the objects that differ between editions: those kept by platform and market, the
 * publishing text fetched by a query, and the demo's end card and side panel. Each test builds its
 * components on inactive objects, fills in their fields, activates them and then steps frames,
 * because the components act on activation and over time. Two settings are kept apart throughout:
 * the market comes from the system locale in LC_ALL, the shown language from LocalizationManager.
 * The fake query's static fields and the list of opened links outlive single steps, so tests reset
 * them or count from their end.
 */
#include "game/progression/EditionSwitches.h"

#include <cstdlib>

#include "engine/core/EngineAccess.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

// The publishing query's stand-in: answers a frame later with the plate or a failure.
struct FakeQuery {
    // Static because the request is installed as a plain function with no object behind it. Values
    // carry over between tests, so a test sets both fields before it starts.
    static inline std::vector<std::string> sent;
    static inline bool succeed = true;
    // The arguments are taken by value because the coroutine still needs them after its caller has
    // returned. The succeed flag is read after the wait, so the value at reply time decides, not
    // the one at asking time.
    static Routine Request(std::string json, std::function<void(const std::string&)> success, std::function<void()> fail) {
        sent.push_back(json);
        co_await NextFrame{};
        if (succeed)
            success("<b>plate 42</b>");
        else
            fail();
    }
};

class EditionTest : public EngineTest {
protected:
    void TearDown() override {
        if (savedLocale)
            setenv("LC_ALL", savedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        EngineTest::TearDown();
    }
    void SystemLocale(const char* locale) {
        // Only the first call saves. The platform test switches locale ten times, and a later save
        // would keep a test's value. An unset variable is stored as an empty string, which locale
        // lookup treats like an unset one.
        if (!savedLocale) {
            const char* now = std::getenv("LC_ALL");
            savedLocale = now ? std::optional<std::string>(now) : std::optional<std::string>("");
        }
        setenv("LC_ALL", locale, 1);
    }
    template <class T>
    T* Make(const char* name) {
        // Made inactive before the component is added, so the component does not start until the
        // test has filled in its fields and activates the object.
        GameObject* go = GameObject::Create(name, nullptr, true);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    std::optional<std::string> savedLocale;
};

TEST_F(EditionTest, PlatformObjectsStayOnlyOnTheirPlatformAndMarket) {
    using P = PlatformActiveType;
    struct Case {
        P type;
        const char* locale;
        bool stays;
    };
    // The expectations are those of a desktop run: None, PC and HealthMode stay, the three mobile
    // types go. For NotChina the region decides and not the language, so zh_CN removes the object
    // while zh_TW keeps it.
    const Case cases[] = {
        {P::None, "en_US.UTF-8", true},           {P::PC, "en_US.UTF-8", true},
        {P::Android, "en_US.UTF-8", false},       {P::Ios, "en_US.UTF-8", false},
        {P::AndroidAndIos, "en_US.UTF-8", false}, {P::HealthMode, "en_US.UTF-8", true},
        {P::NotChina, "en_US.UTF-8", true},       {P::NotChina, "zh_CN.UTF-8", false},
        {P::NotChina, "zh_TW.UTF-8", true},       {P::NotChina, "ja_JP.UTF-8", true},
    };
    // The game's own language does not count for the market, only the system's.
    LocalizationManager::Init(LanguageId::Chinese, LanguageId::None, LanguageId::English);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.locale);
        SystemLocale(c.locale);
        auto* mgr = Make<PlatformActiveObjectMgr>("Object");
        mgr->platformType = c.type;
        // The type must be set before this point. The object is switched on here, so finding it
        // inactive after the step can only be the component's doing.
        mgr->gameObject()->SetActive(true);
        Step();
        EXPECT_EQ(mgr->gameObject()->activeSelf(), c.stays);
    }
}

TEST_F(EditionTest, PublishingTextIsShownPlainOnSuccessAndNothingChangesOnFailureOrAfterDestruction) {
    FakeQuery::sent.clear();
    FakeQuery::succeed = true;
    PublishInfoCtrl::requestData() = &FakeQuery::Request;
    // Every call builds a new control with its own label reading "editor text", so an unchanged
    // label can be told from one written by an earlier reply.
    auto make = [&] {
        auto* ctrl = Make<PublishInfoCtrl>("Publish");
        auto* label = ctrl->gameObject()->AddComponent<Text>();
        label->text = "editor text";
        ctrl->info = Ptr<LabelGraphic>(label);
        ctrl->gameObject()->SetActive(true);
        return ctrl;
    };
    PublishInfoCtrl* shown = make();
    // Enough frames for the request, its one-frame wait and the reply.
    Step(3);
    ASSERT_EQ(FakeQuery::sent, std::vector<std::string>{R"({"projectName":"Zerovever"})"});
    EXPECT_EQ(shown->info->text, "<b>plate 42</b>");
    // With rich text off, the reply's b tags appear as plain characters instead of making the text
    // bold.
    EXPECT_FALSE(dynamic_cast<Text*>(shown->info.get())->supportRichText);

    FakeQuery::succeed = false;
    PublishInfoCtrl* failed = make();
    Step(3);
    EXPECT_EQ(failed->info->text, "editor text");

    FakeQuery::succeed = true;
    // Asked, then gone before the reply: the reply reaches nothing.
    PublishInfoCtrl* gone = make();
    Step();
    // The list is not emptied between the controls: one request each from shown, failed and gone
    // makes three. It also proves that the third was really asked before its object is destroyed.
    EXPECT_EQ(FakeQuery::sent.size(), 3u);
    DestroyImmediate(gone->gameObject());
    // Runs the frames in which the successful reply arrives. There is nothing left to compare; the
    // test passes if the reply does not touch the destroyed label.
    Step(3);
}

TEST_F(EditionTest, TheDemoCardAndPanelFollowTheShownLanguage) {
    using L = LanguageId;
    struct Case {
        L language;
        bool enTitle, cnTitle, cnArt;
        const std::string* feedback;
    };
    // Both Chinese scripts share the Chinese title, but only simplified Chinese gets the Chinese
    // art and feedback link. Japanese has neither title and falls back to the other art and link.
    const Case cases[] = {
        {L::English, true, false, false, &DemoLinks::feedbackOther},
        {L::Chinese, false, true, true, &DemoLinks::feedbackChinese},
        {L::ChineseTraditional, false, true, false, &DemoLinks::feedbackOther},
        {L::Japanese, false, false, false, &DemoLinks::feedbackOther},
    };
    LocalizationManager::Init(L::English, L::None, L::English);
    auto* window = Make<DemoEndiingWindow>("DemoEnd");
    window->en_title = Ptr<GameObject>(GameObject::Create("EN", window->transform(), true));
    window->cn_title = Ptr<GameObject>(GameObject::Create("CN", window->transform(), true));
    auto* panel = Make<DemoAdOption>("Panel");
    panel->cnGO = Ptr<GameObject>(GameObject::Create("CnArt", panel->transform(), true));
    panel->enGo = Ptr<GameObject>(GameObject::Create("EnArt", panel->transform(), true));
    panel->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LocalizationManager::ChangeLanguage(c.language);
        KeshEventCenter::PostEvent("OnLanguageChanged");
        // The window is opened anew for each language and closed at the end of the pass, while the
        // panel stays active and has to follow the change as it is shown.
        window->gameObject()->SetActive(true);
        EXPECT_EQ(window->en_title->activeSelf(), c.enTitle);
        EXPECT_EQ(window->cn_title->activeSelf(), c.cnTitle);
        EXPECT_EQ(panel->cnGO->activeSelf(), c.cnArt);
        EXPECT_EQ(panel->enGo->activeSelf(), !c.cnArt);
        window->ClickQuestion();
        panel->ClickFeedBack();
        ASSERT_GE(Application::OpenedURLs().size(), 2u);
        // The list of links grows over all the cases, so the two clicks are read from its end: the
        // window's is last but one, the panel's last.
        EXPECT_EQ(Application::OpenedURLs().end()[-2], *c.feedback);
        EXPECT_EQ(Application::OpenedURLs().back(), *c.feedback);
        window->gameObject()->SetActive(false);
    }
    // Every outside link is a web address the opener accepts.
    for (void (DemoAdOption::*click)() : {&DemoAdOption::ClickSteam, &DemoAdOption::ClickDiscord, &DemoAdOption::ClickX,
                                          &DemoAdOption::ClickIns, &DemoAdOption::ClickBLBL, &DemoAdOption::ClickXHS}) {
        // Counted before and after, so each click must open exactly one link, whatever was opened
        // earlier.
        size_t before = Application::OpenedURLs().size();
        (panel->*click)();
        EXPECT_EQ(Application::OpenedURLs().size(), before + 1);
    }
    KeshEventCenter::RemoveAllEvent();
}

TEST_F(EditionTest, ThePanelSlidesBetweenItsPivotsAndSwapsItsButtons) {
    auto* panel = Make<DemoAdOption>("Panel");
    GameObject* left = GameObject::Create("Left", nullptr, true);
    // The pivots have no parent, so these are world positions: open ends at x = -300, closed at x
    // = 300.
    left->transform()->SetPosition({-300, 0, 0});
    GameObject* right = GameObject::Create("Right", nullptr, true);
    right->transform()->SetPosition({300, 0, 0});
    panel->leftPivot = Ptr<Transform>(left->transform());
    panel->rightPivot = Ptr<Transform>(right->transform());
    panel->openBtnGo = Ptr<GameObject>(GameObject::Create("OpenBtn", nullptr, true));
    panel->openBtnBg = Ptr<GameObject>(GameObject::Create("OpenBg", nullptr, true));
    panel->closeBtnGo = Ptr<GameObject>(GameObject::Create("CloseBtn", nullptr, true));
    panel->closeBtnGo->SetActive(false);
    panel->gameObject()->SetActive(true);
    panel->Open();
    EXPECT_FALSE(panel->openBtnGo->activeSelf());
    EXPECT_FALSE(panel->openBtnBg->activeSelf());
    // After 0.2 s the panel must still be sliding; 0.3 s more, 0.5 s in all, must be enough to
    // arrive. A slide shorter than 0.2 s or longer than 0.5 s fails here.
    StepSeconds(0.2f);
    EXPECT_FALSE(panel->closeBtnGo->activeSelf()) << "shown on arrival";
    StepSeconds(0.3f);
    EXPECT_TRUE(panel->closeBtnGo->activeSelf());
    EXPECT_NEAR(panel->transform()->position().x, -300, 0.01f);
    panel->Close();
    EXPECT_FALSE(panel->closeBtnGo->activeSelf());
    // The background is back as soon as closing begins; the open button itself is looked at only
    // after the slide.
    EXPECT_TRUE(panel->openBtnBg->activeSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(panel->openBtnGo->activeSelf());
    EXPECT_NEAR(panel->transform()->position().x, 300, 0.01f);
}

}  // namespace
}  // namespace kesh::test
