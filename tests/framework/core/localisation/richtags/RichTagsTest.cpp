/*
 * Checks how tags in angle brackets are rewritten by rules from a JSON settings file. Text goes
 * through RichTagManager, which splits it into tags, finds the rule whose match tag fits and lets
 * the rule's replacement data supply the new text. Some replacements read localised texts, so the
 * fixture initialises the localisation manager first. The settings file is left to each test,
 * which makes its absence testable as well. Smaller tests cover the tag splitter, the parameter
 * values and the selection lists on their own.
 */
#include "framework/core/localisation/richtags/ColorData.h"
#include "framework/core/localisation/richtags/LocalizeParam.h"
#include "framework/core/localisation/richtags/LocalizeReplaceData.h"
#include "framework/core/localisation/richtags/RichTagData.h"
#include "framework/core/localisation/richtags/RichTagManager.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"
#include "framework/core/localisation/richtags/StringData.h"
#include "framework/core/localisation/richtags/StringReplaceData.h"
#include "framework/core/localisation/richtags/TMPReplaceData.h"

#include <string>

#include "framework/core/localisation/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// Each rule covers one situation. hero, key, bold and quote are the ordinary replacements; dup and
// DUP differ only in case to show that the earlier rule wins; bare has no replacement and ghost
// names an unknown text, so both leave their tag alone. The rule with an empty match tag must not
// catch the empty tag.
const char* const kRules = R"({
  "type": "RichTagSettings",
  "fields": {
    "richTagDatas": [
      {"$type": "RichTagData", "matchTag": "hero",
       "replaceData": {"$type": "LocalizeReplaceData", "localizeId": "hero_name"}},
      {"$type": "RichTagData", "matchTag": "key",
       "replaceData": {"$type": "TMPReplaceData", "replaceTag": "color",
                       "replaceValue": {"$type": "StringData", "value": "white"},
                       "paramReplaceData": [
                         {"key": "red", "value": {"$type": "ColorData", "colorType": "ColorValue",
                                                  "colorValue": [1, 0, 0, 1]}},
                         {"key": "sky", "value": {"$type": "ColorData", "colorSelection": "lightblue"}},
                         {"key": "who", "value": {"$type": "LocalizeParam", "localizeId": "hero_name"}}]}},
      {"$type": "RichTagData", "matchTag": "bold",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "<b>", "closingTags": ""}},
      {"$type": "RichTagData", "matchTag": "quote",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "“", "closingTags": "”"}},
      {"$type": "RichTagData", "matchTag": "dup",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "first"}},
      {"$type": "RichTagData", "matchTag": "DUP",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "second"}},
      {"$type": "RichTagData", "matchTag": "x",
       "replaceData": {"$type": "TMPReplaceData", "replaceTag": "size"}},
      {"$type": "RichTagData", "matchTag": "again",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "<hero>"}},
      {"$type": "RichTagData", "matchTag": "bare"},
      {"$type": "RichTagData", "matchTag": "ghost",
       "replaceData": {"$type": "LocalizeReplaceData", "localizeId": "no_such_id"}},
      {"$type": "RichTagData", "matchTag": "",
       "replaceData": {"$type": "StringReplaceData", "openingTags": "never"}}
    ]
  }
})";

class RichTagsTest : public test::EngineTest {
protected:
    // Only the language and text tables are written here. Tests that need rules write
    // RichTagSettings.json themselves, before they convert the first tag.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\n");
        WriteContent("Resources/Config/text_en.csv", "id,text,note\nhero_name,Mira,\n");
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
};

// A tag runs from an opening bracket to the next closing one. In <<hero>> the extra opening
// bracket is swallowed with the tag, while the second closing one is left over, giving Mira>. In
// <x=a=b> only the part between the first two equals signs counts as the value. An opening bracket
// with no closing one after it is ordinary text.
TEST_F(RichTagsTest, ConvertsTagsByTheRules) {
    WriteContent("Resources/RichTagSettings.json", kRules);
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text, no tags", "plain text, no tags"},
        {"Hi <hero>!", "Hi Mira!"},
        {"<HERO>|</hero>|<hero/>", "Mira|Mira|Mira"},  // case ignored; closing forms give the closing text
        {"<hero=Ana>", "Ana"},                         // a value stands in for the localised text
        {"<key=red>x</key>", "<color=#FF0000FF>x</color>"},
        {"<key=sky>", "<color=lightblue>"},
        {"<key=who/>", "<color=Mira>"},     // trailing '/' of a value dropped, then the named parameter
        {"<key>", "<color=white>"},         // no value: the replacement's own value
        {"<key=#123>", "<color=#123>"},     // a value that names no parameter is used as written
        {"<bold>a</bold>", "<b>a</bold>"},  // an empty closing text leaves the closing tag
        {"<quote=ignored>a</quote>", "“a”"},
        {"<dup>", "first"},
        {"<x=a=b>", "<size=a>"},
        {"<again>", "<hero>"},  // replacements are not converted again
        {"<bare>", "<bare>"},
        {"<ghost>", "<ghost>"},
        {"<unknown=1>", "<unknown=1>"},
        {"<>", "<>"},
        {"a <b <hero> c", "a <b <hero> c"},  // no nesting: "<b <hero>" is one tag named "b <hero"
        {"1 < 2 and <hero", "1 < 2 and <hero"},
        {"<hero> < 3", "Mira < 3"},
        {"<<hero>>", "Mira>"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTagManager::CovertText(c.text), c.expected) << c.text;
    // Tags that match no rule, or whose rule yields nothing, are left in place without an error
    // being logged.
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(RichTagsTest, TextTablePreviewConvertsEveryText) {
    WriteContent("Resources/RichTagSettings.json", kRules);
    WriteContent("Resources/Config/text_en.csv", "id,text,note\nhero_name,Mira,\nhi,Hi <hero>!,\n");
    // Init in SetUp has already read the earlier table, so the new row hi is seen only after a
    // reload.
    LocalizationManager::Reload();
    auto preview = LocalizationManager::PrimaryLocalizeCfg().RichTagPreview();
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[1].richText, "Hi Mira!");
    // The preview keeps the stored text beside the converted one; conversion does not alter the
    // table.
    EXPECT_EQ(preview[1].text, "Hi <hero>!");
    EXPECT_TRUE(LocalizationManager::GetLocalization("hi"));
    // Each item pairs a label with the id it selects, and the label shows the text with its tags
    // unconverted.
    EXPECT_EQ(LocalizationCfg::TextDropDownItems().back(), (std::pair<std::string, std::string>{"hi(Hi <hero>!)", "hi"}));
}

