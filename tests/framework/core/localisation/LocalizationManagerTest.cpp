/*
 * Runs the localisation manager and its tables against small CSV files written for each test, with
 * the device language set through LC_ALL. Most checks follow one path: a language is chosen, its
 * row names a text file, and ids are looked up in that file. Init has to come before language
 * changes, reloads and lookups have an effect. Language changes are observed in two ways, by a
 * counter subscribed to the change event and by a label component that records the texts it
 * receives. The table classes are also tested directly, and a last test compares the text tables
 * in the content folder.
 */
#include "engine/core/EngineAccess.h"
#include "framework/core/localisation/LocalizationManager.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "framework/core/localisation/LocalizeTarget.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Records every text it is handed.
class KeyLabel : public kesh::LocalizeKeyTarget {
    KESH_OBJECT(KeyLabel, kesh::LocalizeKeyTarget)
public:
    // One entry per refresh, written as primary|secondary, with <absent> marking a text that was
    // not found. The number of entries therefore tells how often the label was refreshed.
    std::vector<std::string> shown;

protected:
    void OnDoLocalizeHandle(const std::optional<std::string>& primary, const std::optional<std::string>& secondary) override {
        shown.push_back(primary.value_or("<absent>") + "|" + secondary.value_or("<absent>"));
    }
};

}  // namespace fixture

KESH_TYPE(fixture::KeyLabel) {}

namespace {

using namespace kesh;
using fixture::KeyLabel;

// The order of rows matters: Chinese comes first while the tests mostly prefer English, so falling
// back to the first row can be told apart from falling back to the preferred language.
const char* const kLanguages =
    "id,file,displayName\n"
    "Chinese,text_zh,中文\n"
    "English,text_en,English\n";

class LocalizationManagerTest : public test::EngineTest {
protected:
    // The base runs first because WriteContent comes from it. The device is set to British
    // English, so tests that don't call SetDevice don't depend on the locale of the machine.
    void SetUp() override {
        EngineTest::SetUp();
        const char* saved = std::getenv("LC_ALL");
        // Copied into a string because the pointer from getenv may not survive the setenv that
        // follows. An unset variable stays distinct from an empty one, so that TearDown can
        // restore either.
        savedLocale = saved ? std::optional<std::string>(saved) : std::nullopt;
        SetDevice("en_GB.UTF-8");
        WriteContent("Resources/Config/language.csv", kLanguages);
        WriteContent("Resources/Config/text_zh.csv", "id,text,note\ngreet,你好,\nbye,再见,\n");
        // The id only_en exists in this table alone, which lets a test see whether a lookup falls
        // back from Chinese to English.
        WriteContent("Resources/Config/text_en.csv", "id,text,note\ngreet,Hello,\nbye,Bye,\nonly_en,Only,\n");
        // kLanguages does not list this file; only a case that supplies its own language table
        // refers to it.
        WriteContent("Resources/Config/text_fr.csv", "id,text,note\ngreet,Bonjour,\n");
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a locale left behind would change the
        // default language seen by later tests.
        if (savedLocale)
            setenv("LC_ALL", savedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        EngineTest::TearDown();
    }
    static void SetDevice(const char* locale) { setenv("LC_ALL", locale, 1); }
    void CountChanges() {
        // Where a test calls this decides what is counted: before Init, the notification of Init
        // itself is included; after Init, the count starts at the next change.
        LocalizationManager::On_LanguageChanged().Add(LocalizationManager::LanguageChangedHandle(this, "count", [this] { ++changes; }));
    }
    // The object stays inactive until the key is set. Enabling is what makes a label look up its
    // text, and a label enabled with an empty key shows nothing.
    KeyLabel* MakeLabel(const std::string& key) {
        GameObject* go = GameObject::Create("label");
        go->SetActive(false);
        auto* label = go->AddComponent<KeyLabel>();
        label->key = key;
        go->SetActive(true);
        return label;
    }

    std::optional<std::string> savedLocale;
    int changes = 0;
};

// Passing None as the primary language asks for the default. With a French device, English wins
// when it is listed; with only Chinese and Japanese listed, the first row wins and greet reads 你好.
TEST_F(LocalizationManagerTest, DefaultLanguageFollowsDeviceThenPreferredThenFirstListed) {
    struct Case {
        const char* device;
        const char* languages;
        LanguageId expected;
        const char* greet;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", kLanguages, LanguageId::Chinese, "你好"},
        {"en_US.UTF-8", kLanguages, LanguageId::English, "Hello"},
        {"fr_FR.UTF-8", kLanguages, LanguageId::English, "Hello"},  // not listed: the preferred one
        {"fr_FR.UTF-8", "id,file,displayName\nChinese,text_zh,中文\nJapanese,text_fr,日本語\n", LanguageId::Chinese,
         "你好"},                                                   // neither listed: the first row
        {"zh_TW.UTF-8", kLanguages, LanguageId::English, "Hello"},  // traditional Chinese is another language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Init takes effect only once, so each case needs a fresh start before it can choose a
        // language again.
        Restart();
        WriteContent("Resources/Config/language.csv", c.languages);
        // Clears the state of Resources between writing the table and Init, so that the case works
        // from the rows it has just written.
        EngineAccess::Clear<Resources>();
        SetDevice(c.device);
        LocalizationManager::Init(LanguageId::None, LanguageId::None, LanguageId::English);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected);
        EXPECT_EQ(LocalizationManager::GetLocalization("greet"), c.greet);
    }
}

// The region decides between the two forms of Chinese: zh_CN gives Chinese and zh_TW gives
// ChineseTraditional. The encoding suffix is optional, and a bare language code such as en is
// enough. No Init is needed for this query.
TEST_F(LocalizationManagerTest, DeviceLanguageMapsSimplifiedChineseAndKeepsTraditional) {
    struct Case {
        const char* locale;
        LanguageId expected;
    };
    const Case cases[] = {{"zh_CN.UTF-8", LanguageId::Chinese},
                          {"zh_TW.UTF-8", LanguageId::ChineseTraditional},
                          {"de_DE", LanguageId::German},
                          {"en", LanguageId::English}};
    for (const Case& c : cases) {
        SetDevice(c.locale);
        EXPECT_EQ(LocalizationManager::DeviceLanguage(), c.expected) << c.locale;
    }
}

TEST_F(LocalizationManagerTest, InitLogsOnceAndNotifies) {
    CountChanges();
    LocalizationManager::Init(LanguageId::English, LanguageId::Chinese, LanguageId::English);
    // Different arguments on purpose: had this call taken effect, the current language would be
    // Chinese and the secondary text would be absent.
    LocalizationManager::Init(LanguageId::Chinese, LanguageId::None, LanguageId::None);
    EXPECT_EQ(log.Count("[LocalizationManager]初始化：primaryLanguage=English secondaryLanguage=Chinese "
                        "preferDefaultLanguage=English"),
              1);
    // Count matches part of a message, so this shorter text would also catch a second log line
    // with other languages in it.
    EXPECT_EQ(log.Count("[LocalizationManager]初始化"), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::English);
    EXPECT_EQ(LocalizationManager::GetSecondaryLocalization("greet"), "你好");
}

TEST_F(LocalizationManagerTest, ChangeToCurrentLanguageReloadsNothingButNotifies) {
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    CountChanges();
    // Kept to tell a reload from a plain notification: the same list has to come back after
    // changing to the current language, and another one after changing to Chinese.
    auto before = LocalizationManager::PrimaryLocalizeCfg().ConfigList();
    LocalizationManager::ChangeLanguage(LanguageId::English);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizationManager::PrimaryLocalizeCfg().ConfigList(), before);

    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(changes, 2);
    EXPECT_NE(LocalizationManager::PrimaryLocalizeCfg().ConfigList(), before);
    EXPECT_EQ(LocalizationManager::GetLocalization("bye"), "再见");
}

