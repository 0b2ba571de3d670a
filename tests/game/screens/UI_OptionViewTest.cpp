/*
 * Checks the settings panel: resolution list and picker, volume sliders, hint toggle and the two
 * ways to choose a language. The list filter is tested as plain data; the other cases run
 * components on a fixture that counts language and adaption events. Except for the volume window,
 * loaded from JSON, a component is added to an inactive object, given its fields and then switched
 * on. Results are read back from SerializeManager, the save data and the component's fields, and
 * stepped seconds separate instant effects from those that wait for a transition.
 */
#include "game/screens/UI_OptionView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SerializeManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SaveDataManager;
using Keshgame::SerializeManager;
using WH = ResolutionOption::WH;

TEST(ResolutionList, DuplicatesAndUnofferedSizesAreDroppedButTheFirstEntryStays) {
    using List = std::vector<Resolution>;
    struct Case {
        const char* name;
        List in;
        std::vector<WH> invalid;
        List out;
    };
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"one", {{800, 600}}, {}, {{800, 600}}},
        {"same size twice (two refresh rates)", {{800, 600}, {800, 600}, {1024, 768}}, {}, {{800, 600}, {1024, 768}}},
        {"same width, other height", {{1280, 720}, {1280, 800}}, {}, {{1280, 720}, {1280, 800}}},
        {"unoffered later entry", {{800, 600}, {1024, 768}, {1280, 720}}, {{1024, 768}}, {{800, 600}, {1280, 720}}},
        {"unoffered first entry stays", {{800, 600}, {1024, 768}}, {{800, 600}}, {{800, 600}, {1024, 768}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.in;
        // The list is edited in place and the remaining count returned, so out gives both
        // expectations: 800x600, 800x600, 1024x768 becomes two entries and returns 2. An empty
        // list returns 0, and a lone entry is kept.
        EXPECT_EQ(ResolutionOption::SortDuplicates(list, c.invalid), static_cast<int>(c.out.size()));
        EXPECT_EQ(list, c.out);
    }
}

class OptionTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UseSlots();
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
        KeshEventCenter::AddListener("OnLanguageChanged", EventHandle<>(this, "changed", [this] { ++languageEvents; }));
        KeshEventCenter::AddListener("UpdateAdaption", EventHandle<>(this, "adapt", [this] { ++adaptions; }));
    }
    void TearDown() override {
        // SerializeManager keeps values it has read, so they are dropped here; otherwise a setting
        // from one case could answer a read in the next.
        SerializeManager::CleanCache();
        ScreensTest::TearDown();
    }
    // Returns the component on an object that is still inactive. The caller fills its fields first
    // and then calls SetActive(true); switched on earlier, the component would start with empty
    // references.
    template <class T>
    T* Make(const char* name) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    static Ptr<LabelGraphic> Label() { return Ptr<LabelGraphic>(GameObject::Create("Label", nullptr, true)->AddComponent<Text>()); }
    int languageEvents = 0;
    int adaptions = 0;
};

