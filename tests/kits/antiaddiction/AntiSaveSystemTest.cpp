/*
 * Tests the kit's save layer on three levels: AntiSaveDB's named values, the static AntiSaveSystem
 * that holds the current save file, and the files behind it, one over PreferenceStore and one over
 * an in-memory map. Swapping the file redirects the next read or write at once. As that choice is
 * static, the fixture puts the default back before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/PreferenceStore.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// The kit's store over the preference store of a temporary data folder.
class AntiSaveSystemTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AntiSaveSystem::SetCustomSaveFile(nullptr);
    }
    void TearDown() override {
        AntiSaveSystem::SetCustomSaveFile(nullptr);
        EngineTest::TearDown();
    }
};

// The default key is Anti_ plus the name; an account goes between them, as in Anti_user1_BirthDay.
// Accounts thus keep separate values in the one store, and going back to the default finds the
// first birthday again.
TEST_F(AntiSaveSystemTest, KeysCarryThePrefixAndTheAccount) {
    AntiSaveDB::SetBirthDay("2001-02-03");
    EXPECT_EQ(PreferenceStore::GetString("Anti_BirthDay"), "2001-02-03");

    AntiSaveSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPreferences>("user1"));
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");  // another account's keys at once
    AntiSaveDB::SetBirthDay("1999-12-31");
    AntiSaveDB::SetPayAmount_Month(600);
    EXPECT_EQ(PreferenceStore::GetString("Anti_user1_BirthDay"), "1999-12-31");
    EXPECT_EQ(PreferenceStore::GetInt("Anti_user1_PayAmount_Month"), 600);
    EXPECT_EQ(PreferenceStore::GetString("Anti_BirthDay"), "2001-02-03");  // untouched

    AntiSaveSystem::SetCustomSaveFile(nullptr);  // the default again on next use
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2001-02-03");
    EXPECT_FALSE(PreferenceStore::HasKey("Anti_PayAmount_Month"));
}

TEST_F(AntiSaveSystemTest, EveryValueHasItsKeyAndDefault) {
    struct Case {
        const char* key;
        int (*get)();
        void (*set)(int);
    } cases[] = {
        {"PlaySeconds", AntiSaveDB::PlaySeconds, AntiSaveDB::SetPlaySeconds},
        {"GuestPlaySeconds", AntiSaveDB::GuestPlaySeconds, AntiSaveDB::SetGuestPlaySeconds},
        {"PayAmount_Day", AntiSaveDB::PayAmount_Day, AntiSaveDB::SetPayAmount_Day},
        {"PayAmount_Week", AntiSaveDB::PayAmount_Week, AntiSaveDB::SetPayAmount_Week},
        {"PayAmount_Month", AntiSaveDB::PayAmount_Month, AntiSaveDB::SetPayAmount_Month},
        {"PayAmount_Year", AntiSaveDB::PayAmount_Year, AntiSaveDB::SetPayAmount_Year},
        {"PayAmount_Permanent", AntiSaveDB::PayAmount_Permanent, AntiSaveDB::SetPayAmount_Permanent},
        {"PayYear", AntiSaveDB::PayYear, AntiSaveDB::SetPayYear},
        {"PayMonth", AntiSaveDB::PayMonth, AntiSaveDB::SetPayMonth},
        {"PayDay", AntiSaveDB::PayDay, AntiSaveDB::SetPayDay},
        {"PayWeek", AntiSaveDB::PayWeek, AntiSaveDB::SetPayWeek},
    };
    auto file = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(file);
    // The values written differ, running from 12 to 22, and each getter has to read 0 before its
    // own setter runs. If two entries shared a key, the later getter would already see the earlier
    // number.
    int value = 11;
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), 0) << c.key;
        c.set(++value);
        // Indexing a missing key yields an empty string, so a setter that wrote under another key
        // fails on this comparison.
        EXPECT_EQ(file->cacheData[std::string("Anti_") + c.key], std::to_string(value)) << c.key;
        EXPECT_EQ(c.get(), value) << c.key;
    }
    EXPECT_EQ(AntiSaveDB::PlayDay(), "");
    AntiSaveDB::SetPlayDay("2026-12-26");
    EXPECT_EQ(file->cacheData["Anti_PlayDay"], "2026-12-26");
}

// A flag is set only when its stored integer is exactly 1, not for other non-zero values. The text
// yes is no number, so it reads 0 and the flag is false.
TEST_F(AntiSaveSystemTest, FlagsAreSetOnlyByOne) {
    auto file = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(file);
    struct Case {
        const char* stored;
        bool reads;
    } cases[] = {{"1", true}, {"2", false}, {"0", false}, {"-1", false}, {"yes", false}};
    for (const Case& c : cases) {
        file->cacheData["Anti_IsGuest"] = c.stored;
        file->cacheData["Anti_HasAgreePrivacy"] = c.stored;
        EXPECT_EQ(AntiSaveDB::IsGuest(), c.reads) << c.stored;
        EXPECT_EQ(AntiSaveDB::HasAgreePrivacy(), c.reads) << c.stored;
    }
    AntiSaveDB::SetIsGuest(true);
    AntiSaveDB::SetHasAgreePrivacy(false);
    EXPECT_EQ(file->cacheData["Anti_IsGuest"], "1");
    EXPECT_EQ(file->cacheData["Anti_HasAgreePrivacy"], "0");
}

// The default is used only for an absent key. Text that is present must be a number as a whole:
// 12abc reads 0, not 12 or the default 42, and 2.5 reads 0 as an integer but 2.5 as a float.
TEST_F(AntiSaveSystemTest, DictionaryTextThatIsNoNumberReadsZero) {
    AntiDictionarySaveFile file;
    EXPECT_EQ(file.GetInt("PlaySeconds", 42), 42);  // absent: the default
    EXPECT_FLOAT_EQ(file.GetFloat("Ratio", 0.5f), 0.5f);
    EXPECT_EQ(file.GetString("PlayDay", "none"), "none");

    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    } cases[] = {{"abc", 0, 0}, {"12abc", 0, 0}, {"", 0, 0}, {"7", 7, 7}, {"-3", -3, -3}, {"2.5", 0, 2.5f}, {"{\"a\":1}", 0, 0}};
    for (const Case& c : cases) {
        file.cacheData["Anti_PlaySeconds"] = c.text;
        EXPECT_EQ(file.GetInt("PlaySeconds", 42), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(file.GetFloat("PlaySeconds", 42), c.asFloat) << c.text;
    }
    file.SetFloat("Ratio", 0.25f);
    EXPECT_EQ(file.cacheData["Anti_Ratio"], "0.25");
    EXPECT_FLOAT_EQ(file.GetFloat("Ratio"), 0.25f);
    // HasData takes the full stored key, whereas the getters and setters add the prefix
    // themselves.
    EXPECT_TRUE(file.HasData("Anti_Ratio"));
    EXPECT_FALSE(file.HasData("Ratio"));
}

// SaveNow on the in-memory file touches neither the preference store nor the disk. With the
// default file a setter just marks the store dirty and SaveNow writes it out, so callers have to
// follow their writes with it.
TEST_F(AntiSaveSystemTest, OnlyTheDefaultFileReachesTheDisk) {
    auto memory = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(memory);
    AntiSaveDB::SetPlaySeconds(300);
    AntiSaveDB::SaveNow();
    EXPECT_FALSE(PreferenceStore::HasKey("Anti_PlaySeconds"));
    EXPECT_FALSE(std::filesystem::exists(PreferenceStore::FilePath()));

    AntiSaveSystem::SetCustomSaveFile(nullptr);
    AntiSaveDB::SetPlaySeconds(120);
    EXPECT_TRUE(PreferenceStore::IsDirty());  // no write saves by itself
    AntiSaveDB::SaveNow();
    std::ifstream in(PreferenceStore::FilePath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Anti_PlaySeconds"), std::string::npos) << text;
}

// CleanPlayInfo resets the day, both play times and the two flags, and leaves the birthday and the
// day's spending alone. The guest flag is written as 0, not erased, so its key still exists
// afterwards.
TEST_F(AntiSaveSystemTest, CleaningPlayInfoKeepsRegistrationAndSpending) {
    auto file = std::make_shared<AntiDictionarySaveFile>();
    AntiSaveSystem::SetCustomSaveFile(file);
    AntiSaveDB::SetBirthDay("2001-02-03");
    AntiSaveDB::SetPlayDay("2026-12-26");
    AntiSaveDB::SetPlaySeconds(100);
    AntiSaveDB::SetGuestPlaySeconds(50);
    AntiSaveDB::SetIsGuest(true);
    AntiSaveDB::SetHasAgreePrivacy(true);
    AntiSaveDB::SetPayAmount_Day(800);
    AntiSaveDB::CleanPlayInfo();
    EXPECT_EQ(AntiSaveDB::PlayDay(), "");
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveDB::GuestPlaySeconds(), 0);
    EXPECT_FALSE(AntiSaveDB::IsGuest());
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_EQ(file->cacheData["Anti_IsGuest"], "0");
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2001-02-03");
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 800);
}

}  // namespace