TEST_F(LocalizationManagerTest, MissingTextsAreAbsentWithoutFallBack) {
    LocalizationManager::Init(LanguageId::Chinese, LanguageId::None, LanguageId::English);
    EXPECT_EQ(LocalizationManager::GetLocalization("only_en"), std::nullopt);  // no fall-back to English
    EXPECT_EQ(LocalizationManager::GetLocalization("nope"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetSecondaryLocalization("greet"), std::nullopt);  // no secondary set
    LocalizationManager::ChangeSecondaryLanguage(LanguageId::English);
    EXPECT_EQ(LocalizationManager::GetSecondaryLocalization("only_en"), "Only");
}

// Calls made before Init are dropped, not queued: the requested Chinese is not remembered, the
// current language stays None and the counter stays at 0.
TEST_F(LocalizationManagerTest, NothingHappensBeforeInit) {
    CountChanges();
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    LocalizationManager::ChangeSecondaryLanguage(LanguageId::English);
    LocalizationManager::Reload();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::None);
    EXPECT_EQ(LocalizationManager::GetLocalization("greet"), std::nullopt);
}

// The id and the texts can disagree: the manager reports Japanese while reading the first row,
// text_zh. Neither the English device nor the preferred English plays a part, because a language
// was named explicitly.
TEST_F(LocalizationManagerTest, UnlistedLanguageReadsFirstListedTextsAndKeepsItsId) {
    LocalizationManager::Init(LanguageId::Japanese, LanguageId::None, LanguageId::English);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::Japanese);
    EXPECT_EQ(LocalizationManager::GetLocalization("greet"), "你好");
}

