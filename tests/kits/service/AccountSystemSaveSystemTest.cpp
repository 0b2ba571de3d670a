/*
 * Checks how the save facade turns a short key into the name the preference store holds, and that
 * its data stays apart from the anti-addiction kit's. Values are written through the facade and
 * read back from the raw store, so the stored name itself is proved and not just a round trip. The
 * save file in use is static state, which the fixture resets after each test.
 */
#include "kits/service/AccountSystemSaveSystem.h"

#include "kits/antiaddiction/AntiSaveSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class AccountSystemSaveSystemTest : public test::EngineTest {
protected:
    void TearDown() override {
        // Without this reset, a save file set by one test would still receive the keys of the
        // next.
        AccountSystemSaveSystem::SetCustomSaveFile(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(AccountSystemSaveSystemTest, KeysTakeTheKitPrefixAndTheAccountOfTheSaveFile) {
    // The facade adds its prefix without looking for one already there, so "AccountSystem_account"
    // under account "ann01" becomes "AccountSystem_" + "ann01_" + "AccountSystem_account".
    struct Case {
        std::string account, fullKey;
    } cases[] = {{"", "AccountSystem_AccountSystem_account"}, {"ann01", "AccountSystem_ann01_AccountSystem_account"}};
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        AccountSystemSaveSystem::SetCustomSaveFile(c.account.empty() ? nullptr
                                                                     : std::make_shared<AccountSystemSaveFileForPreferences>(c.account));
        AccountSystemSaveSystem::SetString("AccountSystem_account", "player01");
        EXPECT_EQ(PreferenceStore::GetString(c.fullKey), "player01") << c.account;
        EXPECT_EQ(AccountSystemSaveSystem::GetString("AccountSystem_account"), "player01");
    }
}

TEST_F(AccountSystemSaveSystemTest, TheTwoKitsNeverReadEachOthersKeys) {
    AntiSaveSystem::SetString("account", "anti-side");
    AccountSystemSaveSystem::SetString("account", "login-side");
    EXPECT_EQ(PreferenceStore::GetString("Anti_account"), "anti-side");
    EXPECT_EQ(PreferenceStore::GetString("AccountSystem_account"), "login-side");
    EXPECT_EQ(AntiSaveSystem::GetString("account"), "anti-side");
    auto memory = std::make_shared<AccountSystemDictionarySaveFile>();
    AccountSystemSaveSystem::SetCustomSaveFile(memory);
    AccountSystemSaveSystem::SetInt("count", 3);
    // The save file is handed the key with its prefix already on.
    EXPECT_TRUE(memory->HasData("AccountSystem_count"));
    EXPECT_FALSE(PreferenceStore::HasKey("AccountSystem_count"));
}

}  // namespace