TEST_F(RichTagsTest, MissingSettingsLeaveTagsAndLogOnEveryAccess) {
    EXPECT_EQ(RichTagManager::CovertText("no tags"), "no tags");
    // Text without tags never asks for the settings, so their absence is not reported yet.
    EXPECT_EQ(log.Count("项目未设置RichTagSettings"), 0);
    EXPECT_EQ(RichTagManager::CovertText("<hero> and <key=red>"), "<hero> and <key=red>");
    EXPECT_EQ(RichTagSettings::Instance(), nullptr);
    // One error for each of the two tags and one for the direct Instance call make three: a failed
    // load is tried and logged again on every access.
    EXPECT_EQ(log.Count(LogType::Error, "项目未设置RichTagSettings"), 3);
}

// Brackets are stripped from both ends, however many there are, so <<key=red>> splits into key and
// red. A slash stays part of the name here; ignoring it is left to the matching step.
TEST_F(RichTagsTest, TagKeyAndValue) {
    struct Case {
        const char* tag;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"<hero>", "hero", ""}, {"<<key=red>>", "key", "red"},
        {"<x=a=b>", "x", "a"},  {"</hero>", "/hero", ""},
        {"<>", "", ""},         {"", "", ""},
        {"<=v>", "", "v"},
    };
    for (const Case& c : cases) {
        // Both outputs start with a leftover value to show that the call overwrites them even when
        // the tag has no name or no value.
        std::string name = "stale", value = "stale";
        RichTagManager::GetTagKeyAndValue(c.tag, name, value);
        EXPECT_EQ(name, c.name) << c.tag;
        EXPECT_EQ(value, c.value) << c.tag;
    }
}

TEST_F(RichTagsTest, ParameterTexts) {
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5, which becomes 128 or 80 in hex, and
    // 0.2 gives 51 or 33.
    EXPECT_EQ(ColorToHtmlRGBA({1, 0.5f, 0, 0.2f}), "#FF800033");
    // 2 and -1 are clamped to FF and 00, while 0.0039 scales to about 0.99 and rounds up to 01.
    EXPECT_EQ(ColorToHtmlRGBA({2, -1, 0.0039f, 1}), "#FF0001FF");  // clamped channels
    ColorData color;
    color.colorSelection = "red";
    EXPECT_EQ(color.Text(), "red");
    // The type alone decides which field is read: colorSelection still holds red, but from here
    // the text comes from colorValue.
    color.colorType = ColorData::ColorType::ColorValue;
    color.colorValue = {0, 0, 1, 1};
    EXPECT_EQ(color.Text(), "#0000FFFF");
    // A number outside the enumeration, as a settings file might hold, gives an empty text instead
    // of either colour.
    color.colorType = static_cast<ColorData::ColorType>(7);
    EXPECT_EQ(color.Text(), "");
    LocalizeParam param;
    param.localizeId = "hero_name";
    EXPECT_EQ(param.Text(), "Mira");
}

TEST_F(RichTagsTest, ReplacementMatchesItsTagIgnoringLeadingSlashAndCase) {
    TMPReplaceData data;
    // Until replaceTag is set, the data does not match a real tag name.
    EXPECT_FALSE(data.IsMatch("color"));
    data.replaceTag = "color";
    EXPECT_TRUE(data.IsMatch("/COLOR"));
    EXPECT_FALSE(data.IsMatch("color/"));
    EXPECT_EQ(TMPReplaceData::SelectionList().size(), 33u);
    // The index depends on the order of the list, so inserting a tag before color breaks this line
    // as well as the total above.
    EXPECT_EQ(TMPReplaceData::SelectionList()[7].guiLabel, "color(颜色)");
    EXPECT_EQ(ColorData::SelectionList().front(), (PopUpDataCollection{"aqua", "浅绿色(aqua)"}));
}

TEST_F(RichTagsTest, BundledSettingsConvertTheSampleTexts) {
    UseContent(test::SourceDir() / "content");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    ASSERT_NE(RichTagSettings::Instance(), nullptr);
    // A missing id turns into an empty text, so it shows up as an ordinary mismatch rather than an
    // exception.
    EXPECT_EQ(RichTagManager::CovertText(LocalizationManager::GetLocalization("greeting").value_or("")), "Welcome back, Mira.");
    EXPECT_EQ(RichTagManager::CovertText(LocalizationManager::GetLocalization("diary_title").value_or("")),
              "The <color=#E0B040FF>Lantern</color> Diary");
    // The same rules are used again without reloading them, now on the Chinese texts.
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(RichTagManager::CovertText(LocalizationManager::GetLocalization("greeting").value_or("")), "欢迎回来，米拉。");
}

}  // namespace