TEST_F(LocalizationManagerTest, SecondaryLanguageSetToNoneSelectsDefault) {
    LocalizationManager::Init(LanguageId::Chinese, LanguageId::Chinese, LanguageId::English);
    // None means different things in the two calls: given to Init it leaves the secondary language
    // unset, but here it selects the default.
    LocalizationManager::ChangeSecondaryLanguage(LanguageId::None);
    EXPECT_EQ(LocalizationManager::SecondaryLanguage(), LanguageId::English);  // the device's language
    EXPECT_EQ(LocalizationManager::GetSecondaryLocalization("greet"), "Hello");
}

TEST_F(LocalizationManagerTest, MissingTextTableIsLoggedAndShowsNothing) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_missing,English\n");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    // The logged path is relative to Resources and has no extension, so text_missing stands for
    // Resources/Config/text_missing.csv. The language is still selected; only its lookups come
    // back absent.
    EXPECT_EQ(log.Count(LogType::Error, "csv文件不存在：Config/text_missing"), 1);
    EXPECT_EQ(LocalizationManager::GetLocalization("greet"), std::nullopt);
}

// With a header and no rows there is no file name to append, so the path that is tried ends at
// Config/ and logs one error. The language record is still returned, with inited false to mark it
// as not read from a row.
TEST_F(LocalizationManagerTest, EmptyLanguageTableDefaultsToEnglishAndReadsTheBareFolder) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\n");
    EXPECT_EQ(LocalizationManager::DefaultLanguage(), LanguageId::English);
    LocalizationManager::Init(LanguageId::None, LanguageId::None, LanguageId::English);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), LanguageId::English);
    EXPECT_EQ(log.Count(LogType::Error, "csv文件不存在：Config/"), 1);
    EXPECT_FALSE(LocalizationManager::GetLanguageConfig(LanguageId::English).inited);
}

// Both the primary and the secondary table are read again, but the change event stays silent.
// Whatever refreshes on that event, such as a key target, is not refreshed by Reload itself.
TEST_F(LocalizationManagerTest, ReloadReadsChangedTablesWithoutNotifying) {
    LocalizationManager::Init(LanguageId::English, LanguageId::Chinese, LanguageId::English);
    CountChanges();
    WriteContent("Resources/Config/text_en.csv", "id,text,note\ngreet,Hi again,\n");
    WriteContent("Resources/Config/text_zh.csv", "id,text,note\ngreet,又见,\n");
    LocalizationManager::Reload();
    EXPECT_EQ(LocalizationManager::GetLocalization("greet"), "Hi again");
    EXPECT_EQ(LocalizationManager::GetSecondaryLocalization("greet"), "又见");
    EXPECT_EQ(changes, 0);
}

// A target subscribes when it is enabled, provided Init has run, and shows its text at that
// moment.
TEST_F(LocalizationManagerTest, KeyTargetFollowsLanguageOnlyWhileEnabledAfterInit) {
    KeyLabel* early = MakeLabel("greet");  // enabled before Init: no subscription
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    KeyLabel* label = MakeLabel("greet");
    KeyLabel* unkeyed = MakeLabel("");
    EXPECT_EQ(label->shown, (std::vector<std::string>{"Hello|<absent>"}));

    label->gameObject()->SetActive(false);
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(label->shown.size(), 1u);  // disabled: not refreshed by the change
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->shown.back(), "你好|<absent>");

    LocalizationManager::ChangeLanguage(LanguageId::English);
    EXPECT_EQ(label->shown.back(), "Hello|<absent>");
    // The three entries are Hello on first enabling, 你好 on enabling again after the missed change,
    // and Hello from the change back to English.
    EXPECT_EQ(label->shown.size(), 3u);
    EXPECT_TRUE(early->shown.empty());
    EXPECT_TRUE(unkeyed->shown.empty());

    // Switching off and on runs the enabling step again, this time after Init, so the label that
    // was too early now gets its text.
    early->gameObject()->SetActive(false);
    early->gameObject()->SetActive(true);
    EXPECT_EQ(early->shown, (std::vector<std::string>{"Hello|<absent>"}));
}

TEST_F(LocalizationManagerTest, DestroyedTargetStopsListening) {
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    KeyLabel* label = MakeLabel("greet");
    CountChanges();
    Destroy(label->gameObject());
    // Lets the destruction take effect before the language changes. The label pointer must not be
    // used from here on.
    Step();
    LocalizationManager::ChangeLanguage(LanguageId::Chinese);
    EXPECT_EQ(changes, 1);  // only the counter is left and nothing touched the dead label
}

// Derives from the plain engine fixture, so no language tables exist until a test writes them and
// LC_ALL is left as it was.
class LanguageCfgTest : public test::EngineTest {};

