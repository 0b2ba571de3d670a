/*
 * Runs three sample screens without a real interface: an option window, a window that takes
 * arguments and a credits text. The option window reads the player's volumes and the language
 * table when it wakes, then writes each change back through SerializeManager. Settings that it
 * should show must therefore be stored before it is built. Language changes are checked in three
 * places: the localisation manager, the stored setting and the label. The other two screens are
 * checked by their label texts and by the returned string.
 */
#include "framework/samples/ExampleScreens.h"

#include <algorithm>
#include <any>
#include <string>

#include "framework/core/app/KeshManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "tests/framework/data/SaveFacadeFixture.h"

namespace {

using namespace kesh;
using Keshgame::SerializeManager;

template <class T>
T* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Logged in (the settings store holds the volumes and the language), with three languages.
class ExampleScreensTest : public savefacade::SaveFacadeTest {
protected:
    // The row order of the language table fixes the order in which the button cycles. Each row
    // names a text table in its file column, so all three tables are written as well, before the
    // login.
    void SetUp() override {
        SaveFacadeTest::SetUp();
        WriteContent("Resources/Config/language.csv",
                     "id,file,displayName\nEnglish,text_en,English\nChinese,text_zh,简体中文\nChineseTraditional,text_tw,繁體中文\n");
        for (const char* table : {"text_en", "text_zh", "text_tw"})
            WriteContent(std::string("Resources/Config/") + table + ".csv", "id,text,note\ngreet,hi,\n");
        ASSERT_EQ(Login(true), "");
    }
    void TearDown() override {
        SaveFacadeTest::TearDown();
    }
    // The option window wakes once its parts are in place.
    ExampleOptionWindow* OptionWindow() {
        GameObject* go = GameObject::Create("Option");
        // Created inactive, because adding the component to an active object would wake it while
        // its sliders and label are still unset.
        go->SetActive(false);
        auto* window = go->AddComponent<ExampleOptionWindow>();
        window->musicSlider = Ptr<Slider>(Child<Slider>(go, "Music"));
        window->audioSlider = Ptr<Slider>(Child<Slider>(go, "Sound"));
        window->languageText = Ptr<Text>(Child<Text>(go, "Language"));
        go->SetActive(true);
        return window;
    }
};

TEST_F(ExampleScreensTest, TheLanguageButtonCyclesThroughTheTableAndWraps) {
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    ExampleOptionWindow* window = OptionWindow();
    ASSERT_EQ(window->languageIds, (std::vector<LanguageId>{LanguageId::English, LanguageId::Chinese, LanguageId::ChineseTraditional}));
    EXPECT_EQ(window->curIndex, 0);
    EXPECT_EQ(window->languageText->GetText(), "English");
    // This local type hides the fixture's Step() for the rest of the test, so a frame cannot be
    // run here by the short name.
    struct Step {
        int index;
        LanguageId language;
        const char* title;
    } steps[] = {
        {1, LanguageId::Chinese, "简体中文"}, {2, LanguageId::ChineseTraditional, "繁體中文"}, {0, LanguageId::English, "English"}};
    // The index moves to (index + 1) modulo 3, so the third click wraps from 2 to 0.
    for (const Step& s : steps) {
        window->OnClickLanguage();
        EXPECT_EQ(window->curIndex, s.index) << s.title;
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), s.language) << s.title;
        EXPECT_EQ(SerializeManager::Language(), s.language) << s.title;
        EXPECT_EQ(window->languageText->GetText(), s.title);
    }
}

TEST_F(ExampleScreensTest, TheStartingIndexIsTheCurrentLanguageOrTheFirst) {
    // French has no row in the table, so the window falls back to index 0 instead of failing.
    struct Case {
        LanguageId current;
        int index;
    } cases[] = {{LanguageId::ChineseTraditional, 2}, {LanguageId::Chinese, 1}, {LanguageId::French, 0}};
    LocalizationManager::Init(cases[0].current, LanguageId::None, LanguageId::English);
    for (const Case& c : cases) {
        LocalizationManager::ChangeLanguage(c.current);
        // A new window per case is needed, because the index is worked out when the window wakes.
        EXPECT_EQ(OptionWindow()->curIndex, c.index) << static_cast<int>(c.current);
    }
}

