/*
 * Checks which font a language gets and how labels turn a key into text, font, size and spacing.
 * Most label tests initialise a font module if they need fonts, then start the localisation in a
 * language, and only then activate a label, which picks up both. Later language changes reach the
 * label through its subscription. The current module and language are global, so the order of
 * these calls matters, and fonts are compared by address alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifecycle.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/LocalizeReplaceData.h"
#include "framework/core/localisation/richtags/RichTagData.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"
#include "framework/media/text/FontModule.h"
#include "framework/media/text/LocalizationLabel.h"
#include "framework/media/text/TextAdaption.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

// Fonts and materials that tell each other apart by address, and the texts in Chinese, its
// traditional form and English ("greet", "bye"; English is shown first).
class FontTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* saved = std::getenv("LC_ALL");
        // Copied into a string before setenv, which may invalidate the pointer from getenv. The
        // optional keeps an unset variable apart from an empty one, so that TearDown can restore
        // either state.
        savedLocale = saved ? std::optional<std::string>(saved) : std::nullopt;
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        // The tables are written here, before a test calls LocalizationManager::Init; a test that
        // needs other texts overwrites a file before that call.
        WriteContent("Resources/Config/language.csv",
                     "id,file,displayName\nChinese,text_zh,中文\nChineseTraditional,text_tw,繁體\nEnglish,text_en,English\n");
        WriteContent("Resources/Config/text_zh.csv", "id,text,note\ngreet,你好,\nbye,再见,\n");
        WriteContent("Resources/Config/text_tw.csv", "id,text,note\ngreet,你好繁,\nbye,再見,\n");
        WriteContent("Resources/Config/text_en.csv", "id,text,note\ngreet,Hello,\nbye,Bye,\n");
        for (auto& font : fonts) font = std::make_unique<Font>();
    }
    void TearDown() override {
        // The environment belongs to the whole process and would carry the English locale into
        // later tests.
        if (savedLocale)
            setenv("LC_ALL", savedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        EngineTest::TearDown();
    }
    // The pointer is borrowed: the fixture's array keeps ownership of the font.
    Font* F(int i) const { return fonts[i].get(); }
    static FontData Entry(LanguageId id, Font* font) {
        FontData d;
        d.languageId = id;
        d.font = Ptr<Font>(font);
        return d;
    }
    // A pro module: Chinese with fonts 1 and 2 (font 1 with materials 0 and 1, font 2 with none),
    // English with font 3; the UI default is font 0, Chinese font 1 for the UI texts.
    FontModuleForPro* MakePro() {
        // The fields are filled before Init, because VerifyFont starts to serve texts from the
        // module once Init has run.
        auto* module = GameObject::Create("Fonts")->AddComponent<FontModuleForPro>();
        module->defaultFontData = Entry(LanguageId::None, F(0));
        module->otherFontDatas = {Entry(LanguageId::Chinese, F(1))};
        FontDataForPro chinese;
        chinese.id = LanguageId::Chinese;
        chinese.datas.resize(2);
        chinese.datas[0].asset = Ptr<Font>(F(1));
        chinese.datas[0].materialPreset = {Ptr<Material>(&materials[0]), Ptr<Material>(&materials[1])};
        chinese.datas[1].asset = Ptr<Font>(F(2));
        FontDataForPro english;
        english.id = LanguageId::English;
        english.datas.resize(1);
        english.datas[0].asset = Ptr<Font>(F(3));
        english.datas[0].materialPreset = {Ptr<Material>(&materials[2])};
        module->proFonts = {chinese, english};
        module->Init();
        return module;
    }

    // Empty when LC_ALL was not set before the test.
    std::optional<std::string> savedLocale;
    std::unique_ptr<Font> fonts[4];
    Material materials[3];
};

TEST_F(FontTest, DuplicateLanguagesLogOncePerDuplicateAndTheFirstStays) {
    EXPECT_FALSE(FontModule::Instance());
    auto* module = GameObject::Create("Fonts")->AddComponent<FontModule>();
    module->defaultFontData = Entry(LanguageId::None, F(0));
    module->otherFontDatas = {Entry(LanguageId::Chinese, F(1)), Entry(LanguageId::Chinese, F(2)), Entry(LanguageId::English, F(3)),
                              Entry(LanguageId::Chinese, F(3))};
    module->Init();
    EXPECT_EQ(FontModule::Instance(), module);
    // Chinese is listed three times, with fonts 1, 2 and 3. The second and third entries are
    // logged, and font 1 stays in use.
    EXPECT_EQ(log.Count("Font重复!"), 2);
    EXPECT_EQ(module->GetFontByLanguage(LanguageId::Chinese), F(1));
    EXPECT_EQ(module->GetFontByLanguage(LanguageId::English), F(3));
    // French has no entry of its own and falls back to the default font 0.
    EXPECT_EQ(module->GetFontByLanguage(LanguageId::French), F(0));
}

TEST_F(FontTest, UiTextTakesTheLanguageFontOnlyOnceAModuleIsInitialised) {
    auto* text = GameObject::Create("Text")->AddComponent<Text>();
    // Without an initialised module the call returns quietly and the text keeps its empty font.
    FontModule::VerifyFont(text, LanguageId::Chinese);
    EXPECT_FALSE(text->font);
    MakePro();
    FontModule::VerifyFont(text, LanguageId::Chinese);
    EXPECT_EQ(text->font.get(), F(1));
    // German is not in the module, so the text changes from the Chinese font 1 to the default font
    // 0.
    FontModule::VerifyFont(text, LanguageId::German);
    EXPECT_EQ(text->font.get(), F(0));
}

TEST_F(FontTest, ProFontsPickByIndexAndTheLastPastTheEnd) {
    FontModuleForPro* module = MakePro();
    struct Case {
        LanguageId language;
        int index;
        Font* expected;
    };
    // An index beyond the list is held at the last font: Chinese has two, so index 5 gives font 2,
    // and English has one, so index 3 gives font 3.
    const Case cases[] = {{LanguageId::Chinese, 0, F(1)},
                          {LanguageId::Chinese, 1, F(2)},
                          {LanguageId::Chinese, 5, F(2)},
                          {LanguageId::English, 3, F(3)},
                          // no default and no mapping between the two Chinese languages
                          {LanguageId::ChineseTraditional, 0, nullptr},
                          {LanguageId::French, 0, nullptr}};
    for (const Case& c : cases) {
        // Language times ten plus index names the failing case; the numbers stay distinct as long
        // as the indices are below ten.
        SCOPED_TRACE(static_cast<int>(c.language) * 10 + c.index);
        const FontAssetData* data = module->GetFontByLanguage(c.language, c.index);
        // A language without pro fonts returns null, so the asset may only be read after this
        // test.
        EXPECT_EQ(data ? data->asset.get() : nullptr, c.expected);
    }
}

// The numbers passed to VerifyFont are, in order, the font index, the material index, the font
// size and the line spacing; -1 for either of the last two keeps the label's own value.
TEST_F(FontTest, TextMeshLabelTakesFontSizeSpacingAndMaterialPreset) {
    auto* label = GameObject::Create("Mesh")->AddComponent<TextMeshLabel>();
    label->settings.fontSize = 30;
    label->settings.lineSpacing = 5;
    FontModuleForPro::VerifyFont(label, 0, 0, 40, 2, LanguageId::Chinese);  // no module yet
    EXPECT_FALSE(label->settings.font);
    MakePro();
    // Material index 7 is past the two presets of font 1 and ends at the last one, materials[1].
    // The two -1 values keep size 30 and spacing 5.
    FontModuleForPro::VerifyFont(label, 0, 7, -1, -1, LanguageId::Chinese);
    EXPECT_EQ(label->settings.font.get(), F(1));
    EXPECT_EQ(label->settings.fontSize, 30);
    EXPECT_EQ(label->settings.lineSpacing, 5);
    EXPECT_EQ(label->sharedMaterial.get(), &materials[1]);
    FontModuleForPro::VerifyFont(label, 0, 0, 40, 2, LanguageId::English);
    EXPECT_EQ(label->settings.font.get(), F(3));
    EXPECT_EQ(label->settings.fontSize, 40);
    EXPECT_EQ(label->settings.lineSpacing, 2);
    EXPECT_EQ(label->sharedMaterial.get(), &materials[2]);
    EXPECT_FALSE(log.Contains("font mat: null"));
    // Font index 1 picks font 2, which has no presets: the font is still assigned, and the missing
    // material is only logged.
    FontModuleForPro::VerifyFont(label, 1, 0, -1, -1, LanguageId::Chinese);
    EXPECT_EQ(label->settings.font.get(), F(2));
    EXPECT_TRUE(log.Contains("font mat: null"));
    // A language without pro fonts keeps everything.
    FontModuleForPro::VerifyFont(label, 0, 0, 12, 12, LanguageId::French);
    EXPECT_EQ(label->settings.font.get(), F(2));
    EXPECT_EQ(label->settings.fontSize, 40);
    // Leaves the label without a pointer into the fixture's material array when teardown begins.
    label->sharedMaterial = nullptr;
}

TEST_F(FontTest, PlainModuleGivesTextMeshLabelsNothing) {
    auto* module = GameObject::Create("Fonts")->AddComponent<FontModule>();
    module->defaultFontData = Entry(LanguageId::None, F(0));
    module->Init();
    auto* label = GameObject::Create("Mesh")->AddComponent<TextMeshLabel>();
    FontModuleForPro::VerifyFont(label, 0, 0, 40, 2, LanguageId::English);
    EXPECT_FALSE(label->settings.font);
    // 36 is the size the label was created with. The default font serves UI texts only, so neither
    // a font nor the 40 passed in is applied.
    EXPECT_EQ(label->settings.fontSize, 36);
}

// Labels on objects made inactive, so their fields are set before they subscribe.
class LabelTest : public FontTest {
protected:
    // The text component is added before the label, and activation comes last. If the localisation
    // has already started, the label shows its text as soon as this returns.
    template <class TextKind>
    LocalizationLabel* MakeLabel(const std::string& key, std::vector<FontSizeData> sizes = {}) {
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        go->AddComponent<TextKind>();
        auto* label = go->AddComponent<LocalizationLabel>();
        label->key = key;
        label->fontDatas = std::move(sizes);
        go->SetActive(true);
        return label;
    }
    static FontSizeData Size(LanguageId id, float size, float spacing) {
        FontSizeData d;
        d.id = id;
        d.size = size;
        d.lineSpacing = spacing;
        return d;
    }
    // Called before MakeLabel, so that a new label finds a current language and its texts.
    void Start(LanguageId language) { LocalizationManager::Init(language, LanguageId::None, LanguageId::English); }
};

TEST_F(LabelTest, ChineseSizesServeTraditionalChineseButNotEnglish) {
    FontModuleForPro* module = MakePro();
    // A label keeps its size in a language without pro fonts, so traditional Chinese gets a copy
    // of the Chinese entry; otherwise size 50 could not show for it.
    FontDataForPro traditional = module->proFonts[0];
    traditional.id = LanguageId::ChineseTraditional;
    module->proFonts.push_back(traditional);
    Start(LanguageId::English);
    LocalizationLabel* label = MakeLabel<TextMeshLabel>("greet", {Size(LanguageId::Chinese, 50, 3)});
    auto* mesh = label->TmpText();
    mesh->settings.fontSize = 30;
    mesh->settings.lineSpacing = 1;
    struct Case {
        LanguageId language;
        const char* text;
        float size, spacing;
    };
    const Case cases[] = {
        {LanguageId::English, "Hello", 30, 1}, {LanguageId::ChineseTraditional, "你好繁", 50, 3}, {LanguageId::Chinese, "你好", 50, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset on each pass, so that a size left by the previous language cannot satisfy the next
        // check. English has no size entry and must leave 30 and 1 as they are.
        mesh->settings.fontSize = 30;
        mesh->settings.lineSpacing = 1;
        LocalizationManager::ChangeLanguage(c.language);
        EXPECT_EQ(label->CurrentText(), c.text);
        EXPECT_EQ(mesh->settings.fontSize, c.size);
        EXPECT_EQ(mesh->settings.lineSpacing, c.spacing);
    }
    // No entry fits Japanese, and the result is the pair that VerifyFont reads as "keep the
    // current values".
    EXPECT_EQ(label->GetFontData(LanguageId::Japanese), std::make_pair(-1.f, -1.f));
}

TEST_F(LabelTest, RubyMarginIsRaisedOnceAndOnlyForChinese) {
    Start(LanguageId::English);
    LocalizationLabel* label = MakeLabel<RubyTextMeshLabel>("greet");
    RubyTextMeshLabel* ruby = label->RubyText();
    ruby->settings.rubyOffset = 6;
    ruby->settings.margins = {1, 10, 2, 3};
    // A change to English must not set the flag, or the later change to Chinese would skip the
    // margin.
    LocalizationManager::ChangeLanguage(LanguageId::English);
    EXPECT_FLOAT_EQ(ruby->settings.margins.y, 10);
    EXPECT_FALSE(label->rubyTopOffsetFixed);
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    LocalizationManager::ChangeLanguage(LanguageId::ChineseTraditional);
    label->ChangeText("again");
    // The ruby offset 6 is taken from the top margin once: 10 - 6 = 4. Without the flag, the
    // second Chinese language would take it down to -2. The other three margins are untouched.
    EXPECT_EQ(ruby->settings.margins, Vector4(1, 4, 2, 3));
    EXPECT_TRUE(label->rubyTopOffsetFixed);
    EXPECT_EQ(label->CurrentText(), "again");
}

TEST_F(LabelTest, ChangeLocalizationLastsUntilTheNextLanguageChange) {
    Start(LanguageId::English);
    LocalizationLabel* label = MakeLabel<Text>("greet");
    EXPECT_EQ(label->CurrentText(), "Hello");
    // Shows the text of another id without storing it in key, which is why the language change
    // below returns to "greet".
    label->ChangeLocalization("bye");
    EXPECT_EQ(label->CurrentText(), "Bye");
    EXPECT_EQ(label->key, "greet");
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(label->CurrentText(), "你好");
    // An id that is in no table clears the text; the label does not keep the old text or show the
    // id.
    label->ChangeLocalization("missing");
    EXPECT_EQ(label->CurrentText(), "");
}

TEST_F(LabelTest, UiTextIsPreferredAndGetsTheLanguageFont) {
    MakePro();
    Start(LanguageId::Chinese);
    GameObject* go = GameObject::Create("Both");
    // Both text components have to be in place before the label becomes active, since the label
    // then chooses between them.
    go->SetActive(false);
    auto* ui = go->AddComponent<Text>();
    auto* mesh = go->AddComponent<TextMeshLabel>();
    auto* label = go->AddComponent<LocalizationLabel>();
    label->key = "greet";
    go->SetActive(true);
    EXPECT_EQ(ui->GetText(), "你好");
    EXPECT_EQ(ui->font.get(), F(1));
    // The mesh label gets neither text nor font: only one component is served, and the UI text
    // wins.
    EXPECT_EQ(mesh->GetText(), "");
    EXPECT_FALSE(mesh->settings.font);
}

TEST_F(LabelTest, UiTextMeshLabelsAreServedToo) {
    MakePro();
    Start(LanguageId::English);
    LocalizationLabel* label = MakeLabel<TextMeshLabelUI>("bye", {Size(LanguageId::English, 20, 4)});
    TextMeshLabelUI* mesh = label->TmpTextUI();
    EXPECT_EQ(mesh->GetText(), "Bye");
    // The UI variant takes the pro font, font 3 for English, in its own font field and not in
    // settings.font as the world label does.
    EXPECT_EQ(mesh->font.get(), F(3));
    EXPECT_EQ(mesh->settings.fontSize, 20);
    EXPECT_EQ(mesh->settings.lineSpacing, 4);
}

TEST_F(LabelTest, RichTagsAreConvertedOnlyWhenAsked) {
    WriteContent("Resources/RichTagSettings.json", R"({"type": "RichTagSettings", "fields": {"richTagDatas": [
        {"$type": "RichTagData", "matchTag": "who", "replaceData": {"$type": "LocalizeReplaceData", "localizeId": "bye"}}]}})");
    // Dropping the shared settings makes the file just written count; the reset at the end keeps
    // the tag out of later tests.
    RichTagSettings::instance() = {};
    // Rewritten before Start, which loads the texts. The tag "who" is replaced by the text of
    // "bye", so "Hello <who>" becomes "Hello Bye" for the label that asks for it.
    WriteContent("Resources/Config/text_en.csv", "id,text,note\ngreet,Hello <who>,\nbye,Bye,\n");
    Start(LanguageId::English);
    LocalizationLabel* plain = MakeLabel<Text>("greet");
    EXPECT_EQ(plain->CurrentText(), "Hello <who>");
    GameObject* go = GameObject::Create("Rich");
    go->SetActive(false);
    go->AddComponent<Text>();
    auto* rich = go->AddComponent<LocalizationLabel>();
    rich->key = "greet";
    rich->useRichTag = true;
    go->SetActive(true);
    EXPECT_EQ(rich->CurrentText(), "Hello Bye");
    RichTagSettings::instance() = {};
}

TEST_F(LabelTest, LabelWithoutTextComponentDoesNothing) {
    Start(LanguageId::English);
    // Transform fills the place of the text kind, so the label finds nothing to write to, and
    // CurrentText stays empty even after ChangeText.
    LocalizationLabel* label = MakeLabel<Transform>("greet");
    label->ChangeText("x");
    EXPECT_EQ(label->CurrentText(), "");
}

TEST_F(LabelTest, TextAdaptionAppliesTheCurrentLanguageOnce) {
    MakePro();
    Start(LanguageId::Chinese);
    TMPFontData chinese;
    chinese.id = LanguageId::Chinese;
    chinese.fontSize = 22;
    chinese.line = 7;
    TMPFontData english = chinese;
    english.id = LanguageId::English;
    english.fontSize = 11;

    auto* uiObject = GameObject::Create("Ui");
    auto* ui = uiObject->AddComponent<Text>();
    // The list is filled after the component was added and is applied during the Step below.
    // English comes first, which shows that entries are matched by language and not by position.
    uiObject->AddComponent<TextAdaption>()->fonts = {english, chinese};
    auto* meshObject = GameObject::Create("Mesh");
    auto* mesh = meshObject->AddComponent<TextMeshLabel>();
    meshObject->AddComponent<TextAdaption>()->fonts = {chinese};
    Step();
    EXPECT_EQ(ui->fontSize, 22);
    EXPECT_FLOAT_EQ(ui->lineSpacing, 1);  // the line spacing is not used for UI texts
    EXPECT_EQ(ui->font.get(), F(1));
    EXPECT_EQ(mesh->settings.fontSize, 22);
    EXPECT_EQ(mesh->settings.lineSpacing, 7);
    LocalizationManager::ChangeLanguage(LanguageId::English);
    Step();
    // The English entry would give 11; the size stays 22 because a language change does not make
    // the component apply its list again.
    EXPECT_EQ(ui->fontSize, 22);
}

}  // namespace