// Guards against the sliders' initial values being written back as if the user had dragged them:
// filling a slider on opening must neither store a volume nor raise the music event.
TEST_F(OptionTest, OpeningTheWindowWritesNoVolumeAndEveryDragDoes) {
    WriteContent("Resources/Windows/Option.json", R"({"root": {"name": "Option", "active": false, "rectTransform": {},
        "components": [{"type": "UI_OptionView", "fields": {"child": {"ref": 2}, "musicSlider": {"ref": 3}, "audioSlider": {"ref": 4}}}],
        "children": [{"id": 2, "name": "Panel", "rectTransform": {}, "children": [
            {"name": "Music", "rectTransform": {}, "components": [{"type": "Slider", "id": 3}]},
            {"name": "Sound", "rectTransform": {}, "components": [{"type": "Slider", "id": 4}]}]}]}})");
    StartRoot();
    // Only the sound volume is stored, past SerializeManager, so its cache has to be cleared
    // before the window reads it. Music stays unset and shows its default of 1.
    SaveDataManager::Global().SetFloat(SerializeManager::SoundVolumeKey, 0.25f);
    SerializeManager::CleanCache();
    int musicEvents = 0;
    SerializeManager::On_MusicVolumeChanged().Add(Delegate<void()>(this, "music", [&] { ++musicEvents; }));
    GUIControl::OpenWindow(ScreenName::Option);
    Step();
    auto* option = dynamic_cast<UI_OptionView*>(GUIControl::GetWindow(ScreenName::Option));
    ASSERT_NE(option, nullptr);
    EXPECT_FLOAT_EQ(option->musicSlider->value(), 1);
    EXPECT_FLOAT_EQ(option->audioSlider->value(), 0.25f);
    EXPECT_FALSE(SaveDataManager::Global().HasKey(SerializeManager::MusicVolumeKey));
    EXPECT_EQ(musicEvents, 0);
    option->musicSlider->SetValue(0.5f);
    option->musicSlider->SetValue(0.4f);
    option->audioSlider->SetValue(0.75f);
    EXPECT_EQ(musicEvents, 2);
    EXPECT_FLOAT_EQ(SaveDataManager::Global().GetFloat(SerializeManager::MusicVolumeKey, 0), 0.4f);
    EXPECT_FLOAT_EQ(SaveDataManager::Global().GetFloat(SerializeManager::SoundVolumeKey, 0), 0.75f);
    option->ClickBackToMainView();
    Step(30);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Option));
    // The delegate refers to the local musicEvents, so it has to go before that variable does.
    SerializeManager::On_MusicVolumeChanged().Clear();
}

TEST_F(OptionTest, HintMarksFollowTheStoredModeAndShowNeitherForAnotherValue) {
    auto* hint = Make<HintOption>("Hint");
    hint->hintToggleMark_open = Ptr<GameObject>(GameObject::Create("Open", nullptr, true));
    hint->hintToggleMark_close = Ptr<GameObject>(GameObject::Create("Close", nullptr, true));
    struct Case {
        int stored;
        bool open, close;
    };
    for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, false}}) {
        SCOPED_TRACE(c.stored);
        SerializeManager::HintTipType(c.stored);
        hint->gameObject()->SetActive(true);
        EXPECT_EQ(hint->hintToggleMark_open->activeSelf(), c.open);
        EXPECT_EQ(hint->hintToggleMark_close->activeSelf(), c.close);
        // Switched off so that the next round's SetActive(true) is a real activation, the moment
        // at which the marks are refreshed from the stored mode.
        hint->gameObject()->SetActive(false);
    }
    hint->ClickToggle(0);
    EXPECT_EQ(SerializeManager::HintTipType(), 0);
    EXPECT_TRUE(hint->hintToggleMark_close->activeSelf());
}