// Rows are keyed by the id text as written, while languageId holds the parsed value. Row 10 is
// therefore found under "10" and means English, yet a search by language looks for the key
// "English" and misses it.
TEST_F(LanguageCfgTest, NumbersAndBadNamesInTheIdColumn) {
    WriteContent("Resources/Config/language.csv",
                 "id,file,displayName\n10,text_en,English\n40,text_x,Forty\nKlingon,text_k,K\nchinese,text_zh,中文\n");
    LanguageCfg& table = LanguageCfg::Instance();
    ASSERT_TRUE(table.HasData("10"));
    EXPECT_EQ(table.GetData("10")->languageId, LanguageId::English);
    EXPECT_FALSE(table.HasLanguage(LanguageId::English));  // looked up by the key "English"
    EXPECT_FALSE(table.GetLanguageData(LanguageId::English).inited);

    // 40 is no value of the enumeration: logged, kept with its number.
    EXPECT_EQ(log.Count(LogType::Error, "语言id配置错误：40"), 1);
    ASSERT_TRUE(table.HasData("40"));
    EXPECT_EQ(static_cast<int>(table.GetData("40")->languageId), 40);
    // An unnamed value is looked up by its number, and "40" is also the key of the row, so this
    // search succeeds where the one for English failed.
    EXPECT_TRUE(table.GetLanguageData(static_cast<LanguageId>(40)).inited);

    // Names are matched in their exact case; a row naming no language is logged and dropped.
    EXPECT_EQ(log.Count(LogType::Error, "语言id配置错误：Klingon"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "语言id配置错误：chinese"), 1);
    EXPECT_FALSE(table.HasData("Klingon"));
    // Four rows went in; Klingon and chinese were dropped, leaving 10 and 40.
    EXPECT_EQ(table.ConfigList()->size(), 2u);

    EXPECT_EQ(table.DefaultLanguage(), LanguageId::English);
    EXPECT_EQ(table.GetFirstLanguage().file, "text_en");
    // The label is built from the row key and the file, not taken from the displayName column,
    // which holds English.
    EXPECT_EQ(table.EditorItems().front()->displayName, "10(text_en)");
}

TEST_F(LanguageCfgTest, SelectionListNamesEveryLanguageButNone) {
    auto names = LanguageCfg::SelectionList();
    // The total covers the names in the enumeration without None, so adding a language there
    // changes it.
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(names.front(), "Afrikaans");
    EXPECT_EQ(names.back(), "Unknown");
}

TEST_F(LanguageCfgTest, TextTableSelectionListIsBuiltOnceUntilReset) {
    WriteContent("Resources/Config/text_en.csv", "id,text,note\nhello,\"<b>Hel\nlo</b>\",\nlong_one,A rather long text,\nBYE,Good Bye,\n");
    LocalizationCfg table("Config/text_en");
    // The filter ignores case, so bye finds BYE, and a length of 0 leaves the label uncut.
    const auto& first = table.GetSelectionList("bye", 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (PopUpDataCollection{"BYE", "BYE(Good Bye)"}));
    EXPECT_EQ(table.GetSelectionList("", 5).size(), 1u);  // the first list stays until a reset

    table.Reload();
    // The limit applies to the whole label, not to the text alone. hello(Hello), with its tags and
    // line break removed, is exactly 12 characters and stays whole; long_one(A r is the first 12
    // of a longer label and gets the dots.
    const auto& all = table.GetSelectionList("", 12);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].guiLabel, "hello(Hello)");
    EXPECT_EQ(all[1].guiLabel, "long_one(A r...");
    EXPECT_EQ(table.GetText("long_one"), "A rather long text");
    EXPECT_EQ(table.GetText("missing"), std::nullopt);
}

}  // namespace

namespace {

// The ids are compared as ordered lists, so a table with the same ids in another order, or with
// one repeated, fails too. The first table with any ids sets the reference for the others.
TEST_F(LocalizationManagerTest, BundledTablesHoldTheSameIdsInEveryLanguage) {
    UseContent(test::SourceDir() / "content");
    LanguageCfg& languages = LocalizationManager::LanguageTable();
    ASSERT_EQ(languages.ConfigList()->size(), 2u);
    std::vector<std::string> ids;
    for (const auto& record : *languages.ConfigList()) {
        LocalizationCfg table = LocalizationManager::Internal_CreateLocalizationCfg(record->languageId);
        std::vector<std::string> own;
        for (const auto& text : *table.ConfigList()) own.push_back(text->id);
        EXPECT_FALSE(own.empty()) << record->file;
        if (ids.empty()) ids = own;
        EXPECT_EQ(own, ids) << record->file;
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

}  // namespace