// Init is not called here, so there is no current language. The window treats index 0 as the one
// on show, and the first click therefore goes on to Chinese and does not choose English.
TEST_F(ExampleScreensTest, BeforeAnyLanguageIsChosenTheTitleNamesTheFirstAndTheButtonGoesOn) {
    ExampleOptionWindow* window = OptionWindow();
    EXPECT_EQ(window->curIndex, 0);
    EXPECT_EQ(window->languageText->GetText(), "English");
    window->OnClickLanguage();
    EXPECT_EQ(SerializeManager::Language(), LanguageId::Chinese);
    EXPECT_EQ(window->languageText->GetText(), "简体中文");
}

TEST_F(ExampleScreensTest, TheSlidersShowAndWriteThePlayersVolumes) {
    // Stored before the window exists, since the sliders take their values as it wakes.
    SerializeManager::MusicVolume(0.25f);
    SerializeManager::SoundVolume(0.75f);
    ExampleOptionWindow* window = OptionWindow();
    EXPECT_FLOAT_EQ(window->musicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(window->audioSlider->value(), 0.75f);
    // Setting a slider fires its change listener, which stores the volume immediately, without a
    // frame in between.
    window->musicSlider->SetValue(0.5f);
    window->audioSlider->SetValue(0.125f);
    EXPECT_FLOAT_EQ(SerializeManager::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SerializeManager::SoundVolume(), 0.125f);

    // A slider that outlives its window no longer writes.
    GameObject* spare = GameObject::Create("Spare");
    Slider* slider = spare->AddComponent<Slider>();
    window->musicSlider = Ptr<Slider>(slider);
    // Called by hand to attach the window to the replaced slider; waking had only attached the
    // first one.
    window->OnAwake();
    Destroy(window->gameObject());
    Step();
    // The listener must be gone along with its window: the stored volume stays 0.5 although the
    // slider moves to 0.9.
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(SerializeManager::MusicVolume(), 0.5f);
}

TEST_F(ExampleScreensTest, OnlyTwoOrMoreStringArgumentsReachTheTestWindowsLabels) {
    struct Case {
        const char* what;
        ScreenArgs args;
        const char* a;
        const char* b;
    };
    // With fewer than two arguments nothing is written. From two on, each label depends on its own
    // argument, so a number in second place leaves B alone while A is still set. The "three" row
    // passes a plain character literal, which must count as a string too, and its third argument
    // is ignored.
    const Case cases[] = {
        {"none", {}, "A", "B"},
        {"one", {std::string("x")}, "A", "B"},
        {"two", {std::string("x"), std::string("y")}, "传递参数1:x", "传递参数2:y"},
        {"three", {std::string("x"), "y", std::string("z")}, "传递参数1:x", "传递参数2:y"},
        {"a number second", {std::string("x"), 2}, "传递参数1:x", "B"},
    };
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("Test");
        auto* window = holder->AddComponent<ExampleTestWindow>();
        window->labelA = Ptr<Text>(Child<Text>(holder, "A"));
        window->labelB = Ptr<Text>(Child<Text>(holder, "B"));
        // The preset texts make an untouched label recognisable.
        window->labelA->SetText("A");
        window->labelB->SetText("B");
        window->OnShowIng(c.args);
        EXPECT_EQ(window->labelA->GetText(), c.a) << c.what;
        EXPECT_EQ(window->labelB->GetText(), c.b) << c.what;
    }
}

TEST(ExampleCreditView, TheCreditsAreThreeLinesEndingWithTheVersion) {
    std::string text = ExampleCreditView::CreditText();
    // Lines are the newlines plus one, with blank lines included, so 5 means four newlines in the
    // text.
    size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(lines, 5u);
    EXPECT_NE(text.find("\n\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n\nFramework Version:4.1.0")) << text;
}

}  // namespace