TEST_F(OptionTest, TheLanguageCycleWrapsAndIgnoresClicksWhileItRuns) {
    struct Case {
        const char* name;
        LanguageId primary;
        std::vector<LanguageId> afterClicks;
    };
    using L = LanguageId;
    // The list below is English, French, Japanese. Japanese sits at index 2, so the next is 3
    // modulo 3, English. German is not found and acts as index 0, so the first click gives index
    // 1, French, and the second Japanese.
    const Case cases[] = {
        {"from the last entry back to the first", L::Japanese, {L::English, L::French}},
        {"a language not listed: the entry after the first", L::German, {L::French, L::Japanese}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalizationManager::ChangeLanguage(c.primary);
        auto* option = Make<LanguageOption>("Cycle");
        option->languageIds = {L::English, L::French, L::Japanese};
        option->textGroup = Ptr<CanvasGroup>(option->gameObject()->AddComponent<CanvasGroup>());
        option->gameObject()->SetActive(true);
        Step();
        languageEvents = 0;
        for (L expected : c.afterClicks) {
            option->ClickLanguage();
            StepSeconds(0.1f);
            option->ClickLanguage();  // ignored: the first one is still running
            // By 0.3 s after the first click the language has changed and is stored, yet the
            // option stays busy. By 1.2 s it is free again and the text is fully opaque.
            StepSeconds(0.2f);
            EXPECT_EQ(LocalizationManager::CurrentLanguage(), expected);
            EXPECT_EQ(SerializeManager::Language(), expected);
            EXPECT_TRUE(option->_busy);
            StepSeconds(0.9f);
            EXPECT_FALSE(option->_busy);
            EXPECT_FLOAT_EQ(option->textGroup->alpha, 1);
        }
        // Each case calls ClickLanguage four times but expects two events; a click taken while the
        // option was busy would raise the count.
        EXPECT_EQ(languageEvents, static_cast<int>(c.afterClicks.size()));
        DestroyImmediate(option->gameObject());
    }
}

TEST_F(OptionTest, ALanguageButtonSelectsOnlyAnotherLanguageAndEveryButtonFollows) {
    auto* english = Make<LanguageItem>("English");
    english->languageId = LanguageId::English;
    english->label = Label();
    auto* french = Make<LanguageItem>("French");
    french->languageId = LanguageId::French;
    french->label = Label();
    english->gameObject()->SetActive(true);
    french->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(english->isSelected);
    EXPECT_EQ(english->label->color, english->selectedColor);
    english->OnClick();
    EXPECT_EQ(languageEvents, 0) << "the selected language posts nothing";
    french->OnClick();
    EXPECT_EQ(languageEvents, 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::French);
    EXPECT_FALSE(english->isSelected);
    EXPECT_EQ(english->label->color, english->normalColor);
    EXPECT_TRUE(french->isSelected);
    // A disabled button stops listening.
    english->gameObject()->SetActive(false);
    // The change and its event are issued by hand here. The French button hears them and drops its
    // selection; the disabled English one stays unselected although its language is current again,
    // which shows that it no longer listens.
    LocalizationManager::ChangeLanguage(LanguageId::English);
    KeshEventCenter::PostEvent("OnLanguageChanged");
    EXPECT_FALSE(english->isSelected);
    EXPECT_FALSE(french->isSelected);
}

TEST_F(OptionTest, NextChangesOnlyTheLabelsAndTheSizeAppliesAfterAToggle) {
    auto* option = Make<ResolutionOption>("Resolution");
    option->num_label = Label();
    option->num_label2 = Label();
    option->toggle_rt = Ptr<GameObject>(GameObject::Create("Current", nullptr, true));
    option->toggle_full = Ptr<GameObject>(GameObject::Create("Full", nullptr, true));
    option->toggle_widow = Ptr<GameObject>(GameObject::Create("Window", nullptr, true));
    GameObject* next = GameObject::Create("button", option->transform(), true);
    SerializeManager::DiaplayMode(1);
    option->gameObject()->SetActive(true);
    // Largest first; the current size is marked.
    ASSERT_GT(option->rs.size(), 1u);
    // Walking the list backwards with an ascending comparison proves descending widths; heights
    // are not compared.
    EXPECT_TRUE(
        std::is_sorted(option->rs.rbegin(), option->rs.rend(), [](const Resolution& a, const Resolution& b) { return a.width < b.width; }));
    EXPECT_EQ(option->rs[static_cast<size_t>(option->curIndex)], Display::windowSize());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(option->toggle_rt->activeSelf());
    EXPECT_FALSE(option->toggle_full->activeSelf());
    EXPECT_TRUE(option->toggle_widow->activeSelf());
    int before = option->curIndex;
    option->Next();
    const Resolution& shown = option->rs[static_cast<size_t>(option->curIndex)];
    EXPECT_EQ(option->num_label->text, std::to_string(shown.width));
    EXPECT_EQ(option->num_label2->text, std::to_string(shown.height));
    EXPECT_FALSE(option->toggle_rt->activeSelf());
    // One Next has been made already, so the loop starts at 1. With four sizes it makes three more
    // calls, four in all, and returns to the starting index.
    for (size_t i = 1; i < option->rs.size(); ++i) option->Next();
    EXPECT_EQ(option->curIndex, before) << "wraps to the start";
    // Mode and mark change at once, while the UpdateAdaption event comes later: not yet after 0.7
    // s, once by 0.9 s. Until then the option is busy and Next is refused.
    option->ToggleDisplayMode(0);
    EXPECT_EQ(SerializeManager::DiaplayMode(), 0);
    EXPECT_TRUE(option->toggle_full->activeSelf());
    option->Next();
    EXPECT_EQ(option->curIndex, before) << "ignored while the change runs";
    StepSeconds(0.7f);
    EXPECT_EQ(adaptions, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(adaptions, 1);
    EXPECT_FALSE(option->_busy);
}

}  // namespace
}  // namespace kesh::test
